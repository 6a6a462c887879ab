/*
 * Creates the four review windows and links the case-study and exhibit windows so that each can
 * show the other.
 */
#include "ReviewWindows.h"

#include "ChildActivation.h"
#include "frmCaseStudy.h"
#include "frmExhibit.h"
#include "frmKvGoTo.h"
#include "frmQuestionList.h"

namespace app {

ReviewWindows::ReviewWindows(RunningProgram& program)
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

} // namespace app
