/*
 * Cuts a question set's candidate list down by objective, either round by round from the objective
 * queues or by random removals, and moves or removes single candidates. List positions are 1-based
 * and objective IDs are compared exactly. All the steps share one error record and report under
 * the class name CQuestions.
 */
#include "QuestionSetFilters.h"

#include "CObjective.h"
#include "CObjectives.h"
#include "Common.h"
#include "QuestionSetQueues.h"
#include "TextKey.h"
#include "Trap.h"

#include <QHash>
#include <algorithm>

namespace QuestionSetFilters {
namespace {

const QString kClass = QStringLiteral("CQuestions");

CError& stepError()
{
    static CError err;
    return err;
}

QString objectiveOf(const QStringList& candidate)
{
    // A candidate with fewer than two texts counts under the empty objective ID rather than
    // failing.
    return candidate.value(QuestionSetCandidate::ObjectiveID);
}

// Position of the objective's first candidate, 0 when it has none.
int firstOfObjective(const QString& objectiveID, const QuestionSetCandidates& list)
{
    for (int position = 1; position <= list.Count(); ++position)
        if (objectiveOf(list.at(position)) == objectiveID)
            return position;
    return 0;
}

// True while some objective still has two candidates or more.
bool anyRemovable(const QuestionSetCandidates& list)
{
    QHash<TextKey, int> perObjective;
    for (const QStringList& candidate : list)
        if (++perObjective[objectiveOf(candidate)] >= 2)
            return true;
    return false;
}

} // namespace

void NonRandomFilter(int16_t piTotalQuestions, CObjectives& poObjectives,
                     QuestionSetCandidates& pcolQuestionList,
                     QuestionSetQueues& pcolObjectiveQueues)
{
    wrapErrors(stepError(), kClass, QStringLiteral("NonRandomFilter"), [&] {
        // At least one question per objective, so 10 requested over 12 objectives gives 12.
        const int32_t target = std::max<int32_t>(piTotalQuestions, poObjectives.Count());
        // When the candidates or the queued IDs do not exceed the target there is nothing to cut,
        // and the list is left untouched.
        if (!(target < pcolQuestionList.Count() && target < pcolObjectiveQueues.queued()))
            return;
        const auto objectives = poObjectives.NewEnum();
        QuestionSetCandidates picked;
        picked.reserve(target);
        // Example: 10 wanted over four objectives with ample queues picks 4, then 8, then stops at
        // 10 midway through the third round, the first two objectives giving the extra pair. Each
        // pop takes an objective's earliest remaining candidate.
        while (picked.Count() < target) {
            const int before = picked.Count();
            for (const auto& objective : objectives) {
                if (picked.Count() == target)
                    break;
                const QString questionID = pcolObjectiveQueues.pop(objective->ObjectiveID());
                if (!questionID.isEmpty())
                    picked.Add(pcolQuestionList.Item(questionID), questionID);
            }
            // Every queue belongs to an objective of the collection, so a round that gives
            // nothing means the queues are spent; stop rather than loop.
            if (picked.Count() == before)
                break;
        }
        // The picked candidates, in round order and keyed by question ID, replace the whole list.
        pcolQuestionList = std::move(picked);
    });
}

bool OKToRemoveQuestion(const QString& psObjectiveID, const QuestionSetCandidates& pcolQuestionList)
{
    return wrapErrors(stepError(), kClass, QStringLiteral("OKToRemoveQuestion"), [&] {
        int found = 0;
        for (const QStringList& candidate : pcolQuestionList)
            if (objectiveOf(candidate) == psObjectiveID && ++found == 2)
                return true;
        return false;
    });
}

void RandomFilter(int16_t piCountA, int16_t piCountB, QuestionSetCandidates& pcolQuestionList)
{
    wrapErrors(stepError(), kClass, QStringLiteral("RandomFilter"), [&] {
        // Example: 20 candidates with counts 12 and 8 owe 8 removals.
        int32_t owed = pcolQuestionList.Count() - std::max(piCountA, piCountB);
        while (owed > 0 && anyRemovable(pcolQuestionList)) {
            int16_t lower = 1;
            int16_t upper = Vb::checkedInt16(pcolQuestionList.Count());
            // A draw that lands on an objective's only candidate removes nothing, and the loop
            // draws again.
            const int16_t drawn = Common::ReturnRandomNumber(lower, upper);
            if (OKToRemoveQuestion(objectiveOf(pcolQuestionList.at(drawn)), pcolQuestionList)) {
                pcolQuestionList.Remove(drawn);
                --owed;
            }
        }
    });
}

bool AddOneQuestionForObjective(const QString& psObjectiveID, QuestionSetCandidates& pcolSource,
                                QuestionSetCandidates& pcolTarget)
{
    return wrapErrors(stepError(), kClass, QStringLiteral("AddOneQuestionForObjective"), [&] {
        const int position = firstOfObjective(psObjectiveID, pcolSource);
        if (position == 0)
            return false;
        // The copied entry goes in without a key and then leaves the source, so every later
        // position in the source shifts down by one.
        pcolTarget.Add(pcolSource.at(position));
        pcolSource.Remove(position);
        return true;
    });
}

bool RemoveOneQuestionForObjective(const QString& psObjectiveID,
                                   QuestionSetCandidates& pcolQuestionList)
{
    return wrapErrors(stepError(), kClass, QStringLiteral("RemoveOneQuestionForObjective"), [&] {
        // The check comes first so that the objective never loses its last candidate; the removal
        // then takes its first one.
        if (!OKToRemoveQuestion(psObjectiveID, pcolQuestionList))
            return false;
        pcolQuestionList.Remove(firstOfObjective(psObjectiveID, pcolQuestionList));
        return true;
    });
}

} // namespace QuestionSetFilters
