#pragma once

#include "TableArray.h"
#include "VbConvert.h"

#include <QList>
#include <QStringList>

// A table array as text rows (columns 1..n of rows 1..n), for comparisons.
inline QList<QStringList> textRows(const TableArray& table)
{
    QList<QStringList> rows;
    for (int row = 1; row <= table.upperBound(2); ++row) {
        QStringList cells;
        for (int column = 1; column <= table.upperBound(1); ++column)
            cells << Vb::textForm(table(column, row));
        rows << cells;
    }
    return rows;
}
