// Whole sessions through the test object: start in each mode, answers and what the question window
// is told after each, navigation orders, the count-down, the end and the scores.
#include "CObjective.h"
#include "CObjectives.h"
#include "CTestRecord.h"
#include "ErrorCodes.h"
#include "SessionFixture.h"
#include "StoredTime.h"

#include <vector>

namespace {

// The fixture's questions in file order; a session script gives one answer per question, in this
// order (blanks ignored): R right, W wrong, - no answer, . never answered.
const QStringList kFileOrder = {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33",
                                "b11", "b12", "b13", "b21", "b22", "b23", "b31", "b32", "b33"};

// This builds the answer source that walk uses. The blanks are removed so the two halves of 9
// letters give 18, and each question takes the letter at its kFileOrder position; for example b11,
// at index 9, takes the first letter after the blank. Every asked question must appear in
// kFileOrder.
std::function<QChar(const CQuestion&)> scripted(const char* script)
{
    const QString answers = QString::fromLatin1(script).remove(u' ');
    // The cleaned script is captured by value, so the returned function outlives the script text.
    return [answers](const CQuestion& question) {
        return answers.at(kFileOrder.indexOf(question.QuestionID()));
    };
}

// One expected row of GetScoreByObjective: the objective's ID, how many of its questions were
// answered and answered right, and how many questions it holds.
struct ObjectiveRow {
    QString id;
    int answered;
    int correct;
    int total;
};

// One session: the start (mode, chosen objectives and question count), the script, the onlyTaken
// flag given to GetScoreByTest and EndTest, the expected totals, the rounded score out of 1000
// with its pass, and one row per chosen objective.
struct SessionCase {
    const char* name;
    int16_t mode;
    QStringList objectives;
    int16_t count;
    const char* script;
    bool onlyTaken;
    int answered;
    int correct;
    int questions;
    int16_t score;
    bool passed;
    std::vector<ObjectiveRow> rows;
};

// The percent as the engine computes it: the division first, then the scale, unrounded.
QVariant expectedPercent(const SessionCase& c)
{
    // With nothing answered, the percent is an int16_t 0 rather than a double, and the test
    // compares the types as well.
    if (c.answered == 0)
        return QVariant::fromValue<int16_t>(0);
    // onlyTaken divides by the answered count instead of the asked count. 12 right of 15 answered
    // gives 800; 12 right of 18 asked gives 666.67, which EndTest's score rounds to 667.
    return double(c.correct) / double(c.onlyTaken ? c.answered : c.questions) * 1000.0;
}

TEST_F(SessionTest, WholeSessionsScoreAndPassInEveryMode)
{
    // The pass mark is 700 of 1000. Study's 13 of 18 gives 722.2, scored 722 and passed; the full
    // test scores 667 and fails, while the same answers counted only where taken score 800 and
    // pass.
    const SessionCase cases[] = {
        {"study, all answered",
         tstStudy,
         {"A", "B"},
         18,
         "RRRRRRRRW RRRRWWWWR",
         false,
         18,
         13,
         18,
         722,
         true,
         {{"A", 9, 8, 9}, {"B", 9, 5, 9}}},
        // 62.5 goes to the even 62; the round robin leaves a33 and b33 out.
        {"certification, 16 of 18",
         tstCert,
         {"A", "B"},
         16,
         "RWWWWWWW. WWWWWWWW.",
         false,
         16,
         1,
         16,
         62,
         false,
         {{"A", 8, 1, 8}, {"B", 8, 0, 8}}},
        // 187.5 goes to the even 188.
        {"custom, 16 of 18",
         tstCustom,
         {"A", "B"},
         16,
         "RRWWWWWW. RWWWWWWW.",
         false,
         16,
         3,
         16,
         188,
         false,
         {{"A", 8, 2, 8}, {"B", 8, 1, 8}}},
        {"full, all questions counted",
         tstFull,
         {"A", "B"},
         18,
         "RRRRRRRRR RRRWWW...",
         false,
         15,
         12,
         18,
         667,
         false,
         {{"A", 9, 9, 9}, {"B", 6, 3, 9}}},
        {"full, answered questions counted",
         tstFull,
         {"A", "B"},
         18,
         "RRRRRRRRR RRRWWW...",
         true,
         15,
         12,
         18,
         800,
         true,
         {{"A", 9, 9, 9}, {"B", 6, 3, 9}}},
        // 333.33... to 333.
        {"one objective of three questions",
         tstCert,
         {"B"},
         3,
         "......... RWW......",
         false,
         3,
         1,
         3,
         333,
         false,
         {{"B", 3, 1, 3}}},
        {"nothing answered",
         tstStudy,
         {"A", "B"},
         18,
         "......... .........",
         true,
         0,
         0,
         18,
         0,
         false,
         {{"A", 0, 0, 9}, {"B", 0, 0, 9}}},
        // An empty answer leaves its question unanswered.
        {"empty answers",
         tstCert,
         {"A", "B"},
         18,
         "--------- RRRRRRRRR",
         false,
         9,
         9,
         18,
         500,
         false,
         {{"A", 0, 0, 9}, {"B", 9, 9, 9}}},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto test = loaded(install());
        // start chooses the questions from the given mode, objectives and count; the certification
        // and custom cases ask 16 of the 18.
        ASSERT_EQ(start(*test, c.mode, ansrWhenComplete, c.objectives, c.count), enuSUCCESS);
        test->WriteTestRecord();
        // walk answers every asked question with the letter the script gives it.
        walk(*test, scripted(c.script));

        TableArray byTest;
        QVariant percent;
        ASSERT_EQ(test->GetScoreByTest(byTest, percent, c.onlyTaken), enuSUCCESS);
        EXPECT_EQ(percent, expectedPercent(c));
        EXPECT_EQ(percent.typeId(), expectedPercent(c).typeId());
        // GetScoreByTest fills a 1-based table of six columns and one row: ID, name, answered,
        // correct, questions asked, and an empty string in the sixth column.
        EXPECT_EQ(byTest.upperBound(1), 6);
        EXPECT_EQ(byTest.upperBound(2), 1);
        EXPECT_EQ(byTest(1, 1).toInt(), 7);
        EXPECT_EQ(byTest(2, 1).toString(), "Session Fixture Test");
        EXPECT_EQ(byTest(3, 1).toInt(), c.answered);
        EXPECT_EQ(byTest(4, 1).toInt(), c.correct);
        // This is the asked count, for example 16 in the certification case, not the 18 questions
        // in the file.
        EXPECT_EQ(byTest(5, 1).toInt(), c.questions);
        EXPECT_EQ(byTest(6, 1), QVariant(QString()));

        TableArray byObjective;
        ASSERT_EQ(test->GetScoreByObjective(byObjective), enuSUCCESS);
        // There is one row per chosen objective, in the same order as the case's rows.
        ASSERT_EQ(byObjective.upperBound(2), int(c.rows.size()));
        for (int row = 1; row <= int(c.rows.size()); ++row) {
            const ObjectiveRow& expected = c.rows[size_t(row - 1)];
            EXPECT_EQ(byObjective(1, row).toString(), expected.id);
            EXPECT_EQ(byObjective(2, row).toString(),
                      test->Objectives()->Item(expected.id)->Objective());
            EXPECT_EQ(byObjective(3, row).toInt(), expected.answered);
            EXPECT_EQ(byObjective(4, row).toInt(), expected.correct);
            EXPECT_EQ(byObjective(5, row).toInt(), expected.total);
            // The sixth column repeats the test's ID, 7, in every row.
            EXPECT_EQ(byObjective(6, row).toInt(), 7);
        }

        // EndTest takes the same onlyTaken flag, so its score is the percent above once rounded.
        ASSERT_EQ(test->EndTest(c.onlyTaken), enuSUCCESS);
        EXPECT_TRUE(test->TestOver());
        EXPECT_EQ(test->TestRecord()->Score(), c.score);
        EXPECT_EQ(test->TestRecord()->Passed(), c.passed);
        // Unanswered counts asked questions left without an answer: it is zero in the
        // certification case, whose two never-asked questions are not counted.
        EXPECT_EQ(test->TestRecord()->Unanswered(), c.questions - c.answered);
    }
}

TEST_F(SessionTest, SubObjectiveRowsFollowTheObjectives)
{
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstStudy), enuSUCCESS);
    // In B the last question is never answered, so B.1 shows 8 answered and 4 right out of 9.
    walk(*test, scripted("RRRRRRRRW RRRRWWWW."));
    TableArray rows;
    ASSERT_EQ(test->GetScoreBySubObjective(rows), enuSUCCESS);
    // The table has six columns and three rows: ID, text, answered, correct, total, and the parent
    // objective's ID.
    ASSERT_EQ(rows.upperBound(1), 6);
    ASSERT_EQ(rows.upperBound(2), 3);
    const QStringList expected[] = {{"A.1", "Size the volumes", "6", "5", "6", "A"},
                                    {"A.2", "Pick a redundancy level", "3", "3", "3", "A"},
                                    {"B.1", "Grant share access", "8", "4", "9", "B"}};
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 6; ++column)
            EXPECT_EQ(rows(column, row).toString(), expected[row - 1][column - 1])
                << row << "," << column;
}

