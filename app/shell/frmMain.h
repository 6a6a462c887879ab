#pragma once

#include "CError.h"
#include "Form.h"

#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CQuestions;
class CTest;
class CTestRecord;
class QAction;
class QMainWindow;
class QMdiArea;
class QTimer;

namespace app {

class MainCaptionRelay;
class RunningProgram;
class StartFindings;

// The frame of a child window of the main window. Every child takes it from CreateChildWindow,
// and one that names none stands as the session's windows do: maximised, left only through its
// own buttons, so that it puts no minimise, restore or close box into the menu bar and no key of
// the desktop closes or shrinks it.
enum class ChildFrame {
    // A title alone: the launcher, the options, the list, the case study, the score report ...
    TitleAlone,
    // No frame at all: the question window, whose own bar carries everything.
    Borderless,
    // A title with a close box and nothing else: a window of fixed size that stands beside the
    // window it belongs to and is closed when the candidate is done with it.
    CloseBox,
};

// The program's multiple-document main window: the hub that every other window calls. It
// prepares the history database, the branding and the built-in profile at start-up, carries the
// menu bar and its states, the one-second Timer1 and the commands that start, navigate, score and
// close a test. Its public members stand in the order in which the other windows bind to them.
class frmMain : public Form {
public:
    explicit frmMain(RunningProgram& program);
    ~frmMain() override;

    // While the splash window stands: loads the window without showing it, with the history
    // database, the built-in profile and the launcher's list made ready in it, so that the end of
    // the splash only has to show them. Nothing when the window is loaded already.
    void Prepare();
    // Shows the window: loads it, or shows what Prepare made ready. Either way the candidate meets
    // what the start found in the order in which a start in one go shows it.
    void Display();
    // The window as the owner of the program's dialogs: none while the start has not shown it.
    QWidget* DialogOwner() const { return m_startFindings ? nullptr : Window(); }

    bool TestInProgress() const { return m_testInProgress; }
    void setTestInProgress(bool pbInProgress) { m_testInProgress = pbInProgress; }
    void TestStartNewTest();
    void NavigatePrevious();
    void NavigateNext();
    void NavigateGoTo();
    void NavigateQuestionList();
    void NavigateAnswer();
    void TestScoreTest();
    void NavigateSortByQuestions();
    void NavigateSortByObjectives();
    void NavigateReviewMarked();
    void OptionsTestOptions();
    void OptionsUserProfile();
    void MenuPrint(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                   bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory = {},
                   const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives = {},
                   bool pbHistoricalPrintLearningPlanRequest = false,
                   const QVariant& pvLearningPlan = {});
    void MenuPrivateLabel(int16_t piIndex);
    // Places a child window (its top-level widget) over the main window's client area.
    void SizeChildForm(QWidget& poForm);
    void RemoveExistingTest();
    // Every way to the results of the session (End Test, Test Results during the review, the
    // count-down's expiry): the count-down stops, the session's windows are put away, the score
    // report takes the front and the menus take the state of an ended test.
    void ShowTestResults();
    // The windows beside the question (its exhibit picture, a reference product, the options ...)
    // close, the case study and its exhibits unload, the question window and the question list
    // hide. What stays behind the score report is out of reach of the keys that bring child
    // windows forward, so that no window of the session can come back over its results.
    void PutAwaySessionWindows();
    // Sets the menu entries for a state ("STARTUP", "TESTLAUNCH", "TESTOPTIONS", "STARTTEST",
    // "MARKED", "ENDTEST"; any letter case); any other name changes nothing. A state that begins
    // a flow also closes the windows of the flow left behind.
    void MenuEnable(const QString& psMode);
    // The application name, followed by "  -  " and the text when one is given.
    void SetCaption(const std::optional<QString>& pvText = std::nullopt);
    void TestLogoff();
    void HelpAbout();
    void HelpAboutCurrentTest();
    // Help file 1 "TestHelp.hlp", 2 "HowTo.hlp", 3 "CaseStudyHelp.hlp", 4 "PolicyBBS.hlp".
    void MenuShowHelp(int16_t piHelpFile);
    void RetrieveTest(const QString& psTestFile, bool pbDemoTest);
    // A modal question with Timer1 paused while it is open; the button pressed (6 Yes, 1 OK, 7
    // No, 2 Cancel).
    int16_t AskUser(const QString& psMsg, int16_t piButtons, const QString& psTitle);
    std::shared_ptr<CTestRecord> GetPrevSessionTestRecord(const QString& psTestFile);
    void RetrieveTestScoreInfo(const QVariant& pvTestStartDate, const QString& psTestName);

