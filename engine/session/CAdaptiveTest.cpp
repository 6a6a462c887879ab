/*
 * Keeps one adaptive tally per session objective and drives the adaptive walk. Initialize fills
 * the tallies from the objectives; RetrieveQuestions then keeps three candidates per objective and
 * difficulty, drops objectives short of that, and chooses the first objective. Each RecordAnswer
 * scores the answer against the current objective, steps the difficulty, moves to the next
 * objective after a third right or wrong answer, and through SetCustomNav places one more question
 * in the custom order. Public members raise or log according to their flag; internal steps raise
 * their failures wrapped.
 */
#include "CAdaptiveTest.h"

#include "CAdaptiveObjective.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "EngineTypes.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace {

const QString kClass = QStringLiteral("CAdaptiveTest");
// Candidates kept per objective and difficulty.
constexpr int kCandidatesPerDifficulty = 3;
// An objective ends at its third right or its third wrong answer.
constexpr int16_t kAnswersToEndObjective = 3;
// The point average from which the next objective starts at the top difficulty.
constexpr float kHighAverage = 70.0f;

// Points of one answer by the difficulty of its question: right, wrong.
struct DifficultyPoints {
    int16_t difficulty;
    float right;
    float wrong;
};
// Example: a right medium answer adds 70 to the correct score, and a wrong one adds 40 to the
// incorrect score.
constexpr DifficultyPoints kPoints[] = {
    {enuDifficultyLow, 40, 10}, {enuDifficultyMedium, 70, 40}, {enuDifficultyHigh, 100, 70}};

// The raise flag in the form of the caller-marker rule.
QString parentFor(bool pbRaiseErrors)
{
    // True becomes the caller marker, so the shared rule raises; false leaves the text empty, so
    // the rule logs and returns an empty result.
    return pbRaiseErrors ? kProgramCallerMarker : QString();
}

} // namespace

CAdaptiveTest::CAdaptiveTest() = default;

CAdaptiveTest::~CAdaptiveTest() = default;

int32_t CAdaptiveTest::Count() const
{
    return m_objectives.Count();
}

std::shared_ptr<CAdaptiveObjective> CAdaptiveTest::Item(const QVariant& vntIndexKey,
                                                        bool pbRaiseErrors)
{
    return raiseOrLog(m_err, parentFor(pbRaiseErrors),
                      {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
                          IsInitialized();
                          return m_objectives.items().Item(vntIndexKey);
                      });
}

QVariant CAdaptiveTest::TotalScore(bool pbRaiseError)
{
    return raiseOrLog(m_err, parentFor(pbRaiseError),
                      {kClass, QStringLiteral("TotalScore"), m_errorKey, false}, [&] {
                          const int32_t count = m_objectives.Count();
                          // With every objective dropped there is nothing to average: the
                          // session scores nothing rather than failing at every call.
                          if (count == 0)
                              return QVariant(0.0);
                          float sum = 0;
                          for (int32_t position = 1; position <= count; ++position)
                              sum += objectRef(Item(position)).TotalScore();
                          // The average of the objectives' averages, with each objective counting
                          // alike: objectives at 90 and 40 give 65 whatever their answer counts.
                          return QVariant(double(sum) / double(count));
                      });
}

bool CAdaptiveTest::ItemExists(const QString& psKey, bool pbRaiseErrors)
{
    return raiseOrLog(m_err, parentFor(pbRaiseErrors),
                      {kClass, QStringLiteral("ItemExists"), m_errorKey, false}, [&] {
                          IsInitialized();
                          return m_objectives.items().Exists(psKey);
                      });
}

std::vector<std::shared_ptr<CAdaptiveObjective>> CAdaptiveTest::NewEnum() const
{
    return m_objectives.NewEnum();
}

void CAdaptiveTest::Initialize(CObjectives& poObjectives, const QString& psErrorKey,
                               bool pbRaiseErrors)
{
    raiseOrLog(m_err, parentFor(pbRaiseErrors),
               {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
                   m_errorKey = psErrorKey;
                   // The counter restarts so that the first question placed takes custom position
                   // 1.
                   m_nextCustomPosition = 1;
                   // Set before filling, because each Add checks it and would fail otherwise.
                   m_initialized = true;
                   FillCollection(poObjectives);
               });
}

void CAdaptiveTest::Clear(bool pbRaiseErrors)
{
    raiseOrLog(m_err, parentFor(pbRaiseErrors),
               {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
                   IsInitialized();
                   m_objectives.drop();
               });
}

