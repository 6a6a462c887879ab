#pragma once

#include "CError.h"
#include "Form.h"

#include <QString>

namespace app {

class RunningProgram;

// What the two logon windows share: the user name of the last sign-in, the sign-in itself, the
// way to a new profile and the exit. The password is taken exactly as typed, as the profile window
// saves it, and goes only to the profile's hash check; the window keeps it nowhere else.
class LogonWindow : public Form {
public:
    // True unless the user signed in.
    bool mbCancelled = true;

    // OK or Login: signs in under the profile named in the user-name box.
    void SignIn();
    void btnCreateProfile_Click();
    void btnCancel_Click();

protected:
    // psClass names the window in error reports, psSignInHandler its sign-in button's handler.
    LogonWindow(RunningProgram& program, QString psClass, QString psSignInHandler);

    void Form_Load() override;
    // Connects the buttons named btnCreateProfile and btnCancel, the sign-in button and the
    // focus handling of the two text boxes.
    void ConnectControls(QWidget& poWindow, const QString& psSignInButton);

    RunningProgram& m_program;
    CError m_err;

private:
    void CreateProfile();

    QString m_class;
    QString m_signInHandler;
};

} // namespace app
