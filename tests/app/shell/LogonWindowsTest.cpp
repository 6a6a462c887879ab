// The two logon windows and the welcome box: their texts, the sign-in with each of its messages,
// the way to a new profile, and the one password rule they share with the profile window.
#include "ShellWindowSupport.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

// Follows both the unknown-name and the wrong-password messages, after a blank line.
const QString kLost = QStringLiteral("\r\n\r\nPlease create a new user profile if you have lost "
                                     "or forgotten your user profile information.");

class LogonWindows : public ShellWindowFixture {
protected:
    // Settings are sent to a temporary folder before the profile is saved, so the saved user and
    // the last sign-in stay out of the real user settings; the password is saved with a blank on
    // each side, which a sign-in must match exactly.
    LogonWindows()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        program->UserProfile->SaveSettings("Ada", "Lovelace", "Engines", "Analyst", "a@x.test",
                                           "ada", " pw ");
    }

    // Both logon windows share LogonWindow; each row names the form and its sign-in button, whose
    // names differ.
    struct Window {
        const char* name;
        app::LogonWindow& form;
        const char* signIn;
    };
    std::vector<Window> windows()
    {
        return {{"frmLogin", dialogs().Login, "btnOK"},
                {"frmKvLogin", dialogs().KvLogin, "btnLogin"}};
    }

    // Shows the window modally, runs step in it, and exits it when step left it open.
    void open(app::LogonWindow& form, const std::function<void()>& step)
    {
        // The step is queued before ShowModal, which does not return until the window closes;
        // Cancel then closes any window the step left open, so no test hangs.
        whenModal([&] {
            step();
            if (form.IsLoaded())
                click(form, "btnCancel");
        });
        form.ShowModal();
    }

    QTemporaryDir settings;
};

TEST_F(LogonWindows, ThePlainDialogShowsItsTexts)
{
    app::frmLogin& login = dialogs().Login;
    open(login, [&] {
        EXPECT_EQ(login.Window()->windowTitle(), "Logon");
        EXPECT_EQ(labelText(login, "lblHeader"),
                  "Please enter the username and password of your user profile. Your user profile "
                  "contains your testing preferences and test history.");
        EXPECT_EQ(login.Control<QPushButton>("btnCancel")->text(), "&Exit");
        EXPECT_EQ(login.Control<QPushButton>("btnCreateProfile")->text(),
                  "Create New User &Profile");
        EXPECT_EQ(login.Control<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
    });
}

TEST_F(LogonWindows, TheBrandedWindowShowsThePrivateLabelAndItsTexts)
{
    app::frmKvLogin& login = dialogs().KvLogin;
    open(login, [&] {
        EXPECT_EQ(login.Window()->windowTitle(), "Welcome");
        EXPECT_EQ(labelText(login, "lblWelcomeAppInfo"),
                  "Welcome to Korsa Learning KV Practice Tests.");
        // The label holds line breaks as \n while WelcomeBodyText keeps \r\n, so the text is
        // compared after replacing them.
        EXPECT_EQ(labelText(login, "lblWelcomeBody"),
                  QString(app::frmKvLogin::WelcomeBodyText()).replace("\r\n", "\n"));
        EXPECT_TRUE(app::frmKvLogin::WelcomeBodyText().startsWith(
            "Enter your selected username and password then click the Login button\r\nto "
            "continue.\r\n\r\nIf this is your first time"));
        EXPECT_TRUE(labelText(login, "lblRightsInfo").startsWith("KV Practice Tests "));
        EXPECT_EQ(login.Control<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
    });
}

TEST_F(LogonWindows, SignInChecksTheNameAndThePasswordAsTyped)
{
    struct Case {
        const char* name;
        QString user;
        QString password;
        QString message;
        int16_t style;
        QString title;
    };
    // The saved password is " pw "; "pw" fails, so blanks are part of it and never trimmed. An
    // empty name gets style 0 and the program's title, each other failure style 48 with its own
    // title.
    const Case failures[] = {
        {"no user name", "", " pw ", "UserName must be completed.", 0, "KV Practice Tests"},
        {"unknown user", "nobody", " pw ", "Invalid user profile name - please try again." + kLost,
         48, "Unknown User"},
        {"wrong password", "ada", "px", "Invalid password - please try again." + kLost, 48,
         "Invalid Password"},
        {"the password without its blanks", "ada", "pw",
         "Invalid password - please try again." + kLost, 48, "Invalid Password"},
    };
    for (Window& w : windows()) {
        for (const Case& c : failures) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.name);
            boxes.shown.clear();
            open(w.form, [&] {
                type(w.form, "txtUserName", c.user);
                type(w.form, "txtPassword", c.password);
                click(w.form, w.signIn);
                // A failed sign-in leaves the window open for another try.
                EXPECT_TRUE(w.form.IsLoaded());
            });
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].prompt, c.message);
            EXPECT_EQ(boxes.shown[0].style, c.style);
            EXPECT_EQ(boxes.shown[0].title, c.title);
            // The window was closed by the Cancel in open(), so each failure ends cancelled.
            EXPECT_TRUE(w.form.mbCancelled);
        }
    }
}

