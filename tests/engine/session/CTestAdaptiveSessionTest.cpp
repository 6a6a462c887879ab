// Adaptive sessions through the test object: the difficulties asked after each answer, the
// objectives' point averages, the session's score and its pass decision.
#include "CAdaptiveObjective.h"
#include "CTestRecord.h"
#include "SessionFixture.h"

namespace {

struct AdaptiveCase {
    const char* name;
    const char* script; // one answer per question asked: R, W or - (no answer)
    const char* asked;  // objective and difficulty of each question asked
    float averageA;
    float averageB;
    double percent;
    bool passed;
};

class AdaptiveSessionTest : public SessionTest {
protected:
    // Walks an adaptive session: each question the engine places is answered by the next letter
    // of the script until the script or the questions run out. Gives what was asked, as
    // "A2 A3 ...": objective and difficulty.
    QString walk(CTest& test, const char* script)
    {
        QStringList asked;
        CQuestions& questions = *test.Questions();
        QString id = questions.GetCurrentQuestionID();
        for (const QChar given : QString::fromLatin1(script)) {
            if (id.isEmpty())
                break;
            const auto question = questions.Item(id);
            asked << question->ObjectiveID() + QString::number(question->Difficulty());
            const AnswerResult result = answer(test, id, given);
            EXPECT_EQ(result.result, enuSUCCESS) << id.toStdString();
            EXPECT_TRUE(result.moveOn);
            id = questions.GetNextQuestionID();
        }
        return asked.join(u' ');
    }
};

TEST_F(AdaptiveSessionTest, TheDifficultyFollowsTheAnswersAndTheAveragesMakeTheScore)
{
    const AdaptiveCase cases[] = {
        // 70 + 100 + 100 = 270 / 3; the next objective starts hard: 70 + 40 + 10 = 120 / 3.
        {"right, right, right; wrong, wrong, wrong", "RRRWWW", "A2 A3 A3 B3 B2 B1", 90, 40, 65,
         false},
        // Every answer worth 70: exactly 70 starts the next objective hard.
        {"alternating from a right answer", "RWRWRRRR", "A2 A3 A2 A3 A2 B3 B3 B3", 70, 100, 85,
         true},
        // Every answer worth 40; the next objective starts in the middle: 40 + 10 + 10.
        {"alternating from a wrong answer", "WRWRWWWW", "A2 A1 A2 A1 A2 B2 B1 B1", 40, 20, 30,
         false},
        // No answer counts as a wrong one at the question's difficulty.
        {"no answers, then right ones", "---RRR", "A2 A1 A1 B2 B3 B3", 20, 90, 55, false},
        // 100 + 70 + 70 + 70 + 70 = 380 / 5.
        {"above the passing score", "RWRWRRWRWR", "A2 A3 A2 A3 A2 B3 B3 B2 B3 B2", 70, 76, 73,
         true},
        // 350 / 5 = 70 on both: exactly the passing score divided by ten.
        {"at the passing score", "RWRWRWRWRW", "A2 A3 A2 A3 A2 B3 B2 B3 B2 B3", 70, 70, 70, true},
        // 100 + 100 + 70 + 40 + 10 = 320 / 5.
        {"below the passing score", "RWRWRRRWWW", "A2 A3 A2 A3 A2 B3 B3 B3 B2 B1", 70, 64, 67,
         false},
        // The session ends before the second objective: it counts with 0.
        {"second objective never reached", "RRR", "A2 A3 A3", 90, 0, 45, false},
    };
    for (const AdaptiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto test = loaded(install());
        ASSERT_EQ(start(*test, tstAdaptive), enuSUCCESS);
        ASSERT_TRUE(test->AdaptiveTest());
        EXPECT_EQ(walk(*test, c.script), c.asked);

        TableArray byTest;
        QVariant percent;
        ASSERT_EQ(test->GetScoreByTest(byTest, percent), enuSUCCESS);
        EXPECT_EQ(percent.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(percent.toDouble(), c.percent);
        const int answered = int(strlen(c.script));
        const int correct = int(QString::fromLatin1(c.script).count(u'R'));
        EXPECT_EQ(byTest(3, 1).toInt(), answered);
        EXPECT_EQ(byTest(4, 1).toInt(), correct);
        EXPECT_EQ(byTest(5, 1).toInt(), answered);

        TableArray byObjective;
        ASSERT_EQ(test->GetScoreByObjective(byObjective), enuSUCCESS);
        ASSERT_EQ(byObjective.upperBound(2), 2);
        EXPECT_EQ(byObjective(1, 1).toString(), "A");
        EXPECT_EQ(byObjective(2, 1).toString(), "Plan the layout");
        EXPECT_EQ(byObjective(6, 1).typeId(), QMetaType::Float);
        EXPECT_EQ(byObjective(6, 1).toFloat(), c.averageA);
        EXPECT_EQ(byObjective(1, 2).toString(), "B");
        EXPECT_EQ(byObjective(6, 2).toFloat(), c.averageB);
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(byObjective(3, row), byObjective(5, row));
        EXPECT_EQ(byObjective(3, 1).toInt() + byObjective(3, 2).toInt(), answered);

        ASSERT_EQ(test->EndTest(), enuSUCCESS);
        EXPECT_EQ(test->TestRecord()->Score(), int16_t(c.percent));
        EXPECT_EQ(test->TestRecord()->Passed(), c.passed);
        EXPECT_EQ(test->TestRecord()->MissedQuestionIDList(), "");
    }
}

TEST_F(AdaptiveSessionTest, AnswersAfterTheLastObjectiveOrTheEndCountNothing)
{
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstAdaptive), enuSUCCESS);
    EXPECT_EQ(walk(*test, "RRRRRRR"), "A2 A3 A3 B3 B3 B3");
    EXPECT_EQ(test->Questions()->GetNextQuestionID(), "");

