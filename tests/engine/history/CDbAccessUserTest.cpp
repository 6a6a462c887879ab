/*
 * Checks user account storage through CDbAccess: inserting a user array, reading it back by name
 * without regard to letter case, refusing a duplicate name, hashing passwords and checking them
 * with PasswordMatches, and updating or deleting accounts. The account helper builds the array
 * that the insert and update methods take: slot 0 unused, the ID at 1, the user name at 2, other
 * profile text at 3 to 7 with the job title at 6, and the password at 8. The retrieved helper
 * wraps RetrieveUser and returns its list.
 */
#include "ErrorCodes.h"
#include "HistoryDbFixture.h"
#include "VbConvert.h"

namespace {

// A user array as the user profile builds it: slots 1 to 8.
QVariantList account(const QString& userName, const QString& password, const QVariant& id = 0)
{
    // Slot 0 stays invalid so that indexes match the 1-based array; the ID defaults to 0 for
    // inserts, and the empty QString at slot 6 is expected to be stored as NULL.
    return {QVariant(),
            id,
            userName,
            QStringLiteral("Ann"),
            QStringLiteral("O'Brien"),
            QStringLiteral("Größe & Co | Ltd"),
            QString(),
            QStringLiteral("ann@example.invalid"),
            password};
}

QVariantList retrieved(CDbAccess& db, const QString& userName)
{
    QVariant found;
    db.RetrieveUser(userName, found);
    return found.toList();
}

} // namespace

class UserAccounts : public HistoryDbTest {};

TEST_F(UserAccounts, AccountReadsBackUnderItsNameInAnyLetterCase)
{
    db.InsertUser(account(QStringLiteral("Alice"), QStringLiteral("s3cret")));

    for (const QString& name : {QStringLiteral("alice"), QStringLiteral("ALICE")}) {
        const QVariantList user = retrieved(db, name);
        // The read-back has 11 slots, the eight written plus two flags at 9 and 10, which are
        // expected to be true and false for a new account.
        ASSERT_EQ(user.size(), 11);
        EXPECT_FALSE(user[0].isValid());
        EXPECT_EQ(user[1].typeId(), QMetaType::Int);
        EXPECT_GT(user[1].toInt(), 0);
        EXPECT_EQ(user[2], QStringLiteral("Alice"));
        EXPECT_EQ(user[3], QStringLiteral("Ann"));
        EXPECT_EQ(user[4], QStringLiteral("O'Brien"));
        EXPECT_EQ(user[5], QStringLiteral("Größe & Co | Ltd"));
        EXPECT_EQ(user[6], QString());
        EXPECT_EQ(user[7], QStringLiteral("ann@example.invalid"));
        // The password comes back as an argon2id hash string, and the raw Password = 's3cret'
        // check of 0 shows that the clear text is not stored.
        EXPECT_TRUE(user[8].toString().startsWith(QStringLiteral("$argon2id$")));
        EXPECT_EQ(user[9], QVariant(true));
        EXPECT_EQ(user[10], QVariant(false));
    }
    EXPECT_EQ(raw("SELECT JobTitle IS NULL, IsAdmin, Password = 's3cret' FROM UserAccts"),
              QList<QVariantList>({{1, 0, 0}}));
    EXPECT_TRUE(db.UserExists(QStringLiteral("aLiCe")));

    // Names beyond ASCII match without regard to case too.
    db.InsertUser(account(QStringLiteral("Ärger"), QString()));
    EXPECT_TRUE(db.UserExists(QStringLiteral("äRGER")));
    EXPECT_EQ(retrieved(db, QStringLiteral("ÄRGER")).value(2), QStringLiteral("Ärger"));

    // No match leaves the output unchanged.
    QVariant none = QStringLiteral("untouched");
    db.RetrieveUser(QStringLiteral("bob"), none);
    EXPECT_EQ(none, QStringLiteral("untouched"));
    EXPECT_FALSE(db.UserExists(QStringLiteral("bob")));
    EXPECT_FALSE(db.UserExists(QString()));
}

TEST_F(UserAccounts, AnExistingUserNameIsRefusedLetterCaseAside)
{
    db.InsertUser(account(QStringLiteral("Ärger"), QStringLiteral("a")));

    // The name differs only in case, so it counts as the same name and is refused with
    // errInvalidField.
    const AppError error =
        raisedBy([&] { db.InsertUser(account(QStringLiteral("äRGER"), QStringLiteral("b"))); });
    EXPECT_EQ(error.number, errInvalidField);
    EXPECT_EQ(error.source, QStringLiteral("CDbAccess.InsertUser"));
    EXPECT_EQ(error.description, QStringLiteral("This field's value is invalid."));
    EXPECT_EQ(count("UserAccts"), 1);
}

