#include "ShellWindows.h"

#include "Program.h"

namespace app {

ShellWindows::ShellWindows(Program& program)
    : About(program), TestHelp(program), HowTo(program), UserProfile(program), Options(program),
      Login(program), KvLogin(program), Welcome(program), UpdateRequest(program)
{
}

void InstallShellWindows(Program& program, ShellWindows& windows)
{
    WindowHooks& hooks = program.Hooks;
    hooks.AboutCurrentTestDisplay = [&windows] { windows.About.DisplayForCurrentTest(); };
    hooks.InTestOptionsDisplay = [&windows] { windows.Options.Display(); };
    hooks.UserProfileDisplay = [&windows](int16_t mode) { windows.UserProfile.Display(mode); };
    hooks.PostProductUpdateRequest = [&windows](const QString& caption, const QString& target,
                                                const QString& extra) {
        windows.UpdateRequest.Post(caption, target, extra);
    };
}

} // namespace app
