/*
 * Checks that stripping format tags removes exactly the tags of the language, in lower case only,
 * and leaves everything else. Each named case gives an input and the text expected back, and runs
 * as its own parameterised test.
 */
#include "FormatTagStripping.h"

#include <gtest/gtest.h>

namespace {

struct StrippingCase {
    const char* name;
    QString text;
    QString expected;
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const StrippingCase& c, std::ostream* os)
{
    *os << c.name;
}

// Capitalised tags and unknown bracketed words stay. A background pair goes with its value, while
// an unclosed one only loses its tag. A font opening is cut up to the first closing bracket, and a
// tag formed by a removal is left in place.
const StrippingCase kStrippingCases[] = {
    {"NoOpeningBracketLeavesTheText", "bold]text[/b", "bold]text[/b"},
    {"NoClosingBracketLeavesTheText", "[b text", "[b text"},
    {"BoldAndCodeGoWithTheirTextKept", "Type [b]ipconfig[/b], then [code]ping -t[/code].",
     "Type ipconfig, then ping -t."},
    {"BackgroundBlockGoesWithItsValue", "[bgcolor]#FF0000[/bgcolor]Word", "Word"},
    {"TwoBackgroundBlocksKeepTheTextBetween", "[bgcolor]red[/bgcolor]a b[bgcolor]blue[/bgcolor]c",
     "a bc"},
    {"UnclosedBackgroundLosesOnlyItsTag", "[bgcolor]#FF0000 text", "#FF0000 text"},
    {"FontWithAttributesLeavesTheWord", "[font color=\"red\" face='Arial' size=\"12\"]Word[/font]",
     "Word"},
    {"FontOpeningWithoutBracketStays", "x[/b] [font color='red' text", "x [font color='red' text"},
    {"EveryOtherTagGoes",
     "[black]1[/black][blue]2[/blue][bold]3[/bold][green]4[/green][italic]5[/italic][i]6[/i]"
     "[red]7[/red][strike]8[/strike][underline]9[/underline][u]0[/u][white]a[/white]"
     "[yellow]b[/yellow][font]c[/font]",
     "1234567890abc"},
    {"TagsInCapitalsStay", "[B]x[/B] [Bold]y[/Bold] [FONT size='9']z",
     "[B]x[/B] [Bold]y[/Bold] "
     "[FONT size='9']z"},
    {"UnknownBracketedWordsStay", "Pick [A] or [option 2]", "Pick [A] or [option 2]"},
    {"TagGluedTogetherByARemovalStays", "[bo[b]ld]x", "[bold]x"},
    {"FontGluedTogetherByACutIsCutToo", "[fo[font a]nt b]x", "x"},
    {"FontCutRunsToTheFirstBracket", "[font a [red] b]x", " b]x"},
};

class Stripping : public ::testing::TestWithParam<StrippingCase> {};

TEST_P(Stripping, RemovesExactlyTheTags)
{
    EXPECT_EQ(RemoveSpecialZuvFormatTags(GetParam().text), GetParam().expected);
}

// Test names are taken from the case names, so these must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Stripping, ::testing::ValuesIn(kStrippingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
