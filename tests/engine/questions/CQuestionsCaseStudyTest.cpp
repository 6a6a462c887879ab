/*
 * Checks how CQuestions groups case study questions. After Retrieve, or after a direct
 * ReorderForCaseStudy, the plain questions come first in their order, then each case study's
 * questions as one block, with case studies ordered by where their first question appears.
 * Reordering renumbers OriginalNavPosition from 1 and flags each case study's first question. It
 * also rebuilds the lists read by GetNextCaseStudy, GetFirstQuestionInCaseStudy,
 * NumberOfCaseStudysIncluded and IncludesCaseStudyQuestions. Fixtures come from QuestionSetTest:
 * retrieve loads a set file, contentFile writes one from section lines, and case study links are
 * written as n=questionID<z|>caseStudyID.
 */
#include "ErrorCodes.h"
#include "QuestionSetFixture.h"

namespace {

// In casestudy.zuv, q1 and q4 belong to CSA and q3 to CSB, as the expectations below show.
const QString kCaseStudy = questionSetFile("casestudy.zuv");

using CaseStudyTest = QuestionSetTest;

// The plain q2 and q5 lead, then CSA's q1 and q4, then CSB's q3, and positions run 1 to 5 in that
// new order. GetNextCaseStudy of empty text gives the first case study, and of the last or an
// unknown one gives empty text.
TEST_F(CaseStudyTest, CaseStudiesMoveBehindThePlainQuestionsInBlocks)
{
    const auto questions = retrieve(kCaseStudy);
    EXPECT_EQ(idsOf(*questions), QStringList({"q2", "q5", "q1", "q4", "q3"}));
    for (int position = 1; position <= 5; ++position)
        EXPECT_EQ(questions->Item(position)->OriginalNavPosition(), position);

    struct Expected {
        const char* id;
        const char* caseStudy;
        bool first;
    };
    const Expected expected[] = {{"q1", "CSA", true},
                                 {"q2", "", false},
                                 {"q3", "CSB", true},
                                 {"q4", "CSA", false},
                                 {"q5", "", false}};
    for (const Expected& e : expected) {
        const auto question = questions->Item(QString::fromLatin1(e.id));
        EXPECT_EQ(question->CaseStudyID(), e.caseStudy) << e.id;
        EXPECT_EQ(question->FirstQuestionInCaseStudy(), e.first) << e.id;
    }

    EXPECT_TRUE(questions->IncludesCaseStudyQuestions());
    EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 2);
    EXPECT_EQ(questions->GetFirstQuestionInCaseStudy("CSA"), "q1");
    EXPECT_EQ(questions->GetFirstQuestionInCaseStudy("CSB"), "q3");
    EXPECT_EQ(questions->GetFirstQuestionInCaseStudy("CSX"), "");
    EXPECT_EQ(questions->GetNextCaseStudy(QString()), "CSA");
    EXPECT_EQ(questions->GetNextCaseStudy("CSA"), "CSB");
    EXPECT_EQ(questions->GetNextCaseStudy("CSB"), "");
    EXPECT_EQ(questions->GetNextCaseStudy("CSX"), "");
}

// A set that was never reordered answers every lookup with empty text, zero or false, and so does
// a set without case studies.
TEST_F(CaseStudyTest, LookupsBeforeAnyReorderingAndWithoutCaseStudies)
{
    CQuestions fresh;
    EXPECT_EQ(fresh.NumberOfCaseStudysIncluded(), 0);
    EXPECT_EQ(fresh.GetNextCaseStudy(QString()), "");
    EXPECT_EQ(fresh.GetFirstQuestionInCaseStudy("CSA"), "");
    EXPECT_FALSE(fresh.IncludesCaseStudyQuestions());

    const auto plain = retrieve(questionSetFile("navigation.zuv"));
    EXPECT_EQ(plain->GetNextCaseStudy(QString()), "");
    EXPECT_EQ(plain->NumberOfCaseStudysIncluded(), 0);
}

