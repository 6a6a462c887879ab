#include "TableFileText.h"

namespace TableFileText {

std::optional<Range> findSection(QByteArrayView text, QByteArrayView header)
{
    qsizetype pos = 0;
    QByteArrayView line;
    while (nextLine(text, pos, line)) {
        if (!line.startsWith(header))
            continue;
        Range body{pos, pos};
        qsizetype next = pos;
        while (nextLine(text, next, line) && !line.startsWith('['))
            body.end = next;
        return body;
    }
    return std::nullopt;
}

QList<Block> splitBlocks(QByteArrayView text)
{
    QList<Block> blocks;
    Block current;
    qsizetype pos = 0;
    QByteArrayView line;
    qsizetype lineStart = 0;
    while (nextLine(text, pos, line)) {
        if (line.startsWith('[')) {
            if (current.lines.end > current.lines.begin || !current.headerLine.isNull())
                blocks.append(current);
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

bool endsWithLineEnd(QByteArrayView text)
{
    return text.isEmpty() || text.endsWith('\r') || text.endsWith(kLineEnd);
}

} // namespace TableFileText
