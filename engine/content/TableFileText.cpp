/*
 * Cuts a table file's bytes into header-led blocks of lines, skipping a record file's byte-order
 * mark.
 */
#include "TableFileText.h"

namespace TableFileText {

namespace {
constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";
} // namespace

qsizetype firstLineAt(QByteArrayView text, Form form)
{
    return form == Form::RecordFile && text.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

QList<Block> splitBlocks(QByteArrayView text, Form form)
{
    QList<Block> blocks;
    qsizetype pos = firstLineAt(text, form);
    Block current{{pos, pos}, {}};
    QByteArrayView line;
    qsizetype lineStart = pos;
    while (nextLine(text, pos, line, form)) {
        if (line.startsWith('[')) {
            // An empty stretch before the first "[" line is dropped, but a header with no rows
            // still makes a block.
            if (current.lines.end > current.lines.begin || !current.headerLine.isNull())
                blocks.append(current);
            // The new block starts at the header line's own start, so earlier line ends stay with
            // the block before.
            current = Block{{lineStart, pos}, line};
        } else {
            current.lines.end = pos;
        }
        lineStart = pos;
    }
    if (current.lines.end > current.lines.begin || !current.headerLine.isNull())
        blocks.append(current);
    return blocks;
}

bool endsWithLineEnd(QByteArrayView text, Form form)
{
    // Empty text counts as ending with a line end, so a line appended to an empty file starts a
    // line of its own.
    return text.isEmpty() || text.endsWith('\r') || text.endsWith(kLineEnd) ||
           (form == Form::RecordFile && text.endsWith('\n'));
}

} // namespace TableFileText
