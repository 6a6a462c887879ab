#pragma once

#include "CError.h"
#include "Form.h"

#include <QString>

class CTest;

namespace app {

class CPrivateLabel;
class RunningProgram;

// The small modal box that tells the candidate which test is loaded: name, version, date of the
// last update, description and where comments go. Its application-wide form tells the same of
// the program under its private label; nothing in the program opens that form.
class frmAbout : public Form {
public:
    explicit frmAbout(RunningProgram& program) : m_program(program) {}

    // Nothing is shown while no test is loaded.
    void DisplayForCurrentTest();
    void DisplayForApplication();

    // The upper text: the name, two spaces, the version and, on the next line, the update.
    static QString TestLine1(const CTest& poTest);
    // The lower text: the description (or the notice that there is none) and the comment address.
    static QString TestLine2(const CTest& poTest, const CPrivateLabel* poPrivateLabel);

    void btnClose_Click();
    void btnHomePage_Click();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    // Fills the window and places the controls below the two texts.
    void Fill(const QString& psCaption, const QString& psLine1, const QString& psLine2,
              bool pbHomePage);

    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
