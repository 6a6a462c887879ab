/*
 * Backs the keyed list view with plain tree items that carry the full text and an optional key in
 * user data roles, while the column shows ShownText::cut of the text. A set mirrors the keys the
 * list holds, so addItem can refuse a duplicate and removeItem can release the key again. The drop
 * highlight is a background colour on one tracked item.
 */
#include "KeyedListView.h"

#include "ShownText.h"

#include <QHeaderView>

namespace {

// Both roles live on column 0. An item added without a key has no key data, so key() reads it as
// an empty string.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;

QTreeWidgetItem* newItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{ShownText::cut(text)});
    item->setData(0, kTextRole, text);
    return item;
}

} // namespace

KeyedListView::KeyedListView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
}

void KeyedListView::setHeader(const QString& text, int widthPixels)
{
    setHeaderLabels({text});
    setColumnWidth(0, widthPixels);
}

void KeyedListView::appendTexts(const QStringList& texts)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(newItem(text));
    addTopLevelItems(items);
}

bool KeyedListView::addItem(const QString& text, const QString& key, int position)
{
    // Empty keys are neither checked nor stored, so any number of keyless items can coexist.
    // Adding key "a" a second time returns false and leaves the list as it was.
    if (!key.isEmpty() && m_keys.contains(key))
        return false;
    QTreeWidgetItem* item = newItem(text);
    if (!key.isEmpty()) {
        item->setData(0, kKeyRole, key);
        m_keys.insert(key);
    }
    // A negative or past-the-end position appends.
    if (position < 0 || position > count())
        position = count();
    insertTopLevelItem(position, item);
    return true;
}

void KeyedListView::removeItem(int position)
{
    QTreeWidgetItem* item = topLevelItem(position);
    if (!item)
        return;
    // The tracked pointer is cleared before deletion, so later highlight calls do not reach the
    // freed item.
    if (item == m_highlighted)
        m_highlighted = nullptr;
    // For a keyless item this removes an empty string, which addItem never inserts, so the set is
    // left as it was.
    m_keys.remove(item->data(0, kKeyRole).toString());
    delete takeTopLevelItem(position);
}

QString KeyedListView::text(int position) const
{
    const QTreeWidgetItem* item = topLevelItem(position);
    return item ? item->data(0, kTextRole).toString() : QString();
}

void KeyedListView::setText(int position, const QString& text)
{
    // Only the text changes; the item keeps its key.
    if (QTreeWidgetItem* item = topLevelItem(position)) {
        item->setText(0, ShownText::cut(text));
        item->setData(0, kTextRole, text);
    }
}

QString KeyedListView::key(int position) const
{
    const QTreeWidgetItem* item = topLevelItem(position);
    return item ? item->data(0, kKeyRole).toString() : QString();
}

int KeyedListView::find(const QString& text) const
{
    // The match is an exact comparison of whole texts, and the first one wins.
    for (int i = 0; i < count(); ++i)
        if (topLevelItem(i)->data(0, kTextRole).toString() == text)
            return i;
    return -1;
}

int KeyedListView::selectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void KeyedListView::selectPosition(int position)
{
    if (QTreeWidgetItem* item = topLevelItem(position))
        setCurrentItem(item);
}

int KeyedListView::positionAt(const QPoint& viewportPoint) const
{
    QTreeWidgetItem* item = itemAt(viewportPoint);
    return item ? indexOfTopLevelItem(item) : -1;
}

int KeyedListView::dropHighlight() const
{
    return m_highlighted ? indexOfTopLevelItem(m_highlighted) : -1;
}

void KeyedListView::setDropHighlight(int position)
{
    // Asking again for the same item, or -1 when nothing is marked, changes nothing. Otherwise the
    // old background is reset before the new item is tinted.
    QTreeWidgetItem* item = topLevelItem(position);
    if (item == m_highlighted)
        return;
    if (m_highlighted)
        m_highlighted->setData(0, Qt::BackgroundRole, QVariant());
    m_highlighted = item;
    if (m_highlighted) {
        // Alpha 70 of 255 gives a pale tint that stays distinct from the selection colour.
        QColor marker = palette().color(QPalette::Highlight);
        marker.setAlpha(70);
        m_highlighted->setData(0, Qt::BackgroundRole, marker);
    }
}
