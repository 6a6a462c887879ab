#pragma once

#include <QObject>
#include <functional>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// Takes the link cells of a grid into the keyboard's way, as the links of a page are: while the
// grid holds a link it is a Tab stop, Tab and Shift+Tab go from link to link inside it and out of
// it past the last one, the style's focus frame shows the current link cell, and Return, Enter or
// Space act on it as a click on the cell does (the grid's cellClicked).
class LinkCells : public QObject {
public:
    // For as long as poGrid lives; isLink tells a link cell.
    LinkCells(QTableWidget& poGrid, std::function<bool(const QTableWidgetItem*)> isLink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The link cell after (or before) the current cell in reading order, or none.
    QTableWidgetItem* nextLink(bool forward) const;
    void makeCurrent(QTableWidgetItem& poLink);
    // The grid is a stop while a cell of the rows holds a link; rows that hold all of the grid
    // and no link make it none.
    void followLinks(int piFirstRow, int piLastRow);

    QTableWidget& m_grid;
    QWidget& m_stop; // the grid as the widget that takes the focus
    std::function<bool(const QTableWidgetItem*)> m_isLink;
};
