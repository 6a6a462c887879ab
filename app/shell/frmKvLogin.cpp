/*
 * Builds and loads the branded logon window. CreateWidgets lays out a logo band, a welcome title,
 * two wrapped text labels, username and password fields and three buttons at twip positions, then
 * hands them to ConnectControls with btnLogin named. Form_Load fixes the size, centres the window
 * on the primary screen and runs the shared LogonWindow load. Only after that does it fill the
 * labels and logo from the program's private label. At build time the texts are empty, so whatever
 * Form_Load sets is all the window shows.
 */
#include "frmKvLogin.h"

#include "DialogWindow.h"
#include "RunningProgram.h"

#include "Controls.h"
#include "Trap.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace app {
namespace {

// Line separator of WelcomeBodyText; Form_Load turns each one into "\n" before a label shows the
// text.
const QString kCrLf = QStringLiteral("\r\n");

// Plain-text format makes the label show the text literally, so a company or application name with
// markup-like characters is never read as rich text.
QLabel* makeText(QWidget& parent, const char* name, const Twips::Rect& place)
{
    auto* label = makeControl<QLabel>(parent, QString::fromLatin1(name), place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmKvLogin::frmKvLogin(RunningProgram& program)
    : LogonWindow(program, QStringLiteral("frmKvLogin"), QStringLiteral("btnLogin_Click"))
{
}

// The breaks are hard ones: each CR LF ends a line in lblWelcomeBody, and two in a row leave an
// empty line between paragraphs.
QString frmKvLogin::WelcomeBodyText()
{
    return QStringLiteral("Enter your selected username and password then click the Login button") +
           kCrLf + QStringLiteral("to continue.") + kCrLf + kCrLf +
           QStringLiteral("If this is your first time, then you must create a user profile to "
                          "take tests") +
           kCrLf +
           QStringLiteral("with this application.  Your user profile contains your test list, and "
                          "test ") +
           kCrLf + QStringLiteral("history.") + kCrLf + kCrLf +
           QStringLiteral("To continue, click the Create User Profile button.") + kCrLf + kCrLf +
           QStringLiteral("Or to close the application, click the Exit button.");
}

std::unique_ptr<QWidget> frmKvLogin::CreateWidgets()
{
    // CustomizeWindowHint drops the default decorations and WindowTitleHint adds back only the
    // title, so the window has no close box; the Exit button is the way out.
    auto window = std::make_unique<DialogWindow>(
        m_program.MainWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("frmKvLogin"));
    window->setWindowTitle(QStringLiteral("Welcome"));
    window->setAutoFillBackground(true);
    // With auto-fill on, the white palette paints the whole client area, not just the controls.
    window->setPalette(QPalette(Qt::white));

    // Filled in Form_Load, where the logo is scaled to this label's size.
    auto* logo =
        makeControl<QLabel>(*window, QStringLiteral("imgPrivateLabel"), {0, 0, 10440, 1260});
    logo->setAlignment(Qt::AlignCenter);
    auto* title =
        makeControl<QLabel>(*window, QStringLiteral("lblWelcome"), {720, 1440, 9000, 495});
    title->setText(QStringLiteral("Welcome"));
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSize(18);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: blue; background: white;"));
    // Empty here; Form_Load writes "Welcome to <company> <application>." into it.
    makeText(*window, "lblWelcomeAppInfo", {720, 2040, 9000, 315});
    makeText(*window, "lblWelcomeBody", {720, 2520, 9000, 2640});
    makeControl<QLabel>(*window, QStringLiteral("lblUserName"), {2160, 5400, 1335, 285})
        ->setText(QStringLiteral("Username:"));
    makeControl<QLineEdit>(*window, QStringLiteral("txtUserName"), {3600, 5370, 3735, 315});
    makeControl<QLabel>(*window, QStringLiteral("lblPassword"), {2160, 5880, 1335, 285})
        ->setText(QStringLiteral("Password:"));
    makeControl<QLineEdit>(*window, QStringLiteral("txtPassword"), {3600, 5850, 3735, 315});
    auto* login = makeControl<QPushButton>(*window, QStringLiteral("btnLogin"),
                                           {1680, 6600, 1935, 375}, QStringLiteral("&Login"));
    login->setDefault(true);
    makeControl<QPushButton>(*window, QStringLiteral("btnCreateProfile"), {3840, 6600, 2535, 375},
                             QStringLiteral("&Create User Profile"));
    makeControl<QPushButton>(*window, QStringLiteral("btnCancel"), {6600, 6600, 1935, 375},
                             QStringLiteral("&Exit"));
    auto* rights = makeText(*window, "lblRightsInfo", {720, 7560, 9000, 495});
    QFont small = rights->font();
    // The rights notice uses a smaller 7.5 pt copy of the label's own font.
    small.setPointSizeF(7.5);
    rights->setFont(small);
    rights->setAlignment(Qt::AlignCenter);
    ConnectControls(*window, QStringLiteral("btnLogin"));
    return window;
}

void frmKvLogin::Form_Load()
{
    QWidget& window = *Window();
    // setFixedSize sets the client area, so the title bar's share is taken off the design's outer
    // height of 8730 twips.
    window.setFixedSize(Twips::toPixels(window, 10555),
                        Twips::toPixels(window, 8730 - kTitleBarTwips));
    // rect().center() is the window's own centre, so subtracting it puts that centre on the
    // screen's. For example, a 1920 x 1080 area (centre 959,539) and a 700 x 560 window (centre
    // 349,279) give the top-left 610,260. With no primary screen the window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    LogonWindow::Form_Load();
    // Failures in the filling below are reported with application errors shown as errors too.
    // Controls filled before the failure keep their text.
    const HandlerFailure failure{.showAllAsErrors = true};
    runHandler(m_err, QStringLiteral("frmKvLogin"), QStringLiteral("Form_Load"), failure, [&] {
        const CPrivateLabel* label = m_program.PrivateLabel.get();
        // Without a private label both names are empty, and the welcome line reads "Welcome to  ."
        // with two spaces.
        const QString company = label ? label->CompanyName() : QString();
        const QString application = label ? label->ApplicationName() : QString();
        Control<QLabel>(QStringLiteral("lblWelcomeAppInfo"))
            ->setText(QStringLiteral("Welcome to ") + company + QStringLiteral(" ") + application +
                      QStringLiteral("."));
        Control<QLabel>(QStringLiteral("lblWelcomeBody"))
            ->setText(WelcomeBodyText().replace(kCrLf, QStringLiteral("\n")));
        Control<QLabel>(QStringLiteral("lblRightsInfo"))
            ->setText(application +
                      QStringLiteral(" is protected by copyright law and international treaties. "
                                     "All rights reserved."));
        // A null pixmap is set as it is. Otherwise the logo is scaled into the label's current
        // size keeping its proportions; a 2000 x 500 logo in a 700 x 84 pixel label becomes 336 x
        // 84.
        const QPixmap logo = label ? label->LargeLogo() : QPixmap();
        Control<QLabel>(QStringLiteral("imgPrivateLabel"))
            ->setPixmap(
                logo.isNull()
                    ? logo
                    : logo.scaled(Control<QLabel>(QStringLiteral("imgPrivateLabel"))->size(),
                                  Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
}

} // namespace app
