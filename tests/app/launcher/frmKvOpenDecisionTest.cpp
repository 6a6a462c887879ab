/*
 * Tests the window that offers a choice of installed versions when one launcher entry stands for
 * several test files. The Chooser fixture adds fixture files under given vendor codes, starts the
 * launcher and opens the ACC-NSS1 entry. offered() reads the visible option buttons in their
 * on-screen order and reports each one's caption with the file held in its Tag property. The tests
 * cover which files are offered and in what order, the header's wording, bold runs and placing in
 * twips, Start with and without a choice, Exit, double-click, and a chosen file that has gone
 * since the list was made.
 */
#include "LauncherTestSupport.h"

#include "PermissionsEnforced.h"
#include "Twips.h"

#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

class Chooser : public LauncherFixture {
protected:
    void addVersion(const QString& file, const QString& code)
    {
        // The file name also serves as the test's name; the vendor code decides which launcher
        // entry the file falls under.
        FixtureTest test;
        test.vendorCode = code;
        test.name = file;
        addTest(file, test);
    }
    QRadioButton* option(int index)
    {
        // The option buttons are named optTestToStart1 to optTestToStart3.
        return chooser().Control<QRadioButton>(QStringLiteral("optTestToStart%1").arg(index));
    }
    // The offered options from top to bottom: caption and file.
    QStringList offered()
    {
        // Only the three named buttons are read, and hidden ones are skipped.
        std::vector<QRadioButton*> shown;
        for (int index = 1; index <= 3; ++index)
            if (!option(index)->isHidden())
                shown.push_back(option(index));
        // The sort uses y, not the number in the button's name, because the numbers need not
        // follow screen order. In the test with equal captions, 3.zuv is on top.
        std::sort(shown.begin(), shown.end(),
                  [](QRadioButton* a, QRadioButton* b) { return a->y() < b->y(); });
        QStringList lines;
        for (QRadioButton* o : shown)
            lines << o->text() + u'|' + o->property("Tag").toString();
        return lines;
    }
    void openPair() { startNode("(ACC-NSS1) Network Storage Security Practice Test"); }
};

} // namespace

