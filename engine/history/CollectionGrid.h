#pragma once

#include "FlexGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

// Fills the authoring grid of a collection: a caption row from the columns, then one row per
// item of poCollection.NewEnum(), its cells tab-joined in column order. A column has a caption
// (const char*), a width and a cell (the item's text for that column).
template <class Column, class Collection>
void FillCollectionGrid(FlexGrid& poGrid, const std::vector<Column>& poColumns,
                        const Collection& poCollection)
{
    poGrid.Clear();
    poGrid.setCols(int(poColumns.size()));
    poGrid.setRows(1);
    poGrid.setRow(0);
    for (int c = 0; c < int(poColumns.size()); ++c) {
        poGrid.setCol(c);
        poGrid.setColWidth(c, poColumns[size_t(c)].width);
        poGrid.setText(QString::fromLatin1(poColumns[size_t(c)].caption));
    }
    for (const auto& item : poCollection.NewEnum()) {
        QStringList cells;
        for (const Column& column : poColumns)
            cells << column.cell(*item);
        poGrid.AddItem(cells.join(u'\t'));
    }
}
