/*
 * Checks the page-text helpers: characters per line by printer name and orientation, the width
 * left after an indent, wrapping, columns five characters apart, and cleaning text for the page.
 */
#include "PageText.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace PageText;

TEST(PageTextTest, CharactersPerLineFollowPrinterKindAndOrientation)
{
    // Names containing "generic" in any letter case get 70 portrait or 88 landscape; other
    // printers get 103 or 129.
    EXPECT_EQ(CharactersPerLine("Generic / Text Only", false), 70);
    EXPECT_EQ(CharactersPerLine("my GENERIC printer", true), 88);
    EXPECT_EQ(CharactersPerLine("Office Laser", false), 103);
    EXPECT_EQ(CharactersPerLine("Print to PDF", true), 129);
    // WrapWidth keeps 103 for 0 and 9, while 12 and 16 give 90 and 86, one less than 103 minus
    // them.
    EXPECT_EQ(WrapWidth(103, 0), 103);
    EXPECT_EQ(WrapWidth(103, 9), 103);
    EXPECT_EQ(WrapWidth(103, 12), 90);
    EXPECT_EQ(WrapWidth(103, 16), 86);
}

TEST(PageTextTest, WrappingBreaksAtTheLastSpaceBeforeTheWidth)
{
    const struct {
        const char* name;
        QString text;
        int width;
        QString wrapped;
    } cases[] = {
        {"exactly the width stays", "aaaa bbbb", 9, "aaaa bbbb"},
        {"one over breaks at the space before width-2", "aaaa bbbbb", 9, "aaaa \nbbbbb"},
        {"a long word is cut hard after width-2", "abcdefghijkl", 6, "abcd\nefgh\nijkl"},
        {"a break within the width is kept", "ab\ncdefgh ij", 8, "ab\ncdefgh\n ij"},
        {"every line is wrapped on its own", "aa bb cc dd ee", 6, "aa \nbb \ncc \ndd ee"},
    };
    // CheckForLongString breaks after the last space in a line's first width-2 characters, or else
    // cuts there: "aaaa bbbbb" at 9 searches 7 characters and breaks after the space at index 4.
    for (const auto& c : cases)
        EXPECT_EQ(CheckForLongString(c.text, c.width), c.wrapped) << c.name;
    // AddCRLFToString searches the full width and breaks only once, so "wothree" stays longer than
    // 4.
    EXPECT_EQ(AddCRLFToString("one two three", 9), "one two \nthree");
    EXPECT_EQ(AddCRLFToString("onetwothree", 4), "onet\nwothree");
}

TEST(PageTextTest, ColumnsAreFiveCharactersApartAndContinuationLinesKeepTheirColumn)
{
    QString line;
    // Column 0 starts the line afresh; column 4 pads the label to 20 characters and then adds a
    // tab.
    FormatPrintString(line, 0, "Label:", 0, 103);
    FormatPrintString(line, 4, "value", 0, 103);
    EXPECT_EQ(line, "Label:" + QString(14, ' ') + "\tvalue");

    FormatPrintString(line, 0, "A label of twenty ch", 0, 103);
    FormatPrintString(line, 4, "value", 0, 103);
    EXPECT_EQ(line, "A label of twenty ch\tvalue");

    FormatPrintString(line, 0, "Label:", 0, 20);
    FormatPrintString(line, 4, "one two three four five six", 0, 20);
    // The value's column as printed: the label, 14 spaces and a tab to the stop at 24.
    const QString indent(24, ' ');
    EXPECT_EQ(line, "Label:" + QString(14, ' ') + "\tone two three \n" + indent +
                        "four five six");

    FormatPrintString(line, 0, "one two three four five six", 0, 20);
    EXPECT_EQ(line, "one two three \nfour five six");
}

TEST(PageTextTest, AMegabyteWithoutSpacesWrapsIntoLinesOfTheWidth)
{
    const QString text(1 << 20, u'x');
    const QStringList lines = CheckForLongString(text, 103).split(u'\n');
    // Lines hold at most 103-2 = 101 characters, so there are ceil(n/101) of them.
    EXPECT_EQ(lines.size(), (text.size() + 100) / 101);
    for (const QString& line : lines)
        ASSERT_LE(line.size(), 101);
    EXPECT_EQ(lines.join(QString()), text);
}

TEST(PageTextTest, ControlCharactersAndBrokenSurrogatesDoNotReachThePage)
{
    // Carriage returns become newlines, NUL and BEL become spaces and a lone surrogate becomes
    // U+FFFD; tabs and valid pairs stay.
    EXPECT_EQ(Printable(QStringLiteral("a\r\nb\rc\nd\te")), "a\nb\nc\nd\te");
    EXPECT_EQ(Printable(QString("x") + QChar(0) + QChar(7) + "y"), "x  y");
    EXPECT_EQ(Printable(QString("z") + QChar(0xD800) + "!"), QString("z") + QChar(0xFFFD) + "!");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(Printable(emoji), emoji);
}