TEST_F(Chooser, OffersTheInstalledVersionsInCaptionOrderUnderTheTitle)
{
    // Four files are added. Two carry ACC-NSS1 (one of them named as a demo), one carries
    // ACC-NSS1U and one carries KV-9. Only the full and upgrade files are offered, ordered by
    // caption, so "A full.zuv" comes first although it was added second.
    addVersion("B upgrade.zuv", "ACC-NSS1U");
    addVersion("A full.zuv", "ACC-NSS1");
    addVersion("_Demo.zuv", "ACC-NSS1");
    addVersion("Other.zuv", "KV-9");
    start();
    openPair();

    ASSERT_TRUE(chooser().IsLoaded());
    EXPECT_FALSE(launcher().IsLoaded());
    EXPECT_EQ(offered(), QStringList({"(ACC-NSS1) Full exam|A full.zuv",
                                      "(ACC-NSS1U) Upgrade exam for NSA1 holders|B upgrade.zuv"}));
    auto* header = chooser().Control<QTextEdit>(QStringLiteral("rtxtHeader"));
    const QString text = header->toPlainText();
    const QString title = "Network Storage Security Practice Test";
    EXPECT_EQ(text, "Select the version of " + title + " and then click Start Test.");
    QTextCursor cursor(header->document());
    // QTextCursor::charFormat reports the character before the cursor, so the position is one past
    // the word's start. This reads the format of the word's first letter.
    cursor.setPosition(int(text.indexOf(title)) + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(int(text.indexOf("Start Test")) + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);

    // Places in twips: below the header, 500 apart; Start 1500 below the last option.
    QWidget& panel = *header->parentWidget();
    // The tolerance of 15 twips is one pixel at 96 dots per inch, so it absorbs pixel rounding.
    const auto twips = [&](int pixels) { return Twips::fromPixels(panel, pixels); };
    EXPECT_NEAR(twips(option(1)->x()), 3300, 15);
    EXPECT_NEAR(twips(option(1)->y()), 4055, 15);
    EXPECT_NEAR(twips(option(2)->y()), 4555, 15);
    auto* start = chooser().Control<QPushButton>(QStringLiteral("btnOK"));
    auto* exit = chooser().Control<QPushButton>(QStringLiteral("btnExit"));
    EXPECT_NEAR(twips(start->x()), 2800, 15);
    // 4555 is the second option's top and 255 takes it to that option's bottom. Start lies 1500
    // further down.
    EXPECT_NEAR(twips(start->y()), 4555 + 255 + 1500, 15);
    EXPECT_EQ(exit->y(), start->y());
    // Start stays disabled until an option is chosen.
    EXPECT_FALSE(start->isEnabled());
}

TEST_F(Chooser, EqualCaptionsPlaceTheHigherOptionFirstAndOfferThreeAtMost)
{
    for (const char* file : {"1.zuv", "2.zuv", "3.zuv", "4.zuv"})
        addVersion(file, "ACC-NSS1");
    start();
    openPair();
    // All four files have the same caption, and there are only three buttons. The offer therefore
    // holds three files, from 3.zuv down to 1.zuv, and 4.zuv is left out.
    EXPECT_EQ(offered(), QStringList({"(ACC-NSS1) Full exam|3.zuv", "(ACC-NSS1) Full exam|2.zuv",
                                      "(ACC-NSS1) Full exam|1.zuv"}));
}

TEST_F(Chooser, StartLoadsTheChosenVersionAndExitGoesBack)
{
    addVersion("A full.zuv", "ACC-NSS1");
    addVersion("B upgrade.zuv", "ACC-NSS1U");
    start();
    openPair();
    // The handler is called directly because a click on the disabled button would never reach the
    // check that no test is chosen.
    chooser().btnOK_Click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "A Test must be selected.");

    option(2)->click();
    EXPECT_TRUE(chooser().Control<QPushButton>(QStringLiteral("btnOK"))->isEnabled());
    chooser().Control<QPushButton>(QStringLiteral("btnExit"))->click();
    EXPECT_FALSE(chooser().IsLoaded());
    // Exit clears the session and brings back the launcher's three-line tree.
    EXPECT_EQ(treeText().size(), 3);
    EXPECT_EQ(program.CurrentTest, nullptr);

    openPair();
    option(2)->setChecked(true);
    // The double-click handler takes the option's number and starts that version just as Start
    // does, opening the options window on it.
    chooser().optTestToStart_DblClick(2);
    EXPECT_FALSE(chooser().IsLoaded());
    EXPECT_TRUE(options().IsLoaded());
    EXPECT_EQ(program.CurrentTestFile, testPath("B upgrade.zuv"));
    EXPECT_EQ(program.TestCategory, 0);
}

// The chosen version's file, gone since the launcher listed it, is named in one sentence; the
// chooser stays open and the other version starts.
TEST_F(Chooser, AVersionGoneSinceTheListIsNamedAndTheOtherStarts)
{
    // The full version's bytes are kept so that putBack can restore the file after each way of
    // making it vanish.
    const QByteArray bytes = [] {
        FixtureTest test;
        test.vendorCode = QStringLiteral("ACC-NSS1");
        return test.bytes();
    }();
    addFile("A full.zuv", bytes);
    addVersion("B upgrade.zuv", "ACC-NSS1U");
    start();
    const QString path = testPath("A full.zuv");
    for (const TestFileGone& c : kTestFileGone) {
        SCOPED_TRACE(c.name);
        openPair();
        // c.make removes or spoils the file after the launcher has listed it and the chooser has
        // offered it.
        c.make(path);
        boxes.shown.clear();
        option(1)->click();
        {
            // Only the first Start runs inside this scope. The second version is started after the
            // scope has ended.
            PermissionsEnforced asAnAccount;
            QTest::mouseClick(chooser().Control<QPushButton>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        }
        expectTestFileNamed(path, c.cause);
        EXPECT_TRUE(chooser().IsLoaded());
        EXPECT_FALSE(options().IsLoaded());

        boxes.shown.clear();
        option(2)->click();
        QTest::mouseClick(chooser().Control<QPushButton>(QStringLiteral("btnOK")), Qt::LeftButton);
        EXPECT_TRUE(boxes.shown.empty()) << prompts().join("\n").toStdString();
        EXPECT_TRUE(options().IsLoaded());
        EXPECT_EQ(program.CurrentTestFile, testPath("B upgrade.zuv"));
        // The file is restored and the launcher is reopened, so the next case lists both versions
        // again.
        putBack(path, bytes);
        program.Main().TestStartNewTest();
    }
}
