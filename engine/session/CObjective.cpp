/*
 * Holds one objective's ID and text and counts the results of its questions. Initialize must come
 * first, because GetObjectiveText and GetScoreFields check the flag inside raiseOrLog, which
 * raises or logs the failure as psParent decides.
 */
#include "CObjective.h"

#include "CSubObjectives.h"
#include "ScoreFieldCounts.h"
#include "Trap.h"

namespace {
const QString kClass = QStringLiteral("CObjective");
}

// The sub-objectives are created here rather than in Initialize, which is why SubObjectives works
// on an uninitialised objective.
CObjective::CObjective() : m_subObjectives(std::make_shared<CSubObjectives>()) {}

CObjective::~CObjective() = default;

QString CObjective::GetObjectiveText(const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      {kClass, QStringLiteral("GetObjectiveText"), m_errorKey, false}, [&] {
                          IsInitialized();
                          return m_objective;
                      });
}

ReturnType CObjective::GetScoreFields(CQuestions& pcolQuestions, int16_t& piNumberAnswered,
                                      int16_t& piNumberCorrect, int16_t& piTotalQuestions,
                                      const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("GetScoreFields"), m_errorKey, true},
        [&] {
            IsInitialized();
            // countScoreFields matches each question's ObjectiveID against this ID and writes the
            // three counts through the reference parameters.
            countScoreFields(pcolQuestions, &CQuestion::ObjectiveID, m_objectiveID,
                             piNumberAnswered, piNumberCorrect, piTotalQuestions);
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CObjective::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                            const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CObjective::IsInitialized()
{
    // Raises through m_err; each caller runs it first inside raiseOrLog.
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
