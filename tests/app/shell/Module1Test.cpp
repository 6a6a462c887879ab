/*
 * Tests the program's Module1 helpers: status pictures loaded by number from the Images folder, a
 * fallback picture, path and text helpers, post bytes in the Windows code page, web link addresses
 * built from the edition settings, and the message boxes and shell openings these helpers cause.
 * ProgramHelpers gives each test a temporary program folder, a recording shell and scripted
 * message boxes around a Program built on the test edition, and the tests check what those
 * recorders caught. Tests without the fixture call Module1's static helpers directly, with no
 * program object.
 */
#include "shell/Module1.h"
#include "Program.h"

#include "ShellTestSupport.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using app::Module1;
using app::WebLinkSubject;

// The position plus one is the number GetApplicationImage takes, so 1 is checked-white.bmp and 17
// is correctbig.bmp.
const char* const kStatusPictures[] = {
    "checked-white.bmp",     "unchecked-white.bmp",  "checked-grey.bmp",  "unchecked-grey.bmp",
    "selected-white.bmp",    "unselected-white.bmp", "selected-grey.bmp", "unselected-grey.bmp",
    "box_checked.bmp",       "unanswered.bmp",       "unansweredbig.bmp", "IncorrectUnans.bmp",
    "IncorrectUnansbig.bmp", "incorrect.bmp",        "incorrectbig.bmp",  "correct.bmp",
    "correctbig.bmp"};

// Members are built in declaration order, so the folder, shell and boxes all exist before the
// Program is constructed, and they are destroyed after it.
class ProgramHelpers : public ::testing::Test {
protected:
    ProgramHelpers() : program(testEdition(), {}) {}

    TempProgramFolder folder;
    RecordingShell shell;
    ScriptedBoxes boxes;
    app::Program program;
};

} // namespace

TEST_F(ProgramHelpers, StatusPicturesComeFromTheImagesFolderByNumber)
{
    // Only the seventeen status pictures are copied, so any picture the module loads must come
    // from this list.
    for (const char* file : kStatusPictures)
        copyShipped(folder, QStringLiteral("Images/") + file);
    Module1& module = program.Module();
    for (int n = 1; n <= 17; ++n) {
        const QPixmap picture = module.GetApplicationImage(n);
        EXPECT_FALSE(picture.isNull()) << n;
        // The reference is converted to the loaded picture's format, so the comparison fails only
        // on differing pixels or size and not on pixel format.
        EXPECT_EQ(picture.toImage(),
                  QImage(folder.file(QStringLiteral("Images/") + kStatusPictures[n - 1]))
                      .convertToFormat(picture.toImage().format()))
            << n;
    }
    // Numbers outside 1 to 17 give a null pixmap rather than raising an error.
    EXPECT_TRUE(module.GetApplicationImage(0).isNull());
    EXPECT_TRUE(module.GetApplicationImage(18).isNull());

    // A picture that does not load is the candidate's to put right, named in one sentence.
    QFile::remove(folder.file("Images/correct.bmp"));
    // This file exists but does not decode, which is the case for the second message; number 16 is
    // correct.bmp and number 14 is incorrect.bmp in the table above.
    writeFile(folder.file("Images/incorrect.bmp"), "not a picture");
    const std::pair<int, QString> troubles[] = {
        {16, "The status picture \"" + folder.file("Images/correct.bmp") + "\" is missing."},
        {14, "The status picture \"" + folder.file("Images/incorrect.bmp") + "\" cannot be read."}};
    for (const auto& [n, told] : troubles) {
        const AppError raised = raisedBy([&] { module.GetApplicationImage(n); });
        EXPECT_EQ(raised.source, "Module1.GetApplicationImage");
        EXPECT_LT(raised.number, 0) << "an application error";
        EXPECT_EQ(raised.description, told);
    }
}

// A missing or empty path falls back to missing.gif, but a file that exists and does not decode
// gives a null image instead of the fallback, and once missing.gif is gone the fallback is null as
// well.
TEST_F(ProgramHelpers, PicturesFallBackToTheMissingPicture)
{
    copyShipped(folder, "Images/missing.gif");
    copyShipped(folder, "Images/correct.bmp");
    const QImage fallback(folder.file("Images/missing.gif"));
    EXPECT_EQ(Module1::LoadPictureOrMissing(folder.file("Images/correct.bmp")).size(),
              QSize(16, 16));
    EXPECT_EQ(Module1::LoadPictureOrMissing(folder.file("Images/none.png")).size(),
              fallback.size());
    EXPECT_EQ(Module1::LoadPictureOrMissing("").size(), fallback.size());
    writeFile(folder.file("Tests/notapicture.png"), "text");
    EXPECT_TRUE(Module1::LoadPictureOrMissing(folder.file("Tests/notapicture.png")).isNull());
    QFile::remove(folder.file("Images/missing.gif"));
    EXPECT_TRUE(Module1::LoadPictureOrMissing(folder.file("Images/none.png")).isNull());
}

