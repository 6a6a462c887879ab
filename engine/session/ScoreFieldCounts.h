#pragma once

#include "CQuestion.h"
#include "CQuestions.h"
#include "VbConvert.h"

#include <QString>
#include <cstdint>

// The score fields of an objective or sub-objective: over the session's questions, those whose ID
// (read through idOf) equals id exactly, how many of them are answered, and how many of the
// answered are correct. The counts are 16-bit, as the score arrays hold them.
inline void countScoreFields(const CQuestions& questions, QString (CQuestion::*idOf)() const,
                             const QString& id, int16_t& answered, int16_t& correct, int16_t& total)
{
    answered = 0;
    correct = 0;
    total = 0;
    for (const auto& question : questions.NewEnum()) {
        if ((*question.*idOf)() != id)
            continue;
        total = Vb::checkedInt16(total + 1);
        if (question->IsAnswered()) {
            answered = Vb::checkedInt16(answered + 1);
            if (question->IsCorrect())
                correct = Vb::checkedInt16(correct + 1);
        }
    }
}
