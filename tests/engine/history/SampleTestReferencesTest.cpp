// The learning plan of the sample test that ships in the Tests folder: its references must give
// the score report a plan with every kind of resource.
#include "CFileAccess.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "LearningPlanBuilder.h"
#include "ReferenceType.h"
#include "Trap.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The sample file is found from the test data directory by climbing two folders to data/Tests, and
// kTestID picks the test inside it whose products and objectives SetUp reads.
const QString kSample =
    QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv");
const int32_t kTestID = 2101;

class SampleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file must be opened before anything is retrieved from it; products and objectives
        // are then read for the same test ID.
        access->Initialize(kSample, enuOpen);
        access->RetrieveReferenceProducts(kTestID);
        objectives.Initialize(access, QStringLiteral("Sample"), kProgramCallerMarker);
        objectives.Retrieve(kTestID, kProgramCallerMarker);
        // An ASSERT in SetUp stops the test before its body runs when fewer than four objectives
        // are found.
        ASSERT_GE(objectives.Count(), 4);
    }

    // One shared access object serves both the objectives here and the questions in the test body,
    // so both read the same opened file.
    std::shared_ptr<CFileAccess> access = std::make_shared<CFileAccess>();
    CObjectives objectives;
};

} // namespace

TEST_F(SampleTest, LearningPlanHasEveryKindOfResource)
{
    const TableArray questionRows = access->RetrieveSection(QStringLiteral("Questions"));
    CQuestions questions;
    questions.Initialize(access, QStringLiteral("Sample"), kProgramCallerMarker);
    // The Questions section is read only for its row count, upperBound(2), which tells Retrieve
    // how many questions to load.
    questions.Retrieve(objectives, int16_t(questionRows.upperBound(2)), false, false, tstCert,
                       kTestID, nullptr, false, QVariant(), kProgramCallerMarker);
    // Every objective with nothing answered yet.
    TableArray scores(6, objectives.Count());
    // Rows run from 1 to Count. Column 3 is left empty, while every objective gets 0 in column 4
    // and 10 in column 5.
    for (int row = 1; row <= objectives.Count(); ++row) {
        const auto objective = objectives.Item(row, kProgramCallerMarker);
        scores(1, row) = objective->ObjectiveID();
        scores(2, row) = objective->Objective();
        scores(4, row) = 0;
        scores(5, row) = 10;
    }

    const TableArray plan = LearningPlanBuilder(LearningPlanLinks())
                                .Build(scores, questions.NewEnum())
                                .value<TableArray>();
    QSet<int> kinds;
    QSet<QString> objectivesWithRows;
    QString bookChaptersOfObjectiveOne;
    // Every plan row except one of kind enuUnspecified must carry text in column 9. If objective 1
    // has several enuHalvord rows, the last one's column 11 is kept.
    for (int row = 1; row <= plan.upperBound(2); ++row) {
        const int kind = plan(6, row).toInt();
        kinds.insert(kind);
        objectivesWithRows.insert(plan(1, row).toString());
        if (kind != enuUnspecified) {
            EXPECT_FALSE(plan(9, row).toString().isEmpty()) << "row " << row;
        }
        if (kind == enuHalvord && plan(1, row) == QVariant("1"))
            bookChaptersOfObjectiveOne = plan(11, row).toString();
    }
    EXPECT_EQ(kinds, QSet<int>({0, 11, 12, 13, 14, 15}));
    EXPECT_EQ(objectivesWithRows.size(), objectives.Count());
    // The chapters come out in numeric order, so 12 follows 3.
    EXPECT_EQ(bookChaptersOfObjectiveOne, "2,3,12");
}
