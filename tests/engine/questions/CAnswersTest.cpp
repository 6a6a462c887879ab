/*
 * Exercises CAnswers, the list of a question's answers read from the answers file fixture for test
 * T1. Most tests call retrieved, which initialises a list, runs Retrieve for one question ID and
 * can hand back the summed score. The tests pin down lookup by key and by position, selection,
 * randomising, clearing, counting correct answers and the text cleaning of RemoveSpecialChars.
 * With kProgramCallerMarker a failure raises an AppError. Without it, the same failure is written
 * to the logs in a TempProgramFolder and the call gives back nullptr or empty text.
 */
#include "ErrorCodes.h"
#include "QuestionFixture.h"
#include "RandomSource.h"
#include "TestDoubles.h"

#include <gtest/gtest.h>

namespace {

// sum starts at -7 so the tests can see that Retrieve overwrites it: NONE leaves 0 behind. total
// may be null when only the list is needed.
std::shared_ptr<CAnswers> retrieved(const QString& questionID, int16_t* total = nullptr)
{
    auto answers = std::make_shared<CAnswers>();
    answers->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    int16_t sum = -7;
    answers->Retrieve(questionID, sum, kProgramCallerMarker);
    if (total)
        *total = sum;
    return answers;
}

} // namespace

// TS has four answers. Negative scores such as answer 4's -1 are left out of the total, which
// gives 3, and NumCorrect counts only scores of exactly 1, which gives 1.
TEST(CAnswers, RetrieveSumsPositiveScoresAndCountsOnlyScoreOne)
{
    int16_t total = 0;
    auto answers = retrieved(QStringLiteral("TS"), &total);
    EXPECT_TRUE(answers->IsRetrieved());
    EXPECT_EQ(answerIds(*answers), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(total, 3);
    EXPECT_EQ(answers->NumCorrect(), 1);
    EXPECT_EQ(answers->Item(4)->ScoreValue(), -1);
}

// An ID with no rows still counts as retrieved. GetSelectedAnswer then returns false and leaves
// its out pointer null.
TEST(CAnswers, QuestionWithoutAnswersIsRetrievedAndEmpty)
{
    int16_t total = -1;
    auto answers = retrieved(QStringLiteral("NONE"), &total);
    EXPECT_TRUE(answers->IsRetrieved());
    EXPECT_EQ(answers->Count(), 0);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(answers->NumCorrect(), 0);
    std::shared_ptr<CAnswer> selected;
    EXPECT_FALSE(answers->GetSelectedAnswer(selected));
    EXPECT_EQ(selected, nullptr);
}

// A string argument is an ID lookup that ignores letter case, while an integer is a position. For
// TS the answer with ID "3" is "Two" but position 2 holds "Zero", so the two kinds of lookup must
// not be mixed up.
TEST(CAnswers, TextIsAKeyNumberIsAPosition)
{
    auto answers = retrieved(QStringLiteral("M2"));
    EXPECT_EQ(answers->Item(QStringLiteral("B"))->Answer(), QStringLiteral("Beta"));
    EXPECT_EQ(answers->Item(QStringLiteral("b"))->Answer(), QStringLiteral("Beta"));
    EXPECT_EQ(answers->Item(3)->AnswerID(), QStringLiteral("C"));

    auto numbered = retrieved(QStringLiteral("TS"));
    EXPECT_EQ(numbered->Item(QStringLiteral("3"))->Answer(), QStringLiteral("Two"));
    EXPECT_EQ(numbered->Item(2)->Answer(), QStringLiteral("Zero"));

    // ItemExists compares the IDs exactly, unlike the keyed lookup.
    EXPECT_TRUE(answers->ItemExists(QStringLiteral("B")));
    EXPECT_FALSE(answers->ItemExists(QStringLiteral("b")));
}

// Answers 2 and 3 are both selected, and the one earliest in list order is returned.
TEST(CAnswers, GetSelectedAnswerGivesTheFirstSelected)
{
    auto answers = retrieved(QStringLiteral("M1"));
    answers->Item(2)->setAnswerSelected(true);
    answers->Item(3)->setAnswerSelected(true);
    std::shared_ptr<CAnswer> selected;
    EXPECT_TRUE(answers->GetSelectedAnswer(selected));
    EXPECT_EQ(selected->AnswerID(), QStringLiteral("2"));
}

// A score in X1 that is no number stops Retrieve partway. The answers before it stay in the list
// and their scores stay in the total, here one answer and 1, and IsRetrieved stays false.
TEST(CAnswers, RetrieveStopsAtAScoreThatIsNoNumber)
{
    auto answers = std::make_shared<CAnswers>();
    answers->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    int16_t total = 0;
    const AppError error =
        raisedBy([&] { answers->Retrieve(QStringLiteral("X1"), total, kProgramCallerMarker); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CAnswers.Retrieve"));
    EXPECT_EQ(answerIds(*answers), QStringList({"1"}));
    EXPECT_EQ(total, 1);
    EXPECT_FALSE(answers->IsRetrieved());
}

// Retrieving S1 again into the filled list, without the marker, fails at the first ID already
// present. The count stays 2 and the failure goes to the severe log.
TEST(CAnswers, SecondRetrieveFailsAtTheFirstPresentAnswer)
{
    TempProgramFolder folder;
    auto answers = retrieved(QStringLiteral("S1"));
    int16_t total = 0;
    answers->Retrieve(QStringLiteral("S1"), total);
    EXPECT_EQ(answers->Count(), 2);
    EXPECT_TRUE(writtenLogs(folder.path()).severe.contains(QStringLiteral("CAnswers.Retrieve")));
}

// With the marker, a duplicate ID raises. Without it, Add returns nullptr, leaves the existing
// "Eight" at position 2 and writes only to the daily log.
TEST(CAnswers, AddOfAPresentIdRaisesWithTheMarkerAndLogsWithout)
{
    TempProgramFolder folder;
    auto answers = retrieved(QStringLiteral("S1"));
    const AppError error = raisedBy([&] {
        answers->Add(QStringLiteral("8"), QStringLiteral("again"), 0, false, kProgramCallerMarker);
    });
    EXPECT_EQ(error.source, QStringLiteral("CAnswers.Add"));

    EXPECT_EQ(answers->Add(QStringLiteral("8"), QStringLiteral("again"), 0, false), nullptr);
    EXPECT_EQ(answers->Count(), 2);
    EXPECT_EQ(answers->Item(2)->Answer(), QStringLiteral("Eight"));
    const WrittenLogs logs = writtenLogs(folder.path());
    EXPECT_TRUE(logs.daily.contains(QStringLiteral("CAnswers.Add")));
    EXPECT_TRUE(logs.severe.isEmpty());
}

// A default-constructed list is not initialised. Without the marker, Item and ItemExists log and
// give nullptr and false; with the marker, the error text names CAnswers.IsInitialized.
TEST(CAnswers, UninitialisedListLogsAndGivesNoObject)
{
    TempProgramFolder folder;
    CAnswers answers;
    EXPECT_EQ(answers.Item(1), nullptr);
    EXPECT_FALSE(answers.ItemExists(QStringLiteral("1")));
    const AppError error = raisedBy([&] { answers.Item(1, kProgramCallerMarker); });
    EXPECT_TRUE(error.description.contains(QStringLiteral("Object not initialized.")));
    EXPECT_TRUE(error.description.contains(QStringLiteral("CAnswers.IsInitialized")));
}

// Randomize needs a retrieved list; Initialize alone is not enough. SeededRandom fixes the draws.
// The checks are that the same four objects come back, each ID appears once, and keyed lookup
// still finds each object after the shuffle.
TEST(CAnswers, RandomizeNeedsRetrievedAnswersAndKeepsEveryAnswerOnce)
{
    SeededRandom random(11);
    Service<RandomSource>::Scoped scope(random);

    CAnswers fresh;
    fresh.Initialize(nullptr, QStringLiteral("T1"));
    const AppError error = raisedBy([&] { fresh.Randomize(); });
    EXPECT_EQ(error.source, QStringLiteral("CAnswers.Randomize"));
    EXPECT_TRUE(error.description.contains(QStringLiteral("Object not retrieved.")));

    auto answers = retrieved(QStringLiteral("TS"));
    const std::shared_ptr<CAnswer> first = answers->Item(1);
    answers->Randomize();
    QStringList ids = answerIds(*answers);
    EXPECT_EQ(ids.size(), 4);
    ids.sort();
    EXPECT_EQ(ids, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(answers->Item(QStringLiteral("1")), first) << "the same answer objects";
    for (const QString& id : ids)
        EXPECT_EQ(answers->Item(id)->AnswerID(), id) << "keys follow the answers";
}

// After Clear even Count raises, and the error number is expected to be 91.
TEST(CAnswers, ClearReleasesTheList)
{
    auto answers = retrieved(QStringLiteral("S1"));
    answers->Clear(kProgramCallerMarker);
    EXPECT_EQ(raisedBy([&] { answers->Count(); }).number, 91);
}

// 32767, the largest int16_t value, answers with score 1 are added, and NumCorrect still returns
// the count. One more answer makes the count raise under CAnswers.NumCorrect, with the description
// text checked below.
TEST(CAnswers, NumCorrectOverflowsPastTheSixteenBitRange)
{
    CAnswers answers;
    answers.Initialize(nullptr, QStringLiteral("T1"));
    for (int id = 1; id <= 32767; ++id)
        answers.Add(QString::number(id), QString(), 1, false, kProgramCallerMarker);
    EXPECT_EQ(answers.NumCorrect(kProgramCallerMarker), 32767);

    answers.Add(QStringLiteral("32768"), QString(), 1, false, kProgramCallerMarker);
    const AppError error = raisedBy([&] { answers.NumCorrect(kProgramCallerMarker); });
    EXPECT_EQ(error.source, QStringLiteral("CAnswers.NumCorrect"));
    EXPECT_TRUE(error.description.contains(QStringLiteral("] [6] ")))
        << error.description.toStdString();
}

// Tab, CR, LF and backspace are removed and then the outer spaces are trimmed, so "\t a b \n"
// becomes "a b". Vertical tab, form feed and inner spaces stay. A number becomes its text, and an
// empty variant becomes empty text.
TEST(CAnswers, RemoveSpecialCharsDropsLineControlsAndOuterSpaces)
{
    const struct {
        const char* name;
        QVariant value;
        QString expected;
    } cases[] = {
        {"tab and line breaks inside", QStringLiteral("  a\tb\r\nc  "), QStringLiteral("abc")},
        {"backspace dropped", QStringLiteral("x\by"), QStringLiteral("xy")},
        {"vertical tab and form feed stay", QStringLiteral("a\vb\fc"), QStringLiteral("a\vb\fc")},
        {"spaces freed by a dropped control go too", QStringLiteral("\t a b \n"),
         QStringLiteral("a b")},
        {"inner spaces stay", QStringLiteral("one  two"), QStringLiteral("one  two")},
        {"a number as text", QVariant(12), QStringLiteral("12")},
        {"Empty gives empty text", QVariant(), QString()},
    };
    CAnswers answers;
    for (const auto& c : cases)
        EXPECT_EQ(answers.RemoveSpecialChars(c.value), c.expected) << c.name;
}

// A Vb::Null value is refused. With the marker it raises; otherwise it is logged to the daily log
// only and empty text is returned.
TEST(CAnswers, RemoveSpecialCharsOfNullRaisesWithTheMarkerAndLogsWithout)
{
    TempProgramFolder folder;
    CAnswers answers;
    const AppError error =
        raisedBy([&] { answers.RemoveSpecialChars(Vb::Null(), kProgramCallerMarker); });
    EXPECT_EQ(error.source, QStringLiteral("CAnswers.RemoveSpecialChars"));
    EXPECT_EQ(answers.RemoveSpecialChars(Vb::Null()), QString());
    const WrittenLogs logs = writtenLogs(folder.path());
    EXPECT_TRUE(logs.daily.contains(QStringLiteral("CAnswers.RemoveSpecialChars")));
    EXPECT_TRUE(logs.severe.isEmpty());
}
