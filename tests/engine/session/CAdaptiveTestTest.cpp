/*
 * Tests CAdaptiveTest both on its own and wired into CQuestions.Retrieve over the adaptive fixture
 * file. The session helper loads the file, narrows the objectives, initialises the engine on them,
 * and then retrieves questions in tstAdaptive mode with the engine passed in. Other tests check
 * how the engine filters candidates by objective and difficulty, and how it places the next
 * question through custom navigation positions. They also check how each call raises or stays
 * quiet depending on its raise flag, and how answers are scored per objective.
 */
#include "CAdaptiveTest.h"
#include "CAdaptiveObjective.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kAdaptive = QStringLiteral(KV_TEST_DATA_DIR "/questionset/adaptive.zuv");

QStringList ids(const QuestionSetCandidates& list)
{
    QStringList result;
    // Column QuestionSetCandidate::QuestionID of each candidate row.
    for (const QStringList& candidate : list)
        result << candidate[QuestionSetCandidate::QuestionID];
    return result;
}

QStringList ids(const CQuestions& questions)
{
    QStringList result;
    for (const auto& question : questions.NewEnum())
        result << question->QuestionID();
    return result;
}

class AdaptiveTest : public ::testing::Test {
protected:
    // An adaptive session built from the fixture for the chosen objectives.
    std::shared_ptr<CQuestions> session(const QVariantList& chosen)
    {
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(kAdaptive, enuOpen);
        // The objectives and the engine are fixture members, so tests can inspect them after
        // session returns.
        objectives.Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
        objectives.Retrieve(1, kProgramCallerMarker);
        objectives.ReinitObjectives(chosen);
        engine.Initialize(objectives, QStringLiteral("LocalIface"), true);
        auto questions = std::make_shared<CQuestions>();
        questions->Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
        questions->Retrieve(objectives, 99, false, false, tstAdaptive, 1, &engine, false,
                            QVariant(), kProgramCallerMarker);
        return questions;
    }

    TempProgramFolder folder;
    CObjectives objectives;
    CAdaptiveTest engine;
};

TEST_F(AdaptiveTest, FilterKeepsThreePerObjectiveAndDifficulty)
{
    // An empty objectives collection, so the engine's items are added by hand below.
    CObjectives none;
    engine.Initialize(none, QStringLiteral("K"), true);
    engine.Add(QStringLiteral("A"), true);
    engine.Add(QStringLiteral("B"), true);

    QuestionSetCandidates list;
    // Each row is question ID, objective, difficulty text.
    const QStringList rows[] = {
        {"a11", "A", "1"}, {"b11", "B", "1"}, {"a12", "A", "1"},  {"a13", "A", "1"},
        {"a14", "A", "1"}, {"a15", "A", "1"}, {"a2x", "A", "2 "}, {"a21", "A", "2"},
        {"a22", "A", "2"}, {"a23", "A", "2"}, {"b12", "B", "1"},  {"b13", "B", "1"},
        {"b21", "B", "2"}, {"b22", "B", "2"}, {"b23", "B", "2"},  {"a31", "A", "3"},
        {"a32", "A", "3"}, {"a33", "A", "3"}, {"b31", "B", "3"},  {"b32", "B", "3"},
        {"c11", "C", "1"}, {"a24", "A", "2"},
    };
    for (const QStringList& row : rows)
        list.Add(row, row[0]);

    // RetrieveQuestions thins the list in place and drops objective B from the engine as well, so
    // the count falls from two to one.
    engine.RetrieveQuestions(list);
    // a14, a15 and a24 are fourth and later; B lacks a third at difficulty 3 and goes whole. A
    // difficulty that is not exactly "2" never counts, and C is not the engine's.
    EXPECT_EQ(ids(list), QStringList({"a11", "a12", "a13", "a2x", "a21", "a22", "a23", "a31", "a32",
                                      "a33", "c11"}));
    EXPECT_EQ(engine.Count(), 1);
}

