#pragma once

#include "TableArray.h"

#include <QByteArrayView>
#include <QString>
#include <span>
#include <vector>

// Cuts the row lines of a table section into cells: the key before the first "=", then the fields
// of the value between the field separators "<z|>", each without its leading and trailing spaces,
// with the stored line breaks "<zEOL>" turned back into CR LF.
//
// A test holds tens of thousands of rows of a dozen cells each, and a text of its own for every
// cell would cost an allocation, a copy and a free per cell. So the row lines are decoded a block
// of neighbouring rows at a time into one text, and every cell is a text that shares that
// storage: a block lives as long as any of its cells, and a cell that is changed gets a copy of
// its own, as any shared text does. Each cell is followed by a '\0' in the storage, as a text of
// its own is.
//
// A block rather than a row: every copy and every release of a cell counts its storage's
// references, and a session reads its questions' cells in any order. The counts of a few thousand
// blocks stay in the processor's cache where those of tens of thousands of rows do not; a block
// is small enough that a cell kept alone keeps little memory with it. The short cells of a block
// share a second storage (see kShortCell).
//
// The lines are Windows-1252 bytes (without their line ends), which keep ASCII as it is, so the
// marks are found in the bytes and a byte's position is its character's.
class RowCells {
public:
    struct Row {
        QByteArrayView line;
        // Where the line's first "=" lies.
        qsizetype equals = 0;
        // The row's marks in the lists kept here: `separators` field separators from
        // firstSeparator on, `breaks` stored line breaks from firstBreak on.
        size_t firstSeparator = 0;
        size_t separators = 0;
        size_t firstBreak = 0;
        size_t breaks = 0;
    };

    // Finds the field separators of a row line whose first "=" lies at equals, and the stored
    // line breaks of its key and fields. The row has separators + 1 fields.
    Row scan(QByteArrayView line, qsizetype equals);

    // Fills rows 1 to n of table from the n rows that scan found, in the order of their lines,
    // which lie in that order in one piece of memory: column 1 the key, then the fields, then
    // null texts up to the table's last column, which must hold every field.
    void fill(TableArray& table, std::span<const Row> rows) const;

    // The most bytes of row lines that share one storage; a longer line has one of its own.
    static constexpr qsizetype kBlockBytes = 16 * 1024;

    // The longest cell kept apart from its row's text: such cells (keys, numbers, flags) of a
    // block lie together in a storage of their own, so that a pass over one column of every row,
    // or a search through an index of keys, reads little memory.
    static constexpr qsizetype kShortCell = 16;

private:
    // A cell's characters [begin, end) in its block.
    struct Cut {
        qsizetype begin;
        qsizetype end;
    };
    static bool isShort(const Cut& cell)
    {
        return cell.end > cell.begin && cell.end - cell.begin <= kShortCell;
    }
    // Adds the cells of the row that scan found, whose line starts at `at` in the block's
    // characters, to cuts: the key, then the fields.
    void cutRow(const Row& scanned, char16_t* blockChars, qsizetype at,
                std::vector<Cut>& cuts) const;
    // Fills row `row` of table with those cells, the short ones copied into shortCells from
    // shortUsed on, each followed by a '\0'.
    static void placeRow(TableArray& table, int row, std::span<const Cut> cuts, QString& block,
                         QString& shortCells, qsizetype& shortUsed);

    // Positions in their lines, each row's in turn.
    std::vector<qsizetype> m_separators;
    std::vector<qsizetype> m_breaks;
};
