/*
 * Compares the held readers of CFileAccess with the copying readers. A held reader returns a
 * shared table plus a list of row indices into it, and a copying reader returns a new TableArray.
 * heldText turns the indexed rows into text rows of the same shape textRows gives for a copy, so
 * both can be compared with one equality check. Questions, answers and question IDs by objective
 * are covered, along with the errors raised for narrow rows.
 */
#include "CObjectives.h"
#include "FileAccessTestSupport.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <span>

// The held forms of the question and answer readers give the rows the copying readers give, and
// fail as they fail.

namespace {

using Rows = QList<QStringList>;

// Columns 1..columns of the held rows, as text.
Rows heldText(const TableArray& held, std::span<const int> rows, std::initializer_list<int> columns)
{
    // For each index in rows, in the order given, reads the listed columns of held and renders
    // each cell with Vb::textForm.
    Rows text;
    for (const int row : rows) {
        QStringList cells;
        for (const int column : columns)
            cells << Vb::textForm(held(column, row));
        text << cells;
    }
    return text;
}

// Question columns 1 to 15 are compared directly, and column 16 is added separately because the
// held form marks it with withXml.
std::initializer_list<int> kQuestionColumns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

class HeldRows : public ContentFileTest {};

TEST_F(HeldRows, QuestionsAndAnswersAreTheRowsTheCopiesHold)
{
    const QByteArray full = contentFixture("full.zuv");
    // The selections cover a repeated ID, a lower-case ID, an empty list and several IDs, so the
    // copy's handling of duplicates, case and empty input is matched too.
    const QuestionCandidateList selections[] = {
        {{"Q9"}, {"Q3"}, {"Q9"}, {"Q7"}}, {{"q3"}}, {}, {{"Q3"}, {"Q5"}, {"Q6"}, {"Q9"}}};
    for (const QuestionCandidateList& selection : selections) {
        SCOPED_TRACE(selection.size());
        auto access = open(full);
        const TableArray copied = access->RetrieveQuestions(selection);
        const CFileAccess::HeldQuestionRows held = access->RetrieveHeldQuestions(selection);
        Rows heldRows = heldText(*held.held, held.rows, kQuestionColumns);
        // When withXml is false an empty string is added for column 16, so the held row matches
        // the copy only if the copy's column 16 is empty as well.
        for (qsizetype at = 0; at < heldRows.size(); ++at)
            heldRows[at] << (held.withXml ? Vb::textForm((*held.held)(16, held.rows[size_t(at)]))
                                          : QString());
        EXPECT_EQ(heldRows, textRows(copied));
    }
    auto access = open(full);
    // 'none' matches no answer, so both forms must give the same empty result.
    for (const char* questionID : {"Q3", "q3", "Q7", "none"}) {
        SCOPED_TRACE(questionID);
        const CFileAccess::HeldRows held = access->RetrieveHeldAnswers(questionID);
        EXPECT_EQ(heldText(*held.held, held.rows, {1, 2, 3, 4, 5, 6}),
                  textRows(access->RetrieveAnswers(questionID)));
    }
}

TEST_F(HeldRows, QuestionIDsAreTheRowsTheCopiesHold)
{
    auto shared = std::shared_ptr<CFileAccess>(open(contentFixture("full.zuv")));
    CObjectives objectives;
    objectives.Initialize(shared, "key", kProgramCallerMarker);
    objectives.Retrieve(100, kProgramCallerMarker);
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free);
        // The all-questions and free-only forms are each checked against
        // GetQuestionIDsForObjectives on columns 2, 3 and 8.
        const CFileAccess::HeldQuestionRows held =
            shared->RetrieveHeldQuestionIDs(objectives, free);
        EXPECT_EQ(heldText(*held.held, held.rows, {2, 3, 8}),
                  textRows(shared->GetQuestionIDsForObjectives(objectives, free)));
    }
}

// Rows too narrow for the columns a copy takes fail alike, with the copying reader's name; rows
// that nothing selects fail nothing.
TEST_F(HeldRows, NarrowRowsFailAsTheCopiesFail)
{
    struct Case {
        const char* name;
        QByteArray file;
        std::function<void(CFileAccess&)> copy;
        std::function<void(CFileAccess&)> held;
        const char* source;
    };
    // The key plus seven fields make the 8 columns that the case name counts.
    const QByteArray narrowQuestions =
        "[Questions]\r\n1=Q1<z|>O<z|>q<z|>e<z|>True<z|>True<z|>1\r\n";
    const QuestionCandidateList q1 = {{"Q1"}};
    const Case cases[] = {
        {"questions of 8 columns", narrowQuestions,
         [&](CFileAccess& a) { a.RetrieveQuestions(q1); },
         [&](CFileAccess& a) { a.RetrieveHeldQuestions(q1); }, "CFileAccess.RetrieveQuestions"},
        {"answers of 5 columns", "[Answers]\r\n1=A1<z|>Q1<z|>a<z|>x\r\n",
         [](CFileAccess& a) { a.RetrieveAnswers("Q1"); },
         [](CFileAccess& a) { a.RetrieveHeldAnswers("Q1"); }, "CFileAccess.RetrieveAnswers"},
        {"an empty candidate", narrowQuestions, [](CFileAccess& a) { a.RetrieveQuestions({{}}); },
         [](CFileAccess& a) { a.RetrieveHeldQuestions({{}}); }, "CFileAccess.RetrieveQuestions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppError copied = raisedBy([&] { c.copy(*open(c.file)); });
        const AppError held = raisedBy([&] { c.held(*open(c.file)); });
        // Besides matching the copy, the source must name the copying reader, so a held call
        // raises under the copy's name.
        EXPECT_EQ(held.source, c.source);
        EXPECT_EQ(held.number, copied.number);
        EXPECT_EQ(held.source, copied.source);
        EXPECT_EQ(held.description, copied.description);
    }
    auto access = open(narrowQuestions);
    // Q2 selects no row, so the narrow row is never read, and both held readers return an empty
    // index list without raising.
    EXPECT_TRUE(access->RetrieveHeldQuestions({{"Q2"}}).rows.empty());
    EXPECT_TRUE(access->RetrieveHeldAnswers("Q2").rows.empty());
}

} // namespace
