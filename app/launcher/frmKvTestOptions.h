#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "CCommon.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class CTest;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace app {

class RunningProgram;

// The test-options window: one tab per testing mode that the loaded test permits, each page
// explaining its mode (the Study and Custom pages also asking for the session's settings), and
// the OK buttons that check the settings, start the session in the engine, record it and show
// the first question. Cancel drops the loaded test and goes back to the launcher.
class frmKvTestOptions : public Form {
public:
    explicit frmKvTestOptions(RunningProgram& program);
    ~frmKvTestOptions() override;

    // psPermittedModes: the test's permitted-modes text; each of the digits 1 to 4 in it offers
    // that testing mode.
    void Display(const QString& psPermittedModes);
    // Lays the four pages over the tab strip.
    void CenterFrames();
    bool GetGraphicsInline(int16_t piTestingMode) const;

    void TabStrip1_Click();
    void OptObjectives_Click(int piIndex);
    void lstObjectives_Click();
    void optCustomMissedQuests_Click(int piIndex);
    void optStudyMissedQuests_Click(int piIndex);
    void cboTimerSettings_Click();
    void VScroll1_Change();
    void btnCancel_Click(int piIndex);
    // piIndex: the testing mode of the page whose OK button was pressed.
    void btnStartTest_Click(int piIndex);
    void txtDefaultQuestions_KeyPress(int piIndex, int16_t& piKeyAscii);
    void txtTimerLength_KeyPress(int16_t& piKeyAscii);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void Form_Resize();
    void FillOptions();
    void FillCertText();
    void FillCertAdaptiveText();
    void FillCustomText(bool pbMissedQuestionMode);
    void FillStudyText(bool pbMissedQuestionMode);
    void PlaceStudyControls(const QLabel& poText, QWidget& poCount, QWidget& poTotal);
    void ProcessPermittedModes(const QString& psPermittedModes);
    void RemoveTabItem(const QString& psCaption);
    void InitVScrollBar();
    void AddHorizontalScrollbar(QListWidget& poList, bool pbDelimiter, const QString& psDelimiter,
                                bool pbRoom);
    void SetTabSizes();
    void TickAllObjectives();
    int16_t MissedQuestionTotal() const;

    int32_t StartTest(int16_t piTestingMode, bool pbMissedQuestionMode);
    void CheckDefaultQuestions(int16_t piTestingMode);
    void CheckTimer(int16_t piTestingMode);
    bool GetChangeAnswers(int16_t piTestingMode) const;
    int16_t GetDisplayAnswerMode(int16_t piTestingMode) const;
    int16_t GetDefaultQuestions(int16_t piTestingMode);
    QVariant GetTimerLength(int16_t piTestingMode);
    int16_t GetTimerMode(int16_t piTestingMode) const;
    bool GetRandomize(int16_t piTestingMode) const;
    QVariant GetObjectiveArray(int16_t piTestingMode);
    bool GetMissedQuestionMode(int16_t piTestingMode) const;
    // The count box of the Study (1) or Custom (3) page.
    QLineEdit* CountBox(int16_t piTestingMode) const;
    QTabWidget& TabStrip() const;

    RunningProgram& m_program;
    CError m_err;
    CCommon m_common;
    // Set while the window ticks objectives itself, which is no click of the candidate's.
    bool m_tickingObjectives = false;
};

} // namespace app
