#include "ItemListView.h"

#include "ShownText.h"

#include <QHeaderView>

namespace {

// The whole text of an item, which may be longer than what it shows.
constexpr int kTextRole = Qt::UserRole;

QTreeWidgetItem* newItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(QStringList{ShownText::cut(text)});
    item->setData(0, kTextRole, text);
    return item;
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
    if (position < 0 || position > count())
        position = count();
    insertTopLevelItem(position, newItem(text));
}

void ItemListView::removeItem(int position)
{
    QTreeWidgetItem* item = topLevelItem(position);
    if (!item)
        return;
    if (item == m_highlighted)
        m_highlighted = nullptr;
    delete takeTopLevelItem(position);
}

QString ItemListView::text(int position) const
{
    const QTreeWidgetItem* item = topLevelItem(position);
    return item ? item->data(0, kTextRole).toString() : QString();
}

void ItemListView::setText(int position, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(position)) {
        item->setText(0, ShownText::cut(text));
        item->setData(0, kTextRole, text);
    }
}

int ItemListView::find(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (topLevelItem(i)->data(0, kTextRole).toString() == text)
            return i;
    return -1;
}

int ItemListView::selectedPosition() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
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
    if (item == m_highlighted)
        return;
    if (m_highlighted)
        m_highlighted->setData(0, Qt::BackgroundRole, QVariant());
    m_highlighted = item;
    if (m_highlighted) {
        QColor marker = palette().color(QPalette::Highlight);
        marker.setAlpha(70);
        m_highlighted->setData(0, Qt::BackgroundRole, marker);
    }
}
