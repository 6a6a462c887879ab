/*
 * Binds CUserProfile to the history database through CDbAccess and keeps the fields of the profile
 * read last. Initialize must run first, since every database call uses m_db and reports
 * m_connectStr. Database calls pass through HistoryFileTrouble::Run with a read or update use. The
 * last logged-in user name lives separately in the program's QSettings. Saving and updating each
 * write a row and then read the profile back, so the members reflect the database.
 */
#include "CUserProfile.h"

#include "HistoryFileTrouble.h"
#include "VersionInfo.h"

#include "engine/history/PasswordHash.h"

#include "Trap.h"

#include <QSettings>
#include <QVariantList>

namespace app {
namespace {

const QString kClass = QStringLiteral("CUserProfile");
const QString kLastUserKey = QStringLiteral("General/LastLoggedInUser");
// Profile rows use indexes 1 to 8. Index 0 is not filled here, so a row holds 9 entries.
constexpr int kProfileRowLast = 8;

// The per-user settings store of the program.
QSettings programSettings()
{
    // Each call builds a fresh QSettings on the same names, so every read and write reaches the
    // same store.
    return QSettings(QStringLiteral("Corvane"), VersionInfo::ProductName);
}

} // namespace

bool CUserProfile::ProfileExists(const QString& psUserName)
{
    return HistoryFileTrouble::Run(m_err, kClass, QStringLiteral("ProfileExists"), m_connectStr,
                                   PathTrouble::Use::Read,
                                   [&] { return m_db.UserExists(psUserName); });
}

QString CUserProfile::LastLoggedInUser()
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("LastLoggedInUser"), [&] {
        // With no name saved yet, this returns an empty string.
        return programSettings().value(kLastUserKey, QString()).toString();
    });
}

void CUserProfile::setLastLoggedInUser(const QString& psLastLoggedInUser)
{
    // Errors here carry the getter's name, "LastLoggedInUser", as well.
    passApplicationErrors(m_err, kClass, QStringLiteral("LastLoggedInUser"),
                          [&] { programSettings().setValue(kLastUserKey, psLastLoggedInUser); });
}

void CUserProfile::Initialize(const QString& psDbConnectStr)
{
    // Kept for the error reports of later database calls.
    m_connectStr = psDbConnectStr;
    m_db.Initialize(psDbConnectStr);
}

void CUserProfile::RetrieveSettings(const QString& psUserName)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RetrieveSettings"), [&] {
        QVariant row;
        HistoryFileTrouble::Run(m_err, kClass, QStringLiteral("RetrieveSettings"), m_connectStr,
                                PathTrouble::Use::Read,
                                [&] { m_db.RetrieveUser(psUserName, row); });
        // An unknown user name gives no valid row, and the fields keep their earlier values.
        if (!row.isValid())
            return;
        const QVariantList fields = row.toList();
        // QList::value gives an invalid QVariant past the end, so a short row yields empty fields
        // instead of an out-of-range access.
        m_uniqueID = fields.value(1);
        m_userName = fields.value(2).toString();
        m_firstName = fields.value(3).toString();
        m_lastName = fields.value(4).toString();
        m_company = fields.value(5).toString();
        m_jobTitle = fields.value(6).toString();
        m_email = fields.value(7).toString();
        // This holds the stored form exactly as the database returns it.
        m_password = fields.value(8).toString();
    });
}

// The history database stores the password as a salted hash: the typed password goes to it as
// it is and never anywhere else.
void CUserProfile::SaveSettings(const QString& psFirstName, const QString& psLastName,
                                const QString& psCompany, const QString& psJobTitle,
                                const QString& psEmail, const QString& psUserName,
                                const QString& psPassword)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("SaveSettings"), [&] {
        QVariantList row(kProfileRowLast + 1);
        // A zero stands in as the identifier of the new row. RetrieveSettings then puts the one
        // read back into m_uniqueID.
        row[1] = int16_t(0);
        row[2] = psUserName;
        row[3] = psFirstName;
        row[4] = psLastName;
        row[5] = psCompany;
        row[6] = psJobTitle;
        row[7] = psEmail;
        row[8] = psPassword;
        HistoryFileTrouble::Run(m_err, kClass, QStringLiteral("SaveSettings"), m_connectStr,
                                PathTrouble::Use::Update, [&] { m_db.InsertUser(row); });
        RetrieveSettings(psUserName);
    });
}

void CUserProfile::UpdateSettings(const QString& psFirstName, const QString& psLastName,
                                  const QString& psCompany, const QString& psJobTitle,
                                  const QString& psEmail, const QString& psPassword)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("UpdateSettings"), [&] {
        QVariantList row(kProfileRowLast + 1);
        // The identifier and user name come from the profile read last, so the user name cannot be
        // changed here.
        row[1] = m_uniqueID;
        row[2] = m_userName;
        row[3] = psFirstName;
        row[4] = psLastName;
        row[5] = psCompany;
        row[6] = psJobTitle;
        row[7] = psEmail;
        // The stored hash handed back unchanged keeps the password.
        row[8] = psPassword.isEmpty() ? m_password : psPassword;
        HistoryFileTrouble::Run(m_err, kClass, QStringLiteral("UpdateSettings"), m_connectStr,
                                PathTrouble::Use::Update, [&] { m_db.UpdateUser(row); });
        // Read back under the unchanged user name so the members match the updated row.
        RetrieveSettings(m_userName);
    });
}

bool CUserProfile::PasswordMatches(const QString& psPassword) const
{
    // Compares the typed password against the stored form only.
    return CDbAccess::PasswordMatches(psPassword, m_password);
}

bool CUserProfile::PasswordIsHashed() const
{
    return PasswordHash::isHashed(m_password);
}

} // namespace app
