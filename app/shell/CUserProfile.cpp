#include "CUserProfile.h"

namespace app {

bool CUserProfile::ProfileExists(const QString&)
{
    return false;
}
QString CUserProfile::LastLoggedInUser()
{
    return {};
}
void CUserProfile::setLastLoggedInUser(const QString&) {}
void CUserProfile::Initialize(const QString&) {}
void CUserProfile::RetrieveSettings(const QString&) {}
void CUserProfile::SaveSettings(const QString&, const QString&, const QString&, const QString&,
                                const QString&, const QString&, const QString&)
{
}
void CUserProfile::UpdateSettings(const QString&, const QString&, const QString&, const QString&,
                                  const QString&, const QString&)
{
}
bool CUserProfile::PasswordMatches(const QString&) const
{
    return false;
}

} // namespace app
