#include "PrintRequests.h"

#include "shell/Program.h"

#include "CKvPrintSpooler.h"

#include "ProgramFolder.h"

namespace app {

void InstallPrintRequests(Program& program)
{
    auto spooler = std::make_shared<std::unique_ptr<CKvPrintSpooler>>();
    program.Hooks.Print = [&program, spooler](
                              bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                              bool pbHistoricalPrintScoreRequest,
                              const ScoreHistoryRecord& pScoreHistory,
                              const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                              bool pbHistoricalPrintLearningPlanRequest,
                              const QVariant& pvLearningPlan) {
        try {
            if (!*spooler)
                *spooler = std::make_unique<CKvPrintSpooler>();
            CKvPrintSpooler& printing = **spooler;
            const QString first = program.UserProfile ? program.UserProfile->FirstName() : QString();
            const QString last = program.UserProfile ? program.UserProfile->LastName() : QString();
            const QString folder = Service<ProgramFolder>::get().path();
            if (pbTestHistoryRequest) {
                // A past session's report prints from its own record; the loaded test, if any,
                // stays as it is.
                printing.Initialize(nullptr, 1, folder, nullptr, first, last, pScoreHistory,
                                    pScoreHistoryObjectives, pvLearningPlan);
                printing.ShowPrintUI(false, true, pbHistoricalPrintScoreRequest,
                                     pbHistoricalPrintLearningPlanRequest);
            } else {
                printing.Initialize(program.CurrentTest, 1, folder, nullptr, first, last,
                                    std::nullopt, {}, pvLearningPlan);
                printing.ShowPrintUI(pbPrintCurrentQuestion, false, false, false);
            }
        } catch (...) {
            spooler->reset();
            throw;
        }
    };
    program.Hooks.ReleasePrinter = [spooler] { spooler->reset(); };
}

} // namespace app
