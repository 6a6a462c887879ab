#include "LauncherWindow.h"

#include "frmKvOpen.h"

#include "shell/CPrivateLabel.h"
#include "shell/Form.h"
#include "shell/Program.h"

#include <QLabel>
#include <QWidget>

namespace app {

void PlaceLauncherWindow(Program& program, QWidget& window)
{
    window.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    program.Main().SizeChildForm(window);
}

void ShowBrandedLauncherWindow(Program& program, QWidget& window, QLabel& logo)
{
    PlaceLauncherWindow(program, window);
    window.setWindowState(Qt::WindowMaximized);
    if (const CPrivateLabel* label = program.PrivateLabel.get()) {
        window.setWindowTitle(label->ApplicationName());
        logo.setPixmap(label->LargeLogo());
    }
}

void StretchLauncherLogo(Program& program, const QWidget& panel, QLabel& logo)
{
    logo.resize(panel.width(), logo.height());
    if (const CPrivateLabel* label = program.PrivateLabel.get())
        logo.setPixmap(label->LargeLogo());
}

void ReturnToLauncher(Program& program, Form& window)
{
    program.CurrentTest.reset();
    window.Unload();
    program.KvOpen().Display();
}

} // namespace app
