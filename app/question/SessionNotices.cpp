#include "SessionNotices.h"

namespace app {

bool SessionNotices::FirstTime(const std::shared_ptr<CTest>& poSession, const QString& psQuestionID)
{
    // An ended session's test is gone, so a new one never passes for it.
    if (m_session.lock() != poSession) {
        m_session = poSession;
        m_told.clear();
    }
    if (m_told.contains(psQuestionID))
        return false;
    m_told.insert(psQuestionID);
    return true;
}

} // namespace app