TEST_F(SessionTest, StartTestKeepsTheOptionsAndTheHeaderDefaults)
{
    const auto test = loaded(install());
    QVariant missedMode = QStringLiteral("0");
    // The arguments arrive as strings and bools: "True" turns answer changes on, true sets
    // graphics inline to "True", "42" becomes customer 42, and the missed-question flag given as
    // "0" comes back as the bool false, so the list "a11" is not used.
    ASSERT_EQ(test->StartTest(tstCert, QStringLiteral("True"), ansrWhenIncorrect, true,
                              QStringLiteral("R1"), QVariant(QStringList{"A", "B"}), 0, -5,
                              timrGraphics, QStringLiteral("42"), 9, true, &missedMode,
                              QStringLiteral("a11")),
              enuSUCCESS);
    EXPECT_EQ(missedMode, QVariant(false));
    EXPECT_EQ(test->TestingMode(), tstCert);
    EXPECT_TRUE(test->AllowAnswerChanges());
    EXPECT_EQ(test->DisplayAnswerMode(), ansrWhenIncorrect);
    EXPECT_EQ(test->GraphicsInline(), "True");
    EXPECT_EQ(test->ResellerID(), "R1");
    EXPECT_EQ(test->CustomerID(), 42);
    EXPECT_EQ(test->PurchasedTestID(), 9);
    // 0 and below keep what the header says.
    EXPECT_EQ(test->DefaultQuestions(), 10);
    EXPECT_EQ(test->TimerLength(), 30);
    EXPECT_EQ(test->TimerMode(), timrGraphics);
    EXPECT_TRUE(test->RandomizeQuestions());
    EXPECT_TRUE(test->PrintButton());
    EXPECT_TRUE(test->OptionsButton());
    EXPECT_TRUE(test->AnswersAfterTest());
    EXPECT_FALSE(test->TestOver());
    // Both start times are the fixture clock's current time, in StoredTime's text form.
    EXPECT_EQ(test->TestStartTime(), StoredTime::text(clock.now()));
    EXPECT_EQ(test->TimerStartTime(), StoredTime::text(clock.now()));
    // With a count of 0, the header's 10 questions are asked.
    EXPECT_EQ(test->Questions()->Count(), 10);
    EXPECT_EQ(test->AdaptiveTest(), nullptr);

    const auto other = loaded(install());
    // Here the caller's 4 questions and 45 minutes replace the header's values.
    ASSERT_EQ(other->StartTest(tstStudy, false, ansrAll, "False", QString(),
                               QVariant(QStringList{"B"}), 4, 45, timrOff, 42, 0),
              enuSUCCESS);
    EXPECT_EQ(other->DefaultQuestions(), 4);
    EXPECT_EQ(other->TimerLength(), 45);
    EXPECT_FALSE(other->RandomizeQuestions());
    // Only the chosen objectives stay.
    EXPECT_EQ(other->Objectives()->Count(), 1);
    // Without randomizing, the first four questions of B in file order are asked.
    EXPECT_EQ(idsOf(*other->Questions()), QStringList({"b11", "b12", "b13", "b21"}));
}

