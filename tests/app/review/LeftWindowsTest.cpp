// The windows of a flow the candidate has left stay out of reach of the keys that bring child
// windows forward (Ctrl+Tab, Ctrl+F6): the session's windows once it is scored, by its timer or by
// hand, and a past score report once the candidate has gone on from the launcher.
#include "ReviewTestSupport.h"

#include "launcher/frmKvOpen.h"
#include "score/frmScoreReport.h"
#include "score/frmTestHistory.h"

#include "engine/common/ErrorCodes.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

// The windows in which a session takes answers, and the question's exhibit picture beside them.
const QStringList kSessionWindows = {"frmQuestion", "frmQuestionList", "frmCaseStudy", "frmExhibit",
                                     "frmKvGraphic"};

class LeftWindows : public ReviewFixture {
protected:
    QMdiArea& workspace() { return *main().Workspace(); }
    QString inFront()
    {
        const QMdiSubWindow* current = workspace().currentSubWindow();
        return current ? current->objectName() : QString();
    }

    // Presses the keys that cycle the child windows, each a few times in both directions, as the
    // candidate presses them on the window in front; gives the window in front after each press.
    QStringList windowsInFrontAfterKeys()
    {
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Press presses[] = {{Qt::Key_Tab, Qt::ControlModifier},
                                 {Qt::Key_Tab, Qt::ControlModifier},
                                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                                 {Qt::Key_F6, Qt::ControlModifier},
                                 {Qt::Key_F6, Qt::ControlModifier},
                                 {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier}};
        QStringList fronts;
        for (const Press& press : presses) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                target = workspace().currentSubWindow();
            QTest::keyClick(target, press.key, press.modifiers);
            fronts << inFront();
        }
        return fronts;
    }

    // The session windows that stand shown in the workspace.
    QStringList shownSessionWindows()
    {
        QStringList shown;
        for (const QMdiSubWindow* child : workspace().subWindowList())
            if (kSessionWindows.contains(child->objectName()) && !child->isHidden())
                shown << child->objectName();
        return shown;
    }

    // A timed session of the Administration test, with every question, walked on to its case
    // study: the case study's question in the question window and the case study in front.
    void startTimedSessionAtTheCaseStudy()
    {
        start();
        ASSERT_NO_FATAL_FAILURE(chooseAdministrationTest());
        app::frmKvTestOptions& options = program->KvTestOptions();
        showOptionsPage(QStringLiteral("C&ustom Mode"));
        in<QLineEdit>(&options, QStringLiteral("txtDefaultQuestions3"))
            ->setText(QString::number(program->CurrentTest->TotalQuestions()));
        auto* timerSetting = in<QComboBox>(&options, QStringLiteral("cboTimerSettings"));
        timerSetting->setCurrentIndex(timerSetting->findText(QStringLiteral("On")));
        in<QLineEdit>(&options, QStringLiteral("txtTimerLength"))->setText(QStringLiteral("60"));
        QTest::mouseClick(in<QPushButton>(&options, QStringLiteral("btnStartTest3")),
                          Qt::LeftButton);
        ASSERT_TRUE(showing(question()));
        ASSERT_TRUE(timer()->isActive());
        // The walk is not timed: the count-down is fired by hand at its end.
        timer()->stop();
        for (int guard = 0; guard < 200 && !caseStudy(); ++guard) {
            if (showing(question()))
                click(question(), QStringLiteral("btnNext"));
            else if (showing(list()))
                click(list(), QStringLiteral("btnNextCase"));
        }
        ASSERT_TRUE(showing(caseStudy()));
        ASSERT_EQ(inFront(), "frmCaseStudy");
    }

    // The question's own exhibit picture opened beside it. The shipped questions with pictures are
    // of the kinds that show them in their controls, so every question gets one of the shipped
    // pictures to show in a window of its own, and the walk goes on to the first of a kind that
    // offers it.
    void showAnExhibitPicture()
    {
        for (int32_t index = 1; index <= questions().Count(); ++index)
            questions().Item(index)->setGraphicFileName(QStringLiteral("nsa-shelf.png"));
        test().setGraphicsInline(QStringLiteral("False"));
        if (showing(caseStudy()))
            click(caseStudy(), QStringLiteral("btnQuestion"));
        for (int guard = 0; guard < 200; ++guard) {
            if (showing(question()) &&
                in<QPushButton>(question(), QStringLiteral("btnJumpToGraphic"))->isEnabled())
                break;
            if (showing(question()))
                click(question(), QStringLiteral("btnNext"));
            else
                click(list(), QStringLiteral("btnNextCase"));
        }
        click(question(), QStringLiteral("btnJumpToGraphic"));
        ASSERT_NE(app::Form::LoadedForm(QStringLiteral("frmKvGraphic")), nullptr);
    }

    // Ends the session by hand from the question on show, and opens the review of its answers.
    void endAndReview()
    {
        click(question(), QStringLiteral("btnEndTest"));
        ASSERT_TRUE(test().TestOver());
        click(loaded<app::frmScoreReport>("frmScoreReport"), QStringLiteral("btnReviewAnswers0"));
        ASSERT_TRUE(showing(list()));
        clickCell(rowOfNumber(1), 2);
        ASSERT_TRUE(showing(question()));
    }

    // In review, on through the questions to the first of the case study, with the case study
    // shown over it.
    void reviewTheCaseStudy()
    {
        for (int guard = 0; guard < 200 && !showing(caseStudy()); ++guard) {
            if (in<QPushButton>(question(), QStringLiteral("btnCaseStudy"))->isVisible())
                click(question(), QStringLiteral("btnCaseStudy"));
            else
                click(question(), QStringLiteral("btnNext"));
        }
        ASSERT_TRUE(showing(caseStudy()));
    }

    // The options window's page of that caption in front.
    void showOptionsPage(const QString& caption)
    {
        auto* pages = in<QTabWidget>(&program->KvTestOptions(), QStringLiteral("TabStrip1"));
        for (int page = 0; page < pages->count(); ++page)
            if (pages->tabText(page) == caption)
                pages->setCurrentIndex(page);
    }

    // The candidate's Score Detail on the only session of the test history, as the launcher
    // opens it.
    void openScoreDetail()
    {
        app::frmTestHistory& history = *program->Scores().TestHistory;
        QTimer whileShown;
        whileShown.setSingleShot(true);
        QObject::connect(&whileShown, &QTimer::timeout, [&] {
            QWidget* window = history.Window();
            if (!window || !window->isVisible()) {
                whileShown.start(0);
                return;
            }
            auto* tree = history.Control<QTreeWidget>(QStringLiteral("treTestHistory"));
            // The record nodes stand under the test nodes, under the roots.
            for (QTreeWidgetItemIterator node(tree); *node; ++node)
                if ((*node)->parent() && (*node)->parent()->parent())
                    tree->setCurrentItem(*node);
            history.Control<QPushButton>(QStringLiteral("btnScoreDetail"))->click();
        });
        whileShown.start(0);
        click(&program->KvOpen(), QStringLiteral("btnTestHistory"));
    }
};

