#pragma once

#include <QSet>
#include <QString>
#include <memory>

class CTest;

namespace app {

// Which questions of the running session the candidate has been told something about, so that a
// notice on a question's content is given once per question and session, not on every visit.
class SessionNotices {
public:
    // True the first time it is asked for this question of this session; a new session starts
    // afresh.
    bool FirstTime(const std::shared_ptr<CTest>& poSession, const QString& psQuestionID);

private:
    std::weak_ptr<CTest> m_session;
    QSet<QString> m_told;
};

} // namespace app
