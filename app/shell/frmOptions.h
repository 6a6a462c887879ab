#pragma once

#include "CError.h"
#include "Form.h"

#include <cstdint>

namespace app {

class RunningProgram;

// The dialog in which the candidate changes, in the middle of a running test, how answers are
// offered, whether answers may be changed, the count-down and the calculator button. The program
// offers no way to it (its menu entry and buttons are hidden); OptionsTestOptions opens it.
class frmOptions : public Form {
public:
    explicit frmOptions(RunningProgram& program) : m_program(program) {}

    void Display();

    void cboTimerSettings_Click();
    void btnChangeOptions_Click();
    void btnCancel_Click();
    void btnCancelTest_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void FillOptions();
    void CheckTimer();
    // Applies the checked choices to the session, all together.
    void ApplyChanges();

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
