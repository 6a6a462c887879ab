/*
 * Property test for the rich-text control: random texts pieced together from a fixed list of
 * fragments are filled into one control. The text it shows must be obtainable from the input by
 * deleting only recognised tags and whole background pairs. Input line breaks are first turned
 * into single newlines, and the shown text is read raw with its block breaks made newlines. A
 * table of reachable positions then decides whether such deletions explain the difference. A fixed
 * seed makes each run try the same 400 texts.
 */
#include "OrrinControl.h"
#include "RichTextTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// Random texts built from tag fragments, markup of other languages and line breaks in every
// form: each one renders, and what the box shows is the text with nothing but recognised tags
// (and the value inside a background pair) taken out.

namespace {

// Tags in both letter cases, font openings with and without attributes or a closing bracket, stray
// brackets and tag words, other markup, every line-break form and special characters, so that
// random joins also build tags split across fragments.
const QStringList kFragments = {"[b]",
                                "[/b]",
                                "[B]",
                                "[/B]",
                                "[bold]",
                                "[/Bold]",
                                "[i]",
                                "[/i]",
                                "[italic]",
                                "[/italic]",
                                "[u]",
                                "[/U]",
                                "[underline]",
                                "[/underline]",
                                "[strike]",
                                "[/strike]",
                                "[red]",
                                "[/red]",
                                "[Blue]",
                                "[/blue]",
                                "[green]",
                                "[/green]",
                                "[black]",
                                "[/black]",
                                "[white]",
                                "[/white]",
                                "[yellow]",
                                "[/yellow]",
                                "[code]",
                                "[/code]",
                                "[font]",
                                "[/font]",
                                "[font color='red']",
                                "[font face=\"Arial\" size=\"12\"]",
                                "[font size='x",
                                "[FONT color=\"#00ff00\"]",
                                "[bgcolor]",
                                "[/bgcolor]",
                                "#FF0000",
                                "[",
                                "]",
                                "[/",
                                "/",
                                "font",
                                "b",
                                "=",
                                "'",
                                "\"",
                                "word",
                                "two words",
                                " ",
                                "  ",
                                "<b>",
                                "</b>",
                                "&amp;",
                                "<img src=\"file:///x\">",
                                "\r\n",
                                "\r",
                                "\n",
                                "é",
                                "€",
                                QString(QChar(0x2029)),
                                QString(QChar(0xFDD0)),
                                "[fonts]",
                                "[x]"};

// The text as the box holds it, every line break one "\n".
QString asBoxText(QString text)
{
    // "\r\n" is replaced first so it becomes one newline; replacing "\r" first would leave two.
    text.replace("\r\n", "\n");
    for (QChar lineBreak : {QChar(u'\r'), QChar(0x2029), QChar(0xFDD0), QChar(0xFDD1)})
        text.replace(lineBreak, u'\n');
    return text;
}

// Length of the recognised tag at pos, or 0: "[" to the first "]" with no other "[" between,
// naming a tag of the language in any letter case, or "[font " with attributes.
int tagLengthAt(const QString& text, int pos)
{
    static const QRegularExpression tag(
        "^\\[/?(bgcolor|black|blue|green|red|white|yellow|bold|b|italic|i|strike|underline|u|"
        "font|code)\\]$|^\\[font [^\\]]*\\]$",
        QRegularExpression::CaseInsensitiveOption);
    // For "[b]x" at 0 this returns 3. For "[b [i]" at 0 it returns 0, because another bracket
    // opens before the first close, and an unclosed "[font size='x" also gives 0.
    if (text[pos] != u'[')
        return 0;
    const int close = text.indexOf(u']', pos);
    const int nextOpen = text.indexOf(u'[', pos + 1);
    if (close < 0 || (nextOpen >= 0 && nextOpen < close))
        return 0;
    const QString candidate = text.mid(pos, close - pos + 1);
    // The pattern is anchored at both ends, so "[fonts]" and "[b ]" fail while "[font
    // color='red']" and "[/BOLD]" match.
    return tag.match(candidate).hasMatch() ? int(candidate.size()) : 0;
}

// Whether shown can be had from text by deleting recognised tags and whole background pairs.
bool onlyTagsRemoved(const QString& text, const QString& shown)
{
    const int n = int(text.size());
    const int m = int(shown.size());
    std::vector<int> tagLength(n + 1, 0);
    // End positions of every closing background tag, used to skip a whole pair together with the
    // value inside it.
    std::vector<int> backgroundEnds;
    for (int i = 0; i < n; ++i) {
        tagLength[i] = tagLengthAt(text, i);
        if (tagLength[i] &&
            text.mid(i, tagLength[i]).compare("[/bgcolor]", Qt::CaseInsensitive) == 0)
            backgroundEnds.push_back(i + tagLength[i]);
    }
    // reach[i][j] is true when the first i characters of text can be turned into the first j
    // characters of shown.
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(m + 1, false));
    reach[0][0] = true;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= m; ++j) {
            // Unreachable states are skipped, and at i equal to n no text is left to consume.
            if (!reach[i][j] || i == n)
                continue;
            // Keep a character that matches the next shown one.
            if (j < m && text[i] == shown[j])
                reach[i + 1][j + 1] = true;
            // Delete a recognised tag without consuming any shown text.
            if (tagLength[i])
                reach[i + tagLength[i]][j] = true;
            // From an opening background tag, jump past any later closing one and delete the value
            // between. For "[bgcolor]red[/bgcolor]x" shown as "x", reach[0][0] jumps to
            // reach[22][0], and the x then gives reach[23][1].
            if (tagLength[i] &&
                text.mid(i, tagLength[i]).compare("[bgcolor]", Qt::CaseInsensitive) == 0)
                for (int end : backgroundEnds)
                    if (end > i)
                        reach[end][j] = true;
        }
    return reach[n][m];
}

QString shownText(OrrinControl& control)
{
    QString raw = boxOf(control)->document()->toRawText();
    // Raw text marks block breaks with U+2029, which become newlines to match asBoxText.
    return raw.replace(QChar(0x2029), u'\n');
}

TEST(TaggedTextProperty, ShowsTheTextWithOnlyRecognisedTagsRemoved)
{
    // A fixed seed yields the same texts on every run, so a failure can be reproduced.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> pieceCount(0, 40);
    std::uniform_int_distribution<int> piece(0, int(kFragments.size()) - 1);
    OrrinControl control;
    for (int round = 0; round < 400; ++round) {
        QString text;
        // Between 0 and 40 fragments, so the empty text can occur.
        for (int k = pieceCount(generator); k > 0; --k)
            text += kFragments[piece(generator)];
        // The same control is refilled each round.
        control.Fill(text, 3000);
        const QString shown = shownText(control);
        // Only the input is normalised; the shown text must already use single newlines. The first
        // failure stops the test and prints both texts.
        ASSERT_TRUE(onlyTagsRemoved(asBoxText(text), shown))
            << "text: " << text.toStdString() << "\nshown: " << shown.toStdString();
    }
}

} // namespace
