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
// references, and a session reads its questions' cells in any order. The counts of a few hundred
// blocks stay in the processor's cache where those of tens of thousands of rows do not; a block
// is small enough that a cell kept alone keeps little memory with it.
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

private:
    // Fills row `row` from the row that scan found, whose line starts at `at` in block.
    void fillRow(TableArray& table, int row, const Row& scanned, QString& block,
                 qsizetype at) const;

    // Positions in their lines, each row's in turn.
    std::vector<qsizetype> m_separators;
    std::vector<qsizetype> m_breaks;
};