TEST_F(SessionTest, TheMissedQuestionModeAsksOnlyTheListedQuestions)
{
    const auto test = loaded(install());
    QVariant missedMode = QStringLiteral("True");
    // Missed mode asks the listed questions in file order whatever the list order, drops the
    // unknown zz, and asks all three even though the count is 2.
    ASSERT_EQ(start(*test, tstStudy, ansrWhenComplete, {"A", "B"}, 2, timrOff, &missedMode,
                    QStringLiteral("b12,a13,b31,zz")),
              enuSUCCESS);
    EXPECT_EQ(missedMode, QVariant(true));
    EXPECT_EQ(idsOf(*test->Questions()), QStringList({"a13", "b12", "b31"}));

    // An empty list leaves nothing to ask, and the start says so.
    const auto empty = loaded(install());
    // start writes the flag back as a bool, so it is set again before each use.
    missedMode = true;
    const AppError raised = raisedBy([&] {
        empty->StartTest(tstStudy, true, ansrWhenComplete, "False", QString(),
                         QVariant(QStringList{"A", "B"}), 18, 0, timrOff, 42, 0, false, &missedMode,
                         QString(), kProgramCallerMarker);
    });
    EXPECT_EQ(raised.source, "CTest.StartTest");
    EXPECT_TRUE(raised.description.contains("No question can be asked"))
        << raised.description.toStdString();
    missedMode = true;
    // Without the marker, the same empty list gives enuFAILURE and logs the reason.
    EXPECT_EQ(start(*loaded(install()), tstStudy, ansrWhenComplete, {"A", "B"}, 18, timrOff,
                    &missedMode, QString()),
              enuFAILURE);
    EXPECT_TRUE(fileBytes(folder.file("severe.log")).contains("No question can be asked"));
}

