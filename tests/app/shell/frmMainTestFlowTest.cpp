// The main window's test-flow commands on the shipped sample test: loading and removing a test,
// starting a new one, scoring, the relays to the question window and the question list, the
// one-second tick and the score lookup of the test history.
#include "MainWindowSupport.h"
#include "StandInProgram.h"

#include "launcher/frmKvOpen.h"
#include "launcher/frmKvTestOptions.h"
#include "shell/Form.h"

#include "engine/common/ErrorCodes.h"
#include "engine/history/CDbAccess.h"
#include "engine/history/CReferenceProducts.h"
#include "engine/history/CTestRecord.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "TableArray.h"
#include "Trap.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace {

const QString kSampleName = QStringLiteral("Network Storage Administration Practice Test");
// The objective IDs are passed to StartTest as one list value.
const QStringList kObjectives = {"1", "2", "3", "4", "5"};

// A window of another area as far as the main window sees it: a child of its workspace with the
// count-down controls that the tick mirrors.
class ChildStandIn : public app::Form {
public:
    // main is held by reference, so the main window must outlive this form.
    ChildStandIn(app::frmMain& main, QString name) : m_main(main), m_name(std::move(name)) {}

protected:
    // Builds a content widget holding the two count-down controls under the names the tick looks
    // up. It then hands the content to CreateChildWindow, whose result is the window the form
    // shows.
    std::unique_ptr<QWidget> CreateWidgets() override
    {
        auto content = std::make_unique<QWidget>();
        new QLabel(content.get());
        // The label is found again with findChild and named that way, since it is the content's
        // only QLabel.
        content->findChild<QLabel*>()->setObjectName(QStringLiteral("lblTimer"));
        (new QProgressBar(content.get()))->setObjectName(QStringLiteral("prbTimer"));
        return m_main.CreateChildWindow(m_name, std::move(content));
    }

private:
    app::frmMain& m_main;
    QString m_name;
};

// The fixture uses StandInProgram, so each call the main window makes to the question, question
// list and score report windows lands in a lambda. Each lambda appends a readable entry to calls,
// in the order the calls are made.
class TestFlow : public MainWindowFixtureFor<StandInProgram> {
protected:
    TestFlow()
    {
        StandInProgram& standIn = start();
        standIn.questionProcessQuestion = [this] { calls << "ProcessQuestion"; };
        standIn.questionAdvanceQuestion = [this](const QString& d) { calls << "Advance " + d; };
        // The five arguments print as 0 or 1, and the third shows only whether an ID was passed.
        // "Display 1 1 0 0 0", for example, means graphics and correct on, no ID, not adaptive and
        // no list button.
        standIn.questionDisplayFull = [this](bool graphics, bool correct, const QVariant& id,
                                             bool adaptive, bool listButton) {
            calls << QStringLiteral("Display %1 %2 %3 %4 %5")
                         .arg(graphics)
                         .arg(correct)
                         .arg(id.isValid())
                         .arg(adaptive)
                         .arg(listButton);
        };
        standIn.questionListDisplay = [this](const QString& id) { calls << "List " + id; };
        standIn.questionListReDisplayAfterSort = [this] { calls << "ReDisplayAfterSort"; };
        standIn.questionUpdateTimer = [this] { calls << "UpdateTimer"; };
        // The report keeps the record and objectives it received so a test can inspect them. Its
        // entry records whether it was opened from history.
        standIn.scoreReportDisplay = [this](bool history, const ScoreHistoryRecord& record,
                                            const std::vector<ScoreHistoryObjective>& objectives) {
            calls << QStringLiteral("ScoreReport %1").arg(history);
            shownRecord = record;
            shownObjectives = objectives;
        };
        standIn.releasePrinter = [this] { calls << "ReleasePrinter"; };
    }

    // Loads a file through the main window, as the launcher would, and returns the program's
    // current test.
    CTest& retrieve(const QString& file = kSampleTest)
    {
        main().RetrieveTest(path(file), false);
        return *program->CurrentTest;
    }

