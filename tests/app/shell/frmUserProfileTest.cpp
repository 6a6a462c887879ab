// The user profile window: its texts in both modes, every check with its message, and what a
// save writes to the history database.
#include "ShellWindowSupport.h"

#include "engine/common/ErrorCodes.h"

#include "PermissionsEnforced.h"

#include <QFocusEvent>

namespace {

// Valid entries for a new profile; each test changes only the fields it needs. The password and
// verify fields are empty by default, so a profile without a password is also valid.
struct Entries {
    QString first = "Ada";
    QString last = "Lovelace";
    QString company = "Engines Ltd";
    QString job = "Analyst";
    QString email = "ada@example.test";
    QString user = "ada";
    QString password;
    QString verify;
};

class ProfileWindow : public ShellWindowFixture {
protected:
    app::frmUserProfile& profile() { return dialogs().UserProfile; }

    // Types each value into its box, skipping disabled boxes, so in update mode the locked user
    // name box keeps the stored name.
    void fill(const Entries& e)
    {
        const std::pair<const char*, QString> boxes[] = {
            {"txtFirstName", e.first},   {"txtLastName", e.last},        {"txtCompany", e.company},
            {"txtJobTitle", e.job},      {"txtEmail", e.email},          {"txtUserName", e.user},
            {"txtPassword", e.password}, {"txtVerifyPassword", e.verify}};
        for (const auto& [box, text] : boxes)
            if (profile().Control<QLineEdit>(box)->isEnabled())
                type(profile(), box, text);
    }

    // Opens the window in the mode, runs step in it, and closes it when step left it open.
    void open(int16_t mode, const std::function<void()>& step)
    {
        // Registered before Display, which shows the window modally; if the step leaves the window
        // open it is cancelled, and that cancel is what sets mbCancelled.
        whenModal([&] {
            step();
            if (profile().IsLoaded())
                click(profile(), "btnCancel");
        });
        // Mode 1 creates a profile and mode 2 updates the current one, as the button texts in the
        // tests below show.
        profile().Display(mode);
    }

    // Ordered by ID, so the names come out in the order they were saved, with the fixture's
    // existing account first.
    QStringList userNames() { return query("SELECT UserName FROM UserAccts ORDER BY ID"); }
    QString storedPassword(const QString& user)
    {
        // value(0) gives the first row, or an empty QString when no row matches.
        return query("SELECT Password FROM UserAccts WHERE UserName = '" + user + "'").value(0);
    }
};

TEST_F(ProfileWindow, CreateModeShowsEmptyBoxesAndItsOwnTexts)
{
    open(1, [&] {
        EXPECT_EQ(profile().Window()->windowTitle(), "User Profile");
        EXPECT_EQ(labelText(profile(), "lblInstructions"),
                  "Please create a new user profile. A user profile contains your testing "
                  "preferences and test history. You can assign an optional password to your "
                  "user profile. After completing the form below, click the Create Profile "
                  "button.");
        EXPECT_EQ(labelText(profile(), "lblRequired"), "Fields marked * are required.");
        EXPECT_EQ(profile().Control<QPushButton>("btnUpdateAccount")->text(), "Create Profile");
        for (const char* box : {"txtFirstName", "txtUserName", "txtPassword"})
            EXPECT_TRUE(profile().Control<QLineEdit>(box)->text().isEmpty()) << box;
        EXPECT_TRUE(profile().Control<QLineEdit>("txtUserName")->isEnabled());
        EXPECT_EQ(profile().Control<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(profile().Control<QLineEdit>("txtVerifyPassword")->echoMode(),
                  QLineEdit::Password);
        // The auto-logon check box is not shown when a profile is being created.
        EXPECT_FALSE(profile().Control<QWidget>("chkAutoLogon")->isVisible());
    });
}

TEST_F(ProfileWindow, EachCheckShowsItsMessageKeepsTheWindowAndSavesNothing)
{
    struct Case {
        const char* name;
        std::function<void(Entries&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no user name and different passwords",
         [](Entries& e) {
             e.user = "";
             e.password = "a";
             e.verify = "b";
         },
         "Username is a required field."},
        {"passwords differ in case",
         [](Entries& e) {
             e.password = "Secret";
             e.verify = "secret";
         },
         "The password field you typed does not match the verified password field."},
        {"no first name", [](Entries& e) { e.first = ""; }, "First Name is a required field."},
        {"no last name", [](Entries& e) { e.last = ""; }, "Last Name is a required field."},
        {"no company", [](Entries& e) { e.company = ""; }, "Company is a required field."},
        {"no job title", [](Entries& e) { e.job = ""; }, "Job Title is a required field."},
        {"no address", [](Entries& e) { e.email = ""; }, "Email Address is a required field."},
        {"an existing name in other letters", [](Entries& e) { e.user = "hALVORD"; },
         "User Profile for Username: hALVORD already exists."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        Entries entries;
        c.change(entries);
        open(1, [&] {
            fill(entries);
            click(profile(), "btnUpdateAccount");
            // A failed check keeps the window open with what was typed, and the helper then
            // cancels it.
            EXPECT_TRUE(profile().IsLoaded());
            EXPECT_EQ(profile().Control<QLineEdit>("txtFirstName")->text(), entries.first);
        });
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt, c.message);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].style, 1);
        // The final cancel comes from open's helper, so mbCancelled is set even though a check
        // failed first.
        EXPECT_TRUE(profile().mbCancelled);
        // Only the fixture's account remains, so a failed check saves nothing.
        EXPECT_EQ(userNames(), QStringList({"Halvord"}));
    }
}

