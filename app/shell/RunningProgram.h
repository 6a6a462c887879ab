#pragma once

#include "CPrivateLabel.h"
#include "CUserProfile.h"
#include "EditionSettings.h"
#include "LogoPictures.h"
#include "Module1.h"
#include "WebLinkSubject.h"
#include "engine/history/ScoreHistoryObjective.h"
#include "engine/history/ScoreHistoryRecord.h"
#include "frmBusy.h"
#include "frmKvSplash.h"
#include "frmMain.h"

#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CDbAccess;
class CTest;
class CTestRecord;
class QWidget;

namespace app {

struct ShellWindows;

// What every window sees of the running program: the program-wide values that the windows share,
// the shared procedures, and the members of the other windows that a window reaches. The owner
// of the windows implements each of those members by calling its window, so a window never needs
// to know which area of the program builds the window it asks for.
class RunningProgram {
public:
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    virtual ~RunningProgram();

    const EditionSettings& Edition() const { return m_edition; }
    // "/NOLOGO" anywhere in the command line, in any letter case.
    bool LogosDisabled() const;
    WebLinkSubject LinkSubject() const;

    Module1& Module() { return m_module; }
    // The private-label logos, decoded while the splash window stands.
    LogoPictures& Logos() { return m_logos; }

    // The shell's windows.
    virtual frmKvSplash& Splash() = 0;
    virtual frmBusy& Busy() = 0;
    virtual frmMain& Main() = 0;
    // The main window while it is loaded and not only made ready behind the splash window, else
    // nullptr: the owner of the program's dialogs.
    virtual QWidget* MainWindow() const = 0;
    // Makes the main window ready behind the start-up splash window, without showing it.
    virtual void PrepareMain() = 0;
    // Shows the main window, which loads it or shows what PrepareMain made ready.
    virtual void ShowMain() = 0;
    // The shell's small windows: about, help, profile, in-test options, logon and welcome.
    virtual ShellWindows& Dialogs() = 0;

    // The launcher's windows.
    // frmKvOpen: the test launcher over the Tests folder.
    virtual void DisplayTestLauncher() = 0;
    // frmKvOpen made ready with its list but not shown: the next DisplayTestLauncher shows it.
    virtual void PrepareTestLauncher() = 0;
    // frmKvOpenDecision: the chooser between the two tests that share the vendor number.
    virtual void DisplayPairedTestChooser(const QString& pstrDecisionVendorNum) = 0;
    // frmKvTestOptions: the options of a session of the loaded test, in its permitted modes.
    virtual void DisplayTestOptions(const QString& psPermittedModes) = 0;
    // frmKvStartPage: the start page that the older test-options window opens.
    virtual void DisplayOlderStartPage() = 0;

    // frmQuestion: hands the shown question's answer and mark to the engine.
    virtual void QuestionProcessQuestion() = 0;
    // frmQuestion: "Previous", "Next", or an empty text for the go-to dialog.
    virtual void QuestionAdvanceQuestion(const QString& psDirection) = 0;
    // frmQuestion.Display. The test-options window shows the first question of a new session
    // with it; the main window's commands show the current question again (no question ID and
    // false for the last two flags).
    virtual void QuestionDisplayFull(bool pbGraphicsMode, bool pbShowCorrect,
                                     const QVariant& pvQuestionID,
                                     bool pbInitializeAdaptiveQuestNumOrder,
                                     bool pbDisplayQuestionListButton) = 0;
    // frmQuestion: one second of the count-down, which scores the test at zero.
    virtual void QuestionUpdateTimer() = 0;
    // frmQuestion.CaseStudyID: the case study of the shown question, "" for none.
    virtual QString QuestionCaseStudyID() = 0;
    // frmQuestion: forgets the case study of the question the candidate has left, once its
    // windows are put away, so that coming back to a question of it opens them again.
    virtual void QuestionForgetCaseStudy() = 0;
    // frmQuestionList: shows the session's questions with psCurrentQuestion's row current.
    virtual void QuestionListDisplay(const QString& psCurrentQuestion) = 0;
    virtual void QuestionListReDisplayAfterSort() = 0;
    // frmKvGoTo.Display: the modal go-to dialog.
    virtual void GoToDisplay() = 0;
    // frmCaseStudy: shows the case study of the question window's question, in front; a window
    // that shows another case study is built afresh.
    virtual void CaseStudyDisplay() = 0;
    // Unloads the case-study window and its exhibit window.
    virtual void CaseStudyUnload() = 0;
    // frmScoreReport: the live report (false, no arrays) or a past session's.
    virtual void
    ScoreReportDisplay(bool pblnTestHistoryRequest, const ScoreHistoryRecord& pScoreHistory,
                       const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs) = 0;
    virtual void ScoreReportCopyGridCellContents() = 0;
    // frmTestHistory: the candidate's past sessions.
    virtual void TestHistoryDisplay() = 0;
    // frmReferenceProduct: one reference product of the loaded test, by its ID.
    virtual void ReferenceProductDisplay(const QString& psReferenceProductID) = 0;
    // frmOptions: the in-test options dialog.
    virtual void InTestOptionsDisplay() = 0;
    // frmUserProfile: 2 updates the current profile.
    virtual void UserProfileDisplay(int16_t piMode) = 0;
    // frmAbout: the about box of the loaded test.
    virtual void AboutCurrentTestDisplay() = 0;
    // The print request: starts the printing program when needed and shows its options.
    virtual void Print(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                       bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
                       const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                       bool pbHistoricalPrintLearningPlanRequest,
                       const QVariant& pvLearningPlan) = 0;
    // Drops the printing program, when one was started.
    virtual void ReleasePrinter() = 0;
    // A private-label Help-menu entry with an extra part: the product-update request.
    virtual void PostProductUpdateRequest(const QString& psCaption, const QString& psTarget,
                                          const QString& psExtra) = 0;

    // The program-wide values.
    std::unique_ptr<CPrivateLabel> PrivateLabel;
    QString DbConnectString;
    std::unique_ptr<CDbAccess> HistoryDb;
    std::unique_ptr<CUserProfile> UserProfile;
    // The loaded test, or none.
    std::shared_ptr<CTest> CurrentTest;
    QString CurrentTestFile;
    bool CurrentTestIsDemo = false;
    // The candidate's last session of the loaded test, or none.
    std::shared_ptr<CTestRecord> PrevSessionTestRecord;
    // The tests the launcher lists, (column, row): column 2 is the vendor code.
    TableArray TestListCache;
    // 0 practice test, 1 objective review, 2 lesson review.
    int32_t TestCategory = 0;
    bool TestHistoryExists = false;
    bool DisplayCalculator = false;

protected:
    RunningProgram(EditionSettings edition, QString commandLine);

private:
    EditionSettings m_edition;
    QString m_commandLine;
    Module1 m_module;
    LogoPictures m_logos;
};

} // namespace app
