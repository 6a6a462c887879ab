#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>

// The line structure of a flat text table file. Lines end at CR LF or at a lone CR; a line that
// begins with "[" ends the section before it. The code page is single-byte and keeps ASCII, so
// byte offsets found here are also character offsets in the decoded text.
namespace TableFileText {

inline qsizetype findCr(QByteArrayView text, qsizetype from)
{
    return text.indexOf('\r', from);
}
inline qsizetype findCr(QStringView text, qsizetype from)
{
    return text.indexOf(u'\r', from);
}

// Reads the line that starts at pos (without its line end) into line and moves pos past the line
// end. False when pos is at the end of text.
template <class View> bool nextLine(View text, qsizetype& pos, View& line)
{
    const qsizetype size = text.size();
    if (pos >= size)
        return false;
    qsizetype end = findCr(text, pos);
    if (end < 0)
        end = size;
    line = text.sliced(pos, end - pos);
    pos = end;
    if (pos < size) {
        ++pos;
        if (pos < size && text[pos] == '\n')
            ++pos;
    }
    return true;
}

// The rows of a section: from the line after its header up to the next line that begins with "["
// (that line excluded) or the end of the file.
struct Range {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The file cut into blocks: the lines before the first "[" line, then one block per line that
// begins with "[" running to the next such line. Line ends stay with their lines.
struct Block {
    Range lines;
    // The block's first line; empty for the lines before the first "[".
    QByteArrayView headerLine;
};
QList<Block> splitBlocks(QByteArrayView text);

// The line end that a writer puts after every line.
inline constexpr QByteArrayView kLineEnd = "\r\n";

inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// True when text ends with a line end, so that an appended line starts a line of its own.
bool endsWithLineEnd(QByteArrayView text);

} // namespace TableFileText
