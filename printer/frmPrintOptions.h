#pragma once

#include "CError.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class CKvTestPrinter;
class CTest;
class QPrinter;
class QWidget;

// "Select Print Options": the candidate chooses the printer (or a PDF file), orientation and
// duplex, the questions (the current one, a range by number or a selection by status), their
// order, and whether the score report and learning plan follow; OK runs the job on the job's test
// printer, Cancel and the window's close box end it without printing. One instance, whose window
// exists from Display until the job is done or cancelled. The window is modeless: the candidate
// goes on working in the session while it is open, and the job prints the session as it stands
// when OK is pressed.
class frmPrintOptions {
public:
    frmPrintOptions();
    ~frmPrintOptions();
    frmPrintOptions(const frmPrintOptions&) = delete;
    frmPrintOptions& operator=(const frmPrintOptions&) = delete;

    void Display(std::shared_ptr<CKvTestPrinter> poTestPrinter, bool pbPrintCurrent,
                 bool pbTestHistoryRequest, bool pbHistoricalPrintScores,
                 bool pbHistoricalPrintLearningPlan);
    // A new printer object for the entry chosen in cboPrinters; nullptr when none matches.
    std::shared_ptr<QPrinter> GetSelectedPrinter() const;
    // Runs the job with the dialog's choices on the printer chosen for it.
    void ProcessPrintUI();

    // Whether the window is up for a job on this test's session (not on a past session's report).
    bool ShownFor(const CTest& test) const;
    // Whether the window was filled while its test's session still ran.
    bool FilledWhileRunning() const { return m_filledWhileRunning; }
    // Brings the window to the front with the choices it holds.
    void BringForward();

    // The window while it is loaded, else nullptr.
    QDialog* Window() const { return m_window; }
    // A control of the loaded window by its design name, or nullptr.
    template <class T> T* Control(const QString& name) const
    {
        return m_window ? m_window->findChild<T*>(name) : nullptr;
    }

    void btnPrint_Click();
    void btnCancel_Click();
    // Opens the printing layer's help page; the button is hidden, so only a caller runs it.
    void btnHelp_Click();

private:
    void Load();
    void Unload();
    void ShowTestEngineOptions(int16_t piQuestionCount, bool pbScoreEnabled, bool pbPrintCurrent,
                               bool pbHistoryRequest, bool pbPlanEnabled);
    // The choices of an authoring print (test types other than 1): a range of questions, their
    // order and the recommendations.
    void ShowAuthoringOptions(int16_t piQuestionCount);
    // The full window with the question range 1 to the count, every question choice offered.
    void ShowQuestionChoices(int16_t piQuestionCount);
    void ShowModeless();
    void LoadPrinterCombo();
    void EnableCustom(bool pbEnable);
    bool ValidatePrintSelection();
    bool ValidateNumber(const QString& box, const QString& which);
    // Makes the printer chosen in cboPrinters and, for a PDF, asks where the file goes; false when
    // the candidate cancelled there.
    bool PrepareOutput();
    // Runs a command of the job; a failure ends the job: the window goes before the message, and
    // the client hears of the end after it.
    void RunJobCommand(const QString& psHandler, const std::function<void()>& body);

    std::shared_ptr<CKvTestPrinter> m_testPrinter;
    std::shared_ptr<QPrinter> m_output;
    bool m_historyRequest = false;
    bool m_historicalScores = false;
    bool m_historicalPlan = false;
    bool m_filledWhileRunning = false;
    int16_t m_questionCount = 0;
    QPointer<QDialog> m_window;
    CError m_err;
};
