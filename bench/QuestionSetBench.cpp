#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "TestContentGenerator.h"
#include "Trap.h"

#include <benchmark/benchmark.h>

// A whole session of the generated test: objectives, the question set of all 5,000 questions with
// their answers loaded, and one walk from the first question to the last.

namespace {

const QString kErrorKey = QStringLiteral("LocalIface");
constexpr int32_t kTestID = 100;
constexpr int16_t kAllQuestions = 5000;

struct Session {
    std::shared_ptr<CFileAccess> access = std::make_shared<CFileAccess>();
    CObjectives objectives;
    CQuestions questions;
};

// What the test object does when a session starts.
void startSession(Session& session)
{
    session.access->Initialize(generatedTestFile(), enuOpen);
    session.access->OpenDBConnection(QStringLiteral("READ"));
    session.access->RetrieveReferenceProducts(kTestID);
    session.objectives.Initialize(session.access, kErrorKey, kProgramCallerMarker);
    session.objectives.Retrieve(kTestID, kProgramCallerMarker);
    session.questions.Initialize(session.access, kErrorKey, kProgramCallerMarker);
    session.questions.Retrieve(session.objectives, kAllQuestions, false, false, tstCert, kTestID,
                               nullptr, false, QVariant(), kProgramCallerMarker);
    for (const auto& question : session.questions.NewEnum())
        question->RetrieveAnswers(kProgramCallerMarker);
}

int walkToTheEnd(CQuestions& questions)
{
    int steps = 0;
    while (!questions.GetNextQuestionID(kProgramCallerMarker).isEmpty())
        ++steps;
    return steps;
}

void buildAndWalkSession(benchmark::State& state)
{
    for (auto _ : state) {
        Session session;
        startSession(session);
        if (session.questions.Count() != kAllQuestions)
            state.SkipWithError("the session does not hold every question");
        benchmark::DoNotOptimize(walkToTheEnd(session.questions));
        session.access->CloseDBConnection();
    }
}

// The walk alone, over one session built beforehand.
void walkSession(benchmark::State& state)
{
    Session session;
    startSession(session);
    const QString first = session.questions.GetIDForQuestionNumber(1, true, kProgramCallerMarker);
    for (auto _ : state) {
        QVariant start(first);
        session.questions.JumpToQuestionID(start, kProgramCallerMarker);
        benchmark::DoNotOptimize(walkToTheEnd(session.questions));
    }
}

} // namespace

BENCHMARK(buildAndWalkSession)->Unit(benchmark::kMillisecond);
BENCHMARK(walkSession)->Unit(benchmark::kMillisecond);
