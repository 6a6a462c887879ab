#pragma once

#include "CError.h"
#include "Form.h"

#include <cstdint>

namespace app {

class RunningProgram;

// The modal dialog in which a user creates a new user profile (mode 1) or updates the current one
// (any other mode; the program passes 2). It checks the entries and saves them through the
// program's user profile; the password goes, exactly as typed, only to the profile's hashing.
class frmUserProfile : public Form {
public:
    explicit frmUserProfile(RunningProgram& program) : m_program(program) {}

    void Display(int16_t piMode);

    // True from the start of Display until a save succeeds.
    bool mbCancelled = true;

    void btnUpdateAccount_Click();
    void btnCancel_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void FillProfileFields();
    void ClearFields();
    void Validate();
    void UpdateAccount();
    QString Text(const char* psBox) const;

    RunningProgram& m_program;
    CError m_err;
    int16_t m_mode = 1;
};

} // namespace app
