#include "OrrinControl.h"
#include "RichTextTestSupport.h"
#include "TagLanguage.h"
#include "Twips.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

constexpr int32_t kMargin = 10;

QString sentences(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Which of these settings keeps the address after a restart? ");
    return text;
}

void expectSizeRule(const OrrinControl& control)
{
    EXPECT_EQ(control.ActualUserControlWidth(), control.ActualRichTextboxWidth() + kMargin);
    EXPECT_EQ(control.ActualUserControlHeight(), control.ActualRichTextboxHeight() + kMargin);
}

TEST(Fitting, WidthIsTheGivenOneOrTheDefault)
{
    OrrinControl control;
    for (const auto& [given, expected] :
         std::vector<std::pair<int32_t, int32_t>>{{3000, 3000}, {0, 9675}, {-20, 9675}}) {
        control.Fill("[b]A short answer[/b]", given);
        EXPECT_EQ(control.ActualRichTextboxWidth(), expected) << given;
        expectSizeRule(control);
    }
}

TEST(Fitting, HeightGrowsWithTheText)
{
    OrrinControl control;
    int32_t previous = 0;
    for (int count : {1, 4, 16, 64}) {
        control.Fill(sentences(count), 4000);
        EXPECT_GT(control.ActualRichTextboxHeight(), previous) << count;
        EXPECT_EQ(control.ActualRichTextboxWidth(), 4000);
        expectSizeRule(control);
        previous = control.ActualRichTextboxHeight();
    }
}

// The height a word-wrapping label gives the text as typed, tags and all, in the base font.
int32_t labelHeight(const OrrinControl& control, const QString& text, int32_t width)
{
    QTextDocument document;
    document.setDefaultFont(QFont(TagLanguage::kBaseFontName, TagLanguage::kBaseFontSize));
    document.setDocumentMargin(2);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(Twips::toPixels(control, width));
    document.setPlainText(text);
    return qRound(Twips::fromPixels(control, document.size().height()));
}

// A text without tags is measured by the box's own layout, a tagged one by a layout of the text
// as typed: both must come to the label's height when the shown text fits it.
TEST(Fitting, TheBoxTakesTheLabelHeightOfTheTextAsTyped)
{
    const std::vector<QString> texts = {
        "",
        "One line",
        sentences(3),
        "First line\nsecond line\n\nfourth line",
        "Tabs\tand  double  blanks  between\twords " + sentences(2),
        "[b]Bold[/b] words and [i]italic[/i] ones " + sentences(2),
        "[red]" + sentences(4) + "[/red]",
        "No [tag] here, only [brackets] " + sentences(1),
    };
    OrrinControl control;
    for (const QString& text : texts)
        for (int32_t width : {1500, 4000, 9675}) {
            control.Fill(text, width);
            EXPECT_EQ(control.ActualRichTextboxHeight(), labelHeight(control, text, width))
                << text.toStdString() << " at " << width;
            EXPECT_EQ(control.ActualRichTextboxWidth(), width) << text.toStdString();
            expectSizeRule(control);
        }
}

// A box on screen shows a bar the moment its text outruns it, and a bar once shown leaves the
// text too little room for the other to go. Filled again and again in a shown window, at other
// widths and for texts of other heights, the box must show each text whole and no bar.
TEST(Fitting, ABoxOnScreenShowsEachTextWholeWithNoBar)
{
    QWidget window;
    window.resize(1400, 900);
    auto* control = new OrrinControl(&window);
    window.show();
    const std::vector<std::pair<QString, int32_t>> fills = {
        {"What does zoning on the switches control?", 7400},
        {"Which device ports can talk to each other", 7400},
        {sentences(3), 7400},
        {"One line again", 7400},
        {sentences(2), 4000},
        {"Short", 9675},
        {"[b]Tagged[/b] line", 7400},
        {"One line", 3000},
    };
    for (const auto& [text, width] : fills) {
        control->Fill(text, width);
        const QTextEdit* box = boxOf(*control);
        EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << text.toStdString();
        EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << text.toStdString();
        EXPECT_GE(box->viewport()->height(), qCeil(box->document()->size().height()))
            << text.toStdString();
        EXPECT_GE(box->viewport()->width(), qCeil(box->document()->size().width()))
            << text.toStdString();
    }
}

TEST(Fitting, LargerFontsGrowTheBoxInSteps)
{
    OrrinControl control;
    control.Fill("Big", 4000);
    const int32_t plain = control.ActualRichTextboxHeight();
    control.Fill("[font size='40']Big[/font]", 4000);
    const int32_t large = control.ActualRichTextboxHeight();
    EXPECT_GT(large, plain);
    EXPECT_EQ((large - plain) % 500, 0);
    EXPECT_LE(large - plain, 1500);
    EXPECT_EQ(control.ActualRichTextboxWidth(), 4000);
}

TEST(Fitting, AnUnbrokenLineWidensTheBoxByThreeStepsAtMost)
{
    OrrinControl control;
    control.Fill(QString(400, u'x') + " end", 1500);
    EXPECT_EQ(control.ActualRichTextboxWidth(), 3000);
    expectSizeRule(control);
}

TEST(Fitting, SizePropertiesKeepTheSizeRule)
{
    OrrinControl control;
    control.Fill("text", 2000);
    const int32_t height = control.ActualRichTextboxHeight();
    control.setActualRichTextboxWidth(0);
    control.setActualRichTextboxWidth(-5);
    control.setActualRichTextboxHeight(0);
    EXPECT_EQ(control.ActualRichTextboxWidth(), 2000);
    EXPECT_EQ(control.ActualRichTextboxHeight(), height);
    control.setActualRichTextboxWidth(3000);
    EXPECT_EQ(control.ActualRichTextboxWidth(), 3000);
    EXPECT_EQ(control.ActualUserControlWidth(), 3010);
    control.setActualRichTextboxHeight(1200);
    EXPECT_EQ(control.ActualUserControlHeight(), 1210);
    control.setActualRichTextboxHeight(INT32_MAX);
    EXPECT_EQ(control.ActualRichTextboxHeight(), 491505);
    expectSizeRule(control);
    control.setActualRichTextboxHeight(1200);
    // The box fits its text already: no step, the control only takes the box's size plus margin.
    control.RemoveScrollbars();
    EXPECT_EQ(control.ActualRichTextboxWidth(), 3000);
    EXPECT_EQ(control.ActualRichTextboxHeight(), 1200);
    expectSizeRule(control);
}

TEST(Fitting, BackColourCanBeSetAfterFill)
{
    OrrinControl control;
    control.Fill("[bgcolor]blue[/bgcolor]answer");
    EXPECT_EQ(control.ActualBackcolor(), TagLanguage::kBlue);
    control.Fill("answer");
    EXPECT_EQ(control.ActualBackcolor(), TagLanguage::kWhite);
    control.setActualBackcolor(TagLanguage::kYellow);
    EXPECT_EQ(control.ActualBackcolor(), TagLanguage::kYellow);
    EXPECT_EQ(colourValueOf(control.palette().color(QPalette::Window)), TagLanguage::kWhite);
    // A system colour is not taken.
    control.setActualBackcolor(0x80000005u);
    EXPECT_EQ(control.ActualBackcolor(), TagLanguage::kYellow);
}

} // namespace
