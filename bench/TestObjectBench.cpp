#include "CAnswer.h"
#include "CAnswers.h"
#include "CFileAccess.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CTest.h"
#include "TestContentGenerator.h"
#include "Trap.h"

#include <QFile>
#include <benchmark/benchmark.h>

// A whole session of the generated test of 5,000 questions through the test object, as the
// program drives it: initialise, retrieve, start with every question, show and answer each one,
// end, score by test and by objective; compare with the read floor of the same file that the
// program prints beside the session shapes.

namespace {

const QString kErrorKey = QStringLiteral("LocalIface");
constexpr int16_t kAllQuestions = 5000;

// The candidate's answer as the question window hands it over: the first answer shown for the
// choice questions; the generated interactive questions carry no answer XML to check against, so
// they are left unanswered.
QVariant answerTo(CQuestion& question)
{
    TableArray shown;
    question.GetAnswerText(shown, std::nullopt, kProgramCallerMarker);
    if (question.QuestionType() != enuQuesSingle)
        return QVariant();
    return QVariantList{QVariant(), question.Answers()->Item(1, kProgramCallerMarker)->AnswerID()};
}

// Returns the number of answers the test object refused.
int sitSession(const QString& path)
{
    CTest test;
    test.Initialize(path, kErrorKey, enuFile, kProgramCallerMarker);
    test.Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
    QStringList objectives;
    for (const auto& objective : test.Objectives()->NewEnum())
        objectives << objective->ObjectiveID();
    test.StartTest(tstCert, true, ansrWhenComplete, QStringLiteral("False"), QString(),
                   QVariant(objectives), kAllQuestions, 0, timrText, 42, 0, false, nullptr,
                   QVariant(), kProgramCallerMarker);
    test.WriteTestRecord();

    int refused = 0;
    CQuestions& questions = *test.Questions();
    for (QString id = questions.GetCurrentQuestionID(kProgramCallerMarker); !id.isEmpty();
         id = questions.GetNextQuestionID(kProgramCallerMarker)) {
        bool moveOn = false;
        const QVariant given = answerTo(*questions.Item(id, kProgramCallerMarker));
        if (test.ProcessLocalEngineQuestion(moveOn, id, false, given) != enuSUCCESS)
            ++refused;
    }
    if (questions.Count() != kAllQuestions)
        ++refused;

    test.EndTest(false, kProgramCallerMarker);
    TableArray scores;
    QVariant percent;
    test.GetScoreByTest(scores, percent, false, kProgramCallerMarker);
    test.GetScoreByObjective(scores, kProgramCallerMarker);
    benchmark::DoNotOptimize(percent);
    return refused;
}

void fullSessionThroughTest(benchmark::State& state)
{
    const QString& path = generatedTestFile();
    const QString records = path + QStringLiteral(".tst");
    for (auto _ : state) {
        if (sitSession(path) != 0) {
            state.SkipWithError("the session did not take every question and answer");
            break;
        }
        // Every session appends its row; each one starts from the same record file.
        state.PauseTiming();
        QFile::remove(records);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(fullSessionThroughTest)->Unit(benchmark::kMillisecond);
