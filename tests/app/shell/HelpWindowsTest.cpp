// The help files by number, the help-topic chooser and the how-to window.
#include "ShellWindowSupport.h"

#include "EventsUntil.h"
#include "PermissionsEnforced.h"
#include "SearchPath.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <functional>

namespace {

class HelpWindows : public ShellWindowFixture {
protected:
    // Each test gets its own copies of the four shipped pages in the program folder.
    HelpWindows()
    {
        for (const char* page :
             {"TestHelp.html", "HowTo.html", "CaseStudyHelp.html", "PolicyBBS.html"})
            copyShipped(folder, page);
    }

    // Only file names are kept, so the expectations do not depend on the temporary folder's path.
    QStringList openedPages() const
    {
        QStringList pages;
        for (const QUrl& url : shell.opened)
            pages << QFileInfo(url.toLocalFile()).fileName();
        return pages;
    }

    app::frmTestHelp& chooser() { return dialogs().TestHelp; }
    QComboBox& topics() { return *chooser().Control<QComboBox>("cboTestHelpTopics"); }

    // Opens are recorded as URLs instead of reaching the desktop.
    RecordingShell shell;
};

TEST_F(HelpWindows, EachNumberOpensItsShippedPageAndAnyOtherNothing)
{
    // Numbers 1 to 4 open the four pages in that order; 0 and 5 open nothing and show no box.
    for (int16_t number : {1, 2, 3, 4, 0, 5})
        main().MenuShowHelp(number);
    EXPECT_EQ(openedPages(),
              QStringList({"TestHelp.html", "HowTo.html", "CaseStudyHelp.html", "PolicyBBS.html"}));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HelpWindows, HelpContentsOpensTheHowToPage)
{
    entry("mnuContents")->trigger();
    EXPECT_EQ(openedPages(), QStringList({"HowTo.html"}));
}

TEST_F(HelpWindows, TheChooserOpensWithHowToChosenAndEachTopicOpensItsFile)
{
    // Topic 1 is "How to take Tests" and topic 0 "Case Studies: Learn more"; each round displays
    // the chooser again, since a display closes it.
    const std::pair<int, const char*> cases[] = {{1, "HowTo.html"}, {0, "CaseStudyHelp.html"}};
    for (const auto& [topic, page] : cases) {
        SCOPED_TRACE(page);
        shell.opened.clear();
        chooser().Display();
        ASSERT_TRUE(chooser().IsLoaded());
        EXPECT_EQ(chooser().Window()->windowTitle(), "Test Help");
        EXPECT_EQ(labelText(chooser(), "lblTopics"), "Test Topics:");
        EXPECT_EQ(topics().count(), 2);
        EXPECT_EQ(topics().itemText(0), "Case Studies: Learn more");
        EXPECT_EQ(topics().itemText(1), "How to take Tests");
        EXPECT_EQ(topics().currentIndex(), 1);
        EXPECT_TRUE(chooser().Control<QPushButton>("btnDisplay")->isEnabled());
        topics().setCurrentIndex(topic);
        click(chooser(), "btnDisplay");
        EXPECT_EQ(openedPages(), QStringList({page}));
        EXPECT_FALSE(chooser().IsLoaded());
    }
}

TEST_F(HelpWindows, CancelAndEscapeCloseTheChooserWithoutOpeningAFile)
{
    chooser().Display();
    click(chooser(), "btnCancel");
    EXPECT_FALSE(chooser().IsLoaded());
    chooser().Display();
    QTest::keyClick(chooser().Window(), Qt::Key_Escape);
    EXPECT_FALSE(chooser().IsLoaded());
    EXPECT_TRUE(shell.opened.empty());
}

// A help page that is gone, that cannot be read or that no program of the desktop opens is told
// in one sentence naming the page, whichever way help was asked for; the program goes on.
TEST_F(HelpWindows, AHelpPageThatCannotBeOpenedIsToldInOneSentence)
{
    // Each trouble breaks the page its own way: removed, replaced by a folder, left writable but
    // not readable by its owner, or refused by the shell.
    enum class Trouble { Gone, Folder, Unreadable, NoViewer };
    const std::function<void()> contents = [&] { entry("mnuContents")->trigger(); };
    const auto fromChooser = [&](int topic) {
        // The topic is copied into the lambda because the lambda outlives this call; the fixture
        // is reached by reference.
        return std::function<void()>([&, topic] {
            chooser().Display();
            topics().setCurrentIndex(topic);
            click(chooser(), "btnDisplay");
        });
    };
    struct Case {
        const char* name;
        const char* page;
        Trouble trouble;
        std::function<void()> ask;
        const char* told;
    };
    const Case cases[] = {
        {"Help, Contents with the page gone", "HowTo.html", Trouble::Gone, contents, "is missing"},
        {"the chooser with a folder in the page's place", "CaseStudyHelp.html", Trouble::Folder,
         fromChooser(0), "is a folder, not a file"},
        {"Help, Contents with a page the program may not read", "HowTo.html", Trouble::Unreadable,
         contents, "cannot be read: the program is not allowed to read it"},
        {"the chooser on a desktop without a program for pages", "HowTo.html", Trouble::NoViewer,
         fromChooser(1), "could not be opened: the desktop has no program that opens it"},
    };
    const PermissionsEnforced enforced;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString page = path(QString::fromLatin1(c.page));
        switch (c.trouble) {
        case Trouble::Gone:
            ASSERT_TRUE(QFile::remove(page));
            break;
        case Trouble::Folder:
            ASSERT_TRUE(QFile::remove(page) && QDir().mkdir(page));
            break;
        case Trouble::Unreadable:
            // With only the owner's write permission left, the page exists but cannot be read.
            ASSERT_TRUE(QFile::setPermissions(page, QFile::WriteOwner));
            break;
        case Trouble::NoViewer:
            shell.takesRequests = false;
            break;
        }
        shell.opened.clear();
        boxes.shown.clear();
        c.ask();

        ASSERT_EQ(boxes.shown.size(), 1u);
        // The prompt names the page by its full path and ends with the cause; title and style are
        // the same for every cause.
        EXPECT_EQ(boxes.shown[0].prompt, "The help page \"" + page + "\" " + c.told + ".");
        EXPECT_EQ(boxes.shown[0].title, "Help not opened");
        EXPECT_EQ(boxes.shown[0].style, 48);
        // Without a viewer the request still reaches the shell and is recorded before it fails;
        // the other troubles are told before any request.
        EXPECT_EQ(shell.opened.size(), c.trouble == Trouble::NoViewer ? 1u : 0u);
        EXPECT_FALSE(chooser().IsLoaded());
        EXPECT_TRUE(main().IsLoaded());

        shell.takesRequests = true;
        // The page may now be a folder or missing, so both removals are tried before the shipped
        // page is copied back for the next case.
        QDir(page).removeRecursively();
        QFile::remove(page);
        copyShipped(folder, QString::fromLatin1(c.page));
    }
    // Once the page is back, help opens it.
    shell.opened.clear();
    contents();
    EXPECT_EQ(openedPages(), QStringList({"HowTo.html"}));
}

