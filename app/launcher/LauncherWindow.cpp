/*
 * Helpers shared by the launcher-type windows: branding from the private label, when one is set,
 * and going back to the launcher.
 */
#include "LauncherWindow.h"

#include "shell/CPrivateLabel.h"
#include "shell/Form.h"
#include "shell/RunningProgram.h"

#include <QLabel>
#include <QWidget>

namespace app {

void ShowBrandedLauncherWindow(RunningProgram& program, QWidget& window, QLabel& logo)
{
    program.Main().SizeChildForm(window);
    window.setWindowState(Qt::WindowMaximized);
    if (const CPrivateLabel* label = program.PrivateLabel.get()) {
        window.setWindowTitle(label->ApplicationName());
        logo.setPixmap(label->LargeLogo());
    }
}

void StretchLauncherLogo(RunningProgram& program, const QWidget& panel, QLabel& logo)
{
    logo.resize(panel.width(), logo.height());
    if (const CPrivateLabel* label = program.PrivateLabel.get())
        logo.setPixmap(label->LargeLogo());
}

void ReturnToLauncher(RunningProgram& program, Form& window)
{
    // The test is dropped before the window unloads and the launcher shows, so the launcher lists
    // the tests with no test loaded.
    program.CurrentTest.reset();
    window.Unload();
    program.DisplayTestLauncher();
}

} // namespace app
