/*
 * Builds, measures and row-resizes the array's cell storage; negative bounds and dimensions other
 * than 1 or 2 raise error 9.
 */
#include "TableArray.h"

TableArray::TableArray(int lastColumn, int lastRow) : m_lastColumn(lastColumn), m_lastRow(lastRow)
{
    if (lastColumn < 0 || lastRow < 0)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    m_cells.assign(size_t(lastColumn + 1) * size_t(lastRow + 1), QVariant());
}

int TableArray::upperBound(int dimension) const
{
    if (dimension == 1)
        return m_lastColumn;
    if (dimension == 2)
        return m_lastRow;
    RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
}

void TableArray::resizeRows(int lastRow)
{
    if (lastRow < 0)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    m_lastRow = lastRow;
    // Rows are outermost, so existing rows keep their cells: 3 columns going from lastRow 4 to 6
    // grows 15 cells to 21.
    m_cells.resize(size_t(lastRow + 1) * size_t(m_lastColumn + 1));
}
