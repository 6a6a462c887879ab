#include "ReadingOrderPanel.h"

#include "TabStops.h"

#include <QApplication>
#include <QHash>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <algorithm>

namespace app {
namespace {

// The outermost compound control around the widget inside the area, else the widget itself.
QWidget* placeOf(QWidget& widget, const QWidget& area)
{
    QWidget* place = &widget;
    for (QWidget* parent = widget.parentWidget(); parent && parent != &area;
         parent = parent->parentWidget())
        if (QWidget* proxy = parent->focusProxy(); proxy && parent->isAncestorOf(proxy))
            place = parent;
    return place;
}

bool isStop(const QWidget& widget, const QWidget& place, const QWidget& panel)
{
    if (!takesTabFocus(widget, panel) || widget.window() != panel.window())
        return false;
    // A text outside the compound controls is there to be read: it shows no focus.
    const auto* text = qobject_cast<const QTextEdit*>(&widget);
    return !(text && text->isReadOnly() && &place == &widget);
}

// Of the options that exclude one another, Tab stops at the chosen one, or at the first when
// none is chosen; the arrow keys move between them.
bool standsForItsGroup(const QWidget& widget)
{
    const auto* option = qobject_cast<const QRadioButton*>(&widget);
    if (!option || !option->autoExclusive() || option->isChecked())
        return true;
    const QRadioButton* standing = nullptr;
    for (const QRadioButton* other :
         option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        if (!other->autoExclusive() || !other->isVisible() || !other->isEnabled())
            continue;
        if (other->isChecked())
            return false;
        if (!standing)
            standing = other;
    }
    return standing == option;
}

struct Place {
    QWidget* widget;
    QRect rect;
    std::vector<QWidget*> stops;
};

// The places of one area in reading order: lines from the top, each from the left. A place
// belongs to the line of the place above it while it begins above that one's middle.
void sortAsRead(std::vector<Place>& places)
{
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.rect.top() < b.rect.top(); });
    std::vector<std::pair<int, size_t>> keys;
    int line = 0;
    int lineMiddle = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || places[i].rect.top() >= lineMiddle) {
            line = int(i);
            lineMiddle = places[i].rect.center().y();
        }
        keys.emplace_back(line, i);
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return places[a.second].rect.left() < places[b.second].rect.left();
    });
    std::vector<Place> sorted;
    sorted.reserve(places.size());
    for (const auto& [lineIndex, i] : keys)
        sorted.push_back(std::move(places[i]));
    places = std::move(sorted);
}

} // namespace

void ReadingOrderPanel::SetAreas(std::vector<QWidget*> poAreas)
{
    m_areas = std::move(poAreas);
}

std::vector<QWidget*> ReadingOrderPanel::Stops() const
{
    // Inside a compound control its stops keep the order of the focus chain.
    QHash<const QWidget*, int> chained;
    int at = 0;
    QWidget* const start = window();
    QWidget* widget = start;
    do {
        chained.insert(widget, at++);
        widget = widget->nextInFocusChain();
    } while (widget && widget != start);

    std::vector<QWidget*> stops;
    for (QWidget* area : m_areas) {
        std::vector<Place> places;
        QHash<QWidget*, size_t> placeIndex;
        QList<QWidget*> widgets = area->findChildren<QWidget*>();
        std::stable_sort(widgets.begin(), widgets.end(), [&](QWidget* a, QWidget* b) {
            return chained.value(a, at) < chained.value(b, at);
        });
        for (QWidget* candidate : widgets) {
            QWidget* place = placeOf(*candidate, *area);
            if (!isStop(*candidate, *place, *this) || !standsForItsGroup(*candidate))
                continue;
            if (!placeIndex.contains(place)) {
                placeIndex.insert(place, places.size());
                places.push_back(
                    {place, QRect(place->mapTo(area, QPoint(0, 0)), place->size()), {}});
            }
            places[placeIndex.value(place)].stops.push_back(candidate);
        }
        sortAsRead(places);
        for (const Place& place : places)
            stops.insert(stops.end(), place.stops.begin(), place.stops.end());
    }
    return stops;
}

bool ReadingOrderPanel::focusNextPrevChild(bool next)
{
    const std::vector<QWidget*> stops = Stops();
    if (stops.empty())
        return QWidget::focusNextPrevChild(next);
    const auto at = std::find(stops.begin(), stops.end(), QApplication::focusWidget());
    QWidget* target = nullptr;
    if (at == stops.end())
        target = next ? stops.front() : stops.back();
    else if (next)
        target = std::next(at) == stops.end() ? stops.front() : *std::next(at);
    else
        target = at == stops.begin() ? stops.back() : *std::prev(at);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // A stop in a scrolling area comes into view.
    for (QWidget* parent = target->parentWidget(); parent && parent != this;
         parent = parent->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(parent))
            scroll->ensureWidgetVisible(target);
    return true;
}

} // namespace app
