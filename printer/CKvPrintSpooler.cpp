/*
 * Drives a print job. Initialize creates and connects a new CKvTestPrinter, and ShowPrintUI hands
 * it to the print options form. When the printer reports done, the spooler drops it and passes the
 * mode on as its own TestPrinterDone. ShowPrintUI then fails until Initialize runs again.
 */
#include "CKvPrintSpooler.h"

#include "CKvTestPrinter.h"
#include "frmPrintOptions.h"
#include "frmPrintStatus.h"

#include "Trap.h"

#include <QPrinter>

#include <csignal>

namespace {

const QString kClass = QStringLiteral("CKvPrintSpooler");

} // namespace

CKvPrintSpooler::CKvPrintSpooler()
    : m_printOptions(std::make_unique<frmPrintOptions>()),
      m_printStatus(std::make_unique<frmPrintStatus>())
{
    // Printing writes files: the PDF, and the printer descriptions that the print service hands
    // out. A write past the file-size limit must fail like one on a full disk, which the job
    // reports, rather than end the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

CKvPrintSpooler::~CKvPrintSpooler()
{
    // Disconnected first, so that no later signal from the printer reaches the spooler being
    // destroyed.
    if (moTestPrinter)
        moTestPrinter->disconnect(this);
    m_printOptions.reset();
}

bool CKvPrintSpooler::PrintingInProgress() const
{
    return moTestPrinter != nullptr;
}

void CKvPrintSpooler::Initialize(std::shared_ptr<CTest> poTest, int16_t piTestType,
                                 const QString& psAppPath, std::shared_ptr<QPrinter> poPrinter,
                                 const QString& psStudentFirstName,
                                 const QString& psStudentLastName,
                                 const std::optional<ScoreHistoryRecord>& pScoreInfo,
                                 const std::vector<ScoreHistoryObjective>& pScoreObjectives,
                                 const QVariant& pvarrLearningPlan)
{
    try {
        // The new printer is made before the old one is let go: if making it throws, the old one
        // stays current and connected.
        auto printer = std::make_shared<CKvTestPrinter>();
        if (moTestPrinter)
            moTestPrinter->disconnect(this);
        moTestPrinter = printer;
        // Connected before the printer's Initialize runs, so a done signal sent during that call
        // is still handled.
        connect(printer.get(), &CKvTestPrinter::TestPrinterDone, this,
                &CKvPrintSpooler::moTestPrinter_TestPrinterDone);
        printer->Initialize(std::move(poTest), piTestType, psAppPath, std::move(poPrinter),
                            psStudentFirstName, psStudentLastName, pScoreInfo, pScoreObjectives,
                            pvarrLearningPlan);
        m_initialized = true;
    } catch (...) {
        m_initialized = false;
        // An application error is passed to ReRaiseErr; any other error goes to RaiseError with
        // the class and method name.
        const AppError error = AppError::current();
        if (m_err.IsApplicationError(error))
            m_err.ReRaiseErr(error);
        m_err.RaiseError(error, kClass, QStringLiteral("Initialize"));
    }
}

void CKvPrintSpooler::ShowPrintUI(bool pbPrintCurrent, bool pbTestHistoryRequest,
                                  bool pbHistoricalPrintScoreRequest,
                                  bool pbHistoricalPrintLearningPlan)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ShowPrintUI"), [&] {
        // m_initialized alone is not enough, because the done handler drops the printer but leaves
        // the flag set.
        if (!m_initialized || !moTestPrinter)
            raiseNotInitialized(m_err, kClass);
        m_printOptions->Display(moTestPrinter, pbPrintCurrent, pbTestHistoryRequest,
                                pbHistoricalPrintScoreRequest, pbHistoricalPrintLearningPlan);
    });
}

void CKvPrintSpooler::moTestPrinter_TestPrinterDone(int16_t piMode)
{
    const HandlerFailure failure{.showAllAsErrors = true};
    runHandler(m_err, kClass, QStringLiteral("moTestPrinter_TestPrinterDone"), failure, [&] {
        if (moTestPrinter)
            moTestPrinter->disconnect(this);
        // Dropped before the signal is emitted, so a listener already sees PrintingInProgress as
        // false and may start a new job.
        moTestPrinter.reset();
        emit TestPrinterDone(piMode);
    });
}
