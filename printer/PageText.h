#pragma once

#include <QString>
#include <cstdint>

// The page model's text composition: lines are laid out in characters, like a line printer's, with
// values placed in columns five characters apart and long values wrapped to the line width. Line
// breaks inside texts are single '\n' characters here; the page writer starts a new line at each.
namespace PageText {

// Characters per line of the 9-point font: 70 on a printer whose name holds "Generic", else 103;
// a quarter more in landscape (88 and 129).
int16_t CharactersPerLine(const QString& deviceName, bool landscape);

// The wrap width for a font size: the characters per line for 0 and 9, 13 fewer for 12 and 17
// fewer for 16.
int WrapWidth(int charactersPerLine, int16_t fontSize);

// Printed tabs advance to the next stop of this many characters.
inline constexpr int kTabStop = 8;

// A line with its tabs turned into the spaces up to the next stop.
QString ExpandTabs(const QString& line);

// Inserts one line break at the last space at or before position (1-based), keeping the space at
// the end of the line; without a space the break goes after the first position characters.
QString AddCRLFToString(const QString& text, int position);

// Wraps a text to width characters: breaks already in it are kept, and a line longer than the
// width is broken at its last space at or before width - 2. Linear in the length of the text.
QString CheckForLongString(const QString& text, int width);

// Appends value to the line under composition at a character column: column 0 starts a new line;
// any other column is reached with spaces up to five characters a column and a tab. A value in a
// column is wrapped to what is left of the line after the column (at least 20 characters), so
// that its continuation lines, indented to the value's column, stay on the paper.
void FormatPrintString(QString& line, int16_t column, const QString& value, int16_t fontSize,
                       int charactersPerLine);

// A text as it can go onto a page: line breaks of every kind become '\n', other control
// characters and broken surrogate halves become spaces and replacement characters.
QString Printable(const QString& text);

} // namespace PageText
