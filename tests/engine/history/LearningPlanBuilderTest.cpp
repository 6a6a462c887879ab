/*
 * Tests that turn per-objective scores and a session's questions into a learning plan, that read
 * the plan's default links from settings, and that sort chapter lists. planFile opens the test
 * data file and loads its reference products. sessionQuestions then loads each question's
 * references through that same access object, so it must run after planFile. scoreByObjective
 * builds the score table that Build takes, and textRows flattens the returned table into text so
 * whole rows can be compared.
 */
#include "LearningPlanBuilder.h"
#include "CFileAccess.h"
#include "CQuestion.h"
#include "CReferences.h"
#include "ChapterList.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

std::shared_ptr<CFileAccess> planFile()
{
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(QStringLiteral(KV_TEST_DATA_DIR "/history/learningplan.zuv"), enuOpen);
    access->RetrieveReferenceProducts(QVariant(1));
    return access;
}

// A session's questions as the question set builds them: each with its objective and its
// references loaded.
std::vector<std::shared_ptr<CQuestion>>
sessionQuestions(const std::shared_ptr<CFileAccess>& access,
                 const std::vector<std::pair<QString, QString>>& questionObjectives)
{
    // Each question gets its own references collection, initialised on the shared access object
    // before Retrieve reads the references linked to its ID.
    std::vector<std::shared_ptr<CQuestion>> questions;
    for (const auto& [questionID, objectiveID] : questionObjectives) {
        auto question = std::make_shared<CQuestion>();
        question->setQuestionID(questionID);
        question->setObjectiveID(objectiveID);
        question->References()->Initialize(access, QStringLiteral("T"), kProgramCallerMarker);
        question->References()->Retrieve(questionID, QStringLiteral("QUESTION"), QVariant(),
                                         kProgramCallerMarker);
        questions.push_back(question);
    }
    return questions;
}

struct ObjectiveScore {
    const char* id;
    const char* name;
    int correct;
    int total;
};

// A ScoreByObjectiveArray: column 3 answered, 4 correct, 5 total, 6 the test.
TableArray scoreByObjective(const std::vector<ObjectiveScore>& objectives)
{
    // Indices are 1-based, with the column first and the row second. textRows reads the row count
    // back as upperBound(2).
    TableArray scores(6, int(objectives.size()));
    for (int row = 1; row <= int(objectives.size()); ++row) {
        const ObjectiveScore& o = objectives[size_t(row - 1)];
        scores(1, row) = QString::fromLatin1(o.id);
        scores(2, row) = QString::fromLatin1(o.name);
        // The answered count is set to the total, so every objective counts as fully answered.
        scores(3, row) = o.total;
        scores(4, row) = o.correct;
        scores(5, row) = o.total;
        scores(6, row) = 1;
    }
    return scores;
}

QList<QStringList> textRows(const QVariant& plan)
{
    QList<QStringList> rows;
    const TableArray table = plan.value<TableArray>();
    // Only the first 11 columns are read, matching the width asserted in RowsOfAScoredSession.
    for (int row = 1; row <= table.upperBound(2); ++row) {
        QStringList cells;
        for (int column = 1; column <= 11; ++column)
            cells << table(column, row).toString();
        rows << cells;
    }
    return rows;
}

// Objective 7 scores 0 of 0 and still expects a row under it. Objective 6 is fully correct and
// gets none, because of what its references are.
const std::vector<ObjectiveScore> kScores = {
    {"9", "Nine", 1, 8},  {"6", "Six", 1, 1},   {"10", "Ten", 3, 8},
    {"7", "Seven", 0, 0}, {"8", "Eight", 2, 3},
};
// Three questions share objective 10, so its rows merge the references of Q1 to Q3.
const std::vector<std::pair<QString, QString>> kQuestions = {
    {"Q1", "10"}, {"Q2", "10"}, {"Q3", "10"}, {"Q4", "9"}, {"Q5", "6"}, {"Q6", "7"}, {"Q7", "8"},
};

} // namespace