TEST_F(CaseStudyTest, CutKeepsNoCaseStudyWhole)
{
    // Four questions of case study C spread over A and B; a cut to 3 selects c1, c3 and p1 in
    // that order, and the grouping only moves the two selected ones behind p1.
    const QString path = contentFile({
        "[Objectives]",
        objectiveRow(1, "A"),
        objectiveRow(2, "B"),
        "[Questions]",
        questionRow(1, "c1", "A"),
        questionRow(2, "p1", "A"),
        questionRow(3, "c2", "A"),
        questionRow(4, "c3", "B"),
        questionRow(5, "c4", "B"),
        "[QuestionCaseStudyLinks]",
        "1=c1<z|>C",
        "2=c2<z|>C",
        "3=c3<z|>C",
        "4=c4<z|>C",
    });
    // The count of 3 is applied before grouping, so c2 and c4 are simply absent and c1 still
    // becomes the first question of C.
    Selection selection;
    selection.count = 3;
    const auto questions = retrieve(path, selection);
    EXPECT_EQ(idsOf(*questions), QStringList({"p1", "c1", "c3"}));
    EXPECT_TRUE(questions->Item(QStringLiteral("c1"))->FirstQuestionInCaseStudy());
    EXPECT_FALSE(questions->Item(QStringLiteral("c3"))->FirstQuestionInCaseStudy());
}

// The second link gives q1, written as Q1, another case study; the ID in other case counts as the
// same question. The whole retrieve fails, and the raised description names both the database read
// and the link retrieval.
TEST_F(CaseStudyTest, QuestionLinkedTwiceFailsTheBuild)
{
    const QString path =
        contentFile({"[Objectives]", objectiveRow(1, "A"), "[Questions]", questionRow(1, "q1", "A"),
                     "[QuestionCaseStudyLinks]", "1=q1<z|>C", "2=Q1<z|>D"});
    const AppError raised = raisedBy([&] { retrieve(path); });
    EXPECT_EQ(raised.source, "CQuestions.Retrieve");
    EXPECT_TRUE(raised.description.contains("CQuestions.RetrieveFromDatabase"));
    EXPECT_TRUE(raised.description.contains("CCaseStudyQuestionLinks.Retrieve"));
}

TEST_F(CaseStudyTest, ReorderGroupsEveryCaseStudyBehindThePlainQuestions)
{
    // Questions written as "id" or "id:caseStudy", in default order.
    struct Case {
        QStringList input;
        QStringList order;
        QStringList caseStudies;
        QStringList firsts;
    };
    // In the second case a study that returns after plain questions is still gathered into one
    // block, A before B because a1 comes before b1. In the third, C leads because c1 appears
    // first. With no case studies the order is kept.
    const Case cases[] = {
        {{"q1:A", "q2", "q3:B", "q4:A", "q5"},
         {"q2", "q5", "q1", "q4", "q3"},
         {"A", "B"},
         {"q1", "q3"}},
        // Case studies that keep coming back, between plain questions.
        {{"a1:A", "b1:B", "p1", "a2:A", "b2:B", "a3:A", "p2"},
         {"p1", "p2", "a1", "a2", "a3", "b1", "b2"},
         {"A", "B"},
         {"a1", "b1"}},
        {{"c1:C", "a1:A", "c2:C", "a2:A", "c3:C"},
         {"c1", "c2", "c3", "a1", "a2"},
         {"C", "A"},
         {"c1", "a1"}},
        {{"p3", "p1", "p2"}, {"p3", "p1", "p2"}, {}, {}},
    };
    // One set is reused across the cases, so each reorder also replaces the lists left by the
    // previous case.
    CQuestions set;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.join(' ').toStdString());
        CQuestions::QuestionCollection input;
        for (const QString& entry : c.input) {
            auto question = std::make_shared<CQuestion>();
            question->setQuestionID(entry.section(u':', 0, 0));
            question->setCaseStudyID(entry.section(u':', 1, 1));
            input.Add(question, question->Key());
        }
        const CQuestions::QuestionCollection result = set.ReorderForCaseStudy(input);

        QStringList order, firsts;
        // Positions are expected to run 1, 2, 3 and so on in the result's order.
        int16_t position = 0;
        for (const auto& question : result) {
            order << question->QuestionID();
            EXPECT_EQ(question->OriginalNavPosition(), ++position);
            if (question->FirstQuestionInCaseStudy())
                firsts << question->QuestionID();
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(firsts, c.firsts);

        // Walks the case studies by chaining GetNextCaseStudy from empty text until it returns
        // empty text.
        QStringList listed;
        for (QString next = set.GetNextCaseStudy(QString()); !next.isEmpty();
             next = set.GetNextCaseStudy(next))
            listed << next;
        EXPECT_EQ(listed, c.caseStudies);
        EXPECT_EQ(set.NumberOfCaseStudysIncluded(), c.caseStudies.size());
        EXPECT_EQ(set.IncludesCaseStudyQuestions(), !c.caseStudies.isEmpty());
        for (int i = 0; i < c.caseStudies.size(); ++i)
            EXPECT_EQ(set.GetFirstQuestionInCaseStudy(c.caseStudies[i]), c.firsts[i]);
    }
}

