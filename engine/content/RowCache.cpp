/*
 * Holds the loaded table and, per column, either the rows its one-off scan returned or a hash
 * index from text form to rows. A column's first lookup scans and marks it; later lookups build
 * the index once and reuse it. One-row edits patch each index through unindexRow before the change
 * and indexRow after.
 */
#include "RowCache.h"

#include "VbConvert.h"

#include <algorithm>

void RowCache::assign(TableArray table)
{
    m_table = std::move(table);
    // A new table makes every index and every stored scan result stale.
    m_indexes.clear();
    m_searchedOnce.clear();
}

bool RowCache::firstSearchOf(int column) const
{
    if (m_indexes.contains(column))
        return false;
    // try_emplace inserts only when the column is absent, so the second search of a column returns
    // false and goes to the index.
    return m_searchedOnce.try_emplace(column).second;
}

std::vector<int> RowCache::scan(int column, const QString& text, bool first) const
{
    const TableArray& rows = m_table.value();
    std::vector<int> found;
    for (int row = 1; row <= rows.upperBound(2); ++row) {
        if (Vb::textForm(rows(column, row)) == text) {
            found.push_back(row);
            if (first)
                break;
        }
    }
    return found;
}

const RowCache::Index& RowCache::indexOf(int column) const
{
    const auto found = m_indexes.find(column);
    if (found != m_indexes.end())
        return found->second;
    Index index;
    const TableArray& rows = m_table.value();
    // Room for a text per row from the start: growing rehashes every key, which reads every
    // row's text again.
    index.rows.reserve(rows.upperBound(2));
    // Indexing stops at the first row whose text form raises and keeps that exception; a failure
    // at row 5 leaves rows 1 to 4 indexed.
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

void RowCache::unindexRow(int row)
{
    const TableArray& rows = m_table.value();
    for (auto it = m_indexes.begin(); it != m_indexes.end();) {
        Index& index = it->second;
        const bool indexed = index.unreadableRow == 0 || row < index.unreadableRow;
        // An index cut off before this row never listed it and stays; with unreadable row 5, row 7
        // is skipped. Row 5 itself falls through unkept, as its change could open the rows after
        // it.
        if (!indexed && row > index.unreadableRow) {
            ++it;
            continue;
        }
        bool kept = indexed;
        // A row past the end, about to be appended, has nothing to take out, so the index stays.
        if (indexed && row <= rows.upperBound(2)) {
            // The row is listed under its text unless the cell changed behind the index's back;
            // then the index goes.
            kept = false;
            try {
                const auto found = index.rows.find(Vb::textForm(rows(it->first, row)));
                if (found != index.rows.end()) {
                    const auto at = std::find(found->begin(), found->end(), row);
                    kept = at != found->end();
                    if (kept)
                        found->erase(at);
                    if (found->empty())
                        index.rows.erase(found);
                }
            } catch (...) {
            }
        }
        if (kept)
            ++it;
        else
            it = m_indexes.erase(it);
    }
}

void RowCache::indexRow(int row)
{
    const TableArray& rows = m_table.value();
    for (auto it = m_indexes.begin(); it != m_indexes.end();) {
        Index& index = it->second;
        // An index cut off before this row does not cover it; a row whose text cannot be read
        // drops the index instead of becoming its unreadable row.
        if (index.unreadableRow != 0 && row > index.unreadableRow) {
            ++it;
            continue;
        }
        try {
            Rows& listed = index.rows[Vb::textForm(rows(it->first, row))];
            listed.insert(std::lower_bound(listed.begin(), listed.end(), row), row);
            ++it;
        } catch (...) {
            it = m_indexes.erase(it);
        }
    }
}

std::span<const int> RowCache::rowsWhere(int column, const QString& text) const
{
    if (firstSearchOf(column)) {
        // The scan's rows are stored per column so the returned span stays valid after the call.
        std::vector<int>& found = m_searchedOnce[column];
        found = scan(column, text, false);
        return found;
    }
    const Index& index = indexOf(column);
    if (index.failure)
        std::rethrow_exception(index.failure);
    const auto found = index.rows.constFind(text);
    if (found == index.rows.cend())
        return {};
    return {found->constData(), size_t(found->size())};
}

int RowCache::firstRowWhere(int column, const QString& text) const
{
    if (firstSearchOf(column)) {
        const std::vector<int> found = scan(column, text, true);
        return found.empty() ? 0 : found.front();
    }
    const Index& index = indexOf(column);
    const auto found = index.rows.constFind(text);
    // A listed row beats the stored failure: every listed row lies before the unreadable row, so a
    // scan would have reached it first.
    if (found != index.rows.cend())
        return found->front();
    if (index.failure)
        std::rethrow_exception(index.failure);
    return 0;
}
