#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class CQuestions;

// The candidate's place in a running session: the order in use with every question's position in
// it, and the current question. A print job sorts and walks the session's questions; taking the
// place before and putting it back after leaves the candidate where they were.
class NavigationPlace {
public:
    static NavigationPlace Take(CQuestions& questions);
    // Puts the place back; never fails, so that it can run after a failed job.
    void Restore(CQuestions& questions) const noexcept;

private:
    std::vector<int16_t> m_customPositions;
    int16_t m_customNavLength = 0;
    int16_t m_navOrderTypeInUse = 0;
    bool m_useOriginalNavOrder = false;
    QString m_currentQuestionID;
};
