// The sample test that ships in the Tests folder: it must read through the data-access object
// with the widths the engine expects, and its questions, answers, links and score ranges must
// fit together, so that a broken edit of the file fails here rather than in the candidate's hands.
#include "CFileAccess.h"
#include "CQuestion.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kSample =
    QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv");
const int32_t kTestID = 2101;

class SampleTestFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        access.Initialize(kSample, enuOpen);
        header = access.RetrieveTest(kTestID);
        objectives = access.RetrieveObjectives(kTestID, false);
        questions = access.RetrieveSection(QStringLiteral("Questions"));
        // The checks below walk these; an unreadable file must not pass them by being empty.
        ASSERT_GE(objectives.upperBound(2), 4);
        ASSERT_GE(questions.upperBound(2), 40);
    }

    QString cell(const TableArray& table, int column, int row) const
    {
        return table(column, row).toString();
    }

    CFileAccess access;
    TableArray header;
    TableArray objectives;
    TableArray questions;
};

TEST_F(SampleTestFile, EverySectionHasItsWidthAndTheRowsItsNextKeyPromises)
{
    struct Section {
        QString name;
        int columns;
        int atLeast;
    };
    const Section sections[] = {
        {"Test", 24, 1},
        {"NextKeys", 2, 10},
        {"Objectives", 9, 4},
        {"SubObjectives", 5, 8},
        {"Questions", 16, 40},
        {"Answers", 6, 40},
        {"ReferenceProducts", 16, 1},
        {"References", 9, 1},
        {"ObjectiveReferenceLinks", 3, 1},
        {"QuestionReferenceLinks", 3, 40},
        {"Recommendations", 10, 1},
    };
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name.toStdString());
        const TableArray rows = access.RetrieveSection(s.name);
        EXPECT_EQ(rows.upperBound(1), s.columns);
        EXPECT_GE(rows.upperBound(2), s.atLeast);
        // Keys run 1..n, so every table's next free key is one past its last row.
        if (s.name != "NextKeys") {
            EXPECT_EQ(access.GetNextAvailableKey(s.name), rows.upperBound(2) + 1);
            for (int row = 1; row <= rows.upperBound(2); ++row)
                EXPECT_EQ(cell(rows, 1, row), QString::number(row));
        }
    }
}

TEST_F(SampleTestFile, HeaderDescribesTheTest)
{
    ASSERT_EQ(header.upperBound(2), 1);
    EXPECT_EQ(cell(header, 2, 1), QString::number(kTestID));
    EXPECT_FALSE(cell(header, 3, 1).isEmpty());
    EXPECT_FALSE(cell(header, 9, 1).isEmpty());
    EXPECT_EQ(cell(header, 22, 1), "1,2,3,4");
    const int defaultQuestions = cell(header, 16, 1).toInt();
    EXPECT_GT(defaultQuestions, 0);
    EXPECT_LE(defaultQuestions, questions.upperBound(2));
    EXPECT_GT(cell(header, 15, 1).toInt(), 0);
    EXPECT_EQ(cell(header, 17, 1), "700");
    EXPECT_EQ(access.GetNextAvailableKey(QStringLiteral("QUESTIONS")) - 1, questions.upperBound(2));
}

