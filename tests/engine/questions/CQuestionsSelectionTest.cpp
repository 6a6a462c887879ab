/*
 * Tests how CQuestions::Retrieve chooses and loads questions from the select.zuv fixture and from
 * files built by contentFile. Each test fills a Selection with objectives, a count, free-test,
 * missed-mode or randomize settings and calls the fixture's retrieve, then checks the resulting
 * IDs and their starting navigation state. The cases cover the round-robin cut by objective, the
 * free-test filter and missed-mode matching. They also cover a shuffle driven by a SeededRandom
 * installed as the RandomSource service, field loading from rows, and failures. Failures raise
 * with kProgramCallerMarker as the caller and are logged with an empty caller.
 */
#include "CReferences.h"
#include "ErrorCodes.h"
#include "QuestionSetFixture.h"
#include "RandomSource.h"
#include "VbConvert.h"

#include <QRegularExpression>

namespace {

// Fixture with objectives A to E holding questions a1..a3, b1..b2, c1 and d1..d2, while E holds
// none, as the cases show.
const QString kSelect = questionSetFile("select.zuv");

using SelectionTest = QuestionSetTest;

TEST_F(SelectionTest, CutTakesOneQuestionPerObjectiveAndRound)
{
    // One cut: the chosen objectives, the requested count and the IDs expected in the set's order.
    struct Case {
        QStringList objectives;
        int16_t count;
        QStringList expected;
    };
    const Case cases[] = {
        // Round robin in objective order, not file order.
        {{"A", "B"}, 3, {"a1", "b1", "a2"}},
        // Fewer than the objectives (0 included): one per objective.
        {{"A", "B"}, 0, {"a1", "b1"}},
        {{"A", "B"}, 1, {"a1", "b1"}},
        // As many as or more than the candidates: all of them, in file order.
        {{"A", "B"}, 5, {"a1", "a2", "b1", "a3", "b2"}},
        {{"A", "B"}, 99, {"a1", "a2", "b1", "a3", "b2"}},
        // E has no questions; the first round gives four and the next one fills up.
        {{"A", "B", "C", "D", "E"}, 1, {"a1", "b1", "c1", "d1", "a2"}},
        {{"A", "B", "C", "D", "E"}, 7, {"a1", "b1", "c1", "d1", "a2", "b2", "d2"}},
        // No more candidates than objectives: everything stays.
        {{"C", "E"}, 0, {"c1"}},
        {{"A"}, 2, {"a1", "a2"}},
    };
    for (const Case& c : cases) {
        Selection selection;
        selection.objectives = c.objectives;
        selection.count = c.count;
        const auto questions = retrieve(kSelect, selection);
        const QString label = c.objectives.join(',') + QStringLiteral(" / %1").arg(c.count);
        EXPECT_EQ(idsOf(*questions), c.expected) << label.toStdString();
        // After the cut the kept questions get original positions 1 to Count in their kept order,
        // e.g. b1 at 2 in the first case.
        for (int position = 1; position <= questions->Count(); ++position)
            EXPECT_EQ(questions->Item(position)->OriginalNavPosition(), position);
        EXPECT_EQ(questions->CurrentNavPosition(), 1);
        EXPECT_EQ(questions->NavOrderTypeInUse(), enuDefault);
        EXPECT_TRUE(questions->UseOriginalNavOrder());
    }
}

TEST_F(SelectionTest, FreeTestKeepsOnlyFreeQuestions)
{
    Selection selection;
    selection.freeTest = true;
    // Only questions flagged free in the fixture pass, across every objective.
    EXPECT_EQ(idsOf(*retrieve(kSelect, selection)), QStringList({"a1", "b1", "d1"}));
}

TEST_F(SelectionTest, MissedModeKeepsEveryListedQuestionThatStillExists)
{
    struct Case {
        QVariant missed;
        QStringList expected;
    };
    const Case cases[] = {
        {QVariantList{"b2", "zz", "a1", "d2"}, {"a1", "b2", "d2"}},
        {QVariantList{}, {}},
        {QVariant(), {}},
    };
    for (const Case& c : cases) {
        Selection selection;
        selection.count = 1; // ignored in missed mode
        selection.missedMode = true;
        selection.missed = c.missed;
        EXPECT_EQ(idsOf(*retrieve(kSelect, selection)), c.expected);
    }
}

// A missed ID matches a question when its text form is the question's ID, whatever kind of value
// holds it; the walk through the list stops at the first match, so an element without a text form
// fails only the questions that are not listed before it.
TEST_F(SelectionTest, MissedModeMatchesTheTextFormOfEachListedValue)
{
    // Five questions whose IDs look like a number, a flag, a code and a zero-padded number, to
    // test how listed values are compared.
    const QString path = contentFile({"[Objectives]", objectiveRow(1, "A"), objectiveRow(2, "B"),
                                      "[Questions]", questionRow(1, "15", "A"),
                                      questionRow(2, "2", "A"), questionRow(3, "True", "A"),
                                      questionRow(4, "Q1", "A"), questionRow(5, "07", "A")});
    // 32769 entries, one more than the largest 16-bit signed value plus one, so an index over the
    // list cannot fit in 16 bits.
    QVariantList tooLong;
    for (int i = 0; i <= 32768; ++i)
        tooLong << QStringLiteral("15");
    struct Case {
        const char* name;
        QVariant missed;
        QStringList expected; // unused when it fails
        bool fails = false;
        // The B objective exists in this file without questions; the other cases leave this list
        // empty.
        QStringList objectives = {};
    };
    const Case cases[] = {
        {"a number", QVariantList{15}, {"15"}},
        {"a text", QVariantList{"15"}, {"15"}},
        {"a flag", QVariantList{true}, {"True"}},
        {"letter case counts", QVariantList{"q1", "true"}, {}},
        {"no number conversion", QVariantList{7, "7", "2.0", " 2"}, {}},
        {"leading zero kept", QVariantList{"07"}, {"07"}},
        {"mixed kinds, file order", QVariantList{"07", 99, "Q1", 2}, {"2", "Q1", "07"}},
        {"twice listed", QVariantList{"2", 2, "2"}, {"2"}},
        {"an empty element", QVariantList{QVariant(), "2"}, {"2"}},
        {"nothing listed", QVariantList{}, {}},
        {"no list", QVariant(), {}},
        {"every question",
         QVariantList{"07", "Q1", "True", "2", "15"},
         {"15", "2", "True", "Q1", "07"}},
        // The first question is found before the null; the second walks into it.
        {"a null after every match",
         QVariantList{"07", "Q1", "True", "2", "15", Vb::Null()},
         {"15", "2", "True", "Q1", "07"}},
        {"a null after a match", QVariantList{"15", Vb::Null()}, {}, true},
        {"a null first", QVariantList{Vb::Null(), "15"}, {}, true},
        {"a list in the list", QVariantList{QVariant(QVariantList{"15"})}, {}, true},
        {"a text instead of a list", QVariant("15"), {}, true},
        {"beyond 16-bit indexes", tooLong, {}, true},
        // Nothing is looked up when the chosen objectives have no questions.
        {"a null, no candidates", QVariantList{Vb::Null()}, {}, false, {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection selection;
        selection.objectives = c.objectives;
        selection.missedMode = true;
        selection.missed = c.missed;
        // Cases that do not fail compare the kept IDs, which always come out in file order.
        if (!c.fails) {
            EXPECT_EQ(idsOf(*retrieve(path, selection)), c.expected);
            continue;
        }
        const AppError raised = raisedBy([&] { retrieve(path, selection); });
        EXPECT_EQ(raised.source, "CQuestions.Retrieve");
        // A failing element is reported by the membership check, while the error source is still
        // Retrieve.
        EXPECT_TRUE(raised.description.contains("[CCommon.IsInArray]"))
            << raised.description.toStdString();
    }
}

TEST_F(SelectionTest, ShuffleIsDoneOnceBeforeTheCut)
{
    QStringList shuffled;
    {
        // The scope installs this seeded source as the RandomSource for the block only, so the
        // draws are repeatable.
        SeededRandom random(11);
        Service<RandomSource>::Scoped scope(random);
        Selection all;
        all.objectives = {"A", "B"};
        all.randomize = true;
        shuffled = idsOf(*retrieve(kSelect, all));
    }
    QStringList sorted = shuffled;
    sorted.sort();
    // Shuffling keeps every candidate and only reorders them.
    ASSERT_EQ(sorted, QStringList({"a1", "a2", "a3", "b1", "b2"}));
    // The unshuffled order, as in the count-5 cut, is a1, a2, b1, a3, b2; seed 11 must give
    // something else.
    ASSERT_NE(shuffled, QStringList({"a1", "a2", "b1", "a3", "b2"}));

    // The same draws with a cut to 3: each objective's queue holds its questions in shuffled
    // order, so the cut takes the first A, the first B and the second A of the shuffled list.
    SeededRandom random(11);
    Service<RandomSource>::Scoped scope(random);
    Selection cut;
    cut.objectives = {"A", "B"};
    cut.randomize = true;
    cut.count = 3;
    const auto ofObjective = [&](const QString& prefix) {
        // Filtering keeps the shuffled order, so a[0] is the first A question the shuffle
        // produced.
        return shuffled.filter(QRegularExpression(QStringLiteral("^") + prefix));
    };
    const QStringList a = ofObjective("a"), b = ofObjective("b");
    EXPECT_EQ(idsOf(*retrieve(kSelect, cut)), QStringList({a[0], b[0], a[1]}));
}

TEST_F(SelectionTest, QuestionsCarryTheirRowAndFreshState)
{
    const auto questions = retrieve(kSelect);
    const auto a1 = questions->Item(QStringLiteral("a1"));
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->Key(), "a1");
    EXPECT_EQ(a1->ObjectiveID(), "A");
    EXPECT_EQ(a1->Question(), "Question a1");
    EXPECT_EQ(a1->Explanation(), "Explains a1");
    EXPECT_TRUE(a1->FreeQuestion());
    EXPECT_FALSE(a1->RandomizeAnswers());
    EXPECT_EQ(a1->Difficulty(), 1);
    EXPECT_EQ(a1->GraphicFileName(), "a1.gif");
    // Graphic sizes come back as the text from the row, not as numbers.
    EXPECT_EQ(a1->GraphicHeight(), QVariant(QStringLiteral("120")));
    EXPECT_EQ(a1->GraphicWidth(), QVariant(QStringLiteral("240")));
    EXPECT_EQ(a1->QuestionType(), 1);
    EXPECT_EQ(a1->SubObjectiveID(), "A.1");
    EXPECT_FALSE(a1->IsAnswered());
    EXPECT_FALSE(a1->IsMarked());
    EXPECT_EQ(a1->CaseStudyID(), "");
    EXPECT_EQ(a1->CustomNavPosition(), 0);
    EXPECT_EQ(a1->GetQuestionText(kProgramCallerMarker), "Question a1");
    // a1 has one reference in the fixture and a2 has none, so reference rows are attached per
    // question.
    EXPECT_EQ(a1->References()->Count(), 1);
    EXPECT_EQ(questions->Item(QStringLiteral("a2"))->References()->Count(), 0);

    const auto d2 = questions->Item(QStringLiteral("d2"));
    EXPECT_EQ(d2->QuestionType(), 5);
    // d2 has question type 5 and carries its XML column.
    EXPECT_EQ(d2->XMLQuestion(), "<question><item>x</item></question>");
    EXPECT_FALSE(questions->IncludesCaseStudyQuestions());
    EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 0);
}

TEST_F(SelectionTest, EmptySelectionGivesAnEmptySetInTheDefaultOrder)
{
    for (bool randomize : {false, true}) {
        Selection selection;
        selection.objectives = {"E"};
        selection.randomize = randomize;
        const auto questions = retrieve(kSelect, selection);
        EXPECT_EQ(questions->Count(), 0);
        // An empty result still starts at position 1 in the default order, whether or not a
        // shuffle was asked for.
        EXPECT_EQ(questions->CurrentNavPosition(), 1);
        EXPECT_EQ(questions->NavOrderTypeInUse(), enuDefault);
        EXPECT_EQ(questions->NumberOfCaseStudysIncluded(), 0);
    }
}

TEST_F(SelectionTest, FifteenColumnQuestionsHaveNoXml)
{
    // Rows with no XML column: fifteen fields separated by the <z|> delimiter.
    const QString path = contentFile({
        "[Objectives]",
        objectiveRow(1, "A"),
        "[Questions]",
        "1=x1<z|>A<z|>First<z|>E<z|>True<z|>True<z|>2<z|><z|><z|><z|>3<z|><z|><z|>0",
        "2=x2<z|>A<z|>Second<z|>E<z|>False<z|>False<z|>1<z|><z|><z|><z|>1<z|><z|><z|>0",
    });
    const auto loaded = retrieve(path);
    ASSERT_EQ(idsOf(*loaded), QStringList({"x1", "x2"}));
    EXPECT_EQ(loaded->Item(1)->XMLQuestion(), "");
    // The other columns still load: x1 gets RandomizeAnswers true, difficulty 2 and type 3 from
    // its row.
    EXPECT_TRUE(loaded->Item(1)->RandomizeAnswers());
    EXPECT_EQ(loaded->Item(1)->Difficulty(), 2);
    EXPECT_EQ(loaded->Item(1)->QuestionType(), 3);
}

TEST_F(SelectionTest, DuplicateQuestionIdsFailRetrieve)
{
    // The candidate list refuses a second entry under the same ID (letter case ignored).
    for (const QString& second : {QStringLiteral("x1"), QStringLiteral("X1")}) {
        const QString path = contentFile({"[Objectives]", objectiveRow(1, "A"), "[Questions]",
                                          questionRow(1, "x1", "A"), questionRow(2, second, "A")});
        const AppError raised = raisedBy([&] { retrieve(path); });
        EXPECT_EQ(raised.number, errUnanticipated);
        EXPECT_EQ(raised.source, "CQuestions.Retrieve");

        // With an empty caller the failure is logged, and the set comes back empty with order type
        // 0.
        const auto logged = retrieve(path, {}, QString());
        EXPECT_EQ(logged->Count(), 0);
        EXPECT_EQ(logged->NavOrderTypeInUse(), 0);
    }
    EXPECT_TRUE(severeLog().contains("CQuestions.Retrieve"));
}

TEST_F(SelectionTest, AdaptiveModeNeedsAnEngine)
{
    Selection selection;
    selection.mode = tstAdaptive;
    const AppError raised = raisedBy([&] { retrieve(kSelect, selection); });
    EXPECT_EQ(raised.number, errUnanticipated);
    EXPECT_EQ(raised.source, "CQuestions.Retrieve");
    // The mode asks for an adaptive engine that the fixture does not supply, and Retrieve reports
    // code 1001.
    EXPECT_TRUE(
        raised.description.contains("[CQuestions.Retrieve] [1001] Adaptive Class is nothing"))
        << raised.description.toStdString();

    // The logged form returns an empty set rather than raising.
    const auto logged = retrieve(kSelect, selection, QString());
    EXPECT_EQ(logged->Count(), 0);
    EXPECT_TRUE(severeLog().contains("Adaptive Class is nothing"));
}

TEST_F(SelectionTest, RetrieveBeforeInitializeRaisesOrLogs)
{
    const auto access = open(kSelect);
    const auto chosen = objectivesOf(access);
    CQuestions questions;
    const AppError raised = raisedBy([&] {
        // A set that was never initialized fails its guard before any question is read.
        questions.Retrieve(*chosen, 5, false, false, tstCert, 1, nullptr, false, QVariant(),
                           kProgramCallerMarker);
    });
    EXPECT_EQ(raised.source, "CQuestions.Retrieve");
    EXPECT_TRUE(raised.description.contains("CQuestions.IsInitialized"));
    EXPECT_TRUE(raised.description.contains("Object not initialized."));

    // The call without the trailing arguments has an empty caller, so it logs and leaves the set
    // empty.
    questions.Retrieve(*chosen, 5, false, false, tstCert, 1);
    EXPECT_EQ(questions.Count(), 0);
    EXPECT_TRUE(severeLog().contains("Object not initialized."));
}

TEST_F(SelectionTest, MissedQuestionsListRunsFromLastToFirst)
{
    const QString path =
        contentFile({"[Objectives]", objectiveRow(1, "A"), "[Questions]", questionRow(1, "5", "A"),
                     questionRow(2, "6", "A"), questionRow(3, "7", "A"), questionRow(4, "9", "A")});
    const auto questions = retrieve(path);
    // The list runs from the last question to the first, and unanswered questions count as missed.
    EXPECT_EQ(questions->MissedQuestionsList(), "9,7,6,5"); // unanswered counts as missed
    questions->Item(QStringLiteral("6"))->setIsCorrect(true);
    // Marking 6 correct removes it, leaving the other three in the same reversed order.
    EXPECT_EQ(questions->MissedQuestionsList(), "9,7,5");
    for (const auto& question : questions->NewEnum())
        question->setIsCorrect(true);
    EXPECT_EQ(questions->MissedQuestionsList(), "");
    // A default-constructed set gives an empty list instead of raising.
    EXPECT_EQ(CQuestions().MissedQuestionsList(), "");
}

} // namespace
