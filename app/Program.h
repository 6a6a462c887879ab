#pragma once

#include "print/PrintRequests.h"
#include "review/ReviewWindows.h"
#include "score/ScoreWindows.h"
#include "shell/RunningProgram.h"

#include <QString>
#include <memory>

namespace app {

class frmKvOpen;
class frmKvOpenDecision;
class frmKvTestOptions;
class frmQuestion;
struct OlderLauncherWindows;

// The owner of every window: made once in main, it makes the windows of each area, hands them the
// running program by reference and answers each window's request by calling the window asked for.
// A test may derive from it to stand in for one request and call Program's member for the rest.
class Program : public RunningProgram {
public:
    Program(EditionSettings edition, QString commandLine);
    ~Program() override;

    // The start routine: the splash window, which has the main window made ready behind it and
    // shows it when its time is up.
    void Start();

    frmKvSplash& Splash() override { return m_splash; }
    frmBusy& Busy() override { return m_busy; }
    frmMain& Main() override { return m_main; }
    QWidget* MainWindow() const override;
    void PrepareMain() override;
    void ShowMain() override;
    ShellWindows& Dialogs() override { return *m_dialogs; }

    // The test launcher, the paired-test chooser and the test-options window.
    frmKvOpen& KvOpen() { return *m_kvOpen; }
    frmKvOpenDecision& KvOpenDecision() { return *m_kvOpenDecision; }
    frmKvTestOptions& KvTestOptions() { return *m_kvTestOptions; }
    // The earlier launcher windows, which no command opens.
    OlderLauncherWindows& OlderLauncher() { return *m_olderLauncher; }
    // The score report, the test history and the reference-product window.
    ScoreWindows& Scores() { return m_scores; }
    // The question window.
    frmQuestion& Question() { return *m_question; }

    void DisplayTestLauncher() override;
    void PrepareTestLauncher() override;
    void DisplayPairedTestChooser(const QString& pstrDecisionVendorNum) override;
    void DisplayTestOptions(const QString& psPermittedModes) override;
    void DisplayOlderStartPage() override;

    void QuestionProcessQuestion() override;
    void QuestionAdvanceQuestion(const QString& psDirection) override;
    void QuestionDisplayFull(bool pbGraphicsMode, bool pbShowCorrect, const QVariant& pvQuestionID,
                             bool pbInitializeAdaptiveQuestNumOrder,
                             bool pbDisplayQuestionListButton) override;
    void QuestionUpdateTimer() override;
    QString QuestionCaseStudyID() override;
    void QuestionForgetCaseStudy() override;
    void QuestionListDisplay(const QString& psCurrentQuestion) override;
    void QuestionListReDisplayAfterSort() override;
    void GoToDisplay() override;
    void CaseStudyDisplay() override;
    void CaseStudyUnload() override;
    void ScoreReportDisplay(bool pblnTestHistoryRequest, const ScoreHistoryRecord& pScoreHistory,
                            const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs) override;
    void ScoreReportCopyGridCellContents() override;
    void TestHistoryDisplay() override;
    void ReferenceProductDisplay(const QString& psReferenceProductID) override;
    void InTestOptionsDisplay() override;
    void UserProfileDisplay(int16_t piMode) override;
    void AboutCurrentTestDisplay() override;
    void Print(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
               bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
               const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
               bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan) override;
    void ReleasePrinter() override;
    void PostProductUpdateRequest(const QString& psCaption, const QString& psTarget,
                                  const QString& psExtra) override;

private:
    // The areas' windows go after the shell's: the main window first, the question window last.
    std::unique_ptr<frmQuestion> m_question;
    ReviewWindows m_review;
    ScoreWindows m_scores;
    PrintRequests m_print;
    frmKvSplash m_splash;
    frmBusy m_busy;
    frmMain m_main;
    std::unique_ptr<frmKvOpen> m_kvOpen;
    std::unique_ptr<frmKvOpenDecision> m_kvOpenDecision;
    std::unique_ptr<frmKvTestOptions> m_kvTestOptions;
    std::unique_ptr<ShellWindows> m_dialogs;
    std::unique_ptr<OlderLauncherWindows> m_olderLauncher;
};

} // namespace app
