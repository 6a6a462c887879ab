#include "PrintRequests.h"

#include "shell/Program.h"

#include "CKvPrintSpooler.h"

#include "ProgramFolder.h"
#include "Trap.h"

namespace app {

void InstallPrintRequests(Program& program)
{
    auto spooler = std::make_shared<std::unique_ptr<CKvPrintSpooler>>();
    program.Hooks.Print = [&program, spooler](bool pbPrintCurrentQuestion,
                                              bool pbTestHistoryRequest,
                                              bool pbHistoricalPrintScoreRequest,
                                              const QVariant& pvScoreHistory,
                                              const QVariant& pvScoreHistoryObjectives,
                                              bool pbHistoricalPrintLearningPlanRequest,
                                              const QVariant& pvLearningPlan) {
        const auto releaseSpooler = [&] { spooler->reset(); };
        onFailure(releaseSpooler, [&] {
            if (!*spooler)
                *spooler = std::make_unique<CKvPrintSpooler>();
            CKvPrintSpooler& printing = **spooler;
            const QString first = program.UserProfile ? program.UserProfile->FirstName() : QString();
            const QString last = program.UserProfile ? program.UserProfile->LastName() : QString();
            const QString folder = Service<ProgramFolder>::get().path();
            if (pbTestHistoryRequest) {
                // A past session's report prints from its own record; the loaded test, if any,
                // stays as it is.
                printing.Initialize(nullptr, 1, folder, nullptr, first, last, pvScoreHistory,
                                    pvScoreHistoryObjectives, pvLearningPlan);
                printing.ShowPrintUI(false, true, pbHistoricalPrintScoreRequest,
                                     pbHistoricalPrintLearningPlanRequest);
            } else {
                printing.Initialize(program.CurrentTest, 1, folder, nullptr, first, last,
                                    QVariant(), QVariant(), pvLearningPlan);
                printing.ShowPrintUI(pbPrintCurrentQuestion, false, false, false);
            }
        });
    };
    program.Hooks.ReleasePrinter = [spooler] { spooler->reset(); };
}

} // namespace app