TEST_F(AdaptiveTest, SessionStartsWithAMediumQuestionOfTheFirstObjective)
{
    const auto questions = session({"A", "B"});
    // The kept questions stay in file order, and the session opens on a21, a difficulty-2 question
    // of A, at navigation position 1.
    EXPECT_EQ(ids(*questions),
              QStringList({"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33", "ax"}));
    EXPECT_EQ(engine.Count(), 1);
    // Adaptive mode switches the set to custom navigation.
    EXPECT_EQ(questions->NavOrderTypeInUse(), enuCustom);
    EXPECT_FALSE(questions->UseOriginalNavOrder());
    EXPECT_EQ(questions->CurrentNavPosition(), 1);
    EXPECT_EQ(questions->GetCurrentQuestionID(kProgramCallerMarker), "a21");
    // The next place is given only when the engine places a question.
    EXPECT_EQ(questions->GetNextQuestionID(kProgramCallerMarker), "");

    // enuDifficultyHigh places a31 next. Once a31 is answered, the same call puts a32 at custom
    // position 3.
    engine.SetCustomNav(*questions, enuDifficultyHigh);
    EXPECT_EQ(questions->GetNextQuestionID(kProgramCallerMarker), "a31");
    questions->Item(QStringLiteral("a31"))->setIsAnswered(true);
    engine.SetCustomNav(*questions, enuDifficultyHigh);
    EXPECT_EQ(questions->Item(QStringLiteral("a32"))->CustomNavPosition(), 3);
    engine.SetCustomNav(*questions, 9);
    // GetNextQuestionID advances: it gives a32 once, then nothing more is placed.
    EXPECT_EQ(questions->GetNextQuestionID(kProgramCallerMarker), "a32");
    EXPECT_EQ(questions->GetNextQuestionID(kProgramCallerMarker), "");
}

TEST_F(AdaptiveTest, NoObjectiveLeftPlacesNoQuestion)
{
    const auto questions = session({"B"});
    // With only B chosen, B is dropped as in the filter test, so the engine keeps no objective and
    // the set is empty.
    EXPECT_EQ(engine.Count(), 0);
    EXPECT_EQ(questions->Count(), 0);
    EXPECT_EQ(questions->GetCurrentQuestionID(kProgramCallerMarker), "");
}

TEST_F(AdaptiveTest, AnObjectiveNamedZeroIsAskedAndScored)
{
    // The fixture with objective A renamed "0".
    QFile original(kAdaptive);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray content = original.readAll();
    // Renames the objective row keyed 1 and every question field holding "A", so the objective ID
    // becomes "0".
    content.replace("1=A<z|>", "1=0<z|>").replace("<z|>A<z|>", "<z|>0<z|>");
    const QString renamed = folder.file(QStringLiteral("zero.zuv"));
    QFile copy(renamed);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(content);
    copy.close();

    auto access = std::make_shared<CFileAccess>();
    access->Initialize(renamed, enuOpen);
    objectives.Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
    objectives.Retrieve(1, kProgramCallerMarker);
    objectives.ReinitObjectives({"0"});
    engine.Initialize(objectives, QStringLiteral("LocalIface"), true);
    CQuestions questions;
    questions.Initialize(access, QStringLiteral("LocalIface"), kProgramCallerMarker);
    questions.Retrieve(objectives, 99, false, false, tstAdaptive, 1, &engine, false, QVariant(),
                       kProgramCallerMarker);
    ASSERT_EQ(questions.GetCurrentQuestionID(kProgramCallerMarker), "a21");

    const auto a21 = questions.Item(QStringLiteral("a21"));
    a21->setIsAnswered(true);
    a21->setIsCorrect(true);
    // RecordAnswer reads the answered and correct flags just set on a21 and credits objective "0".
    engine.RecordAnswer(questions, QStringLiteral("a21"));
    EXPECT_EQ(engine.Item(QStringLiteral("0"), true)->NumberCorrect(), 1);
    // A right answer at difficulty 2 places a question of difficulty 3 next.
    EXPECT_EQ(questions.Item(QStringLiteral("a31"))->CustomNavPosition(), 2);
}

