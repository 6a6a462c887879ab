#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "CCommon.h"

#include <QString>
#include <QVariant>
#include <cstdint>

class QLineEdit;
class QListWidget;
class QTabWidget;

namespace app {

class RunningProgram;

// The earlier test-options window: one tab per testing mode of the loaded test, check boxes for
// the missed-question, answer-change and randomize choices, the graphics choice, and OK buttons
// that start the session in the engine and hand over to the start page. Nothing in the program
// opens it; it expects what the main window prepares for the test-options window.
class frmTestOptions : public Form {
public:
    explicit frmTestOptions(RunningProgram& program);
    ~frmTestOptions() override;

    // psPermittedModes: the test's permitted-modes text (the digits of the modes it offers).
    void Display(const QString& psPermittedModes);
    bool GetGraphicsInline(int16_t piTestingMode) const;
    void CenterFrames();

    void TabStrip1_Click();
    // The strip moves up by the bar's value; its pages ride with it.
    void VScroll1_Change();
    // Shows the about box; no control of the window raises it.
    void imgPrivatelabel_Click();
    void OptObjectives_Click(int piIndex);
    void lstObjectives_Click();
    void chkStudyMissedQuests_Click();
    void chkCustomMissedQuests_Click();
    void btnCancel_Click(int piIndex);
    // piIndex: the testing mode of the page whose OK button was pressed.
    void btnStartTest_Click(int piIndex);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void FillOptions();
    // The window's own re-layout: the strip centred below the top, then the frames and the bar.
    void Form_Resize();
    int32_t StartTest(int16_t piTestingMode, bool pbMissedQuestionMode);
    void CheckDefaultQuestions(int16_t piTestingMode);
    // Nothing in this window changes with the shown mode.
    void ResizeMe(int16_t piTestingMode);
    bool GetChangeAnswers(int16_t piTestingMode) const;
    int16_t GetDisplayAnswerMode(int16_t piTestingMode) const;
    int16_t GetDefaultQuestions(int16_t piTestingMode);
    QVariant GetTimerLength(int16_t piTestingMode);
    int16_t GetTimerMode(int16_t piTestingMode) const;
    bool GetRandomize(int16_t piTestingMode) const;
    QVariant GetObjectiveArray(int16_t piTestingMode);
    bool GetMissedQuestionMode(int16_t piTestingMode) const;
    void FillCertText();
    void FillCertAdaptiveText();
    void FillCustomText(bool pbMissedQuestionMode);
    void FillStudyText(bool pbMissedQuestionMode);
    void ProcessPermittedModes(const QString& psPermittedModes);
    void RemoveTabItem(const QString& psCaption);
    void InitVScrollBar();
    void TickAllObjectives();
    int16_t MissedQuestionTotal() const;
    QLineEdit* CountBox(int16_t piTestingMode) const;
    QTabWidget& TabStrip() const;

    RunningProgram& m_program;
    CError m_err;
    CCommon m_common;
    // Set while the window ticks objectives itself, which is no click of the candidate's.
    bool m_tickingObjectives = false;
};

} // namespace app