// However the candidate comes to the results of a timed session (its timer, End Test, or Test
// Results during the review of the scored session), and whichever of its windows stands in front,
// the score report takes the front and the keys bring back none of the session's windows: every
// way to the results leaves what the end by hand leaves.
TEST_F(LeftWindows, AScoredSessionLeavesNoWindowThatTakesAnswersWithinReach)
{
    struct Case {
        const char* end;
        const char* front;
    };
    const Case cases[] = {{"timer", "frmQuestion"},        {"timer", "frmQuestionList"},
                          {"timer", "frmCaseStudy"},       {"timer", "frmKvGraphic"},
                          {"End Test", "frmQuestion"},     {"End Test", "frmQuestionList"},
                          {"End Test", "frmCaseStudy"},    {"End Test", "frmKvGraphic"},
                          {"Test Results", "frmQuestion"}, {"Test Results", "frmCaseStudy"},
                          {"Test Results", "frmKvGraphic"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " over " + c.front);
        ASSERT_NO_FATAL_FAILURE(startTimedSessionAtTheCaseStudy());
        // The keys reach the workspace: during the session they switch the session's windows.
        EXPECT_NE(windowsInFrontAfterKeys().first(), "frmCaseStudy");

        const QString end = QString::fromLatin1(c.end);
        const QString front = QString::fromLatin1(c.front);
        if (end == u"Test Results") {
            click(caseStudy(), QStringLiteral("btnQuestion"));
            ASSERT_NO_FATAL_FAILURE(endAndReview());
            boxes.shown.clear();
        }
        if (front == u"frmQuestion") {
            if (showing(caseStudy()))
                click(caseStudy(), QStringLiteral("btnQuestion"));
        } else if (front == u"frmQuestionList") {
            // Past the case study's last question the list takes the front.
            for (int guard = 0; guard < 200 && showing(question()); ++guard)
                click(question(), QStringLiteral("btnNext"));
        } else if (front == u"frmKvGraphic") {
            ASSERT_NO_FATAL_FAILURE(showAnExhibitPicture());
        } else if (end == u"Test Results") {
            ASSERT_NO_FATAL_FAILURE(reviewTheCaseStudy());
        } else {
            click(question(), QStringLiteral("btnCaseStudy"));
        }
        ASSERT_EQ(inFront(), front);

        if (end == u"timer") {
            runOutOfTime();
            ASSERT_FALSE(boxes.shown.empty());
            EXPECT_EQ(boxes.shown.back().title, "Time Expired");
        } else if (end == u"Test Results") {
            QAction* results = entry(QStringLiteral("mnuScore"));
            ASSERT_EQ(results->text(), "&Test Results");
            results->trigger();
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // Where the window in front has no End Test button the menu's entry serves.
            if (front == u"frmCaseStudy")
                entry(QStringLiteral("mnuScore"))->trigger();
            else
                click(front == u"frmQuestionList" ? static_cast<app::Form*>(list()) : question(),
                      QStringLiteral("btnEndTest"));
            ASSERT_FALSE(boxes.shown.empty());
            EXPECT_EQ(boxes.shown.back().title, "End Test?");
        }
        ASSERT_TRUE(test().TestOver());
        EXPECT_FALSE(main().TestInProgress());
        EXPECT_EQ(inFront(), "frmScoreReport");
        EXPECT_EQ(shownSessionWindows(), QStringList());
        EXPECT_EQ(caseStudy(), nullptr);
        EXPECT_EQ(exhibit(), nullptr);
        EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmKvGraphic")), nullptr);
        // The question window forgets its case study, whichever window the end came from, so
        // that a review of the case study's questions opens the case study again.
        EXPECT_EQ(program->Question().CaseStudyID(), "");

        for (const QString& name : windowsInFrontAfterKeys())
            EXPECT_FALSE(kSessionWindows.contains(name)) << name.toStdString();
        EXPECT_EQ(shownSessionWindows(), QStringList());
        boxes.shown.clear();
    }
}

