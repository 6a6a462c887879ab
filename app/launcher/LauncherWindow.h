#pragma once

class QLabel;
class QWidget;

namespace app {

class Program;

// The windows of choosing a test fill the main window's work area and have no control box: they
// are left through their own buttons.
void PlaceLauncherWindow(Program& program, QWidget& window);

// The launcher and the paired-test chooser also stand maximised under the private label: its
// application name as caption and its large logo.
void ShowBrandedLauncherWindow(Program& program, QWidget& window, QLabel& logo);

} // namespace app
