#pragma once

#include <QString>

// A flex grid as the engine's authoring members drive it: a table of text cells with a current
// cell. Rows and columns count from 0, row 0 holding the headings; widths are in twips. The
// programs adapt their grid widget to it.
class FlexGrid {
public:
    virtual ~FlexGrid() = default;
    // Empties every cell; the number of rows and columns stays.
    virtual void Clear() = 0;
    virtual void setCols(int cols) = 0;
    virtual void setRows(int rows) = 0;
    // Make the cell at the current row and the given column current, and the reverse.
    virtual void setRow(int row) = 0;
    virtual void setCol(int col) = 0;
    virtual void setColWidth(int col, int twips) = 0;
    // The current cell's text.
    virtual QString Text() const = 0;
    virtual void setText(const QString& text) = 0;
    // Appends a row whose cells are the tab-separated parts of item.
    virtual void AddItem(const QString& item) = 0;
};