// A past score report left with the keys instead of its Close button is gone once the candidate
// goes on from the launcher: it comes back neither over the test's options, nor over the launcher
// shown again, nor during a later timed session.
TEST_F(LeftWindows, APastScoreReportDoesNotOutliveTheLauncherItWasOpenedFrom)
{
    // One scored session, so that the history has a report to show.
    startTest(kAdminTest, tstStudy);
    main().TestScoreTest();
    ASSERT_TRUE(test().TestOver());
    boxes.answers = {MessageBox::Yes};
    main().TestStartNewTest();
    ASSERT_TRUE(program->KvOpen().IsLoaded());

    openScoreDetail();
    auto* report = loaded<app::frmScoreReport>("frmScoreReport");
    ASSERT_TRUE(showing(report));
    ASSERT_EQ(inFront(), "frmScoreReport");
    // Left with Ctrl+Tab: the launcher is in front again, with the report behind it.
    QTest::keyClick(report->Window(), Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(inFront(), "frmKvOpen");

    const auto reportWithinReach = [&](const char* where) {
        SCOPED_TRACE(where);
        const QStringList fronts = windowsInFrontAfterKeys();
        EXPECT_FALSE(fronts.contains(QStringLiteral("frmScoreReport")))
            << fronts.join(u' ').toStdString();
        EXPECT_EQ(loaded<app::frmScoreReport>("frmScoreReport"), nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(chooseAdministrationTest());
    reportWithinReach("the test's options");
    // The Cancel button of the page in front.
    for (const QPushButton* cancel :
         program->KvTestOptions().Window()->findChildren<QPushButton*>())
        if (cancel->objectName().startsWith(u"btnCancel") && cancel->isVisible()) {
            click(&program->KvTestOptions(), cancel->objectName());
            break;
        }
    ASSERT_TRUE(program->KvOpen().IsLoaded());
    reportWithinReach("the launcher shown again");
    ASSERT_NO_FATAL_FAILURE(chooseAdministrationTest());
    showOptionsPage(QStringLiteral("C&ertification Mode"));
    click(&program->KvTestOptions(), QStringLiteral("btnStartTest2"));
    ASSERT_TRUE(showing(question()));
    ASSERT_TRUE(timer()->isActive());
    timer()->stop();
    reportWithinReach("a later timed session");
}

} // namespace
