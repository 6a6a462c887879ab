#pragma once

#include <memory>

namespace app {

class Program;
class frmCaseStudy;
class frmExhibit;
class frmKvGoTo;
class frmQuestionList;

// The windows of reviewing a session: the question list, the go-to dialog and the case-study and
// exhibit windows. The program makes them once and reaches them through its window hooks.
struct ReviewWindows {
    explicit ReviewWindows(Program& program);
    ~ReviewWindows();

    std::unique_ptr<frmQuestionList> QuestionList;
    std::unique_ptr<frmKvGoTo> GoTo;
    std::unique_ptr<frmCaseStudy> CaseStudy;
    std::unique_ptr<frmExhibit> Exhibit;
};

// Makes the windows and fills the program's hooks with their members; the hooks keep them alive.
std::shared_ptr<ReviewWindows> InstallReviewWindows(Program& program);

} // namespace app
