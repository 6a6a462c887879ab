/*
 * Reads sections of the full.zuv and old-layout.zuv fixtures through CFileAccess and checks the
 * shapes and values returned. The cases cover the test header and next keys, question selection
 * and XML content types, question IDs per chosen objective, answers, sub-objectives and the joined
 * references. Old layouts come back widened to the current column counts, short headers come back
 * as stored, and some readers serve later calls from what the first call read.
 */
#include "CObjectives.h"
#include "ErrorCodes.h"
#include "FileAccessTestSupport.h"
#include "TestDoubles.h"
#include "Trap.h"

namespace {

using Rows = QList<QStringList>;

class SectionReaders : public ContentFileTest {
protected:
    // Opens a new access object over the full.zuv fixture for each test that calls it.
    std::unique_ptr<CFileAccess> full() const { return open(contentFixture("full.zuv")); }
};

TEST_F(SectionReaders, TestRowAndNextKeys)
{
    auto access = full();
    const TableArray test = access->RetrieveTest(100);
    // The header is a single row of 24 columns.
    ASSERT_EQ(test.upperBound(1), 24);
    ASSERT_EQ(test.upperBound(2), 1);
    EXPECT_EQ(test(3, 1), "Sample storage test");
    EXPECT_EQ(test(22, 1), "1,2,3");
    EXPECT_EQ(test(23, 1), "tests@example.invalid");
    // Reading the test makes NextKeys apply, so the next question key is the fixture's 5.
    EXPECT_EQ(access->GetNextAvailableKey("QUESTIONS"), 5);
}

TEST_F(SectionReaders, OldLayoutsAreWidened)
{
    auto access = open(contentFixture("old-layout.zuv"));
    // The old header gains columns 21 to 24, filled with 2, '1,2,3', an empty string and 1.
    const TableArray test = access->RetrieveTest(7);
    ASSERT_EQ(test.upperBound(1), 24);
    EXPECT_EQ(test(21, 1), 2);
    EXPECT_EQ(test(22, 1), "1,2,3");
    EXPECT_EQ(test(23, 1), "");
    EXPECT_EQ(test(24, 1), 1);

    // Old sub-objective rows gain a fifth column holding 0.
    EXPECT_EQ(textRows(access->RetrieveSubObjectives("OBJ1")),
              Rows({{"1", "S1", "Sub", "OBJ1", "0"}}));

    // The test ID of the first call fills the column; later calls get the same rows.
    EXPECT_EQ(access->RetrieveReferenceProducts(12)(16, 1), 12);
    EXPECT_EQ(access->RetrieveReferenceProducts(99)(16, 1), 12);

    // Old question rows are widened to 16 columns, with 0 in column 15 and an empty XML column 16.
    const TableArray questions = access->RetrieveQuestions({{"Q1"}, {"Q2"}});
    ASSERT_EQ(questions.upperBound(1), 16);
    ASSERT_EQ(questions.upperBound(2), 2);
    EXPECT_EQ(questions(15, 1), 0);
    EXPECT_EQ(questions(16, 2), "");
    EXPECT_EQ(access->GetTestXMLContentTypes(7), "5");
}

// A header that stops before the permitted modes comes back as stored: whether it is a header
// at all is the test object's to judge, with a message that names the column.
TEST_F(SectionReaders, ShortTestHeadersReadAsStored)
{
    for (const int columns : {4, 21}) {
        SCOPED_TRACE(columns);
        // For 4 columns, 'x<z|>' twice and then 'x' give the key plus three fields, so the row is
        // exactly 4 columns wide.
        auto access = open("[Test]\r\n1=" + QByteArray("x<z|>").repeated(columns - 2) + "x\r\n");
        const TableArray test = access->RetrieveTest(1);
        EXPECT_EQ(test.upperBound(1), columns);
        EXPECT_EQ(test(columns, 1), "x");
    }
}

TEST_F(SectionReaders, QuestionSelections)
{
    auto access = full();
    // Three of the fixture's questions count as free for test 100.
    EXPECT_EQ(access->GetNumberofFreeQuestions(100), 3);

    // The repeated Q9 gives one row, Q7 gives none here, and the rows come Q3 then Q9 whatever
    // order the request used.
    const TableArray questions = access->RetrieveQuestions({{"Q9"}, {"Q3"}, {"Q9"}, {"Q7"}});
    ASSERT_EQ(questions.upperBound(1), 16);
    EXPECT_EQ(textRows(questions).size(), 2);
    EXPECT_EQ(questions(2, 1), "Q3");
    EXPECT_EQ(questions(2, 2), "Q9");
    EXPECT_EQ(questions(16, 2), "<question/>");

    EXPECT_EQ(access->GetTestXMLContentTypes(100), "7,5,15");
    // Type 3 in column 12 is not among the listed types, so the list is empty.
    EXPECT_EQ(open("[Questions]\r\n1=Q<z|>O<z|><z|><z|><z|><z|><z|><z|><z|><z|>3\r\n")
                  ->GetTestXMLContentTypes(1),
              "");
}

TEST_F(SectionReaders, QuestionIDsOfTheChosenObjectives)
{
    auto access = full();
    auto shared = std::shared_ptr<CFileAccess>(std::move(access));
    CObjectives objectives;
    objectives.Initialize(shared, "key", kProgramCallerMarker);
    objectives.Retrieve(100, kProgramCallerMarker);

    struct Case {
        const char* name;
        QVariantList chosen;
        bool free;
        Rows rows;
    };
    // Rows keep the order Q3, Q9, Q5, Q6, not grouped by objective, and the free-only form keeps
    // Q3 and Q6 from that order.
    const Case cases[] = {
        {"all objectives",
         {"OBJ1", "OBJ2"},
         false,
         {{"Q3", "OBJ1", "2"}, {"Q9", "OBJ2", "3"}, {"Q5", "OBJ1", "1"}, {"Q6", "OBJ1", "2"}}},
        {"free questions only", {"OBJ1", "OBJ2"}, true, {{"Q3", "OBJ1", "2"}, {"Q6", "OBJ1", "2"}}},
        {"one objective", {"OBJ2"}, false, {{"Q9", "OBJ2", "3"}}},
        {"none of them", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objectives.ReinitObjectives(c.chosen);
        const TableArray ids = shared->GetQuestionIDsForObjectives(objectives, c.free);
        // Even with nothing chosen, the result keeps its 3 columns.
        EXPECT_EQ(ids.upperBound(1), 3);
        EXPECT_EQ(textRows(ids), c.rows);
    }

    // An objective cell without a text form fails the comparison, unless nothing is compared.
    shared->InsertQuestion(
        rowArray({"6", "Q7", Vb::Null(), "q", "", "True", "False", 1, "", 0, 0, 1, "", "", 0, ""}));
    // A new CObjectives retrieved for test 100 holds every objective, so the Null cell of Q7 is
    // compared and raises.
    CObjectives both;
    both.Initialize(shared, "key", kProgramCallerMarker);
    both.Retrieve(100, kProgramCallerMarker);
    const AppError error = raisedBy([&] { shared->GetQuestionIDsForObjectives(both, false); });
    EXPECT_EQ(error.source, "CFileAccess.GetQuestionIDsForObjectives");
    EXPECT_TRUE(error.description.contains("[CCommon.IsInArray]"));
    // objectives was last set to the empty list by the final case, so nothing is compared and no
    // error is raised.
    EXPECT_EQ(shared->GetQuestionIDsForObjectives(objectives, false).upperBound(2), 0);
}

TEST_F(SectionReaders, XmlContentTypesListEachTypeOnce)
{
    struct Case {
        const char* name;
        QStringList types;
        const char* listed;
    };
    // In the second case 2, 16 and 3.5 are left out and the repeated 5 is listed once, giving
    // '5,13,4'.
    QList<Case> cases = {
        {"interactive types in first-seen order", {"1", "7", "5", "7", "15"}, "7,5,15"},
        {"bounds and repeats", {"2", "5", "5", "13", "4", "16", "3.5"}, "5,13,4"},
        {"no interactive type", {"1", "2", "3", "x", ""}, ""},
    };
    // Where commas group digits, a listed text holding one is searched as part of the list.
    if (Vb::isNumeric(QStringLiteral("0,005")) && Vb::toDouble(QStringLiteral("0,005")) == 5)
        cases.append({"text with a comma", {"0,005", "005", "5"}, "0,005,5"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray file = "[Questions]\r\n";
        int key = 0;
        for (const QString& type : c.types)
            file += QByteArray::number(++key) + "=Q<z|>O" + QByteArray("<z|>").repeated(9) +
                    type.toLatin1() + "<z|><z|><z|>0\r\n";
        EXPECT_EQ(open(file)->GetTestXMLContentTypes(1), c.listed);
    }
}

TEST_F(SectionReaders, AnswersAndSubObjectivesMatchExactly)
{
    auto access = full();
    EXPECT_EQ(
        textRows(access->RetrieveAnswers("Q3")),
        Rows({{"1", "A1", "Q3", "Disk one", "x", "1"}, {"2", "A2", "Q3", "Disk two", "x", "0"}}));
    // 'q3' gets one row, not the two that 'Q3' gets, so the question match respects case.
    EXPECT_EQ(textRows(access->RetrieveAnswers("q3")).size(), 1);
    // A question without answers still gives an array 6 columns wide.
    EXPECT_EQ(access->RetrieveAnswers("Q7").upperBound(1), 6);
    EXPECT_EQ(textRows(access->RetrieveSubObjectives("OBJ1")).size(), 2);
}

TEST_F(SectionReaders, ReferencesJoinLinksReferencesAndProducts)
{
    auto access = full();
    // The products for test 100 are read before the references are joined.
    access->RetrieveReferenceProducts(100);
    const TableArray references = access->RetrieveReferences("Q3", "question");
    // Reference 50 is linked twice but comes once; 52 names no product.
    EXPECT_EQ(
        textRows(references),
        Rows({{"1", "50", "10", "Chapter onvolumes", "https://example.invalid/r50", "r50", "10",
               "19", "Ch3", "1", "Storage Handbook", "Pub A", "SH", "1",
               "A handbookfor adminsindexed", "https://example.invalid/book"},
              {"2", "51", "11", "Lesson on shares", "", "", "1", "2", "L2", "2", "Storage Course",
               "Pub B", "SC", "2", "A course", "https://example.invalid/course"}}));
    // The link type matches regardless of case, and the publisher argument narrows the two rows to
    // one.
    EXPECT_EQ(textRows(access->RetrieveReferences("Q3", "QUESTION", "Pub B")).size(), 1);
    EXPECT_EQ(textRows(access->RetrieveReferences("OBJ1", "Objective")).size(), 1);
    EXPECT_EQ(textRows(access->RetrieveReferences("OBJ1", "question")).size(), 0);
}

TEST_F(SectionReaders, CachesServeLaterCallsWithoutRereading)
{
    auto access = full();
    const TableArray before = access->RetrieveObjectives(100, false);
    EXPECT_EQ(access->RetrieveCaseStudys(100)(4, 1), "<caseStudy/>");
    EXPECT_EQ(access->RetrieveCaseStudyQuestionLink(100)(2, 1), "Q9");
    EXPECT_EQ(access->RetrieveRecommendations(100)(7, 1), "Study the handbook");
    // Blanking Objectives on disk leaves the second RetrieveObjectives result unchanged, so it
    // comes from what the first call read.
    write("[Objectives]\r\n");
    EXPECT_EQ(access->RetrieveObjectives(100, false), before);
    EXPECT_EQ(before.upperBound(2), 2);
}

TEST_F(SectionReaders, XmlContentTypesLeaveTheQuestionCacheEmpty)
{
    auto access = full();
    EXPECT_EQ(access->GetTestXMLContentTypes(100), "7,5,15");
    // The count reads the blanked section and returns 0, so the content-type call kept no question
    // rows for later calls.
    write("[Questions]\r\n");
    EXPECT_EQ(access->GetNumberofFreeQuestions(100), 0);
}

} // namespace