TEST_F(LogonWindows, ASignInIgnoresTheNamesLettersAndIsRememberedForTheNextLoad)
{
    for (Window& w : windows()) {
        SCOPED_TRACE(w.name);
        open(w.form, [&] {
            // The name was saved as "ada"; "ADA" still signs in, and the name is remembered as it
            // was saved, to fill the box on the next opening.
            type(w.form, "txtUserName", "ADA");
            type(w.form, "txtPassword", " pw ");
            // Return in the password box signs in as the button does.
            QTest::keyClick(w.form.Control<QWidget>("txtPassword"), Qt::Key_Return);
            EXPECT_FALSE(w.form.IsLoaded());
        });
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_FALSE(w.form.mbCancelled);
        EXPECT_EQ(program->UserProfile->LastLoggedInUser(), "ada");
        open(w.form, [&] { EXPECT_EQ(w.form.Control<QLineEdit>("txtUserName")->text(), "ada"); });
        EXPECT_TRUE(w.form.mbCancelled);
    }
}

TEST_F(LogonWindows, AProfileCreatedFromTheLogonIsReadyForItsPassword)
{
    app::frmUserProfile& profile = dialogs().UserProfile;
    for (Window& w : windows()) {
        SCOPED_TRACE(w.name);
        // A user name for each window, so the second window does not meet the profile the first
        // one created.
        const QString user = QStringLiteral("new") + w.name;
        open(w.form, [&] {
            // Typed before the profile is made, to show the box is emptied once the profile comes
            // back.
            type(w.form, "txtPassword", "typed");
            // Queued before btnCreateProfile is clicked, as the profile window opens modally over
            // the logon.
            whenModal([&] {
                const std::pair<const char*, QString> entries[] = {
                    {"txtFirstName", "N"},  {"txtLastName", "N"},        {"txtCompany", "N"},
                    {"txtJobTitle", "N"},   {"txtEmail", "N"},           {"txtUserName", user},
                    {"txtPassword", " s "}, {"txtVerifyPassword", " s "}};
                for (const auto& [box, text] : entries)
                    type(profile, box, text);
                click(profile, "btnUpdateAccount");
            });
            click(w.form, "btnCreateProfile");
            ASSERT_TRUE(w.form.IsLoaded());
            EXPECT_EQ(w.form.Control<QLineEdit>("txtUserName")->text(), user);
            EXPECT_TRUE(w.form.Control<QLineEdit>("txtPassword")->text().isEmpty());
            // The profile signs in here with its password exactly as it was typed there.
            type(w.form, "txtPassword", " s ");
            click(w.form, w.signIn);
            EXPECT_FALSE(w.form.IsLoaded());
        });
        EXPECT_FALSE(w.form.mbCancelled);
    }
}

TEST_F(LogonWindows, CancellingTheProfileWindowOrExitingEndsTheLogonCancelled)
{
    app::frmUserProfile& profile = dialogs().UserProfile;
    for (Window& w : windows()) {
        SCOPED_TRACE(w.name);
        open(w.form, [&] {
            // Cancelling the profile window ends the logon too, and cancelled.
            whenModal([&] { click(profile, "btnCancel"); });
            click(w.form, "btnCreateProfile");
            EXPECT_FALSE(w.form.IsLoaded());
        });
        EXPECT_TRUE(w.form.mbCancelled);
        // Exit alone ends the logon cancelled as well.
        open(w.form, [&] { click(w.form, "btnCancel"); });
        EXPECT_TRUE(w.form.mbCancelled);
    }
}

TEST_F(LogonWindows, TheWelcomeBoxLeadsToANewProfile)
{
    app::frmWelcome& welcome = dialogs().Welcome;
    app::frmUserProfile& profile = dialogs().UserProfile;
    // Without a new profile the welcome box ends cancelled; with one it ends not cancelled.
    for (const bool create : {false, true}) {
        SCOPED_TRACE(create);
        whenModal([&] {
            EXPECT_EQ(welcome.Window()->windowTitle(), "Korsa Learning KV Practice Tests");
            EXPECT_TRUE(
                labelText(welcome, "lblLine1")
                    .startsWith("Korsa Learning KV Practice Tests, \nCopyright \u00A9 2026"));
            EXPECT_EQ(labelText(welcome, "lblLine2"),
                      "Welcome to Korsa Learning KV Practice Tests");
            EXPECT_EQ(labelText(welcome, "lblLine3"),
                      "To take tests with this application, you must create a user profile.  Your "
                      "user profile contains your test list, testing preferences, and test "
                      "history.\n\nTo continue, click the Create User Profile button.");
            whenModal([&] {
                // The profile is saved with its password boxes left empty, and is still accepted.
                if (create) {
                    for (const char* box : {"txtFirstName", "txtLastName", "txtCompany",
                                            "txtJobTitle", "txtEmail", "txtUserName"})
                        type(profile, box, "welcome");
                    click(profile, "btnUpdateAccount");
                } else {
                    click(profile, "btnCancel");
                }
            });
            click(welcome, "btnCreateUserProfile");
        });
        // Returns once the welcome box has closed, after the queued steps ran.
        welcome.Display();
        EXPECT_FALSE(welcome.IsLoaded());
        EXPECT_EQ(welcome.mbCancelled, !create);
    }
}

} // namespace
