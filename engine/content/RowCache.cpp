#include "RowCache.h"

#include "VbConvert.h"

#include <algorithm>

void RowCache::assign(TableArray table)
{
    m_table = std::move(table);
    m_indexes.clear();
}

const RowCache::Index& RowCache::indexOf(int column) const
{
    const auto found = m_indexes.find(column);
    if (found != m_indexes.end())
        return found->second;
    Index index;
    const TableArray& rows = m_table.value();
    for (int row = 1; row <= rows.upperBound(2); ++row) {
        try {
            index.rows[Vb::textForm(rows(column, row))].push_back(row);
        } catch (...) {
            index.unreadableRow = row;
            index.failure = std::current_exception();
            break;
        }
    }
    return m_indexes.emplace(column, std::move(index)).first->second;
}

std::vector<int> RowCache::rowsWhere(int column, const QString& text) const
{
    const Index& index = indexOf(column);
    if (index.failure)
        std::rethrow_exception(index.failure);
    return index.rows.value(text);
}

int RowCache::firstRowWhere(int column, const QString& text) const
{
    const Index& index = indexOf(column);
    const auto found = index.rows.constFind(text);
    if (found != index.rows.cend())
        return found->front();
    if (index.failure)
        std::rethrow_exception(index.failure);
    return 0;
}

std::vector<int> RowCache::candidateRows(int column, const QSet<QString>& texts) const
{
    const Index& index = indexOf(column);
    std::vector<int> rows;
    for (const QString& text : texts) {
        const auto found = index.rows.constFind(text);
        if (found != index.rows.cend())
            rows.insert(rows.end(), found->begin(), found->end());
    }
    std::sort(rows.begin(), rows.end());
    if (index.unreadableRow > 0)
        rows.push_back(index.unreadableRow);
    return rows;
}