    // The loaded test started as the options window starts it.
    void startSession(int16_t mode)
    {
        CTest& test = *program->CurrentTest;
        // Starts the loaded test with the same settings every time, including all five objectives,
        // the timer off and the built-in profile's ID. MenuEnable and setTestInProgress then bring
        // the main window into the state the options window leaves.
        ASSERT_EQ(test.StartTest(mode, true, ansrWhenPrompted, "False", QString(),
                                 QVariant(kObjectives), 10, 0, timrOff,
                                 program->UserProfile->UniqueID(), 0, false),
                  enuSUCCESS);
        main().MenuEnable("STARTTEST");
        main().setTestInProgress(true);
    }

    QStringList prompts() const
    {
        QStringList shown;
        for (const auto& box : boxes.shown)
            shown << box.prompt;
        return shown;
    }

    QStringList calls;
    ScoreHistoryRecord shownRecord;
    std::vector<ScoreHistoryObjective> shownObjectives;
};

TEST_F(TestFlow, RetrieveTestLoadsTheTestItsProductsAndOpensItsOptions)
{
    CTest& test = retrieve();
    EXPECT_EQ(test.Name(), kSampleName);
    // Retrieving also loads the test's reference products.
    EXPECT_GE(test.ReferenceProducts()->Count(), 1);
    EXPECT_EQ(program->CurrentTestFile, path(kSampleTest));
    EXPECT_FALSE(program->CurrentTestIsDemo);
    // No session of this test has been ended yet, so there is no previous record.
    EXPECT_EQ(program->PrevSessionTestRecord, nullptr);
    EXPECT_TRUE(program->KvTestOptions().IsLoaded());
    // The caption puts the test's code in parentheses before its name.
    EXPECT_EQ(caption(), "KV Practice Tests  -  (ACC-NSA1) " + kSampleName);
    EXPECT_TRUE(entry("mnuAboutTest")->isVisible());
    EXPECT_EQ(entry("mnuAboutTest")->text(), "A&bout " + kSampleName + "...");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestFlow, ReviewsShowTheirCodeWithoutTheReviewPrefix)
{
    struct Case {
        int32_t category;
        const char* code;
        const char* shown;
    };
    // With category 2, a capitalised "OR-" or "OR_" prefix is dropped, so "OR-NSA1" shows as
    // "(NSA1) ". Category 0, a lower-case prefix or an "OR" in the middle of the code all leave
    // the code whole.
    const Case cases[] = {
        {2, "OR-NSA1", "(NSA1) "},    {1, "OR_NSA1", "(NSA1) "},      {0, "OR-NSA1", "(OR-NSA1) "},
        {2, "or-NSA1", "(or-NSA1) "}, {2, "NSA-OR-1", "(NSA-OR-1) "},
    };
    const QByteArray sample = readFile(path(kSampleTest));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The sample is copied with only its code replaced, so the cases differ in nothing else.
        writeFile(path("Tests/coded.zuv"), QByteArray(sample).replace("ACC-NSA1", c.code));
        program->TestCategory = c.category;
        retrieve("Tests/coded.zuv");
        EXPECT_EQ(caption(), "KV Practice Tests  -  " + QString(c.shown) + kSampleName);
    }
}

TEST_F(TestFlow, TheCandidatesLastEndedSessionOfTheTestIsThePreviousSession)
{
    retrieve();
    startSession(tstStudy);
    // Writing the record and ending the session leaves an ended session behind, which the next
    // retrieve must pick up as the previous one.
    program->CurrentTest->WriteTestRecord();
    ASSERT_EQ(program->CurrentTest->EndTest(), enuSUCCESS);

    retrieve();
    ASSERT_NE(program->PrevSessionTestRecord, nullptr);
    EXPECT_EQ(program->PrevSessionTestRecord->TestID(), 2101);
    EXPECT_FALSE(program->PrevSessionTestRecord->EndTime().isEmpty());
}

TEST_F(TestFlow, AMissingTestFileLeavesTheNewTestAndIsNamed)
{
    // A missing file raises an AppError that names the native path. The program still holds a
    // current test object, and the options window does not open.
    const AppError raised = raisedBy([&] { main().RetrieveTest(path("Tests/none.zuv"), false); });
    EXPECT_EQ(raised.description, "The test file \"" +
                                      QDir::toNativeSeparators(path("Tests/none.zuv")) +
                                      "\" is missing.");
    ASSERT_NE(program->CurrentTest, nullptr);
    EXPECT_FALSE(program->KvTestOptions().IsLoaded());
}

