/*
 * Composes page text in characters. CharactersPerLine and WrapWidth give the width for a printer
 * and a font size. FormatPrintString appends each value to the line under composition, passing it
 * through Printable and then CheckForLongString with what is left of the line after the value's
 * column, measured with ExpandTabs as printed.
 */
#include "PageText.h"

#include <algorithm>

namespace PageText {

namespace {

// The floor on a column value's wrap width: with 103 characters per line and 95 already used
// before the column, the value still wraps at 20, not 8.
constexpr int kLeastValueWidth = 20;

} // namespace

int16_t CharactersPerLine(const QString& deviceName, bool landscape)
{
    const bool generic = deviceName.contains(QStringLiteral("Generic"), Qt::CaseInsensitive);
    if (landscape)
        return generic ? 88 : 129;
    return generic ? 70 : 103;
}

int WrapWidth(int charactersPerLine, int16_t fontSize)
{
    // Sizes other than 12 and 16 keep the full width; 103 characters at size 12 wrap at 90.
    switch (fontSize) {
    case 12:
        return charactersPerLine - 13;
    case 16:
        return charactersPerLine - 17;
    default:
        return charactersPerLine;
    }
}

QString ExpandTabs(const QString& line)
{
    if (!line.contains(u'\t'))
        return line;
    QString out;
    out.reserve(line.size() + kTabStop);
    for (const QChar c : line) {
        // Each stop is measured from what out holds so far: a tab after 3 characters adds 5
        // spaces, one after 8 adds a full 8.
        if (c == u'\t')
            out += QString(kTabStop - int(out.size()) % kTabStop, u' ');
        else
            out += c;
    }
    return out;
}

QString AddCRLFToString(const QString& text, int position)
{
    const int limit = std::clamp(position, 0, int(text.size()));
    // The search starts at limit - 1, so only a space among the first position characters counts:
    // "ab cd" at position 4 breaks after index 2 into "ab " and "cd"; position 0 puts the break
    // before the text.
    const int space = limit > 0 ? int(text.lastIndexOf(u' ', limit - 1)) : -1;
    const int cut = space >= 0 ? space + 1 : limit;
    return text.left(cut) + u'\n' + text.mid(cut);
}

QString CheckForLongString(const QString& text, int width)
{
    const int length = int(text.size());
    if (width < 1 || length <= width)
        return text;
    // Width 10 breaks within the first 8 characters; widths 1 to 3 still cut at least one
    // character, so each pass moves pos on.
    const int breakAt = std::max(width - 2, 1);
    QString done;
    done.reserve(length + length / breakAt + 1);
    int pos = 0;
    // The next stored break at or after pos, looked up again only once pos has passed it, so that
    // a long text without breaks is not searched to its end for every line.
    int nextBreak = int(text.indexOf(u'\n', pos));
    while (length - pos > width) {
        if (nextBreak >= 0 && nextBreak < pos)
            nextBreak = int(text.indexOf(u'\n', pos));
        if (nextBreak >= 0 && nextBreak - pos + 1 <= width) {
            done += QStringView(text).mid(pos, nextBreak - pos + 1);
            pos = nextBreak + 1;
            continue;
        }
        // Searching back from the last allowed character can find a space before pos, which is
        // ignored: with no space in the line, the cut falls after breakAt characters.
        const int space = int(text.lastIndexOf(u' ', pos + breakAt - 1));
        const int cut = space >= pos ? space + 1 : pos + breakAt;
        done += QStringView(text).mid(pos, cut - pos);
        done += u'\n';
        pos = cut;
    }
    done += QStringView(text).mid(pos);
    return done;
}

void FormatPrintString(QString& line, int16_t column, const QString& value, int16_t fontSize,
                       int charactersPerLine)
{
    QString leadIn;
    if (column == 0) {
        line.clear();
    } else {
        // The gap counts raw characters, a tab as one: column 4 after 12 characters pads 8 spaces
        // before the tab.
        const int gap = 5 * column - int(line.size());
        leadIn = gap <= 0 ? QStringLiteral("\t") : QString(gap, u' ') + u'\t';
    }
    int width = WrapWidth(charactersPerLine, fontSize);
    if (column > 0)
        width = std::max(width - int(ExpandTabs(line + leadIn).size()), kLeastValueWidth);
    QString wrapped = CheckForLongString(Printable(value), width);
    if (wrapped.contains(u'\n') && column > 0) {
        // Continuation lines start at the value's column as printed, whatever tabs the line
        // holds before it.
        const QString indent(ExpandTabs(line + leadIn).size(), u' ');
        wrapped.replace(u'\n', u'\n' + indent);
    }
    line += leadIn + wrapped;
}

QString Printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const int length = int(text.size());
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            out += u'\n';
            if (i + 1 < length && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n' || c == u'\t') {
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            out += u' ';
        } else if (c.isHighSurrogate() && i + 1 < length && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace PageText
