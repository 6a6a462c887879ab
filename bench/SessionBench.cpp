#include "CAdaptiveTest.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "FloorRatios.h"
#include "ShownQuestion.h"
#include "TestContentGenerator.h"
#include "Trap.h"

#include <benchmark/benchmark.h>

// Whole sessions of a generated test, as the test object runs them: the objectives, the question
// set in the session's shape, and a walk through the order in use that shows every question on
// the way (its text, and its answers or, for the interactive kinds, its parsed question XML).

namespace {

const QString kErrorKey = QStringLiteral("LocalIface");
constexpr int32_t kTestID = 100;

struct Session {
    std::shared_ptr<CFileAccess> access = std::make_shared<CFileAccess>();
    CObjectives objectives;
    CAdaptiveTest adaptive;
    CQuestions questions;
};

struct Shape {
    // Questions asked for, from the test's question count; outside the adaptive shape, the
    // session holds as many.
    int (*count)(int questions);
    bool randomize;
    bool adaptive;
    // The IDs of the questions missed last time, as the test object hands them over; none for a
    // session of every question.
    QVariant (*missed)(int questions) = nullptr;
};

// Every second question of the generated test missed, split from the record's list as the test
// object splits it.
QVariant everySecondMissed(int questions)
{
    QVariantList ids;
    for (const QString& id : everySecondQuestionMissed(questions).split(u','))
        ids.append(id);
    return ids;
}

// What the test object does when a session starts; false where the file is refused as not whole.
bool startSession(Session& session, const QString& path, int questions, const Shape& shape)
{
    session.access->Initialize(path, enuOpen);
    session.access->OpenDBConnection(QStringLiteral("READ"));
    // The whole-file check comes first and keeps the sections it reads for what follows.
    if (!session.access->IncompleteContent().isEmpty())
        return false;
    session.access->RetrieveTest(kTestID);
    session.access->RetrieveReferenceProducts(kTestID);
    session.objectives.Initialize(session.access, kErrorKey, kProgramCallerMarker);
    session.objectives.Retrieve(kTestID, kProgramCallerMarker);
    // The test object closes the file once the test is read; the question set reads the rest.
    session.access->CloseDBConnection();
    session.questions.Initialize(session.access, kErrorKey, kProgramCallerMarker);
    if (shape.adaptive)
        session.adaptive.Initialize(session.objectives, kErrorKey, true);
    session.questions.Retrieve(
        session.objectives, int16_t(shape.count(questions)), false, shape.randomize,
        shape.adaptive ? tstAdaptive : tstCert, kTestID,
        shape.adaptive ? &session.adaptive : nullptr, shape.missed != nullptr,
        shape.missed ? shape.missed(questions) : QVariant(), kProgramCallerMarker);
    return true;
}

void showCurrent(CQuestions& questions)
{
    if (const auto question = questions.ReturnCurrentQuestion(kProgramCallerMarker))
        readShownContent(*question);
}

int walkFromCurrent(CQuestions& questions)
{
    int shown = 0;
    do {
        showCurrent(questions);
        ++shown;
    } while (!questions.GetNextQuestionID(kProgramCallerMarker).isEmpty());
    return shown;
}

// Starts at the first position of the custom order built last.
int walkCustomOrder(CQuestions& questions)
{
    QVariant first = questions.GetIDForQuestionNumber(1, false, kProgramCallerMarker);
    if (first.toString().isEmpty())
        return 0;
    questions.JumpToQuestionID(first, kProgramCallerMarker);
    return walkFromCurrent(questions);
}

int all(int questions)
{
    return questions;
}
int allButOne(int questions)
{
    return questions - 1;
}
int half(int questions)
{
    return questions / 2;
}

void sessionOf(benchmark::State& state, const QString& name, const Shape& shape,
               int (*walk)(Session&))
{
    bool wrongCount = false;
    FloorRatios::measure(state, name, [&](const QString& path, int questions) {
        Session session;
        const bool whole = startSession(session, path, questions, shape);
        wrongCount = wrongCount || !whole ||
                     (!shape.adaptive && session.questions.Count() != shape.count(questions));
        benchmark::DoNotOptimize(walk(session));
        session.access->CloseDBConnection();
    });
    if (wrongCount)
        state.SkipWithError("the session did not hold the questions asked for");
}

void allQuestionsDefaultOrder(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("all questions, default order"), {all, false, false},
              [](Session& session) { return walkFromCurrent(session.questions); });
}

