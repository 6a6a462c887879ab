#include "CAnswer.h"
#include "CAnswers.h"
#include "CFileAccess.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CTest.h"
#include "FloorRatios.h"
#include "ShownQuestion.h"
#include "TestContentGenerator.h"
#include "Trap.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

// A whole session of a generated test through the test object, as the program drives it:
// initialise, retrieve, start with every question, show and answer each one, end, score by test
// and by objective; and the part of it before the first question shows. Each is held against the
// read floor of the same file, as the session shapes are.

namespace {

const QString kErrorKey = QStringLiteral("LocalIface");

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

// What the program does from opening a test to showing its first question: initialise, retrieve,
// start with every question (or, given the record's list of missed questions, with those), and
// write the session's test record.
void startSession(CTest& test, const QString& path, int16_t allQuestions,
                  const QString& missedIDs = QString())
{
    test.Initialize(path, kErrorKey, enuFile, kProgramCallerMarker);
    test.Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
    QStringList objectives;
    for (const auto& objective : test.Objectives()->NewEnum())
        objectives << objective->ObjectiveID();
    QVariant missedMode = !missedIDs.isEmpty();
    test.StartTest(tstCert, true, ansrWhenComplete, QStringLiteral("False"), QString(),
                   QVariant(objectives), allQuestions, 0, timrText, 42, 0, false, &missedMode,
                   missedIDs, kProgramCallerMarker);
    test.WriteTestRecord();
}

// Returns the number of answers the test object refused.
int sitSession(const QString& path, int16_t allQuestions)
{
    CTest test;
    startSession(test, path, allQuestions);

    int refused = 0;
    CQuestions& questions = *test.Questions();
    for (QString id = questions.GetCurrentQuestionID(kProgramCallerMarker); !id.isEmpty();
         id = questions.GetNextQuestionID(kProgramCallerMarker)) {
        bool moveOn = false;
        const QVariant given = answerTo(*questions.Item(id, kProgramCallerMarker));
        if (test.ProcessLocalEngineQuestion(moveOn, id, false, given) != enuSUCCESS)
            ++refused;
    }
    if (questions.Count() != allQuestions)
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
    bool refused = false;
    FloorRatios::measure(state, QStringLiteral("whole session through CTest"),
                         [&](const QString& path, int questions) {
                             // Every session appends its row; each one starts from the same
                             // record file.
                             QFile::remove(path + QStringLiteral(".tst"));
                             refused = refused || sitSession(path, int16_t(questions)) != 0;
                         });
    if (refused)
        state.SkipWithError("the session did not take every question and answer");
}

// The wait before the first question shows: the session started as above, up to the first
// question's content read as the question window reads it. Each session stays open until the next
// one starts, which closes it first: sessions kept open longer slow down the floor's reading, so
// the time measured includes closing one session, and the ratio is an upper bound. For the same
// reason its peak heap counts from a heap that still held the session closed, and reads low.
void firstShown(benchmark::State& state, const QString& shape, QString (*missed)(int questions))
{
    std::unique_ptr<CTest> open;
    bool missing = false;
    FloorRatios::measure(state, shape, [&](const QString& path, int questions) {
        open.reset();
        QFile::remove(path + QStringLiteral(".tst"));
        open = std::make_unique<CTest>();
        startSession(*open, path, int16_t(questions), missed ? missed(questions) : QString());
        const auto first = open->Questions()->ReturnCurrentQuestion(kProgramCallerMarker);
        if (first)
            readShownContent(*first);
        missing = missing || !first;
    });
    if (missing)
        state.SkipWithError("the session showed no first question");
}

void firstQuestionShown(benchmark::State& state)
{
    firstShown(state, QStringLiteral("first question shown (CTest)"), nullptr);
}

// The same wait in a session of the questions missed last time, every second one.
void firstMissedQuestionShown(benchmark::State& state)
{
    firstShown(state, QStringLiteral("first question shown (CTest), missed"),
               everySecondQuestionMissed);
}

const bool fullSessionThroughTestRegistered =
    FloorRatios::eachSize("fullSessionThroughTest", fullSessionThroughTest);
const bool firstQuestionShownRegistered =
    FloorRatios::eachSize("firstQuestionShown", firstQuestionShown);
const bool firstMissedQuestionShownRegistered =
    FloorRatios::eachSize("firstMissedQuestionShown", firstMissedQuestionShown);

} // namespace
