#include "NavigationPlace.h"

#include "CQuestion.h"
#include "CQuestions.h"
#include "Trap.h"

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
        QVariant id = m_currentQuestionID;
        // The question is in the job's order, which holds every question: from there the
        // original order can be taken up before the custom positions are put back.
        if (!m_currentQuestionID.isEmpty())
            questions.JumpToQuestionID(id, kProgramCallerMarker);
        questions.setUseOriginalNavOrder(true);
        const auto all = questions.NewEnum();
        for (size_t i = 0; i < all.size() && i < m_customPositions.size(); ++i)
            all[i]->setCustomNavPosition(m_customPositions[i]);
        questions.setCustomNavLength(m_customNavLength);
        if (!m_useOriginalNavOrder)
            questions.setUseOriginalNavOrder(false);
        questions.setNavOrderTypeInUse(m_navOrderTypeInUse);
        if (!m_currentQuestionID.isEmpty())
            questions.JumpToQuestionID(id, kProgramCallerMarker);
    } catch (...) {
        // A session that cannot be put back stays as the job left it.
    }
}
