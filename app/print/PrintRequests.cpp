/*
 * Carries print requests from the main menu to a spooler made on first use. A request for the
 * loaded test first looks for its print options already up and only brings them forward; otherwise
 * the spooler is initialised with the test, or with a past session's record, and shows its print
 * UI. A failure in that step drops the spooler, so the next request builds a fresh one.
 * SessionEnding and Print share one check, which needs both a spooler and a loaded test before any
 * options count as shown.
 */
#include "PrintRequests.h"

#include "shell/RunningProgram.h"

#include "CKvPrintSpooler.h"
#include "frmPrintOptions.h"

#include "engine/common/Trap.h"

#include "ProgramFolder.h"

namespace app {

PrintRequests::PrintRequests(RunningProgram& program) : m_program(program) {}

PrintRequests::~PrintRequests() = default;

void PrintRequests::Print(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                          bool pbHistoricalPrintScoreRequest,
                          const ScoreHistoryRecord& pScoreHistory,
                          const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                          bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan)
{
    // A history request never reuses open options: it always initialises the spooler again with
    // the past record.
    if (!pbTestHistoryRequest) {
        if (frmPrintOptions* shown = OptionsShownForLoadedTest()) {
            shown->BringForward();
            return;
        }
    }
    // The first lambda handles a failure of the second; dropping the spooler there keeps a
    // half-initialised one from serving a later request.
    onFailure([&] { m_spooler.reset(); },
              [&] {
                  if (!m_spooler)
                      m_spooler = std::make_unique<CKvPrintSpooler>();
                  CKvPrintSpooler& printing = *m_spooler;
                  // With no user profile the first and last names reach the spooler empty.
                  const QString first =
                      m_program.UserProfile ? m_program.UserProfile->FirstName() : QString();
                  const QString last =
                      m_program.UserProfile ? m_program.UserProfile->LastName() : QString();
                  const QString folder = Service<ProgramFolder>::get().path();
                  if (pbTestHistoryRequest) {
                      // A past session's report prints from its own record; the loaded test, if
                      // any, stays as it is.
                      printing.Initialize(nullptr, 1, folder, nullptr, first, last, pScoreHistory,
                                          pScoreHistoryObjectives, pvLearningPlan);
                      printing.ShowPrintUI(false, true, pbHistoricalPrintScoreRequest,
                                           pbHistoricalPrintLearningPlanRequest);
                  } else {
                      printing.Initialize(m_program.CurrentTest, 1, folder, nullptr, first, last,
                                          std::nullopt, {}, pvLearningPlan);
                      printing.ShowPrintUI(pbPrintCurrentQuestion, false, false, false);
                  }
              });
}

void PrintRequests::ReleasePrinter()
{
    m_spooler.reset();
}

void PrintRequests::SessionEnding()
{
    frmPrintOptions* shown = OptionsShownForLoadedTest();
    // Options filled for a test that was not running stay open.
    if (shown && shown->FilledWhileRunning())
        shown->btnCancel_Click();
}

frmPrintOptions* PrintRequests::OptionsShownForLoadedTest() const
{
    // Without a spooler no options exist, and without a loaded test they cannot be up for it.
    if (!m_spooler || !m_program.CurrentTest)
        return nullptr;
    frmPrintOptions& options = m_spooler->PrintOptions();
    return options.ShownFor(*m_program.CurrentTest) ? &options : nullptr;
}

} // namespace app
