#include "NavigationPlace.h"

#include "engine/common/Trap.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"

NavigationPlace NavigationPlace::Take(CQuestions& questions)
{
    NavigationPlace place;
    for (const auto& question : questions.NewEnum())
        place.m_customPositions.push_back(question->CustomNavPosition());
    place.m_customNavLength = questions.CustomNavLength();
    place.m_navOrderTypeInUse = questions.NavOrderTypeInUse();
    place.m_useOriginalNavOrder = questions.UseOriginalNavOrder();
    place.m_currentQuestionID = questions.GetCurrentQuestionID(kProgramCallerMarker);
    return place;
}

void NavigationPlace::Restore(CQuestions& questions) const noexcept
{
    try {
        const auto all = questions.NewEnum();
        for (size_t i = 0; i < all.size() && i < m_customPositions.size(); ++i)
            all[i]->setCustomNavPosition(m_customPositions[i]);
        questions.setCustomNavLength(m_customNavLength);
        questions.setUseOriginalNavOrder(m_useOriginalNavOrder);
        questions.setNavOrderTypeInUse(m_navOrderTypeInUse);
        if (!m_currentQuestionID.isEmpty()) {
            QVariant id = m_currentQuestionID;
            questions.JumpToQuestionID(id, kProgramCallerMarker);
        }
    } catch (...) {
        // A session that cannot be put back stays as the job left it.
    }
}