TEST_F(SessionTest, NoChosenObjectiveMeansNoSession)
{
    const auto test = loaded(install());
    // No objective named C exists, so nothing is chosen.
    EXPECT_EQ(start(*test, tstCert, ansrWhenComplete, {"C"}), enuFAILURE);
    EXPECT_EQ(test->Questions()->Count(), 0);
}

// A start that its caller cannot complete (the record file refuses the session's row) is
// dropped: the test stands as it was loaded, every objective back in its order, so that the next
// start, with any choice, chooses its questions afresh.
TEST_F(SessionTest, ADroppedStartLeavesTheTestAsLoadedForTheNextStart)
{
    const auto test = loaded(install());
    // This gives a one-line picture of everything a start changes, to compare with the state as
    // loaded.
    const auto state = [&] {
        QStringList objectives;
        for (const auto& objective : test->Objectives()->NewEnum())
            objectives << objective->ObjectiveID();
        return QStringLiteral("%1 | %2 questions | mode %3, timer %4 %5, started '%6' '%7' | "
                              "adaptive %8")
            .arg(objectives.join(u','))
            .arg(test->Questions()->Count())
            .arg(test->TestingMode())
            .arg(test->TimerMode())
            .arg(test->TimerLength())
            .arg(test->TestStartTime(), test->TimerStartTime())
            .arg(test->AdaptiveTest() != nullptr);
    };
    const QString asLoaded = state();
    // As loaded, the test has mode 0, timer mode 0 with the header's 30 minutes, no start times
    // and no adaptive part.
    EXPECT_EQ(asLoaded, "A,B | 0 questions | mode 0, timer 0 30, started '' '' | adaptive 0");

    struct Case {
        const char* name;
        int16_t mode;
        QStringList objectives;
        ReturnType result;
    };
    const Case cases[] = {
        {"an adaptive start on A", tstAdaptive, {"A"}, enuSUCCESS},
        {"a study start on B", tstStudy, {"B"}, enuSUCCESS},
        {"a start that chose nothing", tstCert, {"C"}, enuFAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third start fails without choosing anything; DropStart is still called and must
        // restore the same state.
        ASSERT_EQ(start(*test, c.mode, ansrWhenComplete, c.objectives, 4, timrGraphics), c.result);
        test->DropStart();
        EXPECT_EQ(state(), asLoaded);
    }
    // After the drops, a plain study start gets all 18 questions of both objectives again.
    ASSERT_EQ(start(*test, tstStudy), enuSUCCESS);
    EXPECT_EQ(test->Questions()->Count(), 18);
    EXPECT_EQ(test->Objectives()->Count(), 2);
}

TEST_F(SessionTest, TheWindowStaysOnAQuestionToShowItsAnswerByDisplayMode)
{
    struct Case {
        int16_t displayMode;
        bool afterRight;
        bool afterWrong;
    };
    // afterRight and afterWrong give the expected moveOn: ansrAll holds the window after both
    // answers, and ansrWhenIncorrect holds it only after a wrong one.
    const Case cases[] = {
        {ansrWhenComplete, true, true},
        {ansrWhenPrompted, true, true},
        {ansrWhenIncorrect, true, false},
        {ansrAll, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.displayMode);
        const auto test = loaded(install());
        ASSERT_EQ(start(*test, tstStudy, c.displayMode), enuSUCCESS);
        const AnswerResult right = answer(*test, "a11", u'R');
        EXPECT_EQ(right.result, enuSUCCESS);
        EXPECT_EQ(right.moveOn, c.afterRight);
        EXPECT_EQ(answer(*test, "a12", u'W').moveOn, c.afterWrong);
        // No answer always moves on, and clears the answer given before.
        const AnswerResult cleared = answer(*test, "a11", u'-', true);
        EXPECT_EQ(cleared.result, enuSUCCESS);
        EXPECT_TRUE(cleared.moveOn);
        EXPECT_FALSE(test->Questions()->Item("a11")->IsAnswered());
        EXPECT_TRUE(test->Questions()->Item("a11")->IsMarked());
    }
}

TEST_F(SessionTest, BarredChangesAndAnEndedSessionRecordTheMarkOnly)
{
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstStudy, ansrAll), enuSUCCESS);
    test->setAllowAnswerChanges(false);
    // ansrAll holds the window after this first answer, which is recorded.
    EXPECT_FALSE(answer(*test, "a11", u'R').moveOn);
    // With changes barred, the new wrong answer is not taken, only the mark is: a11 stays answered
    // and right, and the window moves on.
    const AnswerResult again = answer(*test, "a11", u'W', true);
    EXPECT_EQ(again.result, enuSUCCESS);
    EXPECT_TRUE(again.moveOn);
    // Clearing the answer is barred as well.
    EXPECT_TRUE(answer(*test, "a11", u'-').moveOn);
    const auto a11 = test->Questions()->Item("a11");
    EXPECT_TRUE(a11->IsAnswered());
    EXPECT_TRUE(a11->IsCorrect());

    ASSERT_EQ(test->EndTest(), enuSUCCESS);
    // After EndTest the answer fails, but the mark is still recorded and the window moves on.
    const AnswerResult late = answer(*test, "a12", u'R', true);
    EXPECT_EQ(late.result, enuFAILURE);
    EXPECT_TRUE(late.moveOn);
    EXPECT_TRUE(test->Questions()->Item("a12")->IsMarked());
    EXPECT_FALSE(test->Questions()->Item("a12")->IsAnswered());

    bool moveOn = false;
    // An unknown question fails and leaves moveOn as it was.
    EXPECT_EQ(test->ProcessLocalEngineQuestion(moveOn, "zz", false, QVariant()), enuFAILURE);
    EXPECT_FALSE(moveOn);
}

