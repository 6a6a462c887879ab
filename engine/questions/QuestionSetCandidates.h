#pragma once

#include "KeyedList.h"

#include <QStringList>

// The question set's candidate list while it selects a session's questions: one entry per
// candidate question, keyed by question ID, in the order that becomes the session's default order.
// Each entry holds exactly three texts: the question ID, the objective ID and the difficulty.
using QuestionSetCandidates = KeyedList<QStringList>;

namespace QuestionSetCandidate {
inline constexpr int QuestionID = 0;
inline constexpr int ObjectiveID = 1;
inline constexpr int Difficulty = 2;
} // namespace QuestionSetCandidate
