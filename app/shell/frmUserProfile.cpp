/*
 * Runs a modal dialog that either creates a user profile or edits the current one. The kFields
 * table drives both the layout and the clearing: each entry gets a caption label and a box, plus a
 * star when required. Display records the mode, clears or fills the boxes, sets the instructions
 * and the button caption, and shows the dialog with mbCancelled set. The update button runs
 * Validate and then saves to or updates CUserProfile. Only after that succeeds does it clear
 * mbCancelled and unload the dialog.
 */
#include "frmUserProfile.h"

#include "DialogWindow.h"
#include "RunningProgram.h"
#include "SelectOnFocus.h"

#include "engine/common/ErrorCodes.h"

#include "Controls.h"
#include "RequiredObject.h"
#include "Trap.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {
namespace {

// Loading and cancelling show every failure as an error report, application errors too.
const HandlerFailure kShownAsErrors{.showAllAsErrors = true};

const QString kClass = QStringLiteral("frmUserProfile");
// Display compares its mode with this to choose between creating and updating.
constexpr int16_t kCreateMode = 1;

// box is the line edit's object name, caption is its label text, and top is its y position in
// twips. When required is set, the field gets a star mark.
struct Field {
    const char* box;
    const char* caption;
    double top;
    bool required;
};

const Field kFields[] = {
    {"txtFirstName", "First Name:", 1680, true},
    {"txtLastName", "Last Name:", 2040, true},
    {"txtCompany", "Company:", 2400, true},
    {"txtJobTitle", "Job title:", 2760, true},
    {"txtEmail", "Email Address:", 3120, true},
    {"txtUserName", "Username:", 3720, true},
    {"txtPassword", "Password:", 4065, false},
    {"txtVerifyPassword", "Verify Password:", 4440, false},
};

} // namespace

std::unique_ptr<QWidget> frmUserProfile::CreateWidgets()
{
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("User Profile"));
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));

    auto* frame = makeControl<QFrame>(*window, QStringLiteral("Frame1"), {120, 0, 7695, 6120});
    auto* instructions =
        makeControl<QLabel>(*frame, QStringLiteral("lblInstructions"), {360, 240, 6975, 960});
    instructions->setWordWrap(true);
    instructions->setTextFormat(Qt::PlainText);
    makeControl<QLabel>(*frame, QStringLiteral("lblRequired"), {360, 1320, 6975, 255})
        ->setText(QStringLiteral("Fields marked * are required."));
    // One filter, owned by the window, serves both password boxes.
    auto* selectAll = new SelectOnFocus(window.get());
    for (const Field& field : kFields) {
        const QString name = QString::fromLatin1(field.box);
        // Names the label after the box. "txtFirstName" becomes "lblFirstName", and its star
        // becomes "lblMarkFirstName".
        auto* label = makeControl<QLabel>(*frame, QStringLiteral("lbl") + name.mid(3),
                                          {240, field.top + 30, 2280, 255});
        label->setText(QString::fromLatin1(field.caption));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = makeControl<QLineEdit>(*frame, name, {2640, field.top, 3975, 315});
        if (field.required)
            makeControl<QLabel>(*frame, QStringLiteral("lblMark") + name.mid(3),
                                {6720, field.top + 30, 255, 255})
                ->setText(QStringLiteral("*"));
        // Matches both txtPassword and txtVerifyPassword.
        if (name.contains(QStringLiteral("Password")))
            box->installEventFilter(selectAll);
    }
    auto* autoLogon =
        makeControl<QCheckBox>(*frame, QStringLiteral("chkAutoLogon"), {2640, 4800, 3975, 315},
                               QStringLiteral("Auto-logon to this profile"));
    // Created hidden.
    autoLogon->hide();
    auto* update =
        makeControl<QPushButton>(*frame, QStringLiteral("btnUpdateAccount"),
                                 {3840, 5640, 1575, 375}, QStringLiteral("&Update Profile"));
    update->setDefault(true);
    auto* cancel = makeControl<QPushButton>(*frame, QStringLiteral("btnCancel"),
                                            {5520, 5640, 1575, 375}, QStringLiteral("&Cancel"));
    QObject::connect(update, &QPushButton::clicked, [this] { btnUpdateAccount_Click(); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { btnCancel_Click(); });
    return window;
}

void frmUserProfile::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), kShownAsErrors, [&] {
        QWidget& window = *Window();
        // The design's 8025 x 6705 twips are the outer size; the title bar takes about 300.
        window.setFixedSize(Twips::toPixels(window, 8025),
                            Twips::toPixels(window, 6705 - kTitleBarTwips));
        for (const char* box : {"txtPassword", "txtVerifyPassword"})
            Control<QLineEdit>(QString::fromLatin1(box))->setEchoMode(QLineEdit::Password);
    });
}