TEST_F(SessionTest, CustomNavigationWalksByObjectiveOrMarkedOnly)
{
    const auto test = loaded(install());
    // The objectives are given as B then A, yet the default order below still starts with A.
    ASSERT_EQ(start(*test, tstStudy, ansrWhenComplete, {"B", "A"}, 4), enuSUCCESS);
    // Marking b11 and a12 gives the marked-only order something to hold.
    answer(*test, "b11", u'R', true);
    answer(*test, "a12", u'W', true);
    // The questions at the positions of the order in use.
    const auto order = [&] {
        QStringList ids;
        for (int16_t position = 1; position <= 4; ++position)
            ids << test->Questions()->GetIDForQuestionNumber(position);
        return ids;
    };
    EXPECT_EQ(order(), QStringList({"a11", "b11", "a12", "b12"}));
    // Code 2 orders the questions by objective.
    ASSERT_EQ(test->CustomNavigate(2), enuSUCCESS);
    EXPECT_EQ(order(), QStringList({"a11", "a12", "b11", "b12"}));
    // Code 3 keeps only the marked questions, and the positions past them give empty IDs.
    ASSERT_EQ(test->CustomNavigate(3), enuSUCCESS);
    EXPECT_EQ(order(), QStringList({"b11", "a12", "", ""}));
    // Code 7 is accepted but leaves the marked order in use.
    EXPECT_EQ(test->CustomNavigate(7), enuSUCCESS);
    EXPECT_EQ(test->Questions()->NavOrderTypeInUse(), enuMarked);
    // The code may also be given as a string: "1" returns to the default order.
    ASSERT_EQ(test->CustomNavigate(QStringLiteral("1")), enuSUCCESS);
    EXPECT_EQ(test->Questions()->NavOrderTypeInUse(), enuDefault);
    EXPECT_EQ(order(), QStringList({"a11", "b11", "a12", "b12"}));
}

