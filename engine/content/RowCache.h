#pragma once

#include "TableArray.h"
#include "TextKey.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <span>
#include <vector>

// A section's row cache: not loaded yet, or the section's table array (the empty form for an empty
// section). Rows are found by the text form of a column through an index of that column, built on
// the second search, dropped at a change of the rows and brought up to date at the change of one
// row: a session looks up thousands of IDs, and a pass over every row for each of them would cost
// the square of the section's size. A column's first search passes over the rows instead: a test
// load looks most columns up once, and one pass costs less than building the index.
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

    // Changes one row in place: row itself, or a new last row that change appends. The indexes
    // follow that one row instead of going, so that inserting rows one by one does not rebuild
    // them each time; they go as after edit when change fails or does more than that.
    template <class Change> void editRow(int row, Change&& change)
    {
        const int rowsBefore = m_table.value().upperBound(2);
        const int columnsBefore = m_table->upperBound(1);
        if (rowsBefore == 0) {
            edit(std::forward<Change>(change));
            return;
        }
        unindexRow(row);
        struct DropIndexesOnFailure {
            RowCache& cache;
            bool done = false;
            ~DropIndexesOnFailure()
            {
                if (!done)
                    cache.m_indexes.clear();
            }
        } drop{*this};
        change(m_table.value());
        drop.done = true;
        if (m_table->upperBound(2) != std::max(rowsBefore, row) ||
            m_table->upperBound(1) != columnsBefore)
            m_indexes.clear();
        else
            indexRow(row);
    }

    // The rows 1..n whose column has exactly the text form text, in row order, until the rows
    // change. A cell whose text form cannot be taken raises what taking it raised, as a pass over
    // every row would.
    std::span<const int> rowsWhere(int column, const QString& text) const;
    // The first of those rows, or 0; a cell before it whose text form cannot be taken raises.
    int firstRowWhere(int column, const QString& text) const;
    // For a caller that compares each row itself: the rows whose column holds one of texts (each
    // text given once), then the first row whose text form cannot be taken, where the caller's
    // comparison raises what it always raised. In row order.
    template <class Texts> std::vector<int> candidateRows(int column, const Texts& texts) const
    {
        const Index& index = indexOf(column);
        std::vector<int> rows;
        for (const auto& text : texts) {
            const auto found = index.rows.constFind(text);
            if (found != index.rows.cend())
                rows.insert(rows.end(), found->begin(), found->end());
        }
        std::sort(rows.begin(), rows.end());
        if (index.unreadableRow > 0)
            rows.push_back(index.unreadableRow);
        return rows;
    }
    // The first row whose cell in column has no text form, or 0. Every other row that
    // candidateRows names holds one of its texts.
    int unreadableRow(int column) const { return indexOf(column).unreadableRow; }

private:
    using Rows = QVarLengthArray<int, 1>;
    struct Index {
        // The rows of each text; most texts stand in one row, which needs no allocation of its own.
        QHash<TextKey, Rows> rows;
        // The first row whose cell could not be read (0 when none) and its failure; no search
        // gets past that row, so the rows after it are not indexed.
        int unreadableRow = 0;
        std::exception_ptr failure;
    };
    const Index& indexOf(int column) const;
    // Takes the row out of every index, before it changes; an index that the change could extend
    // past its first unreadable row goes.
    void unindexRow(int row);
    // Puts the changed row back into every index that reaches it; an index in which it becomes
    // the first unreadable row goes.
    void indexRow(int row);

    // The rows of the text in the column by one pass over the rows, which raises at the first cell
    // without a text form; with first, it stops at the first row found.
    std::vector<int> scan(int column, const QString& text, bool first) const;
    // Whether this is the column's first search, which scan serves; marks it searched.
    bool firstSearchOf(int column) const;

    std::optional<TableArray> m_table;
    mutable std::map<int, Index> m_indexes;
    // The columns searched once, each with the rows its search returned: the span handed out
    // refers to them.
    mutable std::map<int, std::vector<int>> m_searchedOnce;
};
