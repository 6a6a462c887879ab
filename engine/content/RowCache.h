#pragma once

#include "TableArray.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <exception>
#include <map>
#include <optional>
#include <vector>

// A section's row cache: not loaded yet, or the section's table array (the empty form for an empty
// section). Rows are found by the text form of a column through an index of that column, built on
// the first search and dropped at every change of the rows: a session looks up thousands of IDs,
// and a pass over every row for each of them would cost the square of the section's size.
class RowCache {
public:
    bool isLoaded() const { return m_table.has_value(); }
    // The rows; only while loaded.
    const TableArray& table() const { return m_table.value(); }
    void assign(TableArray table);

    // Changes the loaded rows in place. The indexes go afterwards, also when change fails part-way,
    // so change itself must not search.
    template <class Change> void edit(Change&& change)
    {
        struct DropIndexes {
            RowCache& cache;
            ~DropIndexes() { cache.m_indexes.clear(); }
        } drop{*this};
        change(m_table.value());
    }

    // The rows 1..n whose column has exactly the text form text, in row order. A cell whose text
    // form cannot be taken raises what taking it raised, as a pass over every row would.
    std::vector<int> rowsWhere(int column, const QString& text) const;
    // The first of those rows, or 0; a cell before it whose text form cannot be taken raises.
    int firstRowWhere(int column, const QString& text) const;
    // For a caller that compares each row itself: the rows whose column holds one of texts, then
    // the first row whose text form cannot be taken, where the caller's comparison raises what it
    // always raised. In row order.
    std::vector<int> candidateRows(int column, const QSet<QString>& texts) const;
    // The first row whose cell in column has no text form, or 0. Every other row that
    // candidateRows names holds one of its texts.
    int unreadableRow(int column) const { return indexOf(column).unreadableRow; }

private:
    struct Index {
        QHash<QString, std::vector<int>> rows;
        // The first row whose cell could not be read (0 when none) and its failure; no search
        // gets past that row, so the rows after it are not indexed.
        int unreadableRow = 0;
        std::exception_ptr failure;
    };
    const Index& indexOf(int column) const;

    std::optional<TableArray> m_table;
    mutable std::map<int, Index> m_indexes;
};
