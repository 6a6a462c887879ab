#pragma once

#include "LogonWindow.h"

namespace app {

// The plain logon dialog. The program signs every run in under its built-in profile and opens no
// logon window; a caller would show it modally and read mbCancelled afterwards.
class frmLogin : public LogonWindow {
public:
    explicit frmLogin(RunningProgram& program);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
};

} // namespace app