// Help on the desktop itself, with a stand-in for the desktop's opener on the search path.
class HelpOnTheDesktop : public ShellWindowFixture {
protected:
    // No RecordingShell here, so a help request goes to the opener found on the search path.
    HelpOnTheDesktop() { copyShipped(folder, "HowTo.html"); }

    SearchPath searchPath;
};

// An opener that starts and then fails is told in the page's one sentence once it has ended, with
// the cause its exit status gives; the program did not wait for it.
TEST_F(HelpOnTheDesktop, AnOpenerThatFailsIsToldOnceItHasEnded)
{
    const struct {
        const char* name;
        QByteArray exit;
        const char* told;
    } cases[] = {
        {"the opener fails", "exit 4", "could not be opened: the desktop's program for it failed"},
        {"the opener finds no program for pages", "exit 3",
         "could not be opened: the desktop has no program that opens it"},
    };
    const QString page = path("HowTo.html");
    const QString asked = searchPath.dir() + "/asked";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(asked);
        searchPath.addScript("xdg-open", "echo \"$1\" > \"${0%/*}/asked\"\n" + c.exit + "\n");
        boxes.shown.clear();
        entry("mnuContents")->trigger();

        // The box comes only once the opener has ended, so events are handled until it appears.
        EXPECT_TRUE(eventsUntil([&] { return !boxes.shown.empty(); }));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, "The help page \"" + page + "\" " + c.told + ".");
        EXPECT_EQ(boxes.shown[0].title, "Help not opened");
        EXPECT_EQ(boxes.shown[0].style, 48);
        // The opener was given the page as an encoded file URL.
        EXPECT_EQ(readFile(asked).trimmed(), QUrl::fromLocalFile(page).toEncoded());
        EXPECT_TRUE(main().IsLoaded());
    }
}

TEST_F(HelpWindows, TheHowToWindowShowsItsParagraphsInTheirOrder)
{
    app::frmHowTo& howTo = dialogs().HowTo;
    // The checks run while Display's modal window is open; Escape closes it so Display can return.
    whenModal([&] {
        EXPECT_EQ(howTo.Window()->windowTitle(), "How to take tests");
        auto& text = *howTo.Control<QPlainTextEdit>("txtHowTo");
        EXPECT_TRUE(text.isReadOnly());
        // Paragraphs are separated by blank lines, and each must name its subject in the order
        // listed.
        const QStringList paragraphs = text.toPlainText().split("\n\n");
        ASSERT_EQ(paragraphs.size(), 11);
        const char* subjects[] = {"Previous and Next",
                                  "check boxes",
                                  "radio buttons",
                                  "not case-sensitive",
                                  "End Test",
                                  "Mark check box",
                                  "answered, unanswered or marked",
                                  "Goto",
                                  "yellow",
                                  "Print",
                                  "Options"};
        for (int i = 0; i < 11; ++i)
            EXPECT_TRUE(paragraphs[i].contains(subjects[i])) << i;
        QTest::keyClick(howTo.Window(), Qt::Key_Escape);
    });
    howTo.Display();
    EXPECT_FALSE(howTo.IsLoaded());
}

} // namespace
