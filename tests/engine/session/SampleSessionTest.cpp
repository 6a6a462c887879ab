// The sample test that ships in the Tests folder holds enough questions of every difficulty for a
// whole adaptive session over all its objectives.
#include "CAdaptiveTest.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "SessionFixture.h"

namespace {

const QString kSample =
    QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv");

TEST_F(SessionTest, TheSampleTestRunsAWholeAdaptiveSession)
{
    const auto test = loaded(install(fileBytes(kSample), QStringLiteral("sample.zuv")));
    EXPECT_TRUE(test->PermittedModes().split(u',').contains("4"));
    QStringList objectives;
    for (int position = 1; position <= test->Objectives()->Count(); ++position)
        objectives << test->Objectives()->Item(position)->ObjectiveID();
    ASSERT_EQ(objectives.size(), 5);
    ASSERT_EQ(start(*test, tstAdaptive, ansrWhenComplete, objectives), enuSUCCESS);
    // Every objective kept three questions of each difficulty.
    EXPECT_EQ(test->AdaptiveTest()->Count(), 5);

    // No answer at all: each objective goes 2, 1, 1 and averages (40 + 10 + 10) / 3.
    QStringList asked;
    CQuestions& questions = *test->Questions();
    for (QString id = questions.GetCurrentQuestionID(); !id.isEmpty();
         id = questions.GetNextQuestionID()) {
        const auto question = questions.Item(id);
        asked << question->ObjectiveID() + u':' + QString::number(question->Difficulty());
        ASSERT_EQ(answer(*test, id, u'-').result, enuSUCCESS);
    }
    EXPECT_EQ(asked.join(u' '), "1:2 1:1 1:1 2:2 2:1 2:1 3:2 3:1 3:1 4:2 4:1 4:1 5:2 5:1 5:1");
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    TableArray byTest;
    QVariant percent;
    ASSERT_EQ(test->GetScoreByTest(byTest, percent), enuSUCCESS);
    EXPECT_DOUBLE_EQ(percent.toDouble(), 20.0);
}

} // namespace
