#pragma once

#include <QString>
#include <QTreeWidget>

// The list view of the list controls: one column under a header, items addressed by position.
// Items are told apart by their place alone, so two items of the same text are two items that
// move on their own. The drop highlight marks one item (the drop target, or the item last moved)
// apart from the selection.
class ItemListView : public QTreeWidget {
public:
    explicit ItemListView(QWidget* parent = nullptr);

    void setHeader(const QString& text, int widthPixels);
    // Appends the texts as items, in one go.
    void appendTexts(const QStringList& texts);
    // Inserts an item at position (appends when position is -1 or past the end).
    void addItem(const QString& text, int position = -1);
    void removeItem(int position);

    int count() const { return topLevelItemCount(); }
    QString text(int position) const;
    void setText(int position, const QString& text);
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
    QTreeWidgetItem* m_highlighted = nullptr;
};
