#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringView>

// The line structure of a flat text table file. Lines end at CR LF or at a lone CR (a record
// file's also at an LF alone); a line that begins with "[" ends the section before it. The code
// page is single-byte and keeps ASCII, so byte offsets found here are also character offsets in the
// decoded text.
namespace TableFileText {

// Whose file the text is. A test file keeps its form exactly: an LF alone is a field's own text.
// A record file, the candidate's own history, may have been copied by a tool that changed its line
// ends or put a UTF-8 byte-order mark before it: an LF alone also ends its lines, and the mark is
// nothing.
enum class Form { TestFile, RecordFile };

inline qsizetype findCr(QByteArrayView text, qsizetype from)
{
    return text.indexOf('\r', from);
}
inline qsizetype findCr(QStringView text, qsizetype from)
{
    return text.indexOf(u'\r', from);
}

// Where the first CR or LF lies from `from` on, or -1.
template <class View> qsizetype findCrOrLf(View text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at)
        if (text[at] == '\r' || text[at] == '\n')
            return at;
    return -1;
}

// Reads the line that starts at pos (without its line end) into line and moves pos past the line
// end. False when pos is at the end of text.
template <class View>
bool nextLine(View text, qsizetype& pos, View& line, Form form = Form::TestFile)
{
    const qsizetype size = text.size();
    if (pos >= size)
        return false;
    qsizetype end = form == Form::TestFile ? findCr(text, pos) : findCrOrLf(text, pos);
    if (end < 0)
        end = size;
    line = text.sliced(pos, end - pos);
    pos = end;
    if (pos < size) {
        ++pos;
        if (text[end] == '\r' && pos < size && text[pos] == '\n')
            ++pos;
    }
    return true;
}

// Where the first line of a file begins: after the byte-order mark that a record file may have.
qsizetype firstLineAt(QByteArrayView text, Form form);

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
QList<Block> splitBlocks(QByteArrayView text, Form form = Form::TestFile);

// The line end that a writer puts after every line.
inline constexpr QByteArrayView kLineEnd = "\r\n";

inline bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// True when text, the end of a file, ends with a line end, so that an appended line starts a line
// of its own.
bool endsWithLineEnd(QByteArrayView text, Form form = Form::TestFile);

} // namespace TableFileText