void frmUserProfile::Display(int16_t piMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Set before showing, so any close other than a successful update counts as cancelled.
        mbCancelled = true;
        m_mode = piMode;
        Load();
        auto& instructions = *Control<QLabel>(QStringLiteral("lblInstructions"));
        auto& button = *Control<QPushButton>(QStringLiteral("btnUpdateAccount"));
        if (m_mode == kCreateMode) {
            ClearFields();
            instructions.setText(
                QStringLiteral("Please create a new user profile. A user profile contains your "
                               "testing ") +
                QStringLiteral("preferences and test history. You can assign an optional password "
                               "to your ") +
                QStringLiteral("user profile. After completing the form below, click the Create "
                               "Profile button."));
            button.setText(QStringLiteral("Create Profile"));
        } else {
            FillProfileFields();
            instructions.setText(
                QStringLiteral("To update your user profile information, make changes to the form "
                               "below. ") +
                QStringLiteral(" Note that you cannot change your Username.  After you are "
                               "finished, ") +
                QStringLiteral("click on the Update Profile button to save your changes."));
            button.setText(QStringLiteral("Update Profile"));
        }
        ShowModal();
    });
}

void frmUserProfile::ClearFields()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ClearFields"), [&] {
        for (const Field& field : kFields)
            Control<QLineEdit>(QString::fromLatin1(field.box))->clear();
    });
}

void frmUserProfile::FillProfileFields()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillProfileFields"), [&] {
        const CUserProfile& profile = requiredObject(m_program.UserProfile.get());
        auto& userName = *Control<QLineEdit>(QStringLiteral("txtUserName"));
        userName.setText(profile.UserName());
        // The username box is disabled only when m_mode is 2.
        userName.setEnabled(m_mode != 2);
        Control<QLineEdit>(QStringLiteral("txtFirstName"))->setText(profile.FirstName());
        Control<QLineEdit>(QStringLiteral("txtLastName"))->setText(profile.LastName());
        Control<QLineEdit>(QStringLiteral("txtCompany"))->setText(profile.Company());
        Control<QLineEdit>(QStringLiteral("txtJobTitle"))->setText(profile.JobTitle());
        Control<QLineEdit>(QStringLiteral("txtEmail"))->setText(profile.Email());
        // The stored credential is never shown.
        Control<QLineEdit>(QStringLiteral("txtPassword"))->clear();
        Control<QLineEdit>(QStringLiteral("txtVerifyPassword"))->clear();
    });
}

// Reads a box's text by its object name.
QString frmUserProfile::Text(const char* psBox) const
{
    return Control<QLineEdit>(QString::fromLatin1(psBox))->text();
}

void frmUserProfile::Validate()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Validate"), [&] {
        const auto fail = [&](int32_t number, const QString& text) {
            m_err.RaiseApplicationErr(kClass, QStringLiteral("Validate"), number, text);
        };
        const std::pair<const char*, const char*> required[] = {
            {"txtFirstName", "First Name is a required field."},
            {"txtLastName", "Last Name is a required field."},
            {"txtCompany", "Company is a required field."},
            {"txtJobTitle", "Job Title is a required field."},
            {"txtEmail", "Email Address is a required field."},
        };
        // The checks run in this order: username, password match, the five required fields in
        // table order, and then, when creating, a duplicate username. Each check raises an
        // application error through m_err.
        if (Text("txtUserName").isEmpty())
            fail(errNullField, QStringLiteral("Username is a required field."));
        // The comparison is exact, so two empty boxes pass, which leaves the password optional.
        if (Text("txtPassword") != Text("txtVerifyPassword"))
            fail(errNullField, QStringLiteral("The password field you typed does not match the "
                                              "verified password field."));
        for (const auto& [box, text] : required)
            if (Text(box).isEmpty())
                fail(errNullField, QString::fromLatin1(text));
        // A duplicate is checked only when creating; an update never changes the username.
        if (m_mode == kCreateMode &&
            requiredObject(m_program.UserProfile.get()).ProfileExists(Text("txtUserName")))
            fail(errDuplicateProfile, QStringLiteral("User Profile for Username: ") +
                                          Text("txtUserName") + QStringLiteral(" already exists."));
    });
}

void frmUserProfile::UpdateAccount()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("UpdateAccount"), [&] {
        // A failed check leaves this method before anything is saved.
        Validate();
        CUserProfile& profile = requiredObject(m_program.UserProfile.get());
        // The password goes to the profile as typed, blanks included, like the logon windows
        // hand it on, so that a profile made here signs in there.
        if (m_mode == kCreateMode)
            profile.SaveSettings(Text("txtFirstName"), Text("txtLastName"), Text("txtCompany"),
                                 Text("txtJobTitle"), Text("txtEmail"), Text("txtUserName"),
                                 Text("txtPassword"));
        else
            profile.UpdateSettings(Text("txtFirstName"), Text("txtLastName"), Text("txtCompany"),
                                   Text("txtJobTitle"), Text("txtEmail"), Text("txtPassword"));
    });
}

void frmUserProfile::btnUpdateAccount_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnUpdateAccount_Click"), [&] {
        UpdateAccount();
        // Reached only when UpdateAccount raised no error. After a failure, the dialog stays open
        // and mbCancelled stays true.
        mbCancelled = false;
        Unload();
    });
}

void frmUserProfile::btnCancel_Click()
{
    // Every failure here is shown as an error, application errors too.
    runHandler(m_err, kClass, QStringLiteral("btnCancel_Click"), kShownAsErrors, [&] {
        mbCancelled = true;
        Unload();
    });
}

} // namespace app
