#include "QuestionWindow.h"

#include "frmQuestion.h"

#include "shell/Program.h"

#include <memory>

namespace app {

void InstallQuestionWindow(Program& program)
{
    auto window = std::make_shared<frmQuestion>(program);
    window->InstallHooks();
    // Each hook holds the window, which therefore lives as long as the hooks do.
    WindowHooks& hooks = program.Hooks;
    const auto keep = [window](auto& hook) {
        hook = [window, call = std::move(hook)](auto&&... arguments) {
            return call(std::forward<decltype(arguments)>(arguments)...);
        };
    };
    keep(hooks.QuestionProcessQuestion);
    keep(hooks.QuestionAdvanceQuestion);
    keep(hooks.QuestionDisplayFull);
    keep(hooks.QuestionUpdateTimer);
    keep(hooks.QuestionCaseStudyID);
}

} // namespace app
