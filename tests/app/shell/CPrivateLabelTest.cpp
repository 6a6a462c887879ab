/*
 * Tests how CPrivateLabel reads a private-label file from a temporary program folder, and how
 * BrandedCaptions builds window captions from what it read. The fixture writes content to
 * korsa.plf and calls Retrieve with a logos-disabled flag. It then reads the day's log, named
 * after the fixed clock's day, to see what was reported as skipped. The cases cover the shipped
 * file, absent names, a missing file, help-menu entries, debug mode, logo paths and pictures, the
 * NOLOGO switch and placing the small logo on a form. A last test checks ShownMainCaption against
 * arrangements of MDI children.
 */
#include "shell/CPrivateLabel.h"
#include "Program.h"
#include "shell/BrandedCaptions.h"

#include "ShellTestSupport.h"

#include "Controls.h"

#include <QDate>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

using app::CPrivateLabel;
using app::PrivateLabelMenu;

// A private-label file in a fresh program folder, read the way the start-up reads it; the day's
// log is read back to see what was skipped.
class PrivateLabelFile : public ::testing::Test {
protected:
    // m_clock is declared before m_scope, so it is built before the scope installs it as the Clock
    // service. It stays in place for the whole test, which keeps the log file's name fixed.
    PrivateLabelFile() : m_clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30))), m_scope(m_clock) {}

    // Overwrites korsa.plf each time, so one test can read several contents in a row, as the case
    // loops do.
    CPrivateLabel read(const QByteArray& content, bool logosDisabled = false)
    {
        writeFile(folder.file("korsa.plf"), content);
        return readBack(logosDisabled);
    }
    // Reads whatever korsa.plf the folder holds without writing it, for tests that copy the
    // shipped file or read the same file twice.
    CPrivateLabel readBack(bool logosDisabled = false)
    {
        CPrivateLabel label;
        // Retrieve takes the full path, so the label resolves logo paths against the program
        // folder and not against the current directory.
        label.Retrieve(folder.path() + "/korsa.plf", logosDisabled);
        return label;
    }
    // Empty when nothing was logged, which is how the tests tell that a sound file raised no
    // complaint.
    QString log() const { return QString::fromLatin1(readFile(folder.file("121326.log"))); }

    // Copies the menu list into a vector, so EXPECT_EQ can compare whole lists entry by entry
    // through PrivateLabelMenu's equality.
    static std::vector<PrivateLabelMenu> menus(const CPrivateLabel& label)
    {
        return {label.Menus().begin(), label.Menus().end()};
    }

    TempProgramFolder folder;

private:
    FixedClock m_clock;
    Service<Clock>::Scoped m_scope;
};

} // namespace

TEST_F(PrivateLabelFile, TheShippedFileBrandsTheProgram)
{
    // The four logos are copied too, so that each picture can load and the isNull checks below can
    // pass.
    copyShipped(folder, "korsa.plf");
    for (const char* logo :
         {"korsa-large.png", "korsa-small.png", "korsa-practice.png", "korsa-review.png"})
        copyShipped(folder, QStringLiteral("Images/") + logo);
    const CPrivateLabel label = readBack();

    EXPECT_EQ(label.ApplicationName(), "KV Practice Tests");
    EXPECT_EQ(label.CompanyName(), "Korsa Learning");
    EXPECT_EQ(label.EmailCommentsTo(), "tests@korsa.example");
    EXPECT_EQ(label.LargeLogoFilePath(), folder.path() + "/Images/korsa-large.png");
    EXPECT_FALSE(label.LargeLogo().isNull());
    EXPECT_FALSE(label.SmallLogo().isNull());
    EXPECT_FALSE(label.PracticeLogo().isNull());
    EXPECT_FALSE(label.ObjReviewLogo().isNull());
    EXPECT_FALSE(label.InDebugMode());
    ASSERT_EQ(label.Menus().Count(), 2);
    // Menus().at counts from 1: with Count() at 2, the entries are at(1) and at(2).
    EXPECT_EQ(label.Menus().at(1).caption, "Korsa Learning &Home Page");
    EXPECT_EQ(label.Menus().at(2).target, "https://support.korsa.example/kv-practice-tests");
    // With no text given, the main caption is the application name alone, without a separator.
    EXPECT_EQ(app::BrandedCaptions::MainCaption(&label, {}), "KV Practice Tests");
    EXPECT_EQ(app::BrandedCaptions::AboutMenuCaption(label),
              "&About Korsa Learning KV Practice Tests...");
    EXPECT_EQ(log(), "") << "a sound file logs nothing";
}

