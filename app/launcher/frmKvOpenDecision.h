#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>
#include <memory>

class QRadioButton;

namespace app {

class RunningProgram;

// The paired-test chooser: the installed versions of a test that the launcher shows as one
// paired entry, one option button each, under a heading that names the test.
class frmKvOpenDecision : public Form {
public:
    explicit frmKvOpenDecision(RunningProgram& program);
    ~frmKvOpenDecision() override;

    // pstrDecisionVendorNum: the vendor code of the launcher's paired entry.
    void Display(const QString& pstrDecisionVendorNum);

    void btnOK_Click();
    void btnExit_Click();
    void optTestToStart_Click(int piIndex);
    void optTestToStart_DblClick(int piIndex);
    void imgPrivateLabel_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void Form_Resize();
    bool FillDecisionOption(const QString& psDecisionCode, const QString& psRowCode,
                            QString& psCaption);
    void PlaceOptions(const bool (&pbFilled)[4]);
    QRadioButton* Option(int piIndex) const;

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