TEST(ProgramHelperTexts, PathsAndCharacters)
{
    // Surrounding spaces are trimmed before a forward slash is added, and only when one is not
    // already there; an empty path becomes just "/".
    const std::pair<QString, QString> trailing[] = {
        {"  /opt/kv/Tests  ", "/opt/kv/Tests/"}, {"/opt/kv/Tests/", "/opt/kv/Tests/"}, {"", "/"}};
    for (const auto& [path, expected] : trailing) {
        QString p = path;
        Module1::AddTrailingBackslash(p);
        EXPECT_EQ(p, expected);
    }
    QString leading = "  Storage/a.png ";
    Module1::AddLeadingBackslash(leading);
    EXPECT_EQ(leading, "/Storage/a.png");
    // A second call leaves the path as it is, so the leading slash is never doubled.
    Module1::AddLeadingBackslash(leading);
    EXPECT_EQ(leading, "/Storage/a.png");

    // Every occurrence is replaced, and an empty replacement deletes the character.
    EXPECT_EQ(Module1::ReplaceCharacter("a\\b\\c", "\\", "/"), "a/b/c");
    EXPECT_EQ(Module1::ReplaceCharacter("Ab Cd", " ", ""), "AbCd");
    // The shipped data folder is a directory, so FileExists is true for directories as well as
    // files.
    EXPECT_TRUE(Module1::FileExists(KV_SHIPPED_DATA_DIR));
    EXPECT_FALSE(Module1::FileExists(""));

    QLineEdit box("First Name");
    Module1::SelectAllText(box);
    EXPECT_EQ(box.selectedText(), "First Name");
}

TEST(ProgramHelperTexts, PostBytesAreOneWindowsCodeByteEachCharacter)
{
    QByteArray bytes = "untouched";
    // Empty input leaves the buffer holding its earlier bytes rather than clearing it; with the
    // third argument true, a space becomes "+".
    Module1::StringToPostBytes(bytes, "", true);
    EXPECT_EQ(bytes, "untouched");
    Module1::StringToPostBytes(bytes, "a b", true);
    EXPECT_EQ(bytes, "a+b");
    // With false, spaces stay as they are and each character becomes one byte: é gives 0xE9 and €
    // gives 0x80.
    Module1::StringToPostBytes(bytes, "a b\u00e9\u20ac?", false);
    EXPECT_EQ(bytes, "a b\xe9\x80?");
    // A character with no byte in the code page and a string of 32768 characters both raise error
    // number 6.
    EXPECT_EQ(raisedBy([&] { Module1::StringToPostBytes(bytes, "\u0416", false); }).number, 6);
    EXPECT_EQ(
        raisedBy([&] { Module1::StringToPostBytes(bytes, QString(32768, u'a'), false); }).number,
        6);
}