    // The engine is done: an answer is judged but counts for no objective.
    EXPECT_EQ(answer(*test, "a11", u'R').result, enuSUCCESS);
    const auto objectiveB = test->AdaptiveTest()->Item(QStringLiteral("B"));
    EXPECT_EQ(objectiveB->NumberAnswered(), 3);

    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    const AnswerResult late = answer(*test, "a12", u'R', true);
    EXPECT_EQ(late.result, enuFAILURE);
    EXPECT_TRUE(late.moveOn);
    EXPECT_TRUE(test->Questions()->Item("a12")->IsMarked());
    EXPECT_FALSE(test->Questions()->Item("a12")->IsAnswered());

    // A question that is not in the session is a failure, not a success.
    bool moveOn = false;
    EXPECT_EQ(test->ProcessLocalEngineQuestion(moveOn, "zz", false, answerFor(u'R')), enuFAILURE);
    EXPECT_TRUE(fileBytes(folder.file("severe.log")).contains("CTest.ProcessLocalEngineQuestion"));
}

TEST_F(AdaptiveSessionTest, EveryObjectiveDroppedStartsNothingAndScoresZero)
{
    // Objective A keeps only two hard questions, and B is not chosen.
    QByteArray content = fileBytes(sessionFixture());
    const qsizetype row = content.indexOf("9=a33");
    content.remove(row, content.indexOf("\r\n", row) + 2 - row);
    const auto test = loaded(install(content));
    const AppError raised = raisedBy([&] {
        test->StartTest(tstAdaptive, true, ansrWhenComplete, "False", QString(),
                        QVariant(QStringList{"A"}), 10, 0, timrOff, 42, 0, std::nullopt, nullptr,
                        QVariant(), kProgramCallerMarker);
    });
    EXPECT_TRUE(raised.description.contains("an adaptive session needs an objective"))
        << raised.description.toStdString();
    EXPECT_EQ(test->AdaptiveTest()->Count(), 0);
    EXPECT_EQ(test->Questions()->Count(), 0);

    // Ending it anyway gives a score of 0 instead of a division by nothing.
    TableArray byTest;
    QVariant percent;
    ASSERT_EQ(test->GetScoreByTest(byTest, percent, false, kProgramCallerMarker), enuSUCCESS);
    EXPECT_EQ(percent, QVariant(0.0));
    TableArray byObjective;
    ASSERT_EQ(test->GetScoreByObjective(byObjective, kProgramCallerMarker), enuSUCCESS);
    EXPECT_EQ(byObjective.upperBound(2), 0);
    ASSERT_EQ(test->EndTest(false, kProgramCallerMarker), enuSUCCESS);
    EXPECT_EQ(test->TestRecord()->Score(), 0);
    EXPECT_FALSE(test->TestRecord()->Passed());
}

TEST_F(AdaptiveSessionTest, EachStartMakesANewEngineAndIgnoresTheMissedQuestionList)
{
    const auto test = loaded(install());
    QVariant missedMode = true;
    ASSERT_EQ(start(*test, tstAdaptive, ansrWhenComplete, {"A", "B"}, 18, timrOff, &missedMode,
                    QStringLiteral("a11")),
              enuSUCCESS);
    EXPECT_EQ(test->Questions()->Count(), 18);
    EXPECT_EQ(test->Questions()->GetCurrentQuestionID(), "a21");
    const auto first = test->AdaptiveTest();
    // The question set is built once per test object, so a second start fails; the engine is
    // new all the same.
    EXPECT_EQ(start(*test, tstAdaptive), enuFAILURE);
    EXPECT_NE(test->AdaptiveTest(), first);
}

} // namespace

// An empty objective ID is an ID like any other: the session over that objective asks its
// questions.
TEST_F(AdaptiveSessionTest, AnObjectiveWithAnEmptyIDIsAsked)
{
    QByteArray content = fileBytes(sessionFixture());
    content.replace("2=B<z|>", "2=<z|>").replace("<z|>B<z|>", "<z|><z|>");
    const auto test = loaded(install(content));
    ASSERT_EQ(start(*test, tstAdaptive, ansrWhenComplete, {""}, 9), enuSUCCESS);
    EXPECT_EQ(walk(*test, "RRR"), "2 3 3");
}
