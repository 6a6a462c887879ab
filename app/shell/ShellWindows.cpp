/*
 * Builds each of the shell's small windows, giving every one the same running program.
 */
#include "ShellWindows.h"

namespace app {

ShellWindows::ShellWindows(RunningProgram& program)
    : About(program), TestHelp(program), HowTo(program), UserProfile(program), Options(program),
      Login(program), KvLogin(program), Welcome(program), UpdateRequest(program)
{
}

} // namespace app
