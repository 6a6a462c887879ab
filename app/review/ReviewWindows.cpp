#include "ReviewWindows.h"

#include "ChildActivation.h"
#include "frmCaseStudy.h"
#include "frmExhibit.h"
#include "frmKvGoTo.h"
#include "frmQuestionList.h"

#include "shell/Program.h"

namespace app {

ReviewWindows::ReviewWindows(Program& program)
    : QuestionList(std::make_unique<frmQuestionList>(program)),
      GoTo(std::make_unique<frmKvGoTo>(program)),
      CaseStudy(std::make_unique<frmCaseStudy>(program)),
      Exhibit(std::make_unique<frmExhibit>(program))
{
    // Each window shows the other, loading it when needed.
    CaseStudy->ShowExhibits = [this] {
        Exhibit->Show();
        ActivateChild(*Exhibit->Window());
    };
    Exhibit->ShowCaseStudy = [this] {
        CaseStudy->Show();
        ActivateChild(*CaseStudy->Window());
    };
}

ReviewWindows::~ReviewWindows() = default;

std::shared_ptr<ReviewWindows> InstallReviewWindows(Program& program)
{
    auto windows = std::make_shared<ReviewWindows>(program);
    WindowHooks& hooks = program.Hooks;
    hooks.QuestionListDisplay = [windows](const QString& id) {
        windows->QuestionList->Display(id);
    };
    hooks.QuestionListReDisplayAfterSort = [windows] {
        windows->QuestionList->ReDisplayAfterSort();
    };
    hooks.GoToDisplay = [windows] { windows->GoTo->Display(); };
    hooks.CaseStudyDisplay = [windows] { windows->CaseStudy->DisplayForQuestion(); };
    hooks.CaseStudyUnload = [windows] {
        windows->Exhibit->Unload();
        windows->CaseStudy->Unload();
    };
    return windows;
}

} // namespace app