    // The workspace in which the child windows stand, while the window is loaded.
    QMdiArea* Workspace() const;
    // The top-level widget of a child window (launcher, options, question window ...): a
    // sub-window of the workspace named psName that holds poContent, in the frame given. A child
    // window's CreateWidgets returns it, and its Form_Load places it with SizeChildForm.
    std::unique_ptr<QWidget> CreateChildWindow(const QString& psName,
                                               std::unique_ptr<QWidget> poContent,
                                               ChildFrame poFrame = ChildFrame::TitleAlone);
    // The one-second count-down timer, while the window is loaded.
    QTimer* Timer1() const;
    // A menu entry by its design name ("mnuScore", "mnuPrivateLabel2" ...), while loaded.
    QAction* MenuEntry(const QString& psName) const;
    // A menu entry's enabled property, which a hidden entry keeps too (a hidden QAction reports
    // itself disabled): windows set and read entries' enabled state through these two.
    void SetMenuEnabled(const QString& psName, bool pbEnabled);
    bool MenuEnabled(const QString& psName) const;
    // Timer1's tick: the question window's count-down, mirrored into a loaded question list.
    void Timer1_Timer();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void Form_Event(QEvent& event) override;

private:
    // The start in two parts. The quiet part makes the window, the history database, the profile
    // and the launcher ready and shows nothing, keeping what it finds for the candidate; the shown
    // part shows the window and the launcher and tells what the quiet part found.
    void StartQuietly();
    void ShowStart();
    void MDIForm_Resize();
    // Makes the caption again from the windows shown, after Qt's handling of maximised children
    // wrote one of its own or the child on top may have changed.
    void KeepCaption();
    // Makes sure the built-in user profile is in place; the run has no logon step that could
    // turn the candidate away. False, once the candidate was told, when the history database
    // failed: the run goes on without it.
    bool ProcessLoginInformation();
    // Makes the history database ready, telling the candidate once what was wrong with it;
    // false when the run goes on without it.
    bool PrepareHistoryDatabase();
    void UseProfileWithoutHistory();
    // Without a window manager nothing maximises the window: it takes the screen's work area.
    void FillScreenWithoutWindowManager(QWidget& poWindow);
    void LoadPrivateLabelMenus();
    void ConnectMenuEntries(QMainWindow& poWindow);
    // mnuPrint: the loaded test, with its learning plan once it is over.
    void PrintRequest();
    // The question is left (for the question list or the results): its case study and exhibits
    // unload, and the question window forgets the case study, so that coming back to one of its
    // questions opens it again. Only a leave that is certain puts them away; a no to a question
    // on the way keeps them.
    void PutAwayCaseStudy();
    void UnloadOtherWindows();
    // Every menu state but the end of a test and a mark begins a flow of its own (the start-up,
    // the launcher, a test's options, a session): the score report, which belongs to a session
    // that has ended or to a look at the test history from an earlier launcher, closes, so that
    // no key brings it back in front of the new flow.
    void CloseWindowsOfLeftFlows();
    // The name of the workspace's current child window; empty when there is none.
    QString ActiveChildName() const;
    // Before a new order of the questions: the question on screen hands its answer and mark to
    // the engine, as every way out of a question does. The question list has none to hand in:
    // it takes the question window's place and records each mark as it changes.
    void HandInShownQuestion();
    // Back to the default order, with the question of that ID as the current one.
    void UseDefaultOrder(CQuestions& poQuestions, const QString& psQuestionID);
    // The question window, while it is on screen, or else the question list when it is current,
    // after a new order.
    void RedisplayActiveChild(const CTest& poTest);
    // Shows the current question again, with its answer and explanation or without.
    void RedisplayQuestion(bool pbShowAnswers);
    QMainWindow& MainWindowWidget() const;

    RunningProgram& m_program;
    CError m_err;
    bool m_testInProgress = false;
    QString m_helpFile;
    // The caption set last by SetCaption.
    QString m_caption;
    // Makes the caption again as the windows change, while the main window stands.
    QPointer<MainCaptionRelay> m_captionRelay;
    // What the quiet part of the start found, until the shown part has told it.
    std::unique_ptr<StartFindings> m_startFindings;
    // Set while Prepare loads the window: the load ends after the quiet part.
    bool m_preparing = false;
    // What the start told the candidate of a history database that the run goes on without;
    // empty while the run uses it.
    QString m_historyUnusable;
};

} // namespace app
