#pragma once

#include "CError.h"
#include "Form.h"

#include <QString>

namespace app {

class RunningProgram;

// A window with a fixed text on how to take tests. Nothing in the program opens it.
class frmHowTo : public Form {
public:
    explicit frmHowTo(RunningProgram& program) : m_program(program) {}

    // Fills the text and shows the window modally.
    void Display();

    // The text, paragraphs separated by blank lines (CR LF).
    static QString HowToText();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    RunningProgram& m_program;
    CError m_err;
};

} // namespace app
