#pragma once

#include "CError.h"
#include "ObjectCollection.h"
#include "QuestionSetCandidates.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CAdaptiveObjective;
class CObjectives;
class CQuestions;

// The adaptive engine of one session: works through the chosen objectives one after another and
// gives each next question of the current objective the next place in the question set's custom
// order. Members with pbRaiseErrors raise their failures when it is true and log them otherwise.
class CAdaptiveTest {
public:
    CAdaptiveTest();
    ~CAdaptiveTest();
    CAdaptiveTest(const CAdaptiveTest&) = delete;
    CAdaptiveTest& operator=(const CAdaptiveTest&) = delete;

    int32_t Count() const;
    // By 1-based position (a number) or objective ID (a text); nullptr after a logged failure.
    std::shared_ptr<CAdaptiveObjective> Item(const QVariant& vntIndexKey,
                                             bool pbRaiseErrors = false);
    // The session's adaptive result: the mean of the objectives' point averages, a double. A
    // session without an objective left scores 0. Empty after a logged failure.
    QVariant TotalScore(bool pbRaiseError = false);
    // A key that is not there is false without a failure.
    bool ItemExists(const QString& psKey, bool pbRaiseErrors = false);
    // The adaptive objectives in collection order.
    std::vector<std::shared_ptr<CAdaptiveObjective>> NewEnum() const;
    // Adds one adaptive objective per objective of the session, in their order.
    void Initialize(CObjectives& poObjectives, const QString& psErrorKey,
                    bool pbRaiseErrors = false);
    // Releases the collection for good: every later member that uses it fails.
    void Clear(bool pbRaiseErrors = false);
    std::shared_ptr<CAdaptiveObjective> Add(const QString& psObjectiveID,
                                            bool pbRaiseErrors = false);
    void Remove(const QVariant& vntIndexKey, bool pbRaiseErrors = false);
    // Keeps, per objective and difficulty (low, medium, high), the first three candidates; drops
    // an objective (and all its candidates) that has fewer than three at some difficulty. The
    // first objective left becomes the current one.
    void RetrieveQuestions(QuestionSetCandidates& pcolQuestionList);
    // Gives the next custom position to the first unanswered question of the current objective
    // with the difficulty asked for; nothing happens when there is none.
    void SetCustomNav(CQuestions& poQuestions, int16_t piDifficulty);
    // Counts the answer to one question for the current objective and places the next question:
    // one step harder after a right answer, one easier after a wrong one; after the objective's
    // third right or third wrong answer the next objective starts.
    void RecordAnswer(CQuestions& poQuestions, const QString& psQuestionID);

private:
    void IsInitialized();
    void FillCollection(CObjectives& poObjectives);
    bool FilterByObjective(int16_t piDifficulty, const QString& psObjectiveID,
                           QuestionSetCandidates& pcolQuestionList);
    void GetNextObjectiveID();
    void RemoveObjective(const QString& psObjectiveID, QuestionSetCandidates& pcolQuestionList);
    int16_t GetDifficulty(int16_t piDifficulty, bool pbCorrect);
    float GetScoreForDifficulty(int16_t piDifficulty, bool pbCorrect);

    ObjectCollection<CAdaptiveObjective> m_objectives;
    CError m_err;
    bool m_initialized = false;
    QString m_errorKey;
    // The objective whose questions are asked; any text is an ID, the empty one too.
    QString m_currentObjectiveID;
    bool m_objectiveChosen = false;
    bool m_noObjectiveLeft = false;
    int16_t m_nextCustomPosition = 0;
};
