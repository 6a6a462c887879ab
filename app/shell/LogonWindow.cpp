/*
 * Shared logic of the two logon windows, with each handler run through runHandler so that its
 * failures are reported as errors. Form_Load masks the password box and fills in the last
 * signed-in user. SignIn checks the typed name and password against the user profile, then records
 * the user and closes. Create Profile opens the profile dialog and either closes the logon or
 * prefills the new name. mbCancelled is set true on every load, cancel or cancelled profile, and
 * false only after a password matches, so any other way out of the window reads as cancelled.
 */
#include "LogonWindow.h"

#include "RequiredObject.h"
#include "RunningProgram.h"
#include "SelectOnFocus.h"
#include "ShellWindows.h"
#include "VersionInfo.h"

#include "MessageBox.h"
#include "Trap.h"

#include <QLineEdit>
#include <QPushButton>

namespace app {
namespace {

// The window shows every failure as an error report, application errors too.
const HandlerFailure kShownAsErrors{.showAllAsErrors = true};

const QString kCrLf = QStringLiteral("\r\n");

// Builds the message as the given first line, a blank line (Windows CRLF line ends) and the advice
// to create a new profile; both sign-in failures use it.
QString lostProfileText(const QString& firstLine)
{
    return firstLine + kCrLf + kCrLf +
           QStringLiteral("Please create a new user profile if you have lost or ") +
           QStringLiteral("forgotten your user profile information.");
}

} // namespace

LogonWindow::LogonWindow(RunningProgram& program, QString psClass, QString psSignInHandler)
    : m_program(program), m_class(std::move(psClass)), m_signInHandler(std::move(psSignInHandler))
{
}

// findChild results are used unchecked, so the window must have txtUserName, txtPassword,
// btnCreateProfile, btnCancel and the named sign-in button. One SelectOnFocus filter, owned by the
// window, serves both text boxes.
void LogonWindow::ConnectControls(QWidget& poWindow, const QString& psSignInButton)
{
    auto* selectAll = new SelectOnFocus(&poWindow);
    for (const char* name : {"txtUserName", "txtPassword"})
        poWindow.findChild<QLineEdit*>(QString::fromLatin1(name))->installEventFilter(selectAll);
    QObject::connect(poWindow.findChild<QPushButton*>(psSignInButton), &QPushButton::clicked,
                     [this] { SignIn(); });
    QObject::connect(poWindow.findChild<QPushButton*>(QStringLiteral("btnCreateProfile")),
                     &QPushButton::clicked, [this] { btnCreateProfile_Click(); });
    QObject::connect(poWindow.findChild<QPushButton*>(QStringLiteral("btnCancel")),
                     &QPushButton::clicked, [this] { btnCancel_Click(); });
}

void LogonWindow::Form_Load()
{
    runHandler(m_err, m_class, QStringLiteral("Form_Load"), kShownAsErrors, [&] {
        // Reset on every load, so a window shown again starts out cancelled until a new sign-in
        // succeeds.
        mbCancelled = true;
        Control<QLineEdit>(QStringLiteral("txtPassword"))->setEchoMode(QLineEdit::Password);
        Control<QLineEdit>(QStringLiteral("txtUserName"))
            ->setText(requiredObject(m_program.UserProfile.get()).LastLoggedInUser());
    });
}

void LogonWindow::SignIn()
{
    runHandler(m_err, m_class, m_signInHandler, kShownAsErrors, [&] {
        const QString userName = Control<QLineEdit>(QStringLiteral("txtUserName"))->text();
        MessageBox& box = Service<MessageBox>::get();
        // An empty name stops here, before any profile lookup, and the window stays open for
        // another try.
        if (userName.isEmpty()) {
            box.Show(QStringLiteral("UserName must be completed."), 0, VersionInfo::ProductName);
            return;
        }
        CUserProfile& profile = requiredObject(m_program.UserProfile.get());
        // The typed name's settings are loaded first, and only then are existence and password
        // checked against the profile.
        profile.RetrieveSettings(userName);
        if (!profile.ProfileExists(userName)) {
            box.Show(
                lostProfileText(QStringLiteral("Invalid user profile name - please try again.")),
                48, QStringLiteral("Unknown User"));
            return;
        }
        if (!profile.PasswordMatches(Control<QLineEdit>(QStringLiteral("txtPassword"))->text())) {
            box.Show(lostProfileText(QStringLiteral("Invalid password - please try again.")), 48,
                     QStringLiteral("Invalid Password"));
            return;
        }
        // Reached only after both checks pass. The name recorded as the last user is the one the
        // profile reports, not the raw text of the box.
        mbCancelled = false;
        profile.setLastLoggedInUser(profile.UserName());
        Unload();
    });
}

void LogonWindow::btnCreateProfile_Click()
{
    runHandler(m_err, m_class, QStringLiteral("btnCreateProfile_Click"), kShownAsErrors,
               [&] { CreateProfile(); });
}

void LogonWindow::CreateProfile()
{
    // Runs inside btnCreateProfile_Click's runHandler and uses passApplicationErrors rather than a
    // handler of its own.
    passApplicationErrors(m_err, m_class, QStringLiteral("CreateProfile"), [&] {
        frmUserProfile& profileWindow = m_program.Dialogs().UserProfile;
        profileWindow.Display(1);
        // Cancelling the new profile cancels the whole logon, so the window closes with
        // mbCancelled true.
        if (profileWindow.mbCancelled) {
            mbCancelled = true;
            Unload();
            return;
        }
        // After a new profile is saved, its name is filled in and the old password cleared,
        // leaving the user to type the new password and sign in.
        Control<QLineEdit>(QStringLiteral("txtUserName"))
            ->setText(requiredObject(m_program.UserProfile.get()).UserName());
        Control<QLineEdit>(QStringLiteral("txtPassword"))->clear();
    });
}

void LogonWindow::btnCancel_Click()
{
    runHandler(m_err, m_class, QStringLiteral("btnCancel_Click"), kShownAsErrors, [&] {
        mbCancelled = true;
        Unload();
    });
}

} // namespace app