std::shared_ptr<CAdaptiveObjective> CAdaptiveTest::Add(const QString& psObjectiveID,
                                                       bool pbRaiseErrors)
{
    return raiseOrLog(m_err, parentFor(pbRaiseErrors),
                      {kClass, QStringLiteral("Add"), m_errorKey, false}, [&] {
                          IsInitialized();
                          auto objective = std::make_shared<CAdaptiveObjective>();
                          objective->setObjectiveID(psObjectiveID);
                          m_objectives.items().Add(objective, objective->Key());
                          return objective;
                      });
}

void CAdaptiveTest::Remove(const QVariant& vntIndexKey, bool pbRaiseErrors)
{
    raiseOrLog(m_err, parentFor(pbRaiseErrors),
               {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
                   IsInitialized();
                   m_objectives.items().Remove(vntIndexKey);
               });
}

void CAdaptiveTest::RetrieveQuestions(QuestionSetCandidates& pcolQuestionList)
{
    wrapErrors(m_err, kClass, QStringLiteral("RetrieveQuestions"), [&] {
        // Each difficulty from low to high takes a pass over every objective still left, so an
        // objective must reach three candidates at every difficulty to survive.
        for (int16_t difficulty = enuDifficultyLow; difficulty <= enuDifficultyHigh; ++difficulty) {
            int position = 1;
            while (position <= m_objectives.Count()) {
                const QString objectiveID = m_objectives.items().at(position)->ObjectiveID();
                const int before = m_objectives.Count();
                // Example: an objective with five low candidates keeps its first three, while an
                // objective with two low candidates is dropped along with all of its candidates.
                if (!FilterByObjective(difficulty, objectiveID, pcolQuestionList))
                    RemoveObjective(objectiveID, pcolQuestionList);
                // A dropped objective moves the next one into its place; one that could not be
                // removed (its failure was logged) is passed over so that the walk ends.
                if (m_objectives.Count() == before)
                    ++position;
            }
        }
        // While no objective has been chosen yet, this picks the first remaining one as current,
        // or marks that none is left.
        GetNextObjectiveID();
    });
}

void CAdaptiveTest::SetCustomNav(CQuestions& poQuestions, int16_t piDifficulty)
{
    wrapErrors(m_err, kClass, QStringLiteral("SetCustomNav"), [&] {
        // Walks the questions in default order and places only the first unanswered question of
        // the current objective at the wanted difficulty; when there is none, the custom order
        // does not grow.
        for (const auto& question : poQuestions.NewEnum()) {
            if (!m_noObjectiveLeft && question->ObjectiveID() == m_currentObjectiveID &&
                !question->IsAnswered() &&
                question->Difficulty() == piDifficulty) {
                question->setCustomNavPosition(m_nextCustomPosition);
                m_nextCustomPosition = Vb::checkedInt16(int32_t(m_nextCustomPosition) + 1);
                return;
            }
        }
    });
}

void CAdaptiveTest::RecordAnswer(CQuestions& poQuestions, const QString& psQuestionID)
{
    wrapErrors(m_err, kClass, QStringLiteral("RecordAnswer"), [&] {
        const CQuestion& question = objectRef(poQuestions.Item(psQuestionID));
        // Once every objective has ended, answers still look up their question but score nothing
        // and place no further question.
        bool correct = question.IsCorrect();
        int16_t difficulty = question.Difficulty();
        if (m_noObjectiveLeft)
            return;

        // Passing true raises when the current objective's tally is missing, which fails the whole
        // record.
        CAdaptiveObjective& objective = objectRef(Item(m_currentObjectiveID, true));
        const float points = GetScoreForDifficulty(difficulty, correct);
        if (correct) {
            objective.setNumberCorrect(Vb::checkedInt16(int32_t(objective.NumberCorrect()) + 1));
            objective.setCorrectScore(points + objective.CorrectScore());
        } else {
            objective.setNumberInCorrect(
                Vb::checkedInt16(int32_t(objective.NumberInCorrect()) + 1));
            objective.setInCorrectScore(points + objective.InCorrectScore());
        }

        // Counts rise by one per answer, and the objective stops being current at three, so
        // equality is enough. Example: right answers worth 100, 100 and 70 average 90, so the next
        // objective starts high.
        if (objective.NumberInCorrect() == kAnswersToEndObjective ||
            objective.NumberCorrect() == kAnswersToEndObjective) {
            // The next objective starts hard after a good one and in the middle otherwise.
            difficulty =
                objective.TotalScore() >= kHighAverage ? enuDifficultyHigh : enuDifficultyLow;
            correct = true;
            GetNextObjectiveID();
        }
        // When the objective has not ended, a right answer steps the next question's difficulty up
        // one from the answered question's difficulty, and a wrong answer steps it down one.
        SetCustomNav(poQuestions, GetDifficulty(difficulty, correct));
    });
}

