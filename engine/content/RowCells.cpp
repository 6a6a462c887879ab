#include "RowCells.h"

#include "Win1252.h"

#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>

namespace {

constexpr QByteArrayView kFieldSeparator = "<z|>";
constexpr QByteArrayView kStoredLineBreak = "<zEOL>";

// The text of an empty cell: empty but not null, as every cut of a row line is.
const QString& emptyCell()
{
    static const QString empty = QStringView(u"").toString();
    return empty;
}

// The next "<" in line from `from` on, or -1.
qsizetype nextMark(QByteArrayView line, qsizetype from)
{
    const void* found = std::memchr(line.data() + from, '<', size_t(line.size() - from));
    return found ? static_cast<const char*>(found) - line.data() : -1;
}

bool startsAt(QByteArrayView line, qsizetype at, QByteArrayView mark)
{
    return line.size() - at >= mark.size() &&
           std::memcmp(line.data() + at, mark.data(), size_t(mark.size())) == 0;
}

} // namespace

RowCells::Row RowCells::scan(QByteArrayView line, qsizetype equals)
{
    Row row{line, equals, m_separators.size(), 0, m_breaks.size(), 0};
    // Separators only cut the value; marks never overlap one another, so one pass from the left
    // finds each.
    for (qsizetype at = nextMark(line, 0); at >= 0; at = nextMark(line, at + 1)) {
        if (at > equals && startsAt(line, at, kFieldSeparator)) {
            m_separators.push_back(at);
            at += kFieldSeparator.size() - 1;
        } else if (startsAt(line, at, kStoredLineBreak)) {
            m_breaks.push_back(at);
            at += kStoredLineBreak.size() - 1;
        }
    }
    row.separators = m_separators.size() - row.firstSeparator;
    row.breaks = m_breaks.size() - row.firstBreak;
    return row;
}

void RowCells::fill(TableArray& table, std::span<const Row> rows) const
{
    std::vector<Cut> cuts;
    std::vector<size_t> firstCut;
    for (size_t first = 0; first < rows.size();) {
        const char* const begin = rows[first].line.data();
        const auto endOf = [&](size_t row) {
            return rows[row].line.data() + rows[row].line.size();
        };
        size_t last = first;
        while (last + 1 < rows.size() && endOf(last + 1) - begin <= kBlockBytes)
            ++last;
        QString block = Win1252::decode(QByteArrayView(begin, endOf(last) - begin));
        cuts.clear();
        firstCut.clear();
        qsizetype shortChars = 0;
        for (size_t row = first; row <= last; ++row) {
            firstCut.push_back(cuts.size());
            cutRow(rows[row], block.data_ptr().data(), rows[row].line.data() - begin, cuts);
        }
        firstCut.push_back(cuts.size());
        for (const Cut& cell : cuts)
            if (isShort(cell))
                shortChars += cell.end - cell.begin + 1;
        QString shortCells(shortChars, Qt::Uninitialized);
        qsizetype shortUsed = 0;
        for (size_t row = first; row <= last; ++row) {
            const size_t at = row - first;
            placeRow(table, int(row) + 1,
                     std::span(cuts).subspan(firstCut[at], firstCut[at + 1] - firstCut[at]), block,
                     shortCells, shortUsed);
        }
        first = last + 1;
    }
}

void RowCells::cutRow(const Row& scanned, char16_t* blockChars, qsizetype at,
                      std::vector<Cut>& cuts) const
{
    char16_t* const chars = blockChars + at;
    const qsizetype* nextBreak = m_breaks.data() + scanned.firstBreak;
    const qsizetype* const breaksEnd = nextBreak + scanned.breaks;
    // The characters [begin, end) as a cell, its stored line breaks turned into CR LF where they
    // stand (the characters only move towards begin, so each is read before anything overwrites
    // it).
    const auto cut = [&](qsizetype begin, qsizetype end) {
        if (nextBreak != breaksEnd && *nextBreak < end) {
            qsizetype out = *nextBreak;
            while (nextBreak != breaksEnd && *nextBreak < end) {
                chars[out++] = u'\r';
                chars[out++] = u'\n';
                const qsizetype from = *nextBreak++ + kStoredLineBreak.size();
                const qsizetype upTo =
                    nextBreak != breaksEnd && *nextBreak < end ? *nextBreak : end;
                std::memmove(chars + out, chars + from, size_t(upTo - from) * sizeof(char16_t));
                out += upTo - from;
            }
            end = out;
        }
        cuts.push_back({at + begin, at + end});
    };
    // A field without the spaces at its ends; a stored line break holds none, so none is cut.
    const auto field = [&](qsizetype begin, qsizetype end) {
        while (begin < end && chars[begin] == u' ')
            ++begin;
        while (end > begin && chars[end - 1] == u' ')
            --end;
        cut(begin, end);
    };
    cut(0, scanned.equals);
    qsizetype begin = scanned.equals + 1;
    for (size_t s = scanned.firstSeparator; s < scanned.firstSeparator + scanned.separators; ++s) {
        field(begin, m_separators[s]);
        begin = m_separators[s] + kFieldSeparator.size();
    }
    field(begin, scanned.line.size());
}

void RowCells::placeRow(TableArray& table, int row, std::span<const Cut> cuts, QString& block,
                        QString& shortCells, qsizetype& shortUsed)
{
    // Every cell holds a reference to its storage. No other thread can see the storages yet, so
    // the references are counted in at once rather than one by one with an atomic operation
    // each, and each cell takes over its own; a cell moves into a table slot that already holds
    // a text, which costs no count either. A table too narrow for the row fails before that, so
    // that no reference is left without its cell.
    table(int(cuts.size()), row);
    int longCount = 0;
    int shortCount = 0;
    for (const Cut& cell : cuts) {
        if (isShort(cell))
            ++shortCount;
        else if (cell.begin != cell.end)
            ++longCount;
    }
    auto* const blockHeader = block.data_ptr().d_ptr();
    blockHeader->ref_.storeRelaxed(blockHeader->ref_.loadRelaxed() + longCount);
    auto* const shortHeader = shortCells.data_ptr().d_ptr();
    if (shortCount > 0)
        shortHeader->ref_.storeRelaxed(shortHeader->ref_.loadRelaxed() + shortCount);
    char16_t* const blockChars = block.data_ptr().data();
    char16_t* const shortChars = shortCells.data_ptr().data();
    static const QVariant aText{QString()};
    int column = 1;
    for (const Cut& cell : cuts) {
        QVariant& slot = table(column++, row);
        const qsizetype size = cell.end - cell.begin;
        if (size == 0) {
            slot = emptyCell();
            continue;
        }
        char16_t* chars = blockChars + cell.begin;
        auto* header = blockHeader;
        if (isShort(cell)) {
            chars = std::copy_n(blockChars + cell.begin, size, shortChars + shortUsed) - size;
            shortUsed += size + 1;
            header = shortHeader;
        }
        chars[size] = u'\0';
        // The slot becomes a text variant, then the text moves in. A slot that holds nothing yet
        // (every slot of a table just made) takes the empty text variant's state as it stands:
        // an empty text counts no references, and the slot has nothing to release.
        if (slot.isValid())
            slot = aText;
        else
            slot.data_ptr() = aText.data_ptr();
        slot.setValue(QString(QString::DataPointer(header, chars, size)));
    }
    for (const int columns = table.upperBound(1); column <= columns; ++column)
        table(column, row) = QString();
}
