/*
 * Tests how CFileAccess caches the sections of a content file, inserts and deletes rows in those
 * caches, keeps its row searches current and writes the caches back. The files use [Section]
 * headers and key=value lines whose fields are split by <z|>. The ContentFileTest fixture opens
 * such a file, reopens what was written and reads its bytes. Rows come back as TableArrays indexed
 * by column and then by row.
 */
#include "FileAccessTestSupport.h"
#include "TestDoubles.h"

namespace {

using Rows = QList<QStringList>;

class RowCaches : public ContentFileTest {
protected:
    // What the readers of every section return for the fixture's test.
    static QList<Rows> everySection(CFileAccess& access)
    {
        // The thirteen entries are compared by position: index 1 holds the next keys and index 9
        // holds the answers of Q9.
        const QList<Rows> sections = {
            textRows(access.RetrieveTest(100)),
            {{QString::number(access.GetNextAvailableKey("Questions")),
              QString::number(access.GetNextAvailableKey("Answers"))}},
            textRows(access.RetrieveObjectives(100, false)),
            textRows(access.RetrieveSubObjectives("OBJ1")),
            textRows(access.RetrieveReferenceProducts(100)),
            textRows(access.RetrieveReferences("Q3", "QUESTION")),
            textRows(access.RetrieveReferences("OBJ1", "OBJECTIVE")),
            textRows(access.RetrieveQuestions({{"Q3"}, {"Q9"}, {"Q4"}, {"Q5"}, {"Q6"}})),
            textRows(access.RetrieveAnswers("Q3")),
            textRows(access.RetrieveAnswers("Q9")),
            textRows(access.RetrieveRecommendations(100)),
            textRows(access.RetrieveCaseStudys(100)),
            textRows(access.RetrieveCaseStudyQuestionLink(100)),
        };
        return sections;
    }