void CAdaptiveTest::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CAdaptiveTest::FillCollection(CObjectives& poObjectives)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillCollection"), [&] {
        // Tallies follow the collection's order, which is the order the walk visits objectives;
        // Add raises here, so a failed add fails the fill.
        for (const auto& objective : poObjectives.NewEnum())
            Add(objective->ObjectiveID(), true);
    });
}

bool CAdaptiveTest::FilterByObjective(int16_t piDifficulty, const QString& psObjectiveID,
                                      QuestionSetCandidates& pcolQuestionList)
{
    return wrapErrors(m_err, kClass, QStringLiteral("FilterByObjective"), [&] {
        // Difficulties are matched as text, so a candidate's difficulty must be the exact decimal
        // form of the number.
        const QString difficulty = QString::number(piDifficulty);
        int kept = 0;
        int position = 1;
        while (position <= pcolQuestionList.Count()) {
            const QStringList& candidate = pcolQuestionList.at(position);
            if (candidate.value(QuestionSetCandidate::Difficulty) == difficulty &&
                candidate.value(QuestionSetCandidate::ObjectiveID) == psObjectiveID &&
                ++kept > kCandidatesPerDifficulty) {
                pcolQuestionList.Remove(position);
                kept = kCandidatesPerDifficulty;
                continue;
            }
            ++position;
        }
        // True only when at least three candidates matched, with any excess now removed.
        return kept == kCandidatesPerDifficulty;
    });
}

void CAdaptiveTest::GetNextObjectiveID()
{
    wrapErrors(m_err, kClass, QStringLiteral("GetNextObjectiveID"), [&] {
        const QString previous = m_currentObjectiveID;
        const auto& list = m_objectives.items();
        // The first objective is chosen by position: an empty objective ID is an ID too.
        if (!m_objectiveChosen) {
            m_objectiveChosen = true;
            m_noObjectiveLeft = list.Count() == 0;
            if (!m_noObjectiveLeft)
                m_currentObjectiveID = list.at(1)->ObjectiveID();
            return;
        }
        // An exact comparison finds the current objective's place, and the next objective becomes
        // current. Example: with A, B and C, B moves to C, while C, or an ID no longer listed,
        // stays current and marks that no objective is left.
        for (int position = 1; position <= list.Count(); ++position) {
            if (list.at(position)->ObjectiveID() == previous) {
                if (position < list.Count())
                    m_currentObjectiveID = list.at(position + 1)->ObjectiveID();
                break;
            }
        }
        if (m_currentObjectiveID == previous)
            m_noObjectiveLeft = true;
    });
}

void CAdaptiveTest::RemoveObjective(const QString& psObjectiveID,
                                    QuestionSetCandidates& pcolQuestionList)
{
    wrapErrors(m_err, kClass, QStringLiteral("RemoveObjective"), [&] {
        int position = 1;
        while (position <= pcolQuestionList.Count()) {
            // Removes every candidate of the objective by exact ID, advancing only past kept ones,
            // since a removal shifts the next candidate into place.
            if (pcolQuestionList.at(position).value(QuestionSetCandidate::ObjectiveID) ==
                psObjectiveID)
                pcolQuestionList.Remove(position);
            else
                ++position;
        }
        Remove(psObjectiveID);
    });
}

int16_t CAdaptiveTest::GetDifficulty(int16_t piDifficulty, bool pbCorrect)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetDifficulty"), [&] {
        if (pbCorrect)
            return piDifficulty == enuDifficultyHigh ? piDifficulty
                                                     : Vb::checkedInt16(int32_t(piDifficulty) + 1);
        return piDifficulty == enuDifficultyLow ? piDifficulty
                                                : Vb::checkedInt16(int32_t(piDifficulty) - 1);
    });
}

float CAdaptiveTest::GetScoreForDifficulty(int16_t piDifficulty, bool pbCorrect)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetScoreForDifficulty"), [&] {
        for (const DifficultyPoints& points : kPoints)
            if (points.difficulty == piDifficulty)
                return pbCorrect ? points.right : points.wrong;
        // Any other difficulty scores 0 points.
        return 0.0f;
    });
}