void allButOneQuestion(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("all but one question"), {allButOne, false, false},
              [](Session& session) { return walkFromCurrent(session.questions); });
}

void shuffledSession(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("shuffled"), {all, true, false},
              [](Session& session) { return walkFromCurrent(session.questions); });
}

void missedQuestionsSession(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("missed questions (every 2nd)"),
              {half, false, false, everySecondMissed},
              [](Session& session) { return walkFromCurrent(session.questions); });
}

// Answers every question placed and asks for the next one at the difficulties in turn, as far as
// the adaptive engine places questions.
void adaptiveSession(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("adaptive"), {all, false, true}, [](Session& session) {
        int shown = 0;
        for (int16_t difficulty = enuDifficultyLow;;
             difficulty =
                 int16_t(difficulty == enuDifficultyHigh ? enuDifficultyLow : difficulty + 1)) {
            const auto question = session.questions.ReturnCurrentQuestion(kProgramCallerMarker);
            if (!question)
                break;
            showCurrent(session.questions);
            ++shown;
            question->setIsAnswered(true);
            session.adaptive.SetCustomNav(session.questions, difficulty);
            if (session.questions.GetNextQuestionID(kProgramCallerMarker).isEmpty())
                break;
        }
        return shown;
    });
}

void objectiveOrderWalk(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("walk in objective order"), {all, false, false},
              [](Session& session) {
                  session.questions.NavigateByObjectives(session.objectives);
                  return walkCustomOrder(session.questions);
              });
}

void markedOrderWalk(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("walk in marked order (every 2nd)"), {all, false, false},
              [](Session& session) {
                  bool mark = false;
                  for (const auto& question : session.questions.NewEnum())
                      question->setIsMarked(mark = !mark);
                  session.questions.NavigateByMarked();
                  return walkCustomOrder(session.questions);
              });
}

// A shuffled session, which the grouping of case studies reorders, visited as the case-study
// navigation does: the first question of each case study in turn, then every question in order.
void caseStudyWalk(benchmark::State& state)
{
    sessionOf(state, QStringLiteral("shuffled, by case study"), {all, true, false},
              [](Session& session) {
                  CQuestions& questions = session.questions;
                  QVariant first = questions.GetCurrentQuestionID(kProgramCallerMarker);
                  int shown = 0;
                  for (QString caseStudy = questions.GetNextCaseStudy(QString());
                       !caseStudy.isEmpty(); caseStudy = questions.GetNextCaseStudy(caseStudy)) {
                      QVariant firstOfCaseStudy = questions.GetFirstQuestionInCaseStudy(caseStudy);
                      questions.JumpToQuestionID(firstOfCaseStudy, kProgramCallerMarker);
                      showCurrent(questions);
                      ++shown;
                  }
                  questions.JumpToQuestionID(first, kProgramCallerMarker);
                  return shown + walkFromCurrent(questions);
              });
}

const bool allQuestionsDefaultOrderRegistered =
    FloorRatios::eachSize("allQuestionsDefaultOrder", allQuestionsDefaultOrder);
const bool allButOneQuestionRegistered =
    FloorRatios::eachSize("allButOneQuestion", allButOneQuestion);
const bool shuffledSessionRegistered = FloorRatios::eachSize("shuffledSession", shuffledSession);
const bool missedQuestionsSessionRegistered =
    FloorRatios::eachSize("missedQuestionsSession", missedQuestionsSession);
const bool adaptiveSessionRegistered = FloorRatios::eachSize("adaptiveSession", adaptiveSession);
const bool objectiveOrderWalkRegistered =
    FloorRatios::eachSize("objectiveOrderWalk", objectiveOrderWalk);
const bool markedOrderWalkRegistered = FloorRatios::eachSize("markedOrderWalk", markedOrderWalk);
const bool caseStudyWalkRegistered = FloorRatios::eachSize("caseStudyWalk", caseStudyWalk);

} // namespace