TEST_F(PrivateLabelFile, CaptionsFollowTheNamesTheFileGives)
{
    struct Case {
        QByteArray general;
        std::optional<QString> text;
        QString caption;
        QString about;
    };
    const Case cases[] = {
        {"AppName=Prep\r\nCompanyName=Acme\r\n", {}, "Prep", "&About Acme Prep..."},
        {"AppName=Prep\r\n", {}, "Prep", "&About Prep..."},
        {"AppName=Prep\r\nCompanyName=Acme\r\n", "(NS0-1) Storage", "Prep  -  (NS0-1) Storage",
         "&About Acme Prep..."},
        // Without an application name the product's own name stands in.
        {"CompanyName=Acme\r\n", {}, "KV Practice Tests", "&About Acme KV Practice Tests..."},
    };
    for (const Case& c : cases) {
        // Each case writes a fresh file over the last one, so no name carries over between cases.
        const CPrivateLabel label = read("[General]\r\n" + c.general);
        EXPECT_EQ(app::BrandedCaptions::MainCaption(&label, c.text), c.caption);
        EXPECT_EQ(app::BrandedCaptions::AboutMenuCaption(label), c.about);
    }
    // With no label, the product's own name stands in, and the text follows it after two spaces, a
    // dash and two spaces.
    EXPECT_EQ(app::BrandedCaptions::MainCaption(nullptr, QString("x")), "KV Practice Tests  -  x");
}

TEST_F(PrivateLabelFile, MissingFileGivesTheDefaultsAndSaysSoInTheLog)
{
    // No file was written, so Retrieve meets a missing path and every value keeps its default.
    const CPrivateLabel label = readBack();
    EXPECT_EQ(label.ApplicationName(), "");
    EXPECT_EQ(label.CompanyName(), "");
    EXPECT_EQ(label.LargeLogoFilePath(), "");
    EXPECT_TRUE(label.LargeLogo().isNull());
    EXPECT_TRUE(label.SmallLogo().isNull());
    EXPECT_FALSE(label.InDebugMode());
    EXPECT_EQ(label.Menus().Count(), 0);
    EXPECT_TRUE(
        log().contains("The private-label file \"" + folder.path() + "/korsa.plf\" was not found"))
        << log().toStdString();
}

TEST_F(PrivateLabelFile, HelpEntriesSplitAtBarsAndStopAtTheFirstGap)
{
    const CPrivateLabel label = read("[Menus]\r\n"
                                     "1=Home Page|a\r\n"
                                     "2=no bar at all\r\n"
                                     "3=Update|b|post\r\n"
                                     "5=Never|c\r\n"
                                     "6=Tools|x|y|z\r\n");
    const std::vector<PrivateLabelMenu> expected = {{"Home Page", "a", ""},
                                                    {"Update", "b", "post"}};
    EXPECT_EQ(menus(label), expected);
    // Item finds an entry by caption regardless of case.
    EXPECT_EQ(label.Menus().Item(QString("home page")).target, "a");
    EXPECT_TRUE(log().contains("Help-menu entry 2 \"no bar at all\" has no \"|\" before a target "
                               "and was skipped."))
        << log().toStdString();
    EXPECT_TRUE(log().contains("The line \"5=Never|c\" of the [Menus] section is not read"));
    EXPECT_TRUE(log().contains("The line \"6=Tools|x|y|z\" of the [Menus] section"));

    // As a first entry, the value splits only at its first two bars, so the third field keeps the
    // rest: "x|y|z" gives target "x" and "y|z".
    const CPrivateLabel tools = read("[Menus]\r\n1=Tools|x|y|z\r\n");
    EXPECT_EQ(menus(tools), std::vector<PrivateLabelMenu>({{"Tools", "x", "y|z"}}));
}