TEST_F(CaseStudyTest, CaseStudyLookupsFollowTheLatestReordering)
{
    // Questions written as "id:caseStudy"; case studies that differ in letter case alone are one.
    const auto reorder = [](CQuestions& set, const QStringList& entries) {
        CQuestions::QuestionCollection input;
        for (const QString& entry : entries) {
            auto question = std::make_shared<CQuestion>();
            question->setQuestionID(entry.section(u':', 0, 0));
            question->setCaseStudyID(entry.section(u':', 1, 1));
            input.Add(question, question->Key());
        }
        set.ReorderForCaseStudy(input);
    };
    CQuestions set;
    reorder(set, {"a1:CsA", "b1:CsB", "a2:csa", "c1:CsC"});

    // The case study after another is found by its ID exactly; its first question without regard
    // to letter case.
    struct Lookup {
        const char* asked;
        const char* next;
        const char* first;
    };
    // CsA and csa form one case study whose first question is a1. Next-lookups match the stored ID
    // exactly, so csa and CSB have no successor, while first-question lookups ignore case. The
    // last study, CsC, and the unknown CsX have no successor either.
    const Lookup lookups[] = {
        {"", "CsA", ""},   {"CsA", "CsB", "a1"}, {"csa", "", "a1"}, {"CsB", "CsC", "b1"},
        {"CSB", "", "b1"}, {"CsC", "", "c1"},    {"CsX", "", ""},
    };
    for (const Lookup& lookup : lookups) {
        const QString asked = QString::fromLatin1(lookup.asked);
        EXPECT_EQ(set.GetNextCaseStudy(asked), lookup.next) << lookup.asked;
        EXPECT_EQ(set.GetFirstQuestionInCaseStudy(asked), lookup.first) << lookup.asked;
    }

    // Reordering another collection replaces every list the lookups read.
    reorder(set, {"y1:Y", "x1:X", "p1"});
    // Y precedes X because y1 comes first, and p1 is plain. The old CsA has gone from both
    // lookups.
    EXPECT_EQ(set.GetNextCaseStudy(QString()), "Y");
    EXPECT_EQ(set.GetNextCaseStudy("Y"), "X");
    EXPECT_EQ(set.GetNextCaseStudy("X"), "");
    EXPECT_EQ(set.GetNextCaseStudy("CsA"), "");
    EXPECT_EQ(set.GetFirstQuestionInCaseStudy("CsA"), "");
    EXPECT_EQ(set.NumberOfCaseStudysIncluded(), 2);
}

TEST_F(CaseStudyTest, ReorderRenumbersAnyCollectionAndRebuildsTheLists)
{
    // questions is the set that retrieve already reordered. Copying it through NewEnum and
    // reordering again keeps the order q2, q5, q1, q4, q3 and the positions 1 to 5.
    const auto questions = retrieve(kCaseStudy);
    // Reordering the reordered set changes nothing but the lists it rebuilds.
    const CQuestions::QuestionCollection again = questions->ReorderForCaseStudy([&] {
        CQuestions::QuestionCollection copy;
        for (const auto& question : questions->NewEnum())
            copy.Add(question, question->Key());
        return copy;
    }());
    QStringList order;
    for (const auto& question : again)
        order << question->QuestionID() +
                     QStringLiteral("@%1").arg(question->OriginalNavPosition());
    EXPECT_EQ(order, QStringList({"q2@1", "q5@2", "q1@3", "q4@4", "q3@5"}));
    EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 2);

    // An empty collection leaves empty lists behind.
    EXPECT_EQ(questions->ReorderForCaseStudy({}).Count(), 0);
    // Reordering an empty collection empties the lists, so every lookup returns zero, false or
    // empty text.
    EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 0);
    EXPECT_FALSE(questions->IncludesCaseStudyQuestions());
    EXPECT_EQ(questions->GetFirstQuestionInCaseStudy("CSA"), "");
}

} // namespace
