#pragma once

#include "CError.h"

#include "engine/history/CDbAccess.h"

#include <QString>
#include <QVariant>

namespace app {

// The program's view of one user profile of the history database. Passwords reach the database
// only as salted hashes and are tested only through PasswordMatches; no member puts a password
// or its stored form into a log or a message.
class CUserProfile {
public:
    CUserProfile() = default;
    CUserProfile(const CUserProfile&) = delete;
    CUserProfile& operator=(const CUserProfile&) = delete;

    // True when the history database has a profile of that user name, ignoring letter case.
    bool ProfileExists(const QString& psUserName);
    // The row identifier as the history database gives it; invalid until a profile is read.
    QVariant UniqueID() const { return m_uniqueID; }
    QString FirstName() const { return m_firstName; }
    QString LastName() const { return m_lastName; }
    QString Company() const { return m_company; }
    QString JobTitle() const { return m_jobTitle; }
    QString Email() const { return m_email; }
    QString UserName() const { return m_userName; }
    // The stored password credential, never a typed password.
    QString Password() const { return m_password; }
    QString ConnectStr() const { return m_connectStr; }
    QString LastLoggedInUser();
    void setLastLoggedInUser(const QString& psLastLoggedInUser);
    void Initialize(const QString& psDbConnectStr);
    // Reads the profile of that user name; no such profile leaves the fields as they were.
    void RetrieveSettings(const QString& psUserName);
    // Adds a new profile and reads it back.
    void SaveSettings(const QString& psFirstName, const QString& psLastName,
                      const QString& psCompany, const QString& psJobTitle, const QString& psEmail,
                      const QString& psUserName, const QString& psPassword);
    // Changes the profile read last and reads it back; an empty password keeps the stored one.
    void UpdateSettings(const QString& psFirstName, const QString& psLastName,
                        const QString& psCompany, const QString& psJobTitle, const QString& psEmail,
                        const QString& psPassword);
    bool PasswordMatches(const QString& psPassword) const;
    // False for a password that an earlier installation kept in clear (or none); telling the two
    // apart needs no password.
    bool PasswordIsHashed() const;

private:
    CError m_err;
    CDbAccess m_db;
    QVariant m_uniqueID;
    QString m_userName;
    QString m_firstName;
    QString m_lastName;
    QString m_company;
    QString m_jobTitle;
    QString m_email;
    QString m_password;
    QString m_connectStr;
};

} // namespace app