TEST_F(PrivateLabelFile, RepeatedCaptionOrBadLineSkipsOnlyThatEntry)
{
    // Entry 2 repeats entry 1's caption apart from case, entry 3 has an empty caption, and "4
    // Support" has no "=". Each is skipped alone, and the later line keyed 4 still continues the
    // numbering.
    const CPrivateLabel label = read("[General]\r\n"
                                     "AppName=Prep\r\n"
                                     "[Menus]\r\n"
                                     "1=&Home|https://a.test\r\n"
                                     "2=&HOME|https://b.test\r\n"
                                     "3=|https://c.test\r\n"
                                     "4 Support|https://d.test\r\n"
                                     "4=Support|https://e.test\r\n");
    const std::vector<PrivateLabelMenu> expected = {{"&Home", "https://a.test", ""},
                                                    {"Support", "https://e.test", ""}};
    EXPECT_EQ(menus(label), expected);
    EXPECT_EQ(label.ApplicationName(), "Prep") << "the rest of the file still counts";
    const QString logged = log();
    EXPECT_TRUE(logged.contains("Help-menu entry 2 repeats the caption \"&HOME\" and was skipped."))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains("Help-menu entry 3 has no caption and was skipped."));
    EXPECT_TRUE(logged.contains("The line \"4 Support|https://d.test\" of the [Menus] section"));
    // The log entry names Retrieve as its source and the file as its key.
    EXPECT_TRUE(logged.contains("Error Source:\tCPrivateLabel.Retrieve"));
    EXPECT_TRUE(logged.contains("Error Key: " + folder.path() + "/korsa.plf"));
}

TEST_F(PrivateLabelFile, DebugModeIsOnForAnyValueButZeroOrEmpty)
{
    // Empty content means there is no Debug key at all, which reads as off, like "Debug=" and
    // "Debug=0".
    const std::pair<QByteArray, bool> cases[] = {
        {"Debug=1\r\n", true},
        {"Debug=yes\r\n", true},
        {"Debug=0\r\n", false},
        {"Debug=\r\n", false},
        {"", false},
    };
    for (const auto& [line, on] : cases)
        EXPECT_EQ(read("[General]\r\n" + line).InDebugMode(), on) << line.toStdString();
}

TEST_F(PrivateLabelFile, LogoPathsAreTakenFromTheProgramFolder)
{
    copyShipped(folder, "Images/korsa-small.png");
    const QString inside = folder.path() + "/Images/korsa-small.png";
    const QString otherCase = inside.toUpper();
    // Large is relative with a backslash, Small is absolute inside the folder, Practice is that
    // absolute path upper-cased, and ObjReview names the label file itself.
    const CPrivateLabel label = read("[General]\r\n"
                                     "LargeLogoFilePath=Images\\top.bmp\r\n"
                                     "SmallLogoFilePath=" +
                                     inside.toUtf8() +
                                     "\r\n"
                                     "PracticeLogoFilePath=" +
                                     otherCase.toUtf8() +
                                     "\r\n"
                                     "ObjReviewLogoFilePath=korsa.plf\r\n");
    EXPECT_EQ(label.LargeLogoFilePath(), folder.path() + "/Images/top.bmp");
    EXPECT_EQ(label.SmallLogoFilePath(), inside);
    // The upper-cased path no longer matches the folder, so it is joined onto the folder as if it
    // were relative.
    EXPECT_EQ(label.PracticeLogoFilePath(), folder.path() + "/" + otherCase);
    EXPECT_TRUE(label.LargeLogo().isNull()) << "a missing picture is no picture";
    EXPECT_FALSE(label.SmallLogo().isNull());
    EXPECT_TRUE(label.ObjReviewLogo().isNull()) << "a file that is no picture is no picture";

    // With the program folder at the root, the relative path joins without a doubled slash.
    FixedProgramFolder root("/");
    Service<ProgramFolder>::Scoped atRoot(root);
    EXPECT_EQ(readBack().LargeLogoFilePath(), "/Images/top.bmp");
}

TEST_F(PrivateLabelFile, NoLogoInAnyCaseAnywhereInTheCommandLineKeepsPathsButNoPictures)
{
    copyShipped(folder, "korsa.plf");
    copyShipped(folder, "Images/korsa-large.png");
    // The switch counts in any case and anywhere in the text, even inside other words. The dash
    // form does not count.
    const std::pair<QString, bool> commandLines[] = {
        {"", false},         {"/NOLOGO", true},  {"/nologo", true},
        {"x/NoLogoy", true}, {"-nologo", false}, {"Tests/x.zuv /NoLoGo", true},
    };
    for (const auto& [commandLine, off] : commandLines) {
        const app::Program program(testEdition(), commandLine);
        EXPECT_EQ(program.LogosDisabled(), off) << commandLine.toStdString();
        // Disabled logos still leave the path resolved; only the picture stays unloaded.
        const CPrivateLabel label = readBack(program.LogosDisabled());
        EXPECT_EQ(label.LargeLogoFilePath(), folder.path() + "/Images/korsa-large.png");
        EXPECT_EQ(label.LargeLogo().isNull(), off) << commandLine.toStdString();
    }
}

