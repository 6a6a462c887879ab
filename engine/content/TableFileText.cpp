#include "TableFileText.h"

namespace TableFileText {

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
