#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include "Twips.h"

#include <QString>

class QLabel;

namespace app {

class FormPanel;
class RunningProgram;

// The page between the earlier test-options window and the first question: what the generated
// session holds, what its testing mode means and the test's details, with the buttons that start
// the session, open the help-topic chooser or go back to the test launcher. Only the earlier
// options window opens it, and nothing opens that window.
class frmKvStartPage : public Form {
public:
    explicit frmKvStartPage(RunningProgram& program);

    // Fills the page from the loaded test, whose session has been started, and shows it.
    void Display();

    void btnStartTest_Click();
    void btnCancel_Click();
    void btnHowTo_Click();
    void imgPrivatelabel_Click();

protected:
    frmKvStartPage(RunningProgram& program, QString psClass);

    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Load() override;
    // Builds the page's controls on the panel; the page's size is set by the caller.
    virtual void CreateControls(FormPanel& poPanel);
    // Where a page puts the texts and buttons that both start pages have.
    struct PagePlaces {
        Twips::Rect testName, intro, intro2, additionalHeader, additionalNotes;
        Twips::Rect startTest, howTo, cancel;
    };
    static void CreateTextsAndButtons(FormPanel& poPanel, const PagePlaces& poPlaces);
    virtual void Form_Resize();
    // Runs after the texts are placed, before the page is shown.
    virtual void AfterFill() {}
    QString GetTestDetails();

    RunningProgram& m_program;
    CError m_err;
    QString m_class;
};

} // namespace app
