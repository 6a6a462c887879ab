/*
 * Backs the list view with items that keep their whole text while the column shows only
 * ShownText::cut of it. Reads and searches compare whole texts. Positions are top-level indices.
 * The drop highlight is a background colour on one tracked item, which removeItem forgets before
 * it deletes that item.
 */
#include "ItemListView.h"

#include "ShownText.h"

#include <QHeaderView>

namespace {

// An item that keeps its whole text, which may be longer than what it shows, beside it: a member
// is read back without the search and the variant of an item data role.
class WholeTextItem : public QTreeWidgetItem {
public:
    // A type number above UserType lets wholeTextOf tell these items from plain ones before it
    // makes the static cast.
    static constexpr int kType = UserType + 1;

    explicit WholeTextItem(const QString& text) : QTreeWidgetItem(kType) { setWholeText(text); }

    const QString& wholeText() const { return m_text; }
    void setWholeText(const QString& text)
    {
        m_text = text;
        setText(0, ShownText::cut(text));
    }

private:
    QString m_text;
};

// An item of any other type falls back to its shown text, which may be cut short.
QString wholeTextOf(const QTreeWidgetItem& item)
{
    return item.type() == WholeTextItem::kType ? static_cast<const WholeTextItem&>(item).wholeText()
                                               : item.text(0);
}

QTreeWidgetItem* newItem(const QString& text)
{
    return new WholeTextItem(text);
}

} // namespace

ItemListView::ItemListView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
}

void ItemListView::setHeader(const QString& text, int widthPixels)
{
    setHeaderLabels({text});
    setColumnWidth(0, widthPixels);
}

void ItemListView::appendTexts(const QStringList& texts)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(newItem(text));
    addTopLevelItems(items);
}

void ItemListView::addItem(const QString& text, int position)
{
    // A negative or past-the-end position appends, so -1 stands for the end.
    if (position < 0 || position > count())
        position = count();
    insertTopLevelItem(position, newItem(text));
}

void ItemListView::removeItem(int position)
{
    QTreeWidgetItem* item = topLevelItem(position);
    if (!item)
        return;
    // The tracked pointer is cleared before deletion, so later highlight calls do not reach the
    // freed item.
    if (item == m_highlighted)
        m_highlighted = nullptr;
    delete takeTopLevelItem(position);
}

QString ItemListView::text(int position) const
{
    const QTreeWidgetItem* item = topLevelItem(position);
    return item ? wholeTextOf(*item) : QString();
}

void ItemListView::setText(int position, const QString& text)
{
    QTreeWidgetItem* item = topLevelItem(position);
    // A plain item has no whole text to keep, so it gets only the cut shown text.
    if (item && item->type() == WholeTextItem::kType)
        static_cast<WholeTextItem*>(item)->setWholeText(text);
    else if (item)
        item->setText(0, ShownText::cut(text));
}

int ItemListView::find(const QString& text) const
{
    // The match is exact, letter case included, and the first one wins. With duplicate texts, the
    // later items are never returned.
    for (int i = 0; i < count(); ++i)
        if (wholeTextOf(*topLevelItem(i)) == text)
            return i;
    return -1;
}

int ItemListView::selectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // With single selection there is at most one selected item, and its top-level index is its
    // position.
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ItemListView::selectPosition(int position)
{
    if (QTreeWidgetItem* item = topLevelItem(position))
        setCurrentItem(item);
}

int ItemListView::positionAt(const QPoint& viewportPoint) const
{
    QTreeWidgetItem* item = itemAt(viewportPoint);
    return item ? indexOfTopLevelItem(item) : -1;
}

int ItemListView::dropHighlight() const
{
    return m_highlighted ? indexOfTopLevelItem(m_highlighted) : -1;
}

void ItemListView::setDropHighlight(int position)
{
    QTreeWidgetItem* item = topLevelItem(position);
    // Asking again for the same item changes nothing; for example, -1 while nothing is marked
    // gives null both times. Otherwise the old item's background is reset to the default before
    // the new item is tinted.
    if (item == m_highlighted)
        return;
    if (m_highlighted)
        m_highlighted->setData(0, Qt::BackgroundRole, QVariant());
    m_highlighted = item;
    if (m_highlighted) {
        // The palette's highlight colour at alpha 70 of 255 gives a pale tint, which keeps the
        // mark distinct from the fully coloured selection.
        QColor marker = palette().color(QPalette::Highlight);
        marker.setAlpha(70);
        m_highlighted->setData(0, Qt::BackgroundRole, marker);
    }
}
