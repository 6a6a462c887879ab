#include "TableArray.h"

#include "AppError.h"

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

size_t TableArray::index(int column, int row) const
{
    if (column < 0 || column > m_lastColumn || row < 0 || row > m_lastRow)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    // Row-major, so that adding rows at the end keeps every cell where it is.
    return size_t(row) * size_t(m_lastColumn + 1) + size_t(column);
}

QVariant& TableArray::operator()(int column, int row)
{
    return m_cells[index(column, row)];
}

const QVariant& TableArray::operator()(int column, int row) const
{
    return m_cells[index(column, row)];
}

void TableArray::resizeRows(int lastRow)
{
    if (lastRow < 0)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    m_lastRow = lastRow;
    m_cells.resize(size_t(lastRow + 1) * size_t(m_lastColumn + 1));
}
