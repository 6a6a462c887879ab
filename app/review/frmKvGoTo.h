#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "CCommon.h"
#include "Twips.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace app {

class RunningProgram;

// The modal dialog "Go To Question": a question by its number in the navigation order in use,
// the first, the last or the first unanswered question, or, in debug mode, a question by its ID.
// A valid choice closes the dialog and shows the new current question; before a test with case
// studies is scored, a move out of the current section is refused and undone.
class frmKvGoTo : public Form {
public:
    explicit frmKvGoTo(RunningProgram& program);
    ~frmKvGoTo() override;

    // Shows the dialog modal and returns once it has closed.
    void Display();

protected:
    // What tells the dialog's two forms apart: names, places in twips, and the rules that differ.
    struct Layout {
        QString formName;
        QString caption;
        QString frameCaption;
        double width;
        double height;
        Twips::Rect frame;
        Twips::Rect idOption;
        Twips::Rect idBox;
        Twips::Rect okButton;
        Twips::Rect cancelButton;
        // The Question ID row shows in debug mode only; otherwise it always shows.
        bool idRowInDebugModeOnly;
        // An empty or out-of-range number is refused with a message; otherwise silently.
        bool numberRefusalTold;
    };

    frmKvGoTo(RunningProgram& program, Layout layout);

    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;

private:
    void AdvancePointerToQuestion(int16_t piNumber);
    int16_t GetFirstUnanswered();
    bool PassesCaseStudyNavRestriction(const QString& psCaseStudyID);
    // Widens the options, the frame and the window to the captions in the desktop's font.
    void FitCaptions();
    // The option of that index is selected.
    bool Selected(int piIndex) const;

    void btnGoTo_Click();
    void btnCancel_Click();

    RunningProgram& m_program;
    const Layout m_layout;
    CError m_err;
    CCommon m_common;
};

} // namespace app
