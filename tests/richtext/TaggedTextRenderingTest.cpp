/*
 * Checks how tagged text shows in an OrrinControl. Each case fills a fresh control with one text,
 * then compares two things with what the case expects: the formatted runs that runsOf reads back
 * and the box colour that ActualBackcolor reports. The table holds one case per rule of the tag
 * language, covering letter case, nesting, unclosed and stray tags, background values, font
 * attributes, line breaks, and markup that must show as typed. Two more tests check that a second
 * Fill replaces everything the first one set, and that the box can be neither edited nor dropped
 * onto.
 */
#include "OrrinControl.h"
#include "RichTextTestSupport.h"
#include "TagLanguage.h"

#include <gtest/gtest.h>

using namespace TagLanguage;

namespace {

// One row of the table: name becomes the test's name, text is what Fill gets, and runs is the
// whole sequence of runs expected back.
struct RenderingCase {
    const char* name;
    QString text;
    std::vector<ShownRun> runs;
    // Defaults to kWhite, so only rows whose text sets a background that takes effect name a
    // colour.
    uint32_t background = kWhite;
};

// googletest prints a failing parameter through this, so a failure shows only the case name rather
// than the bytes of its strings and runs.
void PrintTo(const RenderingCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier");

// Expected runs hold merged spans: "[i]1[/i][italic]2[/italic]" gives one italic run "12". In
// ShortBackgroundValueFillsWithF, "#12" is expected as red 0x12 = 18, with green and blue at 255.
// In FontSizeRoundsHalfToEven, size 12.5 is expected as 12. In FontSizeTheBoxRefusesIsSkipped,
// size 99999 leaves the size at 8 while the face still changes.
const RenderingCase kRenderingCases[] = {
    {"PlainTextShowsUnchanged", "Which port does DNS use?", {"Which port does DNS use?"}},
    {"BracketedWordsThatAreNoTagsStay",
     "Set [x] to [1, 2] and [fonts] [bolder]",
     {"Set [x] to [1, 2] and [fonts] [bolder]"}},
    {"BoldInAnyLetterCase",
     "A [B]Word[/B] and [Bold]more[/bOLD].",
     {"A ", ShownRun("Word").b(), " and ", ShownRun("more").b(), "."}},
    {"EveryPlainTag",
     "[i]1[/i][italic]2[/italic][strike]3[/strike][underline]4[/underline][u]5[/u]",
     {ShownRun("12").i(), ShownRun("3").s(), ShownRun("45").u()}},
    {"EveryColourTag",
     "[black]k[/black][blue]b[/blue][green]g[/green][red]r[/red][white]w[/white]"
     "[yellow]y[/yellow]",
     {"k", ShownRun("b").in(kBlue), ShownRun("g").in(kGreen), ShownRun("r").in(kRed),
      ShownRun("w").in(kWhite), ShownRun("y").in(kYellow)}},
    {"LongAndShortFormsAreSeparatePairs", "[bold]x [/b] y", {ShownRun("x [/b] y").b()}},
    {"LaterPassWinsTheColour", "[red]a [blue]b[/blue] c[/red]", {ShownRun("a b c").in(kRed)}},
    {"NestedPairsOfOneTagFormatTheOuterSpan",
     "[b]a [b]b[/b] c[/b] d",
     {ShownRun("a b c").b(), " d"}},
    {"UnclosedOpeningRunsToTheEnd",
     "x [u]under to the end",
     {"x ", ShownRun("under to the end").u()}},
    {"UnclosedOpeningBehindTheLastPairStays",
     "[b]x[/b] and [b]y",
     {ShownRun("x").b(), " and [b]y"}},
    {"UnclosedOpeningAroundAPairRunsToTheEnd", "[i]a [i]b[/i] c", {ShownRun("a b c").i()}},
    {"EmptyPairVanishes", "[b][/b]x", {"x"}},
    {"BackgroundPairSetsTheBoxColour", "[bgcolor]#FF0000[/bgcolor]Word", {"Word"}, kRed},
    {"ShortBackgroundValueFillsWithF",
     "[bgcolor]#12[/bgcolor]Word",
     {"Word"},
     colourValue(18, 255, 255)},
    {"BackgroundNameIsLowerCaseOnly", "[bgcolor]Red[/bgcolor]a", {"a"}},
    {"BackgroundNameWithBlanksIsNoName", "[bgcolor] red [/bgcolor]a", {"a"}},
    {"BackgroundHexValueIsTrimmed", "[bgcolor] #0000FF [/bgcolor]a", {"a"}, kBlue},
    {"BackgroundValueThatIsNotHexIsIgnored", "[bgcolor]#GG0000[/bgcolor]a", {"a"}},
    {"LaterBackgroundWins", "[bgcolor]red[/bgcolor]a[bgcolor]yellow[/bgcolor]b", {"ab"}, kYellow},
    {"BackgroundTakesTheTagsInItsValueAlong",
     "[b]x[bgcolor]#00FF00[/b][/bgcolor]y",
     {ShownRun("xy").b()},
     kGreen},
    {"UnclosedBackgroundStays", "[bgcolor]#FF0000 text", {"[bgcolor]#FF0000 text"}},
    {"FontAttributesInDoubleQuotes",
     "[font color=\"green\" face=\"Arial\" size=\"12\"]t[/font]!",
     {ShownRun("t").in(kGreen).face(kArial, 12), "!"}},
    {"FontAttributesInSingleQuotes",
     "[FONT color='#0000FF' face='Arial' size='12']t[/Font]",
     {ShownRun("t").in(kBlue).face(kArial, 12)}},
    {"FontSizeRoundsHalfToEven",
     "[font size=\"12.5\"]t[/font]",
     {ShownRun("t").face(kBaseFontName, 12)}},
    {"FontSizeThatIsNoNumberKeepsTheSize", "[font size=\"twelve\"]t[/font]", {"t"}},
    {"FontSizeTheBoxRefusesIsSkipped",
     "[font size=\"99999\" face='Arial']t[/font]",
     {ShownRun("t").face(kArial, 8)}},
    {"FontValueWithoutQuotesAppliesNothing", "[font color=green]t[/font]", {"t"}},
    {"BareFontPairVanishes", "[font]t[/font]", {"t"}},
    {"FontColourBeatsColourTags",
     "[red][font color='blue']x[/font]y[/red]",
     {ShownRun("x").in(kBlue), ShownRun("y").in(kRed)}},
    {"InnerFontKeepsTheOuterAttributesItDoesNotSet",
     "[font face='Arial' size='14']a[font color='red']b[/font][/font]",
     {ShownRun("a").face(kArial, 14), ShownRun("b").in(kRed).face(kArial, 14)}},
    {"CodeBeatsFontFaceAndSize",
     "[font face='Arial' size='14']a [code]c[/code][/font]",
     {ShownRun("a ").face(kArial, 14), ShownRun("c").face(kCourier, 8)}},
    {"LineBreaksAreOneEach", "a\r\n[b]b\rc[/b]\nd", {"a\n", ShownRun("b\nc\n").b(), "d"}},

    // Content is never markup of the toolkit, and cannot name a file or address to load.
    {"AngleBracketsAndAmpersandsShowAsTyped",
     "3 < 5 && <b>not bold</b> &amp; <img src=\"file:///etc/passwd\">",
     {"3 < 5 && <b>not bold</b> &amp; <img src=\"file:///etc/passwd\">"}},
    {"MarkupInsideTagsShowsAsTyped",
     "[b]<a href=\"http://example.com\">x</a>[/b]",
     {ShownRun("<a href=\"http://example.com\">x</a>").b()}},

    // Malformed tags never take text with them.
    {"ClosingBeforeItsOpeningStays", "a [/b] b [b]c[/b]", {"a [/b] b ", ShownRun("c").b()}},
    {"ClosingAtTheStartStays", "[/b]x[b]y[/b]", {"[/b]x", ShownRun("y").b()}},
    {"StrayClosingOnlyLeavesAnUnclosedOpeningToTheEnd",
     "a[/i] [i]b",
     {"a[/i] ", ShownRun("b").i()}},
    {"BracketInsideATagMakesItText", "[fo[b]nt]x[/b]", {"[fo", ShownRun("nt]x").b()}},
    {"FontOpeningWithoutItsBracketStays", "[font face='Arial' text", {"[font face='Arial' text"}},
    {"FontOpeningCutByATagStays",
     "[font face='x' [b]y[/b]] z[/font]",
     {"[font face='x' ", ShownRun("y").b(), "] z[/font]"}},
};

// Empty fixture: the test below runs once for each row of kRenderingCases.
class Rendering : public ::testing::TestWithParam<RenderingCase> {};

TEST_P(Rendering, ShowsTheRunsTheTagsAskFor)
{
    // A new control for each case, so no format or background from an earlier case can carry over.
    OrrinControl control;
    // The second argument becomes the box width, as EachFillReplacesEverythingOfTheLastOne checks
    // through ActualRichTextboxWidth.
    control.Fill(GetParam().text, 6000);
    // The comparison covers every run in order, so an extra empty run or a split run fails the
    // case as surely as a wrong format does.
    EXPECT_EQ(runsOf(control), GetParam().runs);
    EXPECT_EQ(control.ActualBackcolor(), GetParam().background);
}

// Names each instance after its case, so every name in the table must be unique and made of
// letters and digits only, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Cases, Rendering, ::testing::ValuesIn(kRenderingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first Fill leaves a red background, a bold run and a narrow, wrapped box. The second must
// undo all of it, leaving white, one plain run, its own width and a smaller height.
TEST(Rendering, EachFillReplacesEverythingOfTheLastOne)
{
    OrrinControl control;
    control.Fill("[bgcolor]red[/bgcolor][b]first[/b] text that is long enough to wrap", 1500);
    // Read before the second Fill, so the later comparison shows the height follows the new text
    // and width rather than staying at its old value.
    const int32_t tallHeight = control.ActualRichTextboxHeight();
    control.Fill("second", 3000);
    EXPECT_EQ(runsOf(control), std::vector<ShownRun>{"second"});
    EXPECT_EQ(control.ActualBackcolor(), kWhite);
    EXPECT_EQ(control.ActualRichTextboxWidth(), 3000);
    EXPECT_LT(control.ActualRichTextboxHeight(), tallHeight);
}

// Checks the QTextEdit that boxOf finds: the candidate cannot type into it or drop onto it, and
// with acceptRichText off, pasted or dropped content is taken as plain text.
TEST(Rendering, BoxIsReadOnlyAndTakesNoDrops)
{
    OrrinControl control;
    control.Fill("[b]x[/b]");
    QTextEdit* box = boxOf(control);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_FALSE(box->acceptDrops());
    EXPECT_FALSE(box->acceptRichText());
}

} // namespace
