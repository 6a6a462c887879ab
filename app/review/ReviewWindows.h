#pragma once

#include <memory>

namespace app {

class RunningProgram;
class frmCaseStudy;
class frmExhibit;
class frmKvGoTo;
class frmQuestionList;

// The windows of reviewing a session: the question list, the go-to dialog and the case-study and
// exhibit windows. The program makes them once and owns them.
struct ReviewWindows {
    explicit ReviewWindows(RunningProgram& program);
    ~ReviewWindows();

    std::unique_ptr<frmQuestionList> QuestionList;
    std::unique_ptr<frmKvGoTo> GoTo;
    std::unique_ptr<frmCaseStudy> CaseStudy;
    std::unique_ptr<frmExhibit> Exhibit;
};

} // namespace app
