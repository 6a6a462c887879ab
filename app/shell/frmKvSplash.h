#pragma once

#include "Form.h"

#include <QString>

namespace app {

class RunningProgram;

// The borderless window with the program's artwork, title, version and legal notices. At start-up
// it stands for two seconds, has the main window made ready behind it once it is on the screen,
// and then shows the main window; as the about box it stays, modal, until the candidate clicks it.
class frmKvSplash : public Form {
public:
    explicit frmKvSplash(RunningProgram& program) : m_program(program) {}

    void Display(bool pblnLoadAsHelpAbout);
    // Timer1's tick: the start-up splash window gives way to the main window.
    void Timer1_Timer();

    // The text as the window shows it, lines separated by CR LF.
    static QString SplashText();

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;
    void Form_Event(QEvent& event) override;

private:
    void CloseSplash();

    RunningProgram& m_program;
    bool m_aboutMode = false;
    // The start-up splash has asked for the main window to be made ready.
    bool m_mainPrepareAsked = false;
};

} // namespace app