TEST_F(SessionTest, TheCountDownRunsFromTheTimerStart)
{
    const auto test = loaded(install());
    ASSERT_EQ(start(*test, tstCert), enuSUCCESS);
    const QDateTime started = clock.now();
    struct Case {
        qint64 msecsLater;
        int16_t remaining;
    };
    // The remaining time is 1800 seconds less the whole seconds elapsed, cut toward zero. So 999
    // ms still gives 1800, a minute past the end gives -60, and a clock set before the start adds
    // to the time.
    const Case cases[] = {
        {0, 1800},
        {999, 1800},
        {1000, 1799},
        {(29 * 60 + 59) * 1000, 1},
        {30 * 60 * 1000, 0},
        {31 * 60 * 1000, -60},
        {32767LL * 1000, 1800 - 32767},
        {-5000, 1805},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msecsLater);
        clock.set(started.addMSecs(c.msecsLater));
        EXPECT_EQ(test->GetTimeRemaining(), c.remaining);
    }

    // The window stamps the timer anew when the session opens.
    test->setTimerStartTime(StoredTime::text(started.addSecs(600)));
    clock.set(started.addSecs(660));
    // The count now runs from the new stamp: 660 - 600 = 60 seconds have gone, and 1800 - 60 =
    // 1740.
    EXPECT_EQ(test->GetTimeRemaining(), 1740);
    // An afternoon start in the stored form, and in the locale's own form that older windows
    // stamped: both read back to the second.
    const QDateTime afternoon(QDate(2026, 3, 14), QTime(15, 10, 5));
    // An afternoon time, 15:10:05, is read back in either form; 5 seconds later, 1795 seconds
    // remain.
    for (const QString& stamped : {StoredTime::text(afternoon), Vb::textForm(afternoon)}) {
        test->setTimerStartTime(stamped);
        clock.set(afternoon.addSecs(5));
        EXPECT_EQ(test->GetTimeRemaining(), 1795) << stamped.toStdString();
    }
    test->setTimerStartTime(StoredTime::text(started.addSecs(600)));

    // Past 16 bits the count-down fails; an unreadable start fails too.
    clock.set(started.addSecs(600 + 32768));
    EXPECT_EQ(raisedBy([&] { test->GetTimeRemaining(kProgramCallerMarker); }).source,
              "CTest.GetTimeRemaining");
    EXPECT_EQ(test->GetTimeRemaining(), 0);
    clock.set(started.addSecs(600));
    test->setTimerLength(546);
    // 546 minutes are 32760 seconds, which fit; 547 minutes are 32820 seconds, past 32767, and
    // raise errUnanticipated.
    EXPECT_EQ(test->GetTimeRemaining(), 32760);
    test->setTimerLength(547);
    EXPECT_EQ(raisedBy([&] { test->GetTimeRemaining(kProgramCallerMarker); }).number,
              errUnanticipated);
    test->setTimerLength(30);
    // A start time that cannot be read as a time raises a type mismatch.
    test->setTimerStartTime(QStringLiteral("half past nine"));
    EXPECT_TRUE(raisedBy([&] {
                    test->GetTimeRemaining(kProgramCallerMarker);
                }).description.contains("Type mismatch"));
}

TEST_F(SessionTest, DisplayQuestionFormBuildsAnEscapedForm)
{
    CTest test;
    // The action and the question ID go into single-quoted attributes, and a number is written as
    // its digits.
    EXPECT_EQ(test.DisplayQuestionFormBegin("post.asp", 12),
              "<FORM ACTION='post.asp' METHOD='POST' name='displayquestion'>"
              "<input type='hidden' name='QuestionId' value='12'>");
    // Quotes and angle brackets are written as &#39;, &gt; and &lt;, so neither value can close
    // its attribute or open a tag.
    EXPECT_EQ(test.DisplayQuestionFormBegin("a'><script>", "1' x='"),
              "<FORM ACTION='a&#39;&gt;&lt;script&gt;' METHOD='POST' name='displayquestion'>"
              "<input type='hidden' name='QuestionId' value='1&#39; x=&#39;'>");
    EXPECT_EQ(test.DisplayQuestionFormEnd(), "</FORM>");
}

} // namespace
