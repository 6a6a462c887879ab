// Whether a text holds tags, and the line breaks that may be dropped next to them.
#include "RichTextTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(ContainsTags, FindsOpeningTagsAndDropsLineBreaksNextToThemOnlyWhenAsked)
{
    // Each case checks one text both ways: whether an opening tag is found, and what is left once
    // the line breaks next to tags are dropped.
    struct Case {
        const char* name;
        const char* text;
        bool found;
        // The text after a call that drops line breaks.
        const char* dropped;
    };
    // Only opening tags of the language count, in any letter case. Closing tags alone, bracketed
    // words and a longer word such as fonts do not. One break is dropped after an opening tag and
    // one before its closing tag. Breaks outside a pair, or before a closing tag that was never
    // opened, stay.
    const Case cases[] = {
        {"no brackets", "plain\r\ntext", false, "plain\r\ntext"},
        {"no closing bracket", "[b\r\nx", false, "[b\r\nx"},
        {"closing tags only", "x\r\n[/b]\r\n[/font]", false, "x\r\n[/b]\r\n[/font]"},
        {"a bracketed word that is no tag", "[note]\r\nx\r\n[/note]", false,
         "[note]\r\nx\r\n[/note]"},
        {"a word that only begins like the font tag", "[fonts]\r\nx", false, "[fonts]\r\nx"},
        {"a pair on lines of its own", "[b]\r\nbold\r\n[/b]\r\nafter", true,
         "[b]bold[/b]\r\nafter"},
        {"tags in capitals", "[BOLD]\r\nx\r\n[/Bold]", true, "[BOLD]x[/Bold]"},
        {"long and short forms are one pair", "[b]\r\nx\r\n[/bold]", true, "[b]x[/bold]"},
        {"line breaks outside the pair stay", "a\r\n[u]b[/u]\r\nc", true, "a\r\n[u]b[/u]\r\nc"},
        {"one line break at each tag", "[i]\r\n\r\nx\r\n\r\n[/i]", true, "[i]\r\nx\r\n[/i]"},
        {"one line break between the tags", "[b]\r\n[/b]", true, "[b][/b]"},
        {"line feeds and carriage returns alone", "[code]\nx\r[/code]", true, "[code]x[/code]"},
        {"a font opening with attributes", "[font color='red']\r\nx\r\n[/font]", true,
         "[font color='red']x[/font]"},
        {"a bare font pair", "[font]\r\nx\r\n[/font]", true, "[font]x[/font]"},
        {"the background pair", "[bgcolor]\r\n#FF0000\r\n[/bgcolor]", true,
         "[bgcolor]#FF0000[/bgcolor]"},
        {"a closing tag of a pair not opened keeps its break", "[b]\r\nx[/b]\r\n[/i]", true,
         "[b]x[/b]\r\n[/i]"},
        {"colour tags are pairs of their own", "[red]\r\nx\r\n[/blue]", true, "[red]x\r\n[/blue]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromLatin1(c.text);
        QString kept = text;
        // With false the call only reports and must leave the text untouched. With true it edits
        // the text in place and reports the same result.
        EXPECT_EQ(OrrinControl::ContainsTags(kept, false), c.found);
        EXPECT_EQ(kept, text);
        QString dropped = text;
        EXPECT_EQ(OrrinControl::ContainsTags(dropped, true), c.found);
        EXPECT_EQ(dropped, QString::fromLatin1(c.dropped));
    }
}

TEST(ContainsTags, FillKeepsTheLineBreaksNextToTags)
{
    OrrinControl control;
    control.Fill("[b]\r\nbold\r\n[/b]", 3000);
    // Fill takes the tags out but keeps both breaks, which show as the newlines before and after
    // bold.
    EXPECT_EQ(boxOf(control)->toPlainText(), QStringLiteral("\nbold\n"));
}

} // namespace