TEST_F(UserAccounts, HashedPasswordChecksAndSurvivesAnUnchangedUpdate)
{
    db.InsertUser(account(QStringLiteral("Alice"), QStringLiteral("s3cret")));
    db.InsertUser(account(QStringLiteral("Empty"), QString()));
    QVariantList alice = retrieved(db, QStringLiteral("Alice"));
    const QString stored = alice[8].toString();

    EXPECT_TRUE(CDbAccess::PasswordMatches(QStringLiteral("s3cret"), stored));
    EXPECT_FALSE(CDbAccess::PasswordMatches(QStringLiteral("S3CRET"), stored));
    // The hash string given as the password does not match.
    EXPECT_FALSE(CDbAccess::PasswordMatches(stored, stored));
    const QString empty = retrieved(db, QStringLiteral("Empty"))[8].toString();
    // An account made without a password matches the empty password but not a single space.
    EXPECT_TRUE(CDbAccess::PasswordMatches(QString(), empty));
    EXPECT_FALSE(CDbAccess::PasswordMatches(QStringLiteral(" "), empty));

    // Written back as read, the hash stays; the other fields change.
    alice[3] = QStringLiteral("Annie");
    // The array still holds the hash as it was read, so UpdateUser keeps that hash instead of
    // hashing it again.
    db.UpdateUser(alice);
    alice = retrieved(db, QStringLiteral("Alice"));
    EXPECT_EQ(alice[3], QStringLiteral("Annie"));
    EXPECT_EQ(alice[8], stored);

    // A new password replaces it.
    alice[8] = QStringLiteral("n3w");
    db.UpdateUser(alice);
    const QString renewed = retrieved(db, QStringLiteral("Alice"))[8].toString();
    EXPECT_TRUE(CDbAccess::PasswordMatches(QStringLiteral("n3w"), renewed));
    EXPECT_FALSE(CDbAccess::PasswordMatches(QStringLiteral("s3cret"), renewed));
}

TEST_F(UserAccounts, OlderClearPasswordChecksAndIsHashedAtTheNextUpdate)
{
    // Rows written directly, without going through the hashing: one with a clear-text password and
    // one with NULL.
    raw("INSERT INTO UserAccts (UserName, Password) VALUES ('Legacy', 'Plain Text'), "
        "('NoPassword', NULL)");

    QVariantList legacy = retrieved(db, QStringLiteral("legacy"));
    EXPECT_EQ(legacy[8], QStringLiteral("Plain Text"));
    // A clear stored password still matches, and the comparison is case-sensitive.
    EXPECT_TRUE(CDbAccess::PasswordMatches(QStringLiteral("Plain Text"), legacy[8].toString()));
    EXPECT_FALSE(CDbAccess::PasswordMatches(QStringLiteral("plain text"), legacy[8].toString()));
    const QString none = retrieved(db, QStringLiteral("NoPassword"))[8].toString();
    EXPECT_TRUE(CDbAccess::PasswordMatches(QString(), none));

    // Updating with the clear text as read makes it a hash, and the NULL row is not touched by
    // this update.
    db.UpdateUser(legacy);
    EXPECT_EQ(raw("SELECT count(*) FROM UserAccts WHERE Password LIKE '$argon2id$%' OR Password = "
                  "'Plain Text'"),
              QList<QVariantList>({{1}}));
    const QString hashed = retrieved(db, QStringLiteral("Legacy"))[8].toString();
    EXPECT_TRUE(hashed.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(CDbAccess::PasswordMatches(QStringLiteral("Plain Text"), hashed));
}

TEST_F(UserAccounts, UpdateChangesOnlyTheAccountThatIdAndNameBothName)
{
    db.InsertUser(account(QStringLiteral("Alice"), QStringLiteral("a-secret")));
    db.InsertUser(account(QStringLiteral("Bob"), QStringLiteral("b-secret")));
    const QList<QVariantList> before = raw("SELECT * FROM UserAccts ORDER BY ID");
    const QVariant aliceID = retrieved(db, QStringLiteral("Alice"))[1];

    // The second user's name with the first user's ID, then the first name with an ID no row has;
    // the full table dump shows that neither update wrote anything.
    db.UpdateUser(account(QStringLiteral("Bob"), QStringLiteral("x"), aliceID));
    db.UpdateUser(account(QStringLiteral("Alice"), QStringLiteral("x"), 999));
    EXPECT_EQ(raw("SELECT * FROM UserAccts ORDER BY ID"), before);

    // Refused values: nothing written, and the error never shows the password.
    QVariantList shortArray = account(QStringLiteral("Alice"), QStringLiteral("topsecret"));
    shortArray.resize(8);
    // The non-numeric ID fails in the value-preparation step, so its source is
    // CDbAccess.SQLPrepVal rather than UpdateUser.
    const struct {
        const char* name;
        QVariantList user;
        QString source;
        QString cause;
    } cases[] = {
        {"an identifier that is no number",
         account(QStringLiteral("Alice"), QStringLiteral("topsecret"), QStringLiteral("x")),
         QStringLiteral("CDbAccess.SQLPrepVal"), QStringLiteral("Type mismatch")},
        {"an array without its password slot", shortArray, QStringLiteral("CDbAccess.UpdateUser"),
         QStringLiteral("Subscript out of range")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppError error = raisedBy([&] { db.UpdateUser(c.user); });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_EQ(error.source, c.source);
        EXPECT_TRUE(error.description.contains(c.cause)) << error.description.toStdString();
        EXPECT_FALSE(error.description.contains(QStringLiteral("topsecret")));
        EXPECT_EQ(raw("SELECT * FROM UserAccts ORDER BY ID"), before);
    }

    // Deleting by ID removes only that account.
    db.DeleteUser(aliceID.toInt());
    EXPECT_FALSE(db.UserExists(QStringLiteral("Alice")));
    EXPECT_TRUE(db.UserExists(QStringLiteral("Bob")));
}
