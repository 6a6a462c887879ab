// The user profile over the history database: look-ups ignoring case, new and changed profiles,
// passwords stored as hashes and tested only by PasswordMatches, and the last logged-in user.
#include "shell/CUserProfile.h"

#include "ShellTestSupport.h"

#include "engine/common/ErrorCodes.h"
#include "engine/history/HistoryDatabaseFile.h"
#include "engine/history/PasswordHashCost.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the folder exists before connectString is derived
// from it. The lowest hash cost is in place before any password is hashed.
class UserProfile : public ::testing::Test {
protected:
    UserProfile()
    {
        // The database file is created before Initialize, so each test starts from an empty
        // history in its own folder.
        HistoryDatabaseFile::createIfMissing(connectString);
        profile.Initialize(connectString);
    }

    // A row as an earlier version stored it, with the password in clear.
    void storeClearPassword(const QString& userName, const QString& password)
    {
        {
            // A separately named connection keeps this insert off the profile's own connection.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "profile-test");
            db.setDatabaseName(HistoryDatabaseFile::databasePath(connectString));
            ASSERT_TRUE(db.open());
            QSqlQuery insert(db);
            insert.prepare("INSERT INTO UserAccts (UserName, Password, Active, IsAdmin) "
                           "VALUES (?, ?, 1, 0)");
            insert.addBindValue(userName);
            insert.addBindValue(password);
            ASSERT_TRUE(insert.exec());
        }
        // The inner block ends the QSqlDatabase and QSqlQuery first, because Qt reports a
        // connection as still in use if a copy lives when it is removed.
        QSqlDatabase::removeDatabase("profile-test");
    }

    void save(const QString& userName, const QString& password, const QString& email = {})
    {
        profile.SaveSettings("First " + userName, "Last", "Firm", "Tester", email, userName,
                             password);
    }

    TempProgramFolder folder;
    // The cheapest hashing cost is served for the test's lifetime, so the saves stay fast.
    PasswordHashCost cheapest = PasswordHashCost::lowest();
    Service<PasswordHashCost>::Scoped hashCost{cheapest};
    QString connectString = HistoryDatabaseFile::connectString(folder.path());
    app::CUserProfile profile;
};

TEST_F(UserProfile, ANewProfileReadsBackWithItsIdentifierAndAHashedPassword)
{
    // Before any save, there is no identifier.
    EXPECT_FALSE(profile.UniqueID().isValid());
    EXPECT_FALSE(profile.ProfileExists("ABC"));
    save("ABC", "pass word");
    EXPECT_GT(profile.UniqueID().toInt(), 0);
    EXPECT_EQ(profile.UserName(), "ABC");
    EXPECT_EQ(profile.FirstName(), "First ABC");
    EXPECT_EQ(profile.LastName(), "Last");
    EXPECT_EQ(profile.Company(), "Firm");
    EXPECT_EQ(profile.JobTitle(), "Tester");
    EXPECT_EQ(profile.Email(), "");
    EXPECT_EQ(profile.ConnectStr(), connectString);
    // The stored value is not the clear text; only PasswordMatches can test it, and it compares
    // with case.
    EXPECT_FALSE(profile.Password().contains("pass word"));
    EXPECT_TRUE(profile.PasswordMatches("pass word"));
    EXPECT_FALSE(profile.PasswordMatches("Pass word"));
    EXPECT_TRUE(profile.ProfileExists("abc"));
}

TEST_F(UserProfile, ReadingAnUnknownNameKeepsTheProfileReadBefore)
{
    save("Ann", "a", "ann@example.com");
    const QVariant id = profile.UniqueID();
    // An unknown name leaves every field as the last read set it.
    profile.RetrieveSettings("Nobody");
    EXPECT_EQ(profile.UniqueID(), id);
    EXPECT_EQ(profile.UserName(), "Ann");
    EXPECT_EQ(profile.Email(), "ann@example.com");
}

TEST_F(UserProfile, AnUpdateKeepsThePasswordWhenNoneIsGivenAndReplacesItOtherwise)
{
    save("Ann", "old");
    const QVariant id = profile.UniqueID();
    // An empty password keeps the stored hash, while the other empty fields, such as Company, do
    // overwrite.
    profile.UpdateSettings("Anna", "Lee", "", "", "anna@example.com", "");
    EXPECT_EQ(profile.UniqueID(), id);
    EXPECT_EQ(profile.FirstName(), "Anna");
    EXPECT_EQ(profile.Company(), "");
    EXPECT_TRUE(profile.PasswordMatches("old"));

    profile.UpdateSettings("Anna", "Lee", "", "", "anna@example.com", "new");
    EXPECT_TRUE(profile.PasswordMatches("new"));
    EXPECT_FALSE(profile.PasswordMatches("old"));
    // UpdateSettings takes no user name, so the name stays the one saved.
    EXPECT_EQ(profile.UserName(), "Ann");
}

TEST_F(UserProfile, AClearPasswordOfAnEarlierVersionMatchesOnlyExactly)
{
    storeClearPassword("Old", "Secret 1");
    // Look-up ignores case: "old" finds the row stored as "Old".
    profile.RetrieveSettings("old");
    EXPECT_EQ(profile.UserName(), "Old");
    EXPECT_TRUE(profile.PasswordMatches("Secret 1"));
    for (const char* other : {"secret 1", "Secret1", "Secret 1 ", ""})
        EXPECT_FALSE(profile.PasswordMatches(other)) << other;
}

TEST_F(UserProfile, FailuresOfTheHistoryDatabaseReachTheCaller)
{
    // A file it cannot reach is named in one sentence.
    app::CUserProfile broken;
    // The folder does not exist, so the first query fails with the file named in the message.
    broken.Initialize(HistoryDatabaseFile::connectString(folder.file("missing/dir")));
    const AppError unreachable = raisedBy([&] { broken.ProfileExists("x"); });
    EXPECT_EQ(unreachable.source, "CUserProfile.ProfileExists");
    EXPECT_EQ(unreachable.description, "The test history file \"" +
                                           folder.file("missing/dir/KvLocal.mdb") +
                                           "\" is missing.");
    save("Ann", "a");
    // A second profile of the same name is refused by the database in its own words and changes
    // nothing here.
    EXPECT_EQ(raisedBy([&] { save("ANN", "b"); }).number, errInvalidField);
    EXPECT_EQ(profile.UserName(), "Ann");
    EXPECT_TRUE(profile.PasswordMatches("a"));
}

TEST_F(UserProfile, TheLastLoggedInUserIsAPerUserSetting)
{
    QTemporaryDir settings;
    // Redirects user-scope settings into a temporary folder, so the test touches no real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    EXPECT_EQ(profile.LastLoggedInUser(), "");
    profile.setLastLoggedInUser("Ann");
    // A fresh instance reads the same value, so it is stored in the settings and not in the
    // object.
    EXPECT_EQ(app::CUserProfile().LastLoggedInUser(), "Ann");
}

} // namespace
