#pragma once

#include "QuestionSetCandidates.h"

#include <QString>
#include <cstdint>

class CObjectives;
class QuestionSetQueues;

// The steps that cut a question set's candidate list down. Each raises its failures wrapped with
// the source "CQuestions.<step>".
namespace QuestionSetFilters {

// Cuts the candidates to the requested number (at least one per objective) by taking one question
// per objective and round, objectives in collection order, from the objective queues. The list
// stays whole and in its order when there are no more candidates than wanted.
void NonRandomFilter(int16_t piTotalQuestions, CObjectives& poObjectives,
                     QuestionSetCandidates& pcolQuestionList,
                     QuestionSetQueues& pcolObjectiveQueues);

// True when at least two candidates belong to the objective, so that one of them may go.
bool OKToRemoveQuestion(const QString& psObjectiveID,
                        const QuestionSetCandidates& pcolQuestionList);

// Removes randomly drawn candidates until the larger of the two counts is left, never an
// objective's last one. Ends early once every objective is down to one candidate.
void RandomFilter(int16_t piCountA, int16_t piCountB, QuestionSetCandidates& pcolQuestionList);

// Moves the objective's first candidate to the end of the target list (without a key).
bool AddOneQuestionForObjective(const QString& psObjectiveID, QuestionSetCandidates& pcolSource,
                                QuestionSetCandidates& pcolTarget);

// Removes the objective's first candidate unless it is the objective's last one.
bool RemoveOneQuestionForObjective(const QString& psObjectiveID,
                                   QuestionSetCandidates& pcolQuestionList);

} // namespace QuestionSetFilters
