/*
 * Test doubles for a grid and a list box that keep what the authoring members write into them, so
 * a test can read back cells, column widths, items and item data. FakeGrid holds a list of text
 * rows: setRows and setCols pad every row to the column count, AddItem splits a tab-separated line
 * into a new row, and Text and setText work on the cell at the current row and col. FakeListBox
 * starts with one leftover item, which only Clear removes.
 */
#pragma once

#include "FlexGrid.h"
#include "ListBoxFiller.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

// A grid that keeps its cells, for the authoring members to fill and read.
class FakeGrid : public FlexGrid {
public:
    void Clear() override
    {
        // Only the text is emptied; the number of rows and columns stays as it was.
        for (QStringList& row : cells)
            for (QString& cell : row)
                cell.clear();
    }
    void setCols(int value) override
    {
        cols = value;
        for (QStringList& row : cells)
            resize(row);
    }
    void setRows(int value) override
    {
        cells.resize(value);
        for (QStringList& row : cells)
            resize(row);
    }
    void setRow(int value) override { row = value; }
    void setCol(int value) override { col = value; }
    void setColWidth(int column, int twips) override { widths[column] = twips; }
    // value() gives empty text for a row or column outside the cells.
    QString Text() const override { return cells.value(row).value(col); }
    void setText(const QString& text) override { cells[row][col] = text; }
    void AddItem(const QString& item) override
    {
        cells << item.split(u'\t');
        resize(cells.last());
    }

    int cols = 0;
    int row = 0;
    int col = 0;
    std::map<int, int> widths;
    QList<QStringList> cells;

private:
    // Only pads a row up to cols and never trims it, so lowering cols keeps the extra cells.
    void resize(QStringList& cellsOfRow) const
    {
        while (cellsOfRow.size() < cols)
            cellsOfRow << QString();
    }
};

// A list box that keeps its items and their item data.
class FakeListBox : public ListBoxFiller {
public:
    void Clear() override
    {
        items.clear();
        data.clear();
    }
    void AddItem(const QString& item) override { items << item; }
    void setItemData(int index, int32_t value) override
    {
        // Item data for an index that was never added fails the test.
        ASSERT_LT(index, items.size());
        data[index] = value;
    }

    QStringList items{QStringLiteral("left over")};
    std::map<int, int32_t> data;
};
