// The help files by number, the help-topic chooser and the how-to window.
#include "ShellWindowSupport.h"

#include <QPlainTextEdit>

namespace {

class HelpWindows : public ShellWindowFixture {
protected:
    HelpWindows()
    {
        for (const char* page :
             {"TestHelp.html", "HowTo.html", "CaseStudyHelp.html", "PolicyBBS.html"})
            copyShipped(folder, page);
    }

    QStringList openedPages() const
    {
        QStringList pages;
        for (const QUrl& url : shell.opened)
            pages << QFileInfo(url.toLocalFile()).fileName();
        return pages;
    }

    app::frmTestHelp& chooser() { return dialogs().TestHelp; }
    QComboBox& topics() { return *chooser().Control<QComboBox>("cboTestHelpTopics"); }

    RecordingShell shell;
};

TEST_F(HelpWindows, EachNumberOpensItsShippedPageAndAnyOtherNothing)
{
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

TEST_F(HelpWindows, TheHowToWindowShowsItsParagraphsInTheirOrder)
{
    app::frmHowTo& howTo = dialogs().HowTo;
    whenModal([&] {
        EXPECT_EQ(howTo.Window()->windowTitle(), "How to take tests");
        auto& text = *howTo.Control<QPlainTextEdit>("txtHowTo");
        EXPECT_TRUE(text.isReadOnly());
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
