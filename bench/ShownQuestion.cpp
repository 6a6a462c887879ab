/*
 * Performs the reads a shown question needs and hands each result to DoNotOptimize, so the
 * benchmark keeps reads whose values nothing uses.
 */
#include "ShownQuestion.h"

#include "CQuestion.h"
#include "InteractiveKinds.h"
#include "TableArray.h"
#include "Trap.h"

#include <benchmark/benchmark.h>

void readShownContent(CQuestion& question)
{
    benchmark::DoNotOptimize(question.GetQuestionText(kProgramCallerMarker));
    // Only one branch runs: an interactive kind never builds the answer table.
    if (interactiveKind(question.QuestionType())) {
        benchmark::DoNotOptimize(question.GetXMLQuestionText(kProgramCallerMarker));
    } else {
        TableArray answers;
        question.GetAnswerText(answers, false, kProgramCallerMarker);
        benchmark::DoNotOptimize(answers);
    }
}