TEST_F(SampleTestFile, QuestionsBelongToObjectivesAndCarryWellFormedAnswers)
{
    QMap<QString, QSet<QString>> subObjectives;
    for (int row = 1; row <= objectives.upperBound(2); ++row) {
        const QString id = cell(objectives, 2, row);
        const TableArray subs = access.RetrieveSubObjectives(id);
        EXPECT_GE(subs.upperBound(2), 2) << id.toStdString();
        for (int sub = 1; sub <= subs.upperBound(2); ++sub)
            subObjectives[id].insert(cell(subs, 2, sub));
    }

    QMap<QString, QMap<int, int>> perDifficulty;
    for (int row = 1; row <= questions.upperBound(2); ++row) {
        const QString id = cell(questions, 2, row);
        SCOPED_TRACE("question " + id.toStdString());
        const QString objective = cell(questions, 3, row);
        ASSERT_TRUE(subObjectives.contains(objective));
        EXPECT_TRUE(subObjectives[objective].contains(cell(questions, 13, row)));
        EXPECT_FALSE(cell(questions, 4, row).isEmpty());
        EXPECT_FALSE(cell(questions, 5, row).isEmpty());
        ++perDifficulty[objective][cell(questions, 8, row).toInt()];

        const TableArray answers = access.RetrieveAnswers(id);
        int correct = 0;
        for (int answer = 1; answer <= answers.upperBound(2); ++answer) {
            const int score = cell(answers, 6, answer).toInt();
            EXPECT_TRUE(score == 0 || score == 1);
            correct += score;
        }
        const int wrong = answers.upperBound(2) - correct;
        switch (cell(questions, 12, row).toInt()) {
        case enuQuesSingle:
            EXPECT_EQ(correct, 1);
            EXPECT_GE(wrong, 2);
            break;
        case enuQuesMultiple:
            // The text tells the candidate how many to pick; the check wants exactly that many.
            EXPECT_EQ(correct, 2);
            EXPECT_TRUE(cell(questions, 4, row).endsWith("Choose two."));
            EXPECT_GE(wrong, 1);
            break;
        case enuQuesBlank:
            // Every stored text of a fill-in question is an accepted answer.
            EXPECT_GE(correct, 1);
            EXPECT_EQ(wrong, 0);
            break;
        default:
            break;
        }
    }

    // An adaptive session keeps an objective only with three questions at each difficulty.
    for (auto it = perDifficulty.cbegin(); it != perDifficulty.cend(); ++it)
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            EXPECT_GE(it.value().value(difficulty), 3) << it.key().toStdString();
    EXPECT_EQ(perDifficulty.size(), objectives.upperBound(2));
}

TEST_F(SampleTestFile, EveryQuestionAndObjectiveHasStudyReferences)
{
    access.RetrieveReferenceProducts(kTestID);
    struct Item {
        const TableArray& rows;
        QString type;
    };
    for (const Item& item : {Item{questions, "QUESTION"}, Item{objectives, "OBJECTIVE"}}) {
        for (int row = 1; row <= item.rows.upperBound(2); ++row) {
            const QString id = cell(item.rows, 2, row);
            SCOPED_TRACE((item.type + " " + id).toStdString());
            const TableArray references = access.RetrieveReferences(id, item.type);
            EXPECT_GE(references.upperBound(2), 1);
            for (int ref = 1; ref <= references.upperBound(2); ++ref) {
                EXPECT_FALSE(cell(references, 4, ref).isEmpty());
                EXPECT_FALSE(cell(references, 11, ref).isEmpty()); // the product was found
            }
        }
    }
}

TEST_F(SampleTestFile, RecommendationsCoverEveryScoreOnceForTheTestAndEachObjective)
{
    const TableArray recommendations = access.RetrieveRecommendations(kTestID);
    QMap<QString, QVector<int>> hits;
    hits.insert(QStringLiteral("None"), QVector<int>(101));
    for (int row = 1; row <= objectives.upperBound(2); ++row)
        hits.insert(cell(objectives, 2, row), QVector<int>(101));

    for (int row = 1; row <= recommendations.upperBound(2); ++row) {
        EXPECT_EQ(cell(recommendations, 2, row), QString::number(kTestID));
        EXPECT_EQ(cell(recommendations, 4, row), "0");
        const QString objective = cell(recommendations, 3, row);
        ASSERT_TRUE(hits.contains(objective)) << objective.toStdString();
        EXPECT_FALSE(cell(recommendations, 7, row).isEmpty());
        for (int score = cell(recommendations, 5, row).toInt();
             score <= cell(recommendations, 6, row).toInt(); ++score)
            ++hits[objective][score];
    }
    for (auto it = hits.cbegin(); it != hits.cend(); ++it)
        EXPECT_EQ(it.value(), QVector<int>(101, 1)) << it.key().toStdString();
}

} // namespace