TEST_F(TestFlow, RemoveExistingTestDropsTheTestItsWindowsAndTheRunningState)
{
    retrieve();
    startSession(tstStudy);
    timer()->start();
    main().RemoveExistingTest();
    EXPECT_EQ(program->CurrentTest, nullptr);
    EXPECT_FALSE(timer()->isActive());
    EXPECT_FALSE(main().TestInProgress());
    EXPECT_FALSE(program->KvTestOptions().IsLoaded());
    EXPECT_FALSE(program->KvOpen().IsLoaded());
    EXPECT_TRUE(main().IsLoaded());
    // The Open command ends up disabled and reads as Start New Test.
    EXPECT_FALSE(main().MenuEnabled("mnuOpen"));
    EXPECT_EQ(entry("mnuOpen")->text(), "&Start New Test");
    EXPECT_EQ(calls, QStringList{"ReleasePrinter"});
}

TEST_F(TestFlow, StartNewTestAsksAccordingToTheTestsStateAndGoesOnOnlyOnYes)
{
    const QString cancel = "Are you sure you want to cancel this test and start a new one?";
    const QString close = "Are you sure you want to close this test?\r\n"
                          "You will no longer be able to review your answers.";
    enum class State { Loaded, Running, Over };
    struct Case {
        const char* name;
        State state;
        int16_t answer;
        QString question; // empty: none
        bool removed;
    };
    // A loaded test that was never started is removed without a question. A running test gets the
    // cancel question and an ended one the close question, and only Yes removes the test.
    const Case cases[] = {
        {"loaded, not started", State::Loaded, 0, "", true},
        {"running, No", State::Running, MessageBox::No, cancel, false},
        {"running, Cancel", State::Running, MessageBox::Cancel, cancel, false},
        {"running, Yes", State::Running, MessageBox::Yes, cancel, true},
        {"over, Cancel", State::Over, MessageBox::Cancel, close, false},
        {"over, Yes", State::Over, MessageBox::Yes, close, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retrieve();
        if (c.state != State::Loaded)
            startSession(tstStudy);
        if (c.state == State::Running)
            timer()->start();
        // An ended test is made by ending it in the engine and clearing the main window's
        // in-progress flag.
        if (c.state == State::Over) {
            program->CurrentTest->EndTest();
            main().setTestInProgress(false);
        }
        // The box log is cleared so that only this case's question is counted.
        boxes.shown.clear();
        boxes.answers = {c.answer};
        main().TestStartNewTest();
        ASSERT_EQ(boxes.shown.size(), c.question.isEmpty() ? 0u : 1u);
        if (!c.question.isEmpty()) {
            EXPECT_EQ(boxes.shown[0].prompt, c.question);
            EXPECT_EQ(boxes.shown[0].style, 35);
            EXPECT_EQ(boxes.shown[0].title, "Cancel Test?");
        }
        EXPECT_EQ(program->CurrentTest == nullptr, c.removed);
        if (c.removed) {
            EXPECT_TRUE(program->KvOpen().IsLoaded());
        }
        // The count-down of a running test goes on while the candidate stays.
        EXPECT_EQ(timer()->isActive(), c.state == State::Running && !c.removed);
        // Stopping the timer keeps the next case from starting with it running.
        timer()->stop();
    }
}

// The shown question's answer is handed over once the candidate has said yes: after a no it is
// still theirs to change, also where an answer handed over may not be changed.
TEST_F(TestFlow, ScoringAsksUnlessTheTestIsAdaptiveOrOverAndThenShowsTheReport)
{
    struct Case {
        const char* name;
        int16_t mode;
        bool over;
        int16_t answer;
        bool asked;
        bool scored;
    };
    const Case cases[] = {
        {"study, Cancel", tstStudy, false, MessageBox::Cancel, true, false},
        {"study, OK", tstStudy, false, MessageBox::Ok, true, true},
        {"adaptive", tstAdaptive, false, 0, false, true},
        {"test results", tstStudy, true, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retrieve();
        startSession(c.mode);
        // The ended test is set up as scoring leaves it, with the ENDTEST menu state, so
        // TestScoreTest only shows the results again.
        if (c.over) {
            program->CurrentTest->EndTest();
            main().MenuEnable("ENDTEST");
            main().setTestInProgress(false);
        }
        boxes.shown.clear();
        boxes.answers = {c.answer};
        calls.clear();
        main().TestScoreTest();
        EXPECT_EQ(prompts(),
                  c.asked ? QStringList{"Are you sure you want to end your test?"} : QStringList{});
        if (c.asked) {
            EXPECT_EQ(boxes.shown[0].style, 33);
            EXPECT_EQ(boxes.shown[0].title, "End Test?");
        }
        // When the test is scored, the shown question hands in its answer first, and then the
        // report opens with 0, meaning not from history.
        EXPECT_EQ(calls,
                  c.scored ? QStringList({"ProcessQuestion", "ScoreReport 0"}) : QStringList());
        // The test stays in progress only where the candidate cancelled a running test.
        EXPECT_EQ(main().TestInProgress(), !c.scored && !c.over);
        // After scoring, the command is renamed Test Results.
        EXPECT_EQ(entry("mnuScore")->text(), c.scored ? "&Test Results" : "Sco&re Test");
    }
}

TEST_F(TestFlow, NavigationCommandsRelayToTheQuestionWindowAndTheQuestionList)
{
    retrieve();
    startSession(tstStudy);
    // The ID is taken before navigating, because it is the one the list is expected to open on.
    const QString current = program->CurrentTest->Questions()->GetCurrentQuestionID();
    main().NavigatePrevious();
    main().NavigateNext();
    main().NavigateGoTo();
    main().NavigateQuestionList();
    main().NavigateAnswer();
    // GoTo relays an empty direction. The list and Answer commands first hand in the shown
    // question.
    EXPECT_EQ(calls, QStringList({"Advance Previous", "Advance Next", "Advance ", "ProcessQuestion",
                                  "List " + current, "ProcessQuestion", "Display 1 1 0 0 0"}));

    // A certification test hands the answer over but shows nothing new.
    retrieve();
    startSession(tstCert);
    calls.clear();
    main().NavigateAnswer();
    EXPECT_EQ(calls, QStringList{"ProcessQuestion"});
}

TEST_F(TestFlow, SortingRedisplaysTheCurrentChildAndTellsTheQuestionWindowOnly)
{
    retrieve();
    startSession(tstStudy);
    ChildStandIn question(main(), "frmQuestion");
    ChildStandIn list(main(), "frmQuestionList");
    question.Show();
    list.Show();
    const auto makeCurrent = [&](app::Form& form) {
        main().Workspace()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form.Window()));
    };

    makeCurrent(question);
    main().NavigateSortByObjectives();
    EXPECT_TRUE(entry("mnuSortObjectives")->isChecked());
    EXPECT_FALSE(entry("mnuSortQuestions")->isChecked());
    EXPECT_EQ(program->CurrentTest->Questions()->NavOrderTypeInUse(), enuObjective);
    main().NavigateSortByQuestions();
    EXPECT_FALSE(entry("mnuSortObjectives")->isChecked());
    EXPECT_TRUE(entry("mnuSortQuestions")->isChecked());
    EXPECT_EQ(program->CurrentTest->Questions()->NavOrderTypeInUse(), enuDefault);
    // The shown question hands in its answer and mark before each new order.
    EXPECT_EQ(calls, QStringList({"ProcessQuestion", "Display 0 0 0 0 0", "ProcessQuestion",
                                  "Display 0 0 0 0 0"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Only the return to the default order is announced, with a single box; sorting by objectives
    // shows none.
    EXPECT_EQ(boxes.shown[0].prompt, "Navigation order has been changed to Default Order.");
    EXPECT_EQ(boxes.shown[0].style, 0);
    EXPECT_EQ(boxes.shown[0].title, "");

    // The list takes the question window's place: no question is shown to hand in.
    question.Unload();
    makeCurrent(list);
    calls.clear();
    main().NavigateSortByObjectives();
    main().NavigateSortByQuestions();
    EXPECT_EQ(calls, QStringList({"ReDisplayAfterSort", "ReDisplayAfterSort"}));
    // The count is still the one box from before, so sorting from the list adds no message.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(TestFlow, ReviewMarkedFallsBackSilentlyWithoutMarksAndJumpsToTheFirstMarked)
{
    retrieve();
    startSession(tstStudy);
    CQuestions& questions = *program->CurrentTest->Questions();
    const QString first = questions.GetCurrentQuestionID();
    // With nothing marked, the command falls back to the default order with no call and no
    // message.
    main().NavigateReviewMarked();
    EXPECT_EQ(questions.NavOrderTypeInUse(), enuDefault);
    EXPECT_TRUE(calls.isEmpty());

    const QString third = questions.GetIDForQuestionNumber(3);
    bool moveOn = false;
    // Processing the third question with the flag set gives the command a marked question to jump
    // to.
    program->CurrentTest->ProcessLocalEngineQuestion(moveOn, third, true, QVariant());
    main().NavigateReviewMarked();
    EXPECT_EQ(questions.GetCurrentQuestionID(), third);
    EXPECT_NE(third, first);
    EXPECT_EQ(calls, QStringList{"Display 0 0 0 0 0"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestFlow, EachTickCountsDownAndMirrorsTheCountDownIntoTheQuestionList)
{
    ChildStandIn question(main(), "frmQuestion");
    ChildStandIn list(main(), "frmQuestionList");
    question.Show();
    // With no list shown, a tick only tells the question window to update its timer.
    main().Timer1_Timer();
    EXPECT_EQ(calls, QStringList{"UpdateTimer"});

    list.Show();
    question.Control<QLabel>("lblTimer")->setText("12:34");
    auto* bar = question.Control<QProgressBar>("prbTimer");
    bar->setRange(0, 1800);
    bar->setValue(754);
    // With the label at "12:34" and the bar at 754 of a 0 to 1800 range, the tick copies the text,
    // the maximum and the value onto the list's controls.
    main().Timer1_Timer();
    EXPECT_EQ(list.Control<QLabel>("lblTimer")->text(), "12:34");
    const auto* mirrored = list.Control<QProgressBar>("prbTimer");
    EXPECT_EQ(mirrored->maximum(), 1800);
    EXPECT_EQ(mirrored->value(), 754);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TestFlow, APastSessionOpensItsScoreReportOrWarnsWhenItIsNotFound)
{
    const QDateTime started(QDate(2026, 2, 1), QTime(10, 15));
    // A past session is inserted straight into the history database: slot 2 holds the test name,
    // slots 3 and 4 a start and end 600 seconds apart, and slots 7 to 12 the value 1.
    QVariantList record(14);
    record[2] = kSampleName;
    record[3] = started;
    record[4] = started.addSecs(600);
    record[5] = QStringLiteral("10:00");
    record[6] = QStringLiteral("Study");
    for (int slot = 7; slot <= 12; ++slot)
        record[slot] = 1;
    record[13] = QString();
    // The objectives table has six columns and one row, indexed from 1. Column 1 holds the
    // objective's name and column 6 a string.
    TableArray objectives(6, 1);
    objectives(1, 1) = QStringLiteral("Storage planning");
    for (int column = 2; column <= 5; ++column)
        objectives(column, 1) = 1;
    objectives(6, 1) = QStringLiteral("1");
    const int32_t id = program->HistoryDb->InsertScoreHistory(
        program->UserProfile->UniqueID().toInt(), record, QVariant::fromValue(objectives));

    // Looking up the exact start time and test name finds the row and opens its report from
    // history with the inserted ID.
    main().RetrieveTestScoreInfo(started, kSampleName);
    EXPECT_EQ(calls, QStringList{"ScoreReport 1"});
    EXPECT_EQ(shownRecord.recordID, id);
    EXPECT_EQ(shownObjectives.size(), 1u);

    // A start time with no matching row gives one warning naming the test and the time as given,
    // and adds no call.
    main().RetrieveTestScoreInfo(QStringLiteral("2026-03-01T09:00:00"), kSampleName);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "Score information not found for " + kSampleName + "\r\ntaken 2026-03-01T09:00:00.");
    EXPECT_EQ(boxes.shown[0].title, "User score lookup warning");
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace

// The shown question's answer is handed over once the end is confirmed; when the engine refuses it
// the candidate is told, and the test still ends: the question, the report and the menus follow
// as ever.
TEST_F(TestFlow, AnAnswerTheEngineRefusesStillLetsTheTestEnd)
{
    struct Case {
        const char* name;
        int16_t mode;
        QStringList prompts;
    };
    const QString refusal = "Your answer to this question could not be recorded.";
    const Case cases[] = {
        {"study", tstStudy, {"Are you sure you want to end your test?", refusal}},
        {"adaptive", tstAdaptive, {refusal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retrieve();
        startSession(c.mode);
        // The question hook now throws an AppError, as when the engine refuses the answer.
        program->questionProcessQuestion = [&] {
            calls << "ProcessQuestion";
            throw AppError(errUnanticipated, "frmQuestion", refusal);
        };
        boxes.shown.clear();
        // Two Ok answers cover both the confirm question and the refusal message.
        boxes.answers = {MessageBox::Ok, MessageBox::Ok};
        calls.clear();
        main().TestScoreTest();
        // The study case asks first and then reports the refusal; the adaptive case asks nothing
        // and only reports it.
        EXPECT_EQ(prompts(), c.prompts);
        // Even after the throw, the report opens and the test is no longer in progress.
        EXPECT_EQ(calls, (QStringList{"ProcessQuestion", "ScoreReport 0"}));
        EXPECT_FALSE(main().TestInProgress());
        EXPECT_EQ(entry("mnuScore")->text(), "&Test Results");
    }
}

// A web link of a loaded practice test names the built-in profile and the test.
TEST_F(TestFlow, AWebLinkOfALoadedPracticeTestIsBuiltForTheProfileAndTheTest)
{
    // While shell lives, shell.opened collects each URL the program opens.
    RecordingShell shell;
    CTest& test = retrieve();
    program->Module().BuildHttpQueryAndExecute(2);
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("\n").toStdString();
    ASSERT_EQ(shell.opened.size(), 1u);
    // The expected URL carries the loaded test's ID in TID, so the link is built only after the
    // retrieve.
    EXPECT_EQ(shell.opened[0],
              QUrl("https://pool.test/q?FN=Halvord&LN=Halvord&UN=Halvord&LID=2&DX=PC123456&TID=" +
                   QString::number(test.ID()) + "&LocalWID=AbCdEfGh12345678&UE=UT0000001"));
}

// Once a test is removed (the options' Cancel, Exit Test, Cancel Test) no caption names it, also
// when a closing maximised child puts back the caption it found when it was maximised: the caption
// is made from the windows shown. The launcher left loaded beneath the options window here stands
// restored once they go (Qt restores the child beneath a maximised one), and is then not named.
TEST_F(TestFlow, ARemovedTestLeavesNoTraceInTheCaption)
{
    const QString withTest = "KV Practice Tests  -  (ACC-NSA1) " + kSampleName;
    struct Case {
        const char* name;
        bool started;
        const char* shown;
    };
    const Case cases[] = {
        {"options window's Cancel", false, "KV Practice Tests"},
        {"Exit Test or Cancel Test", true, "KV Practice Tests - [KV Practice Tests]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        retrieve();
        EXPECT_EQ(caption(), withTest);
        EXPECT_EQ(program->KvTestOptions().Window()->windowTitle(), "Test Options");
        if (c.started) {
            startSession(tstStudy);
            boxes.answers = {MessageBox::Yes};
            main().TestStartNewTest();
        } else {
            // The options window's Cancel removes the test without starting it.
            program->KvTestOptions().Control<QPushButton>("btnCancel1")->click();
        }
        EXPECT_TRUE(program->KvOpen().IsLoaded());
        // After the removal the caption names no test. In the started case, the restored
        // launcher's title shows in brackets.
        EXPECT_EQ(window()->windowTitle(), c.shown);
        // A caption naming the test, set by hand with or without a bracketed child title, must not
        // stick, because the caption is rebuilt from the windows shown.
        window()->setWindowTitle(withTest);
        EXPECT_EQ(window()->windowTitle(), c.shown);
        window()->setWindowTitle(withTest + " - [Test Options]");
        EXPECT_EQ(window()->windowTitle(), c.shown);
    }
}
