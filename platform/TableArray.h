#pragma once

#include "AppError.h"

#include <QMetaType>
#include <QVariant>
#include <vector>

// A section of a table file as the engine passes it around: a two-dimensional array indexed
// (column, row) from 0, where row 0 and column 0 stay empty and column 1 holds the record key.
// The empty form has both upper bounds 0 and a single element (0, 0). Indexes outside the bounds
// fail with 9 (Subscript out of range), as the classic arrays do.
class TableArray {
public:
    TableArray() = default;
    TableArray(int lastColumn, int lastRow);

    // upperBound(1) is the last column, upperBound(2) the last row.
    int upperBound(int dimension) const;
    bool isEmpty() const { return m_lastColumn == 0 && m_lastRow == 0; }

    // In the header: every read of a cell goes through here, and a call into the library for each
    // would cost as much as the read.
    QVariant& operator()(int column, int row) { return m_cells[index(column, row)]; }
    const QVariant& operator()(int column, int row) const { return m_cells[index(column, row)]; }

    // Grows or shrinks the rows, keeping what the remaining rows hold (ReDim Preserve).
    void resizeRows(int lastRow);

    bool operator==(const TableArray& other) const = default;

private:
    size_t index(int column, int row) const
    {
        if (column < 0 || column > m_lastColumn || row < 0 || row > m_lastRow)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        // Row-major, so that adding rows at the end keeps every cell where it is.
        return size_t(row) * size_t(m_lastColumn + 1) + size_t(column);
    }

    int m_lastColumn = 0;
    int m_lastRow = 0;
    std::vector<QVariant> m_cells = std::vector<QVariant>(1);
};

Q_DECLARE_METATYPE(TableArray)