TEST_F(AdaptiveTest, CollectionFailuresRaiseOrLog)
{
    // Before Initialize, Add with the raise flag raises the not-initialised guard.
    const AppError early = raisedBy([&] { engine.Add(QStringLiteral("A"), true); });
    EXPECT_EQ(early.source, "CAdaptiveTest.Add");
    EXPECT_TRUE(early.description.contains("Object not initialized."));

    CObjectives none;
    // Initialised without the raise flag, so the calls that pass none report failure by their
    // return value.
    engine.Initialize(none, QStringLiteral("K"));
    ASSERT_TRUE(engine.Add(QStringLiteral("A")));
    // "a" clashes with "A": item keys ignore letter case.
    EXPECT_EQ(raisedBy([&] { engine.Add(QStringLiteral("a"), true); }).source, "CAdaptiveTest.Add");
    // The same duplicate without the flag returns nullptr instead of raising.
    EXPECT_EQ(engine.Add(QStringLiteral("A")), nullptr);
    EXPECT_EQ(raisedBy([&] { engine.Remove(QStringLiteral("B"), true); }).source,
              "CAdaptiveTest.Remove");
    engine.Remove(QStringLiteral("B"));
    EXPECT_EQ(engine.Count(), 1);
    // Removal by position: 1 is the only item left.
    engine.Remove(1);
    EXPECT_EQ(engine.Count(), 0);
    // None of these failures writes severe.log.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("severe.log"))));
}

TEST_F(AdaptiveTest, LookupsTotalAndClearFollowTheRaiseFlag)
{
    EXPECT_EQ(raisedBy([&] { engine.Item(1, true); }).source, "CAdaptiveTest.Item");
    // Never initialised and no flag: the lookup gives nullptr.
    EXPECT_EQ(engine.Item(1), nullptr);
    EXPECT_EQ(raisedBy([&] { engine.ItemExists("A", true); }).source, "CAdaptiveTest.ItemExists");
    // With nothing to average the session scores nothing.
    EXPECT_EQ(engine.TotalScore(true), QVariant(0.0));

    CObjectives none;
    engine.Initialize(none, QStringLiteral("K"), true);
    const auto a = engine.Add(QStringLiteral("A"), true);
    const auto b = engine.Add(QStringLiteral("B"), true);
    EXPECT_TRUE(engine.ItemExists(QStringLiteral("a")));
    EXPECT_FALSE(engine.ItemExists(QStringLiteral("C"), true));
    EXPECT_EQ(engine.Item(QStringLiteral("B"), true), b);
    EXPECT_EQ(engine.NewEnum(), (std::vector{a, b}));

    a->setNumberCorrect(2);
    a->setNumberInCorrect(1);
    a->setCorrectScore(170);
    a->setInCorrectScore(70);
    EXPECT_EQ(a->NumberAnswered(), 3);
    EXPECT_EQ(a->TotalScore(), 80.0f);
    EXPECT_EQ(b->TotalScore(), 0.0f);
    // A scores (170 + 70) / 3 answered = 80, and B, with none answered, scores 0. The session
    // averages its objectives: (80 + 0) / 2 = 40.
    EXPECT_EQ(engine.TotalScore(), QVariant(40.0));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("severe.log"))));

    // Clear releases the collection, after which Count raises.
    engine.Clear(true);
    EXPECT_EQ(raisedBy([&] { engine.Count(); }).number, 91);
    EXPECT_EQ(raisedBy([&] { engine.TotalScore(true); }).source, "CAdaptiveTest.TotalScore");
    // Once cleared, TotalScore without the flag returns an empty QVariant, not 0.0.
    EXPECT_EQ(engine.TotalScore(), QVariant());
}

} // namespace
