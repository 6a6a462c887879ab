#pragma once

#include "CError.h"
#include "ScoreHistoryObjective.h"
#include "ScoreHistoryRecord.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CKvTestPrinter;
class CTest;
class QPrinter;
class frmPrintOptions;
class frmPrintStatus;

// The printing layer's one entry point: the program hands it the test and the printing context
// with Initialize, then shows the print options with ShowPrintUI, which returns as soon as the
// dialog is up. The job runs from the dialog on the spooler's test printer; TestPrinterDone tells
// the program how every job ended: printed, cancelled (also by the window's close box) or failed.
class CKvPrintSpooler : public QObject {
    Q_OBJECT

public:
    CKvPrintSpooler();
    ~CKvPrintSpooler() override;

    // True from Initialize until the job has ended.
    bool PrintingInProgress() const;
    // poTest may be null for a past session's report, which comes with its score record and
    // objective rows; poPrinter null takes the default printer; an invalid plan is a missing
    // argument.
    void Initialize(std::shared_ptr<CTest> poTest, int16_t piTestType, const QString& psAppPath,
                    std::shared_ptr<QPrinter> poPrinter, const QString& psStudentFirstName,
                    const QString& psStudentLastName,
                    const std::optional<ScoreHistoryRecord>& pScoreInfo,
                    const std::vector<ScoreHistoryObjective>& pScoreObjectives,
                    const QVariant& pvarrLearningPlan);
    void ShowPrintUI(bool pbPrintCurrent, bool pbTestHistoryRequest,
                     bool pbHistoricalPrintScoreRequest, bool pbHistoricalPrintLearningPlan);

    // The print-options dialog's one instance.
    frmPrintOptions& PrintOptions() { return *m_printOptions; }
    // The status window's one instance; the spooler's end unloads it.
    frmPrintStatus& PrintStatus() { return *m_printStatus; }

signals:
    void TestPrinterDone(int16_t piMode);

private:
    void moTestPrinter_TestPrinterDone(int16_t piMode);

    std::shared_ptr<CKvTestPrinter> moTestPrinter;
    bool m_initialized = false;
    std::unique_ptr<frmPrintOptions> m_printOptions;
    std::unique_ptr<frmPrintStatus> m_printStatus;
    CError m_err;
};
