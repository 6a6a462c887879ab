// Tab through the question window for every kind of question of the shipped sample test: each
// stop shows that it has the focus, and the stops follow the window as it reads, the question
// area from the top and then the button bar row by row.
#include "QuestionWindowSupport.h"

#include "QuestionControl.h"
#include "TabWalk.h"

#include <QApplication>
#include <algorithm>
#include <map>
#include <vector>

namespace {

// Where a stop stands in reading order: the area (question area above the button bar), then its
// place there. A stop inside a hosted control stands where the control does.
struct Place {
    int area;
    QRect rect;
    const QWidget* block;
};

// Whether a comes before b as the window reads: a line above another first, then left to right
// along a line. Two places are on one line when each one's middle lies within the other's height.
bool readsBefore(const Place& a, const Place& b)
{
    if (a.area != b.area)
        return a.area < b.area;
    const bool sameLine =
        a.rect.top() <= b.rect.center().y() && b.rect.center().y() <= a.rect.bottom() &&
        b.rect.top() <= a.rect.center().y() && a.rect.center().y() <= b.rect.bottom();
    if (sameLine)
        return a.rect.left() < b.rect.left();
    return a.rect.top() < b.rect.top();
}

class QuestionWindowTabOrder : public QuestionWindowFixture {
protected:
    QuestionWindowTabOrder() { copySample(); }

    Place placeOf(const QWidget* stop)
    {
        const auto* top = control<QWidget>(QStringLiteral("vsTop"));
        const auto* bar = control<QWidget>(QStringLiteral("vsBottom"));
        const QWidget* block = stop;
        for (const QWidget* w = stop; w && w != top; w = w->parentWidget())
            if (qobject_cast<const QuestionControl*>(w))
                block = w;
        if (bar->isAncestorOf(block))
            return {1, QRect(block->mapTo(bar, QPoint(0, 0)), block->size()), block};
        if (top->isAncestorOf(block))
            return {0, QRect(block->mapTo(top, QPoint(0, 0)), block->size()), block};
        // The scroll area around the question area, or the window itself: before it all.
        return {0, QRect(), block};
    }

    void expectEveryStopShownAndInReadingOrder(const QString& what)
    {
        // The focus stands on Next as the keyboard put it there.
        const std::vector<TabStop> stops =
            walkWithTab(*control<QWidget>(QStringLiteral("btnNext")));
        ASSERT_GT(stops.size(), 1u) << what.toStdString();
        SCOPED_TRACE((what + QStringLiteral(": ") + chainOf(stops)).toStdString());
        for (const TabStop& stop : stops)
            EXPECT_TRUE(stop.widget->isVisible() && stop.widget->isEnabled())
                << nameOfStop(stop.widget).toStdString();
        expectEveryStopShowsItsFocus(stops);
        expectShiftTabWalksBack(stops);
        for (const TabStop& stop : stops)
            walked << stop.widget->objectName();
        // Every button the candidate may press is on the way; a locked copy takes no keys.
        const auto locked = [](const QWidget* widget) {
            for (; widget; widget = widget->parentWidget())
                if (const auto* hosted = qobject_cast<const QuestionControl*>(widget))
                    return !hosted->Enabled().toBool();
            return false;
        };
        for (QPushButton* button : window->Window()->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !button->isEnabled() || locked(button))
                continue;
            EXPECT_TRUE(std::any_of(stops.begin(), stops.end(),
                                    [&](const TabStop& stop) { return stop.widget == button; }))
                << nameOfStop(button).toStdString() << " is no stop";
        }
        // The chain is a ring: it reads in order from its first stop in reading order.
        std::vector<Place> places;
        for (const TabStop& stop : stops)
            places.push_back(placeOf(stop.widget));
        size_t first = 0;
        for (size_t i = 1; i < places.size(); ++i)
            if (readsBefore(places[i], places[first]))
                first = i;
        for (size_t n = 1; n < places.size(); ++n) {
            const Place& before = places[(first + n - 1) % places.size()];
            const Place& after = places[(first + n) % places.size()];
            if (before.block == after.block && before.area == after.area &&
                before.block != stops[(first + n - 1) % stops.size()].widget)
                continue; // on within one hosted control
            EXPECT_FALSE(readsBefore(after, before))
                << nameOfStop(stops[(first + n) % stops.size()].widget).toStdString() << " after "
                << nameOfStop(stops[(first + n - 1) % stops.size()].widget).toStdString();
        }
    }

    // The names of the stops of every walk so far.
    QStringList walked;
};

TEST_F(QuestionWindowTabOrder, EveryStopOfEveryKindShowsItsFocusInReadingOrder)
{
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrText);
    QWidget* top = window->Window()->window();
    ASSERT_EQ(firstOfKind.size(), 13u);
    for (const auto& [kind, id] : firstOfKind) {
        showQuestion(id);
        QApplication::setActiveWindow(top);
        expectEveryStopShownAndInReadingOrder(QStringLiteral("kind %1").arg(kind));
        // With the correct answer beside the candidate's, the explanation and references.
        QVariant key = id;
        questions().JumpToQuestionID(key);
        window->Display(true, true);
        QApplication::setActiveWindow(top);
        expectEveryStopShownAndInReadingOrder(QStringLiteral("kind %1 answered").arg(kind));
    }
    // The references under an explanation are links on the way.
    EXPECT_FALSE(walked.filter(QStringLiteral("lblReference")).isEmpty()) << walked.join(
        QStringLiteral(", ")).toStdString();
}

} // namespace
