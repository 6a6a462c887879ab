/*
 * Program builds every window at construction, handing each the program itself by reference, and
 * answers each RunningProgram request by forwarding it to the one window or window group that
 * handles it. Members are built in declaration order, so the question window exists before the
 * main window and is destroyed after it. The destructor is defaulted in this file, where the types
 * held by unique_ptr are complete, as unique_ptr requires. Start shows the splash and warms the
 * logo cache. The print requests learn that a session has ended through the score-report call.
 */
#include "Program.h"

#include "launcher/OlderLauncherWindows.h"
#include "launcher/frmKvOpen.h"
#include "launcher/frmKvOpenDecision.h"
#include "launcher/frmKvTestOptions.h"
#include "question/frmQuestion.h"
#include "review/frmCaseStudy.h"
#include "review/frmExhibit.h"
#include "review/frmKvGoTo.h"
#include "review/frmQuestionList.h"
#include "score/frmReferenceProduct.h"
#include "score/frmScoreReport.h"
#include "score/frmTestHistory.h"
#include "shell/ShellWindows.h"

#include "ProgramFolder.h"

namespace app {

// The initializer list follows the members' declaration order, so a window that reaches another
// window through the program in its own constructor can only find the windows declared before it.
Program::Program(EditionSettings edition, QString commandLine)
    : RunningProgram(std::move(edition), std::move(commandLine)),
      m_question(std::make_unique<frmQuestion>(*this)), m_review(*this), m_scores(*this),
      m_print(*this), m_splash(*this), m_busy(*this), m_main(*this),
      m_kvOpen(std::make_unique<frmKvOpen>(*this)),
      m_kvOpenDecision(std::make_unique<frmKvOpenDecision>(*this)),
      m_kvTestOptions(std::make_unique<frmKvTestOptions>(*this)),
      m_dialogs(std::make_unique<ShellWindows>(*this)),
      m_olderLauncher(std::make_unique<OlderLauncherWindows>(*this))
{
}

Program::~Program() = default;

void Program::Start()
{
    m_splash.Display(false);
    // The main window's load brands it with these logos the moment the splash gives way; decoded
    // now, while the splash stands, they do not hold up the launcher's first paint.
    if (!LogosDisabled())
        Logos().Prefetch(CPrivateLabel::LogoFilePaths(Service<ProgramFolder>::get().path() +
                                                      QStringLiteral("/korsa.plf")));
}

void Program::PrepareMain()
{
    m_main.Prepare();
}

void Program::ShowMain()
{
    m_main.Display();
}

QWidget* Program::MainWindow() const
{
    // The program keeps no widget of its own; this returns whatever widget the main window gives
    // as its dialog owner.
    return m_main.DialogOwner();
}

void Program::DisplayTestLauncher()
{
    m_kvOpen->Display();
}

void Program::PrepareTestLauncher()
{
    m_kvOpen->Prepare();
}

void Program::DisplayPairedTestChooser(const QString& pstrDecisionVendorNum)
{
    m_kvOpenDecision->Display(pstrDecisionVendorNum);
}

void Program::DisplayTestOptions(const QString& psPermittedModes)
{
    m_kvTestOptions->Display(psPermittedModes);
}

void Program::DisplayOlderStartPage()
{
    // Of the older launcher group, only KvStartPage can be reached through a request in this file;
    // the other three older windows have no forwarding method here.
    m_olderLauncher->KvStartPage.Display();
}

void Program::QuestionProcessQuestion()
{
    m_question->ProcessQuestion();
}

void Program::QuestionAdvanceQuestion(const QString& psDirection)
{
    m_question->AdvanceQuestion(psDirection);
}

void Program::QuestionDisplayFull(bool pbGraphicsMode, bool pbShowCorrect,
                                  const QVariant& pvQuestionID,
                                  bool pbInitializeAdaptiveQuestNumOrder,
                                  bool pbDisplayQuestionListButton)
{
    // All five flags pass through unchanged; BeginSession sends an empty QVariant as the question
    // ID for a session's first question.
    m_question->Display(pbGraphicsMode, pbShowCorrect, pvQuestionID,
                        pbInitializeAdaptiveQuestNumOrder, pbDisplayQuestionListButton);
}

void Program::QuestionUpdateTimer()
{
    m_question->UpdateTimer();
}

QString Program::QuestionCaseStudyID()
{
    return m_question->CaseStudyID();
}

void Program::QuestionForgetCaseStudy()
{
    m_question->ForgetCaseStudy();
}

void Program::QuestionListDisplay(const QString& psCurrentQuestion)
{
    m_review.QuestionList->Display(psCurrentQuestion);
}

void Program::QuestionListReDisplayAfterSort()
{
    m_review.QuestionList->ReDisplayAfterSort();
}

void Program::GoToDisplay()
{
    m_review.GoTo->Display();
}

void Program::CaseStudyDisplay()
{
    m_review.CaseStudy->DisplayForQuestion();
}

void Program::CaseStudyUnload()
{
    // One request unloads both windows, the exhibit window first and then the case study.
    m_review.Exhibit->Unload();
    m_review.CaseStudy->Unload();
}

void Program::ScoreReportDisplay(bool pblnTestHistoryRequest,
                                 const ScoreHistoryRecord& pScoreHistory,
                                 const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs)
{
    // The live report ends the session, or shows the one that has just ended.
    if (!pblnTestHistoryRequest)
        m_print.SessionEnding();
    // One report window serves both the live session and a stored history record; the record and
    // its objectives are passed through unchanged in either case.
    m_scores.ScoreReport->Display(pblnTestHistoryRequest, pScoreHistory, pScoreHistoryObjs);
}

void Program::ScoreReportCopyGridCellContents()
{
    m_scores.ScoreReport->CopyGridCellContents();
}

void Program::TestHistoryDisplay()
{
    m_scores.TestHistory->Display();
}

void Program::ReferenceProductDisplay(const QString& psReferenceProductID)
{
    m_scores.ReferenceProduct->Display(psReferenceProductID);
}

void Program::InTestOptionsDisplay()
{
    m_dialogs->Options.Display();
}

void Program::UserProfileDisplay(int16_t piMode)
{
    m_dialogs->UserProfile.Display(piMode);
}

void Program::AboutCurrentTestDisplay()
{
    m_dialogs->About.DisplayForCurrentTest();
}

void Program::Print(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                    bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
                    const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                    bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan)
{
    // Printing keeps its own state in m_print, which ScoreReportDisplay tells of the session's end
    // before a live report is shown.
    m_print.Print(pbPrintCurrentQuestion, pbTestHistoryRequest, pbHistoricalPrintScoreRequest,
                  pScoreHistory, pScoreHistoryObjectives, pbHistoricalPrintLearningPlanRequest,
                  pvLearningPlan);
}

void Program::ReleasePrinter()
{
    m_print.ReleasePrinter();
}

void Program::PostProductUpdateRequest(const QString& psCaption, const QString& psTarget,
                                       const QString& psExtra)
{
    // The update request goes through the shell dialogs group, not through a window of its own.
    m_dialogs->UpdateRequest.Post(psCaption, psTarget, psExtra);
}

} // namespace app
