#pragma once

#include "CError.h"
#include "Form.h"

namespace app {

class RunningProgram;

// The chooser between the case-study help and the how-to help, opened from the start pages.
class frmTestHelp : public Form {
public:
    explicit frmTestHelp(RunningProgram& program) : m_program(program) {}

    // Shows the chooser, without blocking, with "How to take Tests" chosen.
    void Display();

    void btnDisplay_Click();
    void btnCancel_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    void ShowHelpTopic();
    // Unloads the chooser, so that the next Display starts from a fresh window.
    void CloseTestHelp();

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