// Demo tests link to the article page, with the link number choosing the id (1 gives 483, 2 gives
// 484), while an unknown link still returns 1 but leaves the id empty. Practice tests build a
// knowledge pool query from the candidate, the link as LID, the test as TID and the edition's
// values. Without a test or a signed-in candidate the call returns 0 and does not touch the
// address.
TEST(WebLinks, AddressesCarryTheCandidateAndTheTestURLEncoded)
{
    const app::EditionSettings edition = testEdition();
    const WebLinkSubject::Candidate abCd{"Ab Cd", "Ef", "gh1"};
    // built is the expected return value and address is the expected output; "unwritten" means the
    // call must leave the address alone.
    struct Case {
        const char* name;
        WebLinkSubject subject;
        int link;
        int16_t built;
        QString address;
    };
    const Case cases[] = {
        {"demo test, link 2, nobody signed in",
         {true, {}, {}},
         2,
         1,
         "https://articles.test/show?id=484"},
        {"demo test, links 1 and 3", {true, 7, abCd}, 1, 1, "https://articles.test/show?id=483"},
        {"demo test, unknown link", {true, {}, {}}, 4, 1, "https://articles.test/show?id="},
        {"practice test",
         {false, 12, abCd},
         3,
         1,
         "https://pool.test/q?FN=AbCd&LN=Ef&UN=gh1&LID=3&DX=PC123456&TID=12"
         "&LocalWID=AbCdEfGh12345678&UE=UT0000001"},
        {"names are encoded",
         {false, 5, WebLinkSubject::Candidate{"J\u00f6 & Co", "O'Br=ien#", "a+b/c?"}},
         1,
         1,
         "https://pool.test/q?FN=J%C3%B6%26Co&LN=O%27Br%3Dien%23&UN=a%2Bb%2Fc%3F&LID=1"
         "&DX=PC123456&TID=5&LocalWID=AbCdEfGh12345678&UE=UT0000001"},
        {"no test loaded", {false, {}, abCd}, 1, 0, "unwritten"},
        {"nobody signed in", {false, 12, {}}, 1, 0, "unwritten"},
    };
    // In the encoding case "Jö & Co" loses its spaces to become "Jö&Co", then is percent-encoded
    // as UTF-8 to J%C3%B6%26Co.
    for (const Case& c : cases) {
        QString address = "unwritten";
        EXPECT_EQ(Module1::BuildSabrelHttpQuery(c.subject, edition, c.link, address), c.built)
            << c.name;
        EXPECT_EQ(address, c.address) << c.name;
    }

    // With both base addresses cleared, demo and practice subjects alike return 0 and leave the
    // address as it was.
    app::EditionSettings unconfigured = edition;
    unconfigured.ArticlePageAddress.clear();
    unconfigured.KnowledgePoolAddress.clear();
    QString address = "unwritten";
    EXPECT_EQ(Module1::BuildSabrelHttpQuery({true, {}, {}}, unconfigured, 1, address), 0);
    EXPECT_EQ(Module1::BuildSabrelHttpQuery({false, 12, abCd}, unconfigured, 1, address), 0);
    EXPECT_EQ(address, "unwritten");
}

// With no demo test flagged and nothing loaded, no address is built, so a single box with style 0
// reports the problem and the shell opens nothing. Flagging a demo test then makes link 3 open
// article 485.
TEST_F(ProgramHelpers, WebLinkOpensThroughTheShellOrSaysItIsNotConfigured)
{
    program.Module().BuildHttpQueryAndExecute(1);
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "URL not properly configured.");
    EXPECT_EQ(boxes.shown[0].title, "URL error");
    EXPECT_EQ(boxes.shown[0].style, 0);

    program.CurrentTestIsDemo = true;
    program.Module().BuildHttpQueryAndExecute(3);
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl("https://articles.test/show?id=485"));
}

TEST_F(ProgramHelpers, ColourWarningOnlyForSixteenColoursOrFewer)
{
    // Values 8 and 32 pass silently and only 4 warns, which agrees with the test name if the
    // argument is a bit depth: 4 bits give 16 colours.
    program.Module().WarnFor16ColorDisplays(8);
    program.Module().WarnFor16ColorDisplays(32);
    EXPECT_TRUE(boxes.shown.empty());
    program.Module().WarnFor16ColorDisplays(4);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "This application requires a display driver that can "
                                     "accomodate a minimum of 256 colors.");
    EXPECT_EQ(boxes.shown[0].title, "Invalid Video Driver");
    EXPECT_EQ(boxes.shown[0].style, 48);
}

// The help file's extension becomes .html and its base name is matched regardless of case, so
// "testhelp.hlp" opens the shipped TestHelp.html in the program folder.
TEST_F(ProgramHelpers, HelpFilesOpenAsTheShippedPagesOfTheirBaseName)
{
    for (const char* page : {"TestHelp.html", "HowTo.html", "CaseStudyHelp.html", "PolicyBBS.html"})
        copyShipped(folder, page);
    const std::pair<QString, QString> cases[] = {{"testhelp.hlp", "TestHelp.html"},
                                                 {"TestHelp.hlp", "TestHelp.html"},
                                                 {"HowTo.hlp", "HowTo.html"},
                                                 {"CaseStudyHelp.hlp", "CaseStudyHelp.html"},
                                                 {"PolicyBBS.hlp", "PolicyBBS.html"}};
    for (const auto& [helpFile, page] : cases) {
        shell.opened.clear();
        program.Module().OpenHelpFile(helpFile);
        ASSERT_EQ(shell.opened.size(), 1u) << helpFile.toStdString();
        EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(folder.file(page)));
    }
    EXPECT_TRUE(boxes.shown.empty());
    // A help file without a page of its own is the page that is missing.
    shell.opened.clear();
    // Printing.html was never copied, so the box names the full path of the page it looked for,
    // and the shell opens nothing.
    program.Module().OpenHelpFile("Printing.hlp");
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "The help page \"" + folder.file("Printing.html") + "\" is missing.");
}
