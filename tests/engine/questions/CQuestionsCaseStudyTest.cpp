#include "ErrorCodes.h"
#include "QuestionSetFixture.h"

namespace {

const QString kCaseStudy = questionSetFile("casestudy.zuv");

using CaseStudyTest = QuestionSetTest;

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
    Selection selection;
    selection.count = 3;
    const auto questions = retrieve(path, selection);
    EXPECT_EQ(idsOf(*questions), QStringList({"p1", "c1", "c3"}));
    EXPECT_TRUE(questions->Item(QStringLiteral("c1"))->FirstQuestionInCaseStudy());
    EXPECT_FALSE(questions->Item(QStringLiteral("c3"))->FirstQuestionInCaseStudy());
}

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

TEST_F(CaseStudyTest, ReorderRenumbersAnyCollectionAndRebuildsTheLists)
{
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
    EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 0);
    EXPECT_FALSE(questions->IncludesCaseStudyQuestions());
    EXPECT_EQ(questions->GetFirstQuestionInCaseStudy("CSA"), "");
}

} // namespace
