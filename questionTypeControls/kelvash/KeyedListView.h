#pragma once

#include <QSet>
#include <QString>
#include <QTreeWidget>

// The list view of the list controls: one column under a header, items addressed by position,
// each item optionally carrying a key that the list holds at most once. A list refuses an item
// whose key it already holds. The drop highlight marks one item (the drop target, or the item
// last moved) apart from the selection.
class KeyedListView : public QTreeWidget {
public:
    explicit KeyedListView(QWidget* parent = nullptr);

    void setHeader(const QString& text, int widthPixels);
    // Appends the texts as items without key, in one go.
    void appendTexts(const QStringList& texts);
    // Inserts an item at position (appends when position is -1 or past the end); false, and no
    // item added, when the key is not empty and the list holds it already.
    bool addItem(const QString& text, const QString& key, int position = -1);
    void removeItem(int position);

    int count() const { return topLevelItemCount(); }
    QString text(int position) const;
    void setText(int position, const QString& text);
    QString key(int position) const;
    // The first item with exactly that text, or -1.
    int find(const QString& text) const;

    // -1 when no item is selected.
    int selectedPosition() const;
    void selectPosition(int position);
    // The item under a point of the viewport, or -1.
    int positionAt(const QPoint& viewportPoint) const;

    int dropHighlight() const;
    // -1 clears the highlight.
    void setDropHighlight(int position);

private:
    QSet<QString> m_keys;
    QTreeWidgetItem* m_highlighted = nullptr;
};
