#include "LauncherWindow.h"

#include "shell/CPrivateLabel.h"
#include "shell/Form.h"
#include "shell/RunningProgram.h"

#include "DialogDecorations.h"

#include <QLabel>
#include <QWidget>

namespace app {

void PlaceLauncherWindow(RunningProgram& program, QWidget& window)
{
    window.setWindowFlags(DialogDecorations::TitleAlone());
    program.Main().SizeChildForm(window);
}

void ShowBrandedLauncherWindow(RunningProgram& program, QWidget& window, QLabel& logo)
{
    PlaceLauncherWindow(program, window);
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
    program.CurrentTest.reset();
    window.Unload();
    program.DisplayTestLauncher();
}

} // namespace app
