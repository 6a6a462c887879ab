#pragma once

#include "CError.h"
#include "Form.h"

namespace app {

class RunningProgram;

// The first-run welcome box, whose one button leads to the creation of a user profile. Nothing in
// the program opens it.
class frmWelcome : public Form {
public:
    explicit frmWelcome(RunningProgram& program) : m_program(program) {}

    void Display();

    // True unless a profile was created.
    bool mbCancelled = true;

    void btnCreateUserProfile_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void CreateProfile();

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
