// The sample test that ships in the Tests folder holds enough questions of every difficulty for a
// whole adaptive session over all its objectives.
#include "CAdaptiveTest.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CRecommendations.h"
#include "CReferenceProducts.h"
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

// What the score report, the question window and printing ask of a loaded test: its reference
// products, its recommendations, a question's study references and the learning plan.
TEST_F(SessionTest, TheSampleTestGivesReferencesRecommendationsAndALearningPlan)
{
    const auto test = loaded(install(fileBytes(kSample), QStringLiteral("sample.zuv")));
    test->RetrieveReferenceProducts(kProgramCallerMarker);
    EXPECT_GE(test->ReferenceProducts()->Count(), 6);
    test->RetrieveRecomendations();
    EXPECT_GE(test->Recommendations()->Count(), 1);

    QStringList objectives;
    for (int position = 1; position <= test->Objectives()->Count(); ++position)
        objectives << test->Objectives()->Item(position)->ObjectiveID();
    ASSERT_EQ(start(*test, tstStudy, ansrWhenComplete, objectives, 10), enuSUCCESS);
    const QString first = test->Questions()->GetCurrentQuestionID();
    QVariant references;
    ASSERT_EQ(test->GetReferences(first, QStringLiteral("QUESTION"), references), enuSUCCESS);
    const TableArray rows = references.value<TableArray>();
    ASSERT_GE(rows(0, 0).toInt(), 1);
    EXPECT_EQ(rows.upperBound(1), 10);
    EXPECT_FALSE(rows(3, 1).toString().isEmpty());

    // Nothing answered: every objective scores 0 and its references make the plan.
    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    QVariant plan;
    ASSERT_EQ(test->GetLearningPlan(plan), enuSUCCESS);
    const TableArray planRows = plan.value<TableArray>();
    ASSERT_GE(planRows.upperBound(2), 1);
    EXPECT_EQ(planRows.upperBound(1), 11);
    EXPECT_TRUE(planRows(4, 1).toString().startsWith("0/"));
}

TEST_F(SessionTest, ReferencesAndThePlanOfATestNotInitializedFailAsTheCallerAsks)
{
    CTest test;
    QVariant out;
    EXPECT_EQ(test.GetReferences("q1", "QUESTION", out), enuFAILURE);
    EXPECT_EQ(test.GetLearningPlan(out), enuFAILURE);
    EXPECT_FALSE(out.isValid());
    EXPECT_EQ(raisedBy([&] { test.RetrieveReferenceProducts(kProgramCallerMarker); }).source,
              "CTest.RetrieveReferenceProducts");
    EXPECT_EQ(raisedBy([&] { test.RetrieveRecomendations(); }).source,
              "CTest.RetrieveRecomendations");
}

// Rows of the older layout carry no test: each takes the ID of the test they are loaded for,
// also after the check that the file is whole has read them.
TEST_F(SessionTest, ProductsStoredWithoutATestTakeTheLoadedTestsID)
{
    QByteArray content = fileBytes(kSample);
    ASSERT_EQ(content.count("<z|>2101\r\n"), 6);
    content.replace("<z|>2101\r\n", "\r\n");
    const auto test = loaded(install(content, QStringLiteral("old products.zuv")));
    test->RetrieveReferenceProducts(kProgramCallerMarker);
    ASSERT_EQ(test->ReferenceProducts()->Count(), 6);
    for (const auto& product : test->ReferenceProducts()->NewEnum())
        EXPECT_EQ(product->TestID(), 2101) << product->ReferenceProduct().toStdString();
}

} // namespace