TEST(LearningPlanBuilder, RowsOfAScoredSession)
{
    const auto access = planFile();
    const QVariant plan =
        LearningPlanBuilder(LearningPlanLinks())
            .Build(scoreByObjective(kScores), sessionQuestions(access, kQuestions));
    ASSERT_EQ(plan.typeId(), qMetaTypeId<TableArray>());
    // The plan is 11 columns wide. The two score columns show the rounded percentage and
    // correct/total.
    EXPECT_EQ(plan.value<TableArray>().upperBound(1), 11);

    // Objective IDs as text (10 before 7), then course, Oskary, book, Vandrel, the rest; within a
    // kind by title or text. A book lists the chapters of every citation as numbers, "2" beside
    // "12" included; a course keeps numbers of any size and decimals as written. Objective 6
    // cites only the test's own and external resources, and gets no row.
    const QString courses = "https://www.example.com/courses";
    const QString books = "https://www.example.com/books";
    const QString guides = "https://www.example.com/fenlow-guides";
    // The percentages follow the expected rows: 3 of 8 is 37.5 and shows "38", 1 of 8 is 12.5 and
    // shows "12", and 2 of 3 shows "67", so halves go to the even neighbour. Each row repeats its
    // objective's score columns.
    const QList<QStringList> expected = {
        {"10", "Ten", "38", "3/8", "10", "11", "Course ref", "Course A desc",
         "https://c.example/course", "Course A", "Module 3"},
        {"10", "Ten", "38", "3/8", "11", "11", "Big", "Course Z desc", courses, "Course Z",
         "3.5,5,7,40000"},
        {"10", "Ten", "38", "3/8", "40", "14", "Oskary episode", "Oskary desc",
         "https://o.example/o", "Oskary O", "Ep 1"},
        {"10", "Ten", "38", "3/8", "20", "12", "Book ref", "Book B desc", books, "Book B",
         "2,4,12"},
        {"10", "Ten", "38", "3/8", "30", "13", "Vandrel topic", "Vandrel desc",
         "https://own.example/v", "Vandrel V", "5"},
        {"10", "Ten", "38", "3/8", "50", "15", "", "F desc", guides, "Fenlow F", "Chapter 1"},
        {"10", "Ten", "38", "3/8", "60", "0", "Other a", "Other desc", "", "Other Title", "2"},
        {"10", "Ten", "38", "3/8", "60", "0", "Other c", "Other desc", "", "Other Title", "3"},
        {"7", "Seven", "0", "0/0", "40", "14", "Oskary episode", "Oskary desc",
         "https://o.example/o", "Oskary O", "Ep 1"},
        {"8", "Eight", "67", "2/3", "40", "14", "Oskary episode", "Oskary desc",
         "https://o.example/o", "Oskary O", "Ep 1"},
        {"9", "Nine", "12", "1/8", "20", "12", "Book ref", "Book B desc", books, "Book B", "4"},
    };
    const QList<QStringList> rows = textRows(plan);
    // The row count is asserted first so the loop below never indexes past either list.
    ASSERT_EQ(rows.size(), expected.size());
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(rows[row], expected[row]) << "row " << row + 1;
}

TEST(LearningPlanBuilder, EmptyWhenNoReferenceQualifies)
{
    const auto access = planFile();
    const QVariant plan =
        LearningPlanBuilder(LearningPlanLinks())
            .Build(scoreByObjective({{"6", "Six", 1, 1}}), sessionQuestions(access, {{"Q5", "6"}}));
    // With no qualifying reference, Build returns an invalid QVariant rather than an empty table.
    EXPECT_FALSE(plan.isValid());
}

TEST(LearningPlanBuilder, AFailureReturnsNoPlan)
{
    const auto access = planFile();
    auto questions = sessionQuestions(access, kQuestions);
    // The last question's references are gone: the rows made before it must not come back.
    questions.back()->References()->Clear(kProgramCallerMarker);
    QVariant plan;
    // raisedBy runs the lambda and returns the AppError it throws. Because Build throws, the
    // assignment never runs and plan stays a default QVariant.
    const AppError error = raisedBy([&] {
        plan = LearningPlanBuilder(LearningPlanLinks()).Build(scoreByObjective(kScores), questions);
    });
    EXPECT_EQ(error.number, 91);
    EXPECT_FALSE(plan.isValid());

    // Here 40000 correct out of 1, with no questions at all, must raise error number 6.
    EXPECT_EQ(raisedBy([&] {
                  LearningPlanBuilder(LearningPlanLinks())
                      .Build(scoreByObjective({{"10", "Ten", 40000, 1}}), {});
              }).number,
              6);
}

TEST(LearningPlanBuilder, DefaultLinksComeFromTheSettings)
{
    TempProgramFolder folder;
    QSettings settings(folder.file(QStringLiteral("links.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LearningPlan/BookLink"),
                      QStringLiteral("https://r.example/b"));
    // An empty setting is stored, and the test expects it to count as unset so the built-in
    // default applies.
    settings.setValue(QStringLiteral("LearningPlan/CourseLink"), QString());
    const LearningPlanLinks links = LearningPlanLinks::read(settings);
    // Media type 12 is the book type in the expected plan rows, so the BookLink setting replaces
    // its default.
    EXPECT_EQ(links.forMediaType(12), "https://r.example/b");
    EXPECT_EQ(links.forMediaType(11), "https://www.example.com/courses") << "empty means unset";
    EXPECT_EQ(links.forMediaType(14), "https://www.example.com/oskary");
    EXPECT_EQ(links.forMediaType(15), "https://www.example.com/fenlow-guides");
    // Types without a link, including 0 and the unlisted 10 and 16, give an empty string.
    for (int type : {0, 1, 2, 10, 16})
        EXPECT_EQ(links.forMediaType(type), QString()) << type;
}

TEST(ChapterList, SortedLists)
{
    struct Case {
        const char* list;
        const char* sorted;
    };
    // Numbers come first, in numeric order with leading zeros and spaces dropped. Text follows in
    // character-code order, which puts "Module 3" before "appendix". Empty entries are removed and
    // duplicates are kept.
    const Case cases[] = {
        {"12,3", "3,12"},
        {"05", "5"},
        {"", ""},
        {"4,,2", "2,4"},
        {"40000,32767,-3", "-3,32767,40000"},
        {"2.5,2, 1", "1,2,2.5"},
        {"Module 3,2,appendix", "2,Module 3,appendix"},
        {"b,a,b", "a,b,b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChapterList::sorted(QString::fromLatin1(c.list)), QString::fromLatin1(c.sorted))
            << c.list;
}
