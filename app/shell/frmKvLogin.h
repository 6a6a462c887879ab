#pragma once

#include "LogonWindow.h"

namespace app {

// The branded full-size logon window. Like the plain logon dialog, nothing in the program opens
// it.
class frmKvLogin : public LogonWindow {
public:
    explicit frmKvLogin(RunningProgram& program);

    // The text under the welcome line, lines separated by CR LF.
    static QString WelcomeBodyText();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
};

} // namespace app