TEST_F(ProfileWindow, ACreatedProfileIsSavedWithItsPasswordHashedOrEmpty)
{
    Entries entries;
    // A single space counts as a filled-in first name, and it is stored as typed.
    entries.first = " ";
    open(1, [&] {
        fill(entries);
        click(profile(), "btnUpdateAccount");
        EXPECT_FALSE(profile().IsLoaded());
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(profile().mbCancelled);
    EXPECT_EQ(userNames(), QStringList({"Halvord", "ada"}));
    EXPECT_EQ(query("SELECT FirstName || '|' || LastName || '|' || Company || '|' || JobTitle || "
                    "'|' || EmailAddress FROM UserAccts WHERE UserName = 'ada'"),
              QStringList({" |Lovelace|Engines Ltd|Analyst|ada@example.test"}));
    EXPECT_EQ(program->UserProfile->UserName(), "ada");
    // A profile saved without a password accepts an empty one, and it becomes the program's
    // current profile.
    EXPECT_TRUE(program->UserProfile->PasswordMatches(QString()));

    entries.user = "bea";
    // Leading, trailing and inner spaces are part of the password: the stored form does not hold
    // the plain text, and matching is exact, so the trimmed text is refused.
    entries.password = entries.verify = " pass word ";
    open(1, [&] {
        fill(entries);
        click(profile(), "btnUpdateAccount");
    });
    EXPECT_FALSE(storedPassword("bea").contains("pass word"));
    EXPECT_TRUE(program->UserProfile->PasswordMatches(" pass word "));
    EXPECT_FALSE(program->UserProfile->PasswordMatches("pass word"));
}

TEST_F(ProfileWindow, UpdateModeShowsTheProfileAndKeepsOrChangesThePassword)
{
    const QString before = storedPassword("Halvord");
    open(2, [&] {
        EXPECT_EQ(labelText(profile(), "lblInstructions"),
                  "To update your user profile information, make changes to the form below.  "
                  "Note that you cannot change your Username.  After you are finished, click on "
                  "the Update Profile button to save your changes.");
        EXPECT_EQ(profile().Control<QPushButton>("btnUpdateAccount")->text(), "Update Profile");
        auto& user = *profile().Control<QLineEdit>("txtUserName");
        EXPECT_EQ(user.text(), "Halvord");
        EXPECT_FALSE(user.isEnabled());
        EXPECT_EQ(profile().Control<QLineEdit>("txtFirstName")->text(), "Halvord");
        // The password boxes open empty in update mode, even though the profile has a stored
        // password.
        EXPECT_TRUE(profile().Control<QLineEdit>("txtPassword")->text().isEmpty());
        EXPECT_TRUE(profile().Control<QLineEdit>("txtVerifyPassword")->text().isEmpty());
        type(profile(), "txtEmail", "h@example.test");
        click(profile(), "btnUpdateAccount");
    });
    EXPECT_FALSE(profile().mbCancelled);
    // Leaving both password boxes empty on an update keeps the stored password as it was.
    EXPECT_EQ(storedPassword("Halvord"), before);
    EXPECT_EQ(query("SELECT EmailAddress FROM UserAccts WHERE UserName = 'Halvord'"),
              QStringList({"h@example.test"}));

    open(2, [&] {
        type(profile(), "txtPassword", "n3w");
        type(profile(), "txtVerifyPassword", "n3w");
        click(profile(), "btnUpdateAccount");
    });
    // Typing a new matching pair on an update replaces the stored password.
    EXPECT_NE(storedPassword("Halvord"), before);
    EXPECT_TRUE(program->UserProfile->PasswordMatches("n3w"));
}

// A profile that the history database cannot take is told in one sentence naming the file; the
// window keeps what was typed, and the same click once the file takes it saves the profile.
TEST_F(ProfileWindow, AProfileTheHistoryCannotTakeIsToldAndSavedOnceItCan)
{
    const QString db = path("KvLocal.mdb");
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A new profile fails on a read-only folder, where the file cannot be written, and a changed
    // profile fails on a read-only file. Each case has its own cause in the message.
    const struct {
        const char* name;
        int16_t mode;
        QString place;
        QFileDevice::Permissions readOnly;
        QFileDevice::Permissions writable;
        QString cause;
    } cases[] = {
        {"a new profile, the folder read-only", 1, folder.path(),
         QFileDevice::ReadOwner | QFileDevice::ExeOwner, rw | QFileDevice::ExeOwner,
         "cannot be written: its folder is read-only"},
        {"a changed profile, the file read-only", 2, db, QFileDevice::ReadOwner, rw,
         "is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        Entries entries;
        entries.email = "new@example.test";
        open(c.mode, [&] {
            fill(entries);
            // The permissions are changed inside the step, after the boxes are filled, so only the
            // save meets the read-only place.
            ASSERT_TRUE(QFile::setPermissions(c.place, c.readOnly));
            {
                // asAnAccount is held only around the first click, and its scope ends before the
                // permissions are restored.
                PermissionsEnforced asAnAccount;
                click(profile(), "btnUpdateAccount");
            }
            // The permissions are restored before the second click, which then saves and closes
            // the window.
            ASSERT_TRUE(QFile::setPermissions(c.place, c.writable));
            EXPECT_TRUE(profile().IsLoaded());
            EXPECT_EQ(profile().Control<QLineEdit>("txtEmail")->text(), entries.email);
            click(profile(), "btnUpdateAccount");
            EXPECT_FALSE(profile().IsLoaded());
        });
        ASSERT_EQ(boxes.shown.size(), 1u);
        // Only the failed first click shows a message; it names the history file path with the
        // cause.
        EXPECT_EQ(boxes.shown[0].prompt, "The test history file \"" + db + "\" " + c.cause + ".");
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_FALSE(profile().mbCancelled);
        // The saved profile becomes the current one, carrying the new address.
        EXPECT_EQ(program->UserProfile->Email(), entries.email);
    }
}

TEST_F(ProfileWindow, CancelAfterAFailedCheckReturnsCancelledWithNothingSaved)
{
    open(1, [&] {
        Entries entries;
        entries.last = "";
        fill(entries);
        click(profile(), "btnUpdateAccount");
        // Cancel after the failed check still reports the window as cancelled, and the user list
        // shows nothing was saved.
        click(profile(), "btnCancel");
    });
    EXPECT_TRUE(profile().mbCancelled);
    EXPECT_EQ(userNames(), QStringList({"Halvord"}));
}

TEST_F(ProfileWindow, FocusOnAPasswordBoxSelectsItsText)
{
    open(1, [&] {
        auto& password = *profile().Control<QLineEdit>("txtPassword");
        password.setText("abc");
        // The focus-in event is sent straight to the box, so no real window focus is needed.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&password, &focusIn);
        // Any work queued by the focus handler runs before the selection is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(password.selectedText(), "abc");
    });
}

} // namespace