    // Builds a six-column answer row whose first column is 8 and whose ID, question and text are
    // given.
    static TableArray answer(const QString& id, const QString& question, const QString& text)
    {
        return rowArray({"8", id, question, text, "x", 1});
    }
};

TEST_F(RowCaches, WriteBackRoundTrip)
{
    auto access = open(contentFixture("full.zuv"));
    const QList<Rows> before = everySection(*access);
    // The true flag writes the caches back to the file at once.
    access->InsertAnswer(answer("A9", "Q9", "two\r\nlines"), true);

    const QList<Rows> cached = everySection(*access);
    // Reopening reads what was written, which must match what the caches answered.
    const QList<Rows> written = everySection(*openExisting());
    EXPECT_EQ(written, cached);
    EXPECT_EQ(written[9].last(), QStringList({"8", "A9", "Q9", "two\r\nlines", "x", "1"}));
    // Q9's answers gain exactly one row, and the new A9 comes last.
    EXPECT_EQ(written[9].size(), before[9].size() + 1);
    // The reference text keeps its line break in the file; only the joined row drops it.
    EXPECT_TRUE(read().contains("Chapter on<zEOL>volumes"));
    EXPECT_TRUE(read().startsWith("[NextKeys]\r\n"));
    EXPECT_TRUE(read().endsWith("[QuestionCaseStudyLinks]\r\n1=Q9<z|>CS1\r\n"));
    // No test.zuv.tmp copy is left after a write that succeeds.
    EXPECT_FALSE(files().contains("test.zuv.tmp"));
}

TEST_F(RowCaches, InsertIntoAnUnreadSectionKeepsItsStoredRows)
{
    auto access = open(contentFixture("full.zuv"));
    access->InsertAnswer(answer("A9", "Q9", "new"), true);

    auto reread = openExisting();
    // A9 joins Q9's stored row instead of replacing it, so Q9 has two answers.
    EXPECT_EQ(textRows(reread->RetrieveAnswers("Q3")).size(), 2);
    EXPECT_EQ(textRows(reread->RetrieveAnswers("Q9")).size(), 2);
    reread->RetrieveTest(100);
    // Inserting answer key 8 moves the next Answers key to 9.
    EXPECT_EQ(reread->GetNextAvailableKey("Answers"), 9);
    EXPECT_EQ(reread->GetNextAvailableKey("Questions"), 5);
}

TEST_F(RowCaches, WriteBackKeepsWhatNoCacheHolds)
{
    const QByteArray unknown = "[Extras]\r\nnote line\r\n1=kept<z|>as is\r\n";
    auto access = open("; authored by hand\r\n[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n" +
                       unknown + "[Answers]\r\n2=never<z|>read\r\n[Objectives]\r\n1=O1<z|>x\r\n");
    // Only the Answers section is read into a cache before the write-back.
    access->RetrieveAnswers("Q1");
    access->WriteAllCachesToDisk();
    // The comment, the Extras section and the second Answers section come back byte for byte. The
    // written Answers cache and the Objectives section take the order shown.
    EXPECT_EQ(read(), "; authored by hand\r\n[Objectives]\r\n1=O1<z|>x\r\n"
                      "[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n" +
                          unknown + "[Answers]\r\n2=never<z|>read\r\n");
}

TEST_F(RowCaches, FailedWriteBackLeavesTheFileAndItsCopy)
{
    // A 15-column Questions cache cannot be written as 16 columns.
    QByteArray fifteen = "[Questions]\r\n1=Q1" + QByteArray("<z|>x").repeated(13) + "\r\n";
    fifteen += "[NextKeys]\r\nQuestions=2\r\n";
    auto access = open(fifteen);
    access->RetrieveQuestions({{"Q1"}});
    // DeleteRow writes the caches back, and the 15-column Questions cache makes FlushQuestionCache
    // fail.
    const AppError error = raisedBy([&] { access->DeleteRow("Questions", "Q1"); });
    EXPECT_EQ(error.source, "CFileAccess.DeleteRow");
    EXPECT_TRUE(error.description.contains("FlushQuestionCache"));
    // The failed write leaves the file untouched and a test.zuv.tmp holding the same bytes.
    EXPECT_EQ(read(), fifteen);
    EXPECT_EQ(read("test.zuv.tmp"), fifteen);
}

TEST_F(RowCaches, InsertReplacesByColumnTwoOrAppends)
{
    auto access = open("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n2=<z|>Q1<z|>b<z|>x<z|>1\r\n"
                       "[Recommendations]\r\n1=100<z|>O<z|>0<z|>0<z|>1<z|>r<z|><z|><z|>\r\n");
    // Each insert replaces a row whose column 2 equals the new ID, an empty ID included, or else
    // appends the row.
    access->InsertAnswer(answer("A1", "Q1", "replaced"));
    access->InsertAnswer(answer("", "Q1", "empty id replaced"));
    access->InsertAnswer(answer("A2", "Q1", "appended"));
    EXPECT_EQ(textRows(access->RetrieveAnswers("Q1")),
              Rows({{"8", "A1", "Q1", "replaced", "x", "1"},
                    {"8", "", "Q1", "empty id replaced", "x", "1"},
                    {"8", "A2", "Q1", "appended", "x", "1"}}));

    access->InsertRecommendation(rowArray({2, 100, "O", 0, 0, 1, "s", "", "", ""}));
    // A recommendation with another ID adds a second row, and upperBound(2) counts the rows.
    EXPECT_EQ(access->RetrieveRecommendations(100).upperBound(2), 2);
    // Nothing reached the file without the flush flag.
    EXPECT_FALSE(read().contains("replaced"));
}

TEST_F(RowCaches, NarrowRowFailsBeforeTheCacheChanges)
{
    auto access = open("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n");
    const AppError error = raisedBy([&] {
        // Four columns are too few for an answer, so the insert fails and row 1 still holds the
        // text a.
        access->InsertAnswer(rowArray({"2", "A1", "Q1", "short"}));
    });
    EXPECT_EQ(error.source, "CFileAccess.InsertAnswer");
    EXPECT_EQ(access->RetrieveAnswers("Q1")(4, 1), "a");
}

TEST_F(RowCaches, NextKeysAdvance)
{
    struct Case {
        const char* name;
        const char* stored;
        const char* key;
        int next;
    };
    // A key at or above the stored Answers entry moves it to the key plus one, and a smaller key
    // leaves it as it is. The entry's name matches in any case. Without an Answers entry, the next
    // key is 2.
    const Case cases[] = {
        {"larger key", "Answers=5", "7", 8},  {"equal key", "Answers=5", "5", 6},
        {"smaller key", "Answers=5", "3", 5}, {"entry in other case", "ANSWERS=5", "5", 6},
        {"no entry", "Questions=5", "40", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto access = open(QByteArray("[NextKeys]\r\n") + c.stored + "\r\n");
        access->InsertAnswer(rowArray({c.key, "A", "Q", "t", "x", 1}));
        EXPECT_EQ(access->GetNextAvailableKey("Answers"), c.next);
    }
}

TEST_F(RowCaches, InsertReferenceAddsItsLink)
{
    auto access = open("[Test]\r\n");
    const TableArray reference = rowArray({"4", 77, "10", "text", "", "", "", "", ""});
    // InsertReference returns the reference's ID from column 2 and links it to the given owner.
    // With an empty owner type, O1 is found as an objective.
    EXPECT_EQ(access->InsertReference(reference, "Q1", "question"), 77);
    EXPECT_EQ(access->InsertReference(reference, "O1", ""), 77);
    // The product's ID, 10, is the one the reference names in its third column.
    access->InsertReferenceProduct(
        rowArray({"1", 10, "P", "Book", "", "", "", "", "B", "", 1, "", "", "", "", 100}));
    EXPECT_EQ(textRows(access->RetrieveReferences("Q1", "QUESTION")).size(), 1);
    EXPECT_EQ(textRows(access->RetrieveReferences("O1", "OBJECTIVE")).size(), 1);
    // One question link leaves the next link key at 2, and the reference's key 4 leaves References
    // at 5.
    EXPECT_EQ(access->GetNextAvailableKey("QuestionReferenceLinks"), 2);
    EXPECT_EQ(access->GetNextAvailableKey("References"), 5);
}

TEST_F(RowCaches, DeleteRowMarksAndRewrites)
{
    auto access = open("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n2=A1<z|>Q1<z|>b<z|>x<z|>1\r\n");
    // Each DeleteRow marks one matching row, so the first call leaves the second A1 row, with text
    // b, in place.
    access->DeleteRow("Answers", "A1");
    EXPECT_EQ(access->RetrieveAnswers("Q1").upperBound(2), 2);
    EXPECT_EQ(access->RetrieveSection("Answers")(4, 1), "b");
    access->DeleteRow("Answers", "A1");
    // The second call removes the last row, and the rewritten file holds no Answers rows.
    EXPECT_EQ(openExisting()->RetrieveSection("Answers").upperBound(2), 0);

    write("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n");
    auto other = openExisting();
    // The section name matches only in its stored case, so "answers" deletes nothing and the file
    // keeps its bytes.
    other->DeleteRow("answers", "A1");
    EXPECT_EQ(read(), "[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n");
}

TEST_F(RowCaches, SearchesFollowEveryChangeOfTheRows)
{
    // Gathers one column, counted from 1, of every row that a search returns.
    const auto column = [](const TableArray& table, int at) {
        QStringList cells;
        for (const QStringList& row : textRows(table))
            cells << row.at(at - 1);
        return cells;
    };
    auto access = open(contentFixture("full.zuv"));
    EXPECT_EQ(column(access->RetrieveAnswers("Q3"), 2), QStringList({"A1", "A2"}));
    EXPECT_EQ(column(access->RetrieveAnswers("Q9"), 2), QStringList({"A3"}));
    // A3 moves to Q3 in its own row; A9 comes last.
    access->InsertAnswer(answer("A3", "Q3", "moved"));
    access->InsertAnswer(answer("A9", "Q9", "new"));
    EXPECT_EQ(column(access->RetrieveAnswers("Q3"), 2), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(column(access->RetrieveAnswers("Q9"), 2), QStringList({"A9"}));

    access->RetrieveReferenceProducts(100);
    EXPECT_EQ(column(access->RetrieveReferences("Q3", "QUESTION"), 2), QStringList({"50", "51"}));
    // After product 99 and reference 49 go in, Q3 also finds 52, and 49 comes last.
    access->InsertReferenceProduct(
        rowArray({"3", 99, "P", "Book", "", "", "", "", "B", "", 1, "", "", "", "", 100}));
    access->InsertReference(rowArray({"4", 49, "10", "text", "", "", "", "", ""}), "Q3",
                            "QUESTION");
    EXPECT_EQ(column(access->RetrieveReferences("Q3", "QUESTION"), 2),
              QStringList({"50", "51", "52", "49"}));
    // Each deletion marks the first link of Q3 left: 50 stays linked through its second link.
    access->DeleteRow("QuestionReferenceLinks", "Q3");
    access->DeleteRow("QuestionReferenceLinks", "Q3");
    EXPECT_EQ(column(access->RetrieveReferences("Q3", "QUESTION"), 2),
              QStringList({"50", "52", "49"}));
}

TEST_F(RowCaches, CellsWithoutTextFailTheSearchesThatReachThem)
{
    auto access = open("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n[References]\r\n"
                       "[QuestionReferenceLinks]\r\n1=Q1<z|>50\r\n");
    // The Null in column 3, the question, has no text form, so an answer search that compares it
    // fails with [94].
    access->InsertAnswer(rowArray({"2", "A2", Vb::Null(), "b", "x", 1}));
    // Every answer search compares every row, before and after the row it would find.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The search fails the same way on the second try.
        const AppError error = raisedBy([&] { access->RetrieveAnswers("Q1"); });
        EXPECT_EQ(error.source, "CFileAccess.RetrieveAnswers");
        EXPECT_TRUE(error.description.contains("[94]"));
    }

    // The first reference goes in before its Null ID fails the insert.
    raisedBy([&] {
        access->InsertReference(rowArray({"1", Vb::Null(), "10", "t", "", "", "", "", ""}), "Q2",
                                "QUESTION");
    });
    // Once the Null reference is in, a search of Q1's links fails in CCommon.IsInArray, while Q3's
    // search returns no rows.
    const AppError error = raisedBy([&] { access->RetrieveReferences("Q1", "QUESTION"); });
    EXPECT_EQ(error.source, "CFileAccess.RetrieveReferences");
    EXPECT_TRUE(error.description.contains("[CCommon.IsInArray]"));
    EXPECT_EQ(access->RetrieveReferences("Q3", "QUESTION").upperBound(2), 0);
}

// The searches built before a run of inserts follow each inserted row, also one whose cell has no
// text form (every search that reaches it fails) until a later insert replaces it.
TEST_F(RowCaches, SearchesBuiltBeforeInsertsFollowThem)
{
    auto access = open("[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x<z|>1\r\n2=A2<z|>Q2<z|>b<z|>x<z|>1\r\n");
    const auto ids = [&](const QString& question) {
        QStringList found;
        for (const QStringList& row : textRows(access->RetrieveAnswers(question)))
            found << row.at(1);
        return found;
    };
    // The first search passes over the rows; the second builds the index that the inserts follow.
    EXPECT_EQ(ids("Q1"), QStringList({"A1"}));
    EXPECT_EQ(ids("Q2"), QStringList({"A2"}));
    // The Null question makes searches fail until the insert below replaces A3's row by its ID.
    access->InsertAnswer(rowArray({"3", "A3", Vb::Null(), "c", "x", 1}));
    EXPECT_TRUE(raisedBy([&] { access->RetrieveAnswers("Q1"); }).description.contains("[94]"));
    access->InsertAnswer(answer("A3", "Q1", "c"));
    EXPECT_EQ(ids("Q1"), QStringList({"A1", "A3"}));
    // A2 moves between the two; A4 comes last.
    access->InsertAnswer(answer("A2", "Q1", "b"));
    access->InsertAnswer(answer("A4", "Q2", "d"));
    EXPECT_EQ(ids("Q1"), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(ids("Q2"), QStringList({"A4"}));
}

TEST_F(RowCaches, InsertedTestIsReturnedAndWrittenWithKeyOne)
{
    auto access = open("[Test]\r\n");
    // The test row is 24 columns by 1 row, and each cell holds its column number as text.
    TableArray test(24, 1);
    for (int column = 1; column <= 24; ++column)
        test(column, 1) = QString::number(column);
    access->InsertTest(test, true);
    EXPECT_EQ(access->RetrieveTest(1), test);
    // The written line starts with key 1, followed by columns 2 and 3.
    EXPECT_TRUE(read().startsWith("[Test]\r\n1=2<z|>3<z|>"));
}

} // namespace
