/*
 * Builds the plain logon dialog and fixes its size. CreateWidgets lays out a wrapped header,
 * username and password fields, and OK, Exit and Create New User Profile buttons with OK as the
 * default, then passes them to ConnectControls with btnOK named. The constructor gives LogonWindow
 * the form name and "btnOK_Click". Form_Load sizes the window before running the shared logon
 * load.
 */
#include "frmLogin.h"

#include "DialogWindow.h"
#include "RunningProgram.h"

#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

frmLogin::frmLogin(RunningProgram& program)
    : LogonWindow(program, QStringLiteral("frmLogin"), QStringLiteral("btnOK_Click"))
{
}

std::unique_ptr<QWidget> frmLogin::CreateWidgets()
{
    // Parented to the main window with DialogWindow's default flags, unlike the branded window's
    // title-only frame.
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow());
    window->setObjectName(QStringLiteral("frmLogin"));
    window->setWindowTitle(QStringLiteral("Logon"));
    auto* header = makeControl<QLabel>(*window, QStringLiteral("lblHeader"), {240, 120, 4695, 735});
    header->setText(QStringLiteral("Please enter the username and password of your user profile. "
                                   "Your user profile contains your testing preferences and test "
                                   "history."));
    // Word wrap keeps the long header inside its 4695-twip-wide box, over its 735-twip height.
    header->setWordWrap(true);
    header->setAlignment(Qt::AlignCenter);
    makeControl<QLabel>(*window, QStringLiteral("lblUserName"), {240, 1020, 1215, 285})
        ->setText(QStringLiteral("Username:"));
    makeControl<QLineEdit>(*window, QStringLiteral("txtUserName"), {1500, 990, 3435, 315});
    makeControl<QLabel>(*window, QStringLiteral("lblPassword"), {240, 1440, 1215, 285})
        ->setText(QStringLiteral("Password:"));
    makeControl<QLineEdit>(*window, QStringLiteral("txtPassword"), {1500, 1410, 3435, 315});
    auto* ok = makeControl<QPushButton>(*window, QStringLiteral("btnOK"), {240, 1980, 1095, 375},
                                        QStringLiteral("&OK"));
    // Only OK is the default button; Exit and Create New User Profile are not.
    ok->setDefault(true);
    makeControl<QPushButton>(*window, QStringLiteral("btnCancel"), {1440, 1980, 1095, 375},
                             QStringLiteral("&Exit"));
    makeControl<QPushButton>(*window, QStringLiteral("btnCreateProfile"), {2640, 1980, 2295, 375},
                             QStringLiteral("Create New User &Profile"));
    ConnectControls(*window, QStringLiteral("btnOK"));
    return window;
}

void frmLogin::Form_Load()
{
    // The design's 5295 x 3030 twips are the outer size; the title bar takes about 300.
    Window()->setFixedSize(Twips::toPixels(*Window(), 5295),
                           Twips::toPixels(*Window(), 3030 - kTitleBarTwips));
    // The shared logon load runs after the fixed size is set, so it sees the final dimensions.
    LogonWindow::Form_Load();
}

} // namespace app
