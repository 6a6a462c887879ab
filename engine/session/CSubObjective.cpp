/*
 * Binds one sub-objective to the data access and counts its scores. Initialize stores the data
 * access and error key and sets the initialised flag that GetScoreFields checks first.
 * GetScoreFields counts through countScoreFields, matching each question's SubObjectiveID against
 * this one.
 */
#include "CSubObjective.h"

#include "ScoreFieldCounts.h"
#include "Trap.h"

namespace {
const QString kClass = QStringLiteral("CSubObjective");
}

ReturnType CSubObjective::Initialize(std::shared_ptr<CFileAccess> poDataAccess,
                                     const QString& psErrorKey, const QString& /*psParent*/)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        // Cleared first, so the object counts as initialised only once every assignment below has
        // run.
        m_initialized = false;
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
        return enuSUCCESS;
    });
}

ReturnType CSubObjective::GetScoreFields(CQuestions& pcolQuestions, int16_t& piNumberAnswered,
                                         int16_t& piNumberCorrect, int16_t& piTotalQuestions,
                                         const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("GetScoreFields"), m_errorKey, true},
        [&] {
            IsInitialized();
            // The member pointer picks the question field compared with m_subObjectiveID. The
            // three counts are written through the caller's references.
            countScoreFields(pcolQuestions, &CQuestion::SubObjectiveID, m_subObjectiveID,
                             piNumberAnswered, piNumberCorrect, piTotalQuestions);
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CSubObjective::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
