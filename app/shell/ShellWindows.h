#pragma once

#include "ProductUpdateRequest.h"
#include "frmAbout.h"
#include "frmHowTo.h"
#include "frmKvLogin.h"
#include "frmLogin.h"
#include "frmOptions.h"
#include "frmTestHelp.h"
#include "frmUserProfile.h"
#include "frmWelcome.h"

namespace app {

class RunningProgram;

// The shell's small windows: the about box of the loaded test, the help windows, the profile,
// in-test options, logon and welcome windows, and the product-update request of the Help menu.
struct ShellWindows {
    explicit ShellWindows(RunningProgram& program);

    frmAbout About;
    frmTestHelp TestHelp;
    frmHowTo HowTo;
    frmUserProfile UserProfile;
    frmOptions Options;
    frmLogin Login;
    frmKvLogin KvLogin;
    frmWelcome Welcome;
    ProductUpdateRequest UpdateRequest;
};

} // namespace app
