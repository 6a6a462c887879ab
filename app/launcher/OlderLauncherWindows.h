#pragma once

#include "frmKvStartPage.h"
#include "frmOpen.h"
#include "frmStartPage.h"
#include "frmTestOptions.h"

namespace app {

class RunningProgram;

// The earlier launcher windows, kept in the program although no command opens them: the older
// test launcher, the older test-options window and the two start pages.
struct OlderLauncherWindows {
    explicit OlderLauncherWindows(RunningProgram& program)
        : Open(program), TestOptions(program), KvStartPage(program), StartPage(program)
    {
    }

    frmOpen Open;
    frmTestOptions TestOptions;
    frmKvStartPage KvStartPage;
    frmStartPage StartPage;
};

} // namespace app
