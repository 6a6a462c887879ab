#pragma once

class QLabel;
class QWidget;

namespace app {

class Form;
class RunningProgram;

// The launcher and the paired-test chooser fill the main window's work area and stand maximised
// under the private label: its application name as caption and its large logo.
void ShowBrandedLauncherWindow(RunningProgram& program, QWidget& window, QLabel& logo);
// On a resize the logo band spans the panel again, with the private label's large logo.
void StretchLauncherLogo(RunningProgram& program, const QWidget& panel, QLabel& logo);

// Leaving a window that chooses or prepares a test: the loaded test is dropped, the window closes
// and the launcher lists the tests again.
void ReturnToLauncher(RunningProgram& program, Form& window);

} // namespace app