TEST_F(PrivateLabelFile, SmallLogoStandsAtTheTopRightOfAForm)
{
    copyShipped(folder, "korsa.plf");
    copyShipped(folder, "Images/korsa-small.png");
    const CPrivateLabel label = readBack();
    EXPECT_EQ(label.SmallLogoHeight(), 690);
    EXPECT_EQ(label.SmallLogoWidth(), 2550);
    EXPECT_FALSE(label.MentorUseAllowed());

    QWidget form;
    form.resize(Twips::toPixels(form, 9000), Twips::toPixels(form, 6000));
    // The control starts at left 0 and top 3000 twips, with the width and height the label
    // reports, so only the call below moves it.
    auto* picture = makeControl<QLabel>(
        form, "picLogo",
        {0, 3000, double(label.SmallLogoWidth()), double(label.SmallLogoHeight())});
    label.SetSetSmallLogo(form, *picture);
    EXPECT_EQ(picture->pixmap().cacheKey(), label.SmallLogo().cacheKey());
    // The right edge stands 500 twips in from the form's right and the top 120 twips down. For the
    // 9000-twip form and a 2550-twip logo, the left is 9000 - 2550 - 500 = 5950 twips, converted
    // by the form's own scale.
    EXPECT_EQ(picture->pos(), QPoint(form.width() - picture->width() - Twips::toPixels(form, 500),
                                     Twips::toPixels(form, 120)));
    EXPECT_EQ(picture->size(), Twips::toPixels(form, {0, 0, 2550, 690}).size());
}

// The caption names the child on top of the workspace while it stands maximised with a title,
// whatever stands beneath it or is hidden above it. Qt restores a maximised child when another is
// maximised over it.
TEST(ShownMainCaption, NamesTheMaximisedChildOnTopWithATitle)
{
    // HiddenOnceMaximised is shown maximised and then hidden, so Qt has already restored the child
    // it covered.
    enum class State { Maximised, Restored, NeverShown, HiddenOnceMaximised };
    struct Child {
        const char* title;
        State state;
    };
    struct Case {
        const char* arrangement;
        std::vector<Child> bottomToTop;
        const char* caption;
    };
    const Case cases[] = {
        {"no child", {}, "KV"},
        {"one maximised", {{"Test Options", State::Maximised}}, "KV - [Test Options]"},
        {"one restored", {{"Test Options", State::Restored}}, "KV"},
        {"a maximised one over another",
         {{"Test Options", State::Maximised}, {"Question List", State::Maximised}},
         "KV - [Question List]"},
        {"one never shown over a maximised one",
         {{"Question List", State::Maximised}, {"Test Options", State::NeverShown}},
         "KV - [Question List]"},
        {"an untitled one over a maximised one",
         {{"Question List", State::Maximised}, {"", State::Maximised}},
         "KV"},
        {"one hidden over the one it restored",
         {{"Question List", State::Maximised}, {"Test Results", State::HiddenOnceMaximised}},
         "KV"},
    };
    for (const Case& c : cases) {
        QMdiArea workspace;
        workspace.show();
        // Each child added later lies above the earlier ones, so the list runs bottom to top.
        for (const Child& child : c.bottomToTop) {
            QMdiSubWindow* window = workspace.addSubWindow(new QWidget);
            window->setWindowTitle(QString::fromLatin1(child.title));
            if (child.state == State::Restored)
                window->show();
            else if (child.state != State::NeverShown)
                window->showMaximized();
            if (child.state == State::HiddenOnceMaximised)
                window->hide();
        }
        EXPECT_EQ(app::BrandedCaptions::ShownMainCaption("KV", &workspace), c.caption)
            << c.arrangement;
    }
    // Without a workspace, the caption is the bare name.
    EXPECT_EQ(app::BrandedCaptions::ShownMainCaption("KV", nullptr), "KV");
}
