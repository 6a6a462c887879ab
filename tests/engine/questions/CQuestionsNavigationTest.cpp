/*
 * Tests how a CQuestions set moves between its questions, using the navigation.zuv fixture whose
 * questions are keyed n1 to n10. Each test gets a fresh set from SetUp and starts at position 1 in
 * the default order. Marking, jumping and switching to the marked or objective order change which
 * IDs the step and preview members return. The walk helper steps until a step returns an empty ID,
 * and checks along the way that preview and step agree and that the failing step does not move the
 * position. Members that fail raise an AppError when given kMarker as the caller, and write to a
 * log when given an empty caller.
 */
#include "ErrorCodes.h"
#include "QuestionSetFixture.h"

#include <functional>

namespace {

// Fixture file whose ten questions n1..n10 are split between objectives A (odd numbers) and B
// (even numbers), as the objective test shows.
const QString kNavigation = questionSetFile("navigation.zuv");
// Passing this as the caller argument makes a failing member raise an AppError; an empty caller
// makes it write to a log instead, as the failure test checks member by member.
const QString kMarker = kProgramCallerMarker;

QString id(int n)
{
    // For example id(3) gives "n3", the key of the third question in the fixture.
    return QStringLiteral("n%1").arg(n);
}

class NavigationTest : public QuestionSetTest {
protected:
    // Every test starts from a newly retrieved set, so marks, jumps and custom orders do not carry
    // over between tests.
    void SetUp() override { set = retrieve(kNavigation); }

    // Only sets each item's flag; the navigation order does not change until NavigateByMarked is
    // called.
    void mark(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            set->Item(id(n))->setIsMarked(true);
    }

    void jump(const QString& questionID)
    {
        // JumpToQuestionID takes its QVariant by reference and rewrites it (the jump test sees 5
        // turned into "5"), so it needs a named variable.
        QVariant target(questionID);
        set->JumpToQuestionID(target, kMarker);
    }

    // Steps until the set reports no further question; the IDs it passed and where it stopped.
    QStringList walk(bool forwards)
    {
        QStringList ids;
        for (;;) {
            // The preview is taken before stepping so it can be compared with the step's result; a
            // preview must not move the position.
            const QString preview = forwards ? set->PreviewNextQuestionID(kMarker)
                                             : set->PreviewPreviousQuestionID(kMarker);
            // Kept so that the final, failing step can be shown to leave the position unchanged.
            const int16_t before = set->CurrentNavPosition();
            const QString next =
                forwards ? set->GetNextQuestionID(kMarker) : set->GetPreviousQuestionID(kMarker);
            EXPECT_EQ(preview, next);
            // An empty ID marks the end of the order in use; the question the walk started from is
            // never in the returned list.
            if (next.isEmpty()) {
                EXPECT_EQ(set->CurrentNavPosition(), before);
                return ids;
            }
            // After a successful step, the returned ID has become the current question.
            EXPECT_EQ(set->GetCurrentQuestionID(kMarker), next);
            ids << next;
        }
    }

    std::shared_ptr<CQuestions> set;
};

TEST_F(NavigationTest, DefaultOrderStopsAtBothEnds)
{
    // A fresh set starts on n1 through both the ID and the question object.
    EXPECT_EQ(set->GetCurrentQuestionID(), id(1));
    EXPECT_EQ(set->ReturnCurrentQuestion()->QuestionID(), id(1));
    // Stepping back from the first question finds nothing and stays at position 1.
    EXPECT_EQ(walk(false), QStringList());
    EXPECT_EQ(set->CurrentNavPosition(), 1);

    QStringList forwards;
    for (int n = 2; n <= 10; ++n)
        forwards << id(n);
    EXPECT_EQ(walk(true), forwards);
    EXPECT_EQ(set->CurrentNavPosition(), 10);

    QStringList backwards;
    for (int n = 9; n >= 1; --n)
        backwards << id(n);
    EXPECT_EQ(walk(false), backwards);
    EXPECT_EQ(set->CurrentNavPosition(), 1);
}

TEST_F(NavigationTest, MarkedOrderWalksOnlyTheMarkedQuestions)
{
    mark({2, 5, 9});
    // The jump happens before NavigateByMarked so that n5 is current when the marked order is
    // built; n5 is the second marked question, which gives position 2.
    jump(id(5));
    set->NavigateByMarked();
    EXPECT_EQ(set->CustomNavLength(), 3);
    EXPECT_EQ(set->CurrentNavPosition(), 2);
    EXPECT_EQ(set->NavOrderTypeInUse(), enuMarked);
    EXPECT_FALSE(set->UseOriginalNavOrder());

    // The end of a custom order is found by the failing search, below TotalQuestions.
    EXPECT_EQ(walk(true), QStringList({id(9)}));
    EXPECT_EQ(set->CurrentNavPosition(), 3);
    EXPECT_EQ(walk(false), QStringList({id(5), id(2)}));
    EXPECT_EQ(set->CurrentNavPosition(), 1);

    // With the second argument true the number is looked up in the default order (3 gives n3);
    // without it the custom order is used, where 3 gives n9 and 4 is past the three marked
    // questions.
    EXPECT_EQ(set->GetIDForQuestionNumber(3, true), id(3));
    EXPECT_EQ(set->GetIDForQuestionNumber(3), id(9));
    EXPECT_EQ(set->GetIDForQuestionNumber(4), "");

    // Back to the default order: the current question stays current.
    set->setUseOriginalNavOrder(true);
    // The backward walk ended on n2, custom position 1; in the default order n2 sits at position
    // 2.
    EXPECT_EQ(set->GetCurrentQuestionID(), id(2));
    EXPECT_EQ(set->CurrentNavPosition(), 2);
    EXPECT_EQ(set->NavOrderTypeInUse(), enuDefault);
    EXPECT_EQ(set->Item(id(9))->CustomNavPosition(), 3) << "custom positions stay";
}

TEST_F(NavigationTest, MarkedOrderStartsAtTheFirstMarkedOrNowhere)
{
    mark({4, 6});
    // With no jump, the current question is n1, which is unmarked, so the order starts at its
    // first entry, n4.
    set->NavigateByMarked();
    EXPECT_EQ(set->CurrentNavPosition(), 1);
    EXPECT_EQ(set->GetCurrentQuestionID(), id(4));

    // A second marked order starts afresh: unmarked questions lose their old places.
    set->Item(id(4))->setIsMarked(false);
    set->Item(id(6))->setIsMarked(false);
    set->NavigateByMarked();
    EXPECT_EQ(set->CustomNavLength(), 0);
    EXPECT_EQ(set->CurrentNavPosition(), 0);
    EXPECT_EQ(set->NavOrderTypeInUse(), enuMarked);
    // The rebuilt order resets n6's old custom position of 2 to 0.
    EXPECT_EQ(set->Item(id(6))->CustomNavPosition(), 0);
    // Every question shares custom position 0; the first in default order is found.
    EXPECT_EQ(set->GetCurrentQuestionID(), id(1));
    set->setUseOriginalNavOrder(true);
    // The empty marked order had position 0; the default order puts the current question n1 back
    // at 1.
    EXPECT_EQ(set->CurrentNavPosition(), 1);
    EXPECT_EQ(set->GetCurrentQuestionID(), id(1));
}

TEST_F(NavigationTest, ObjectiveOrderGroupsByTheCollectionsOrder)
{
    jump(id(3));
    // With B first, the order is n2, n4, n6, n8, n10, n1, n3, n5, n7, n9, so n3 lands at position
    // 7.
    set->NavigateByObjectives(objectives()); // B before A
    EXPECT_EQ(set->NavOrderTypeInUse(), enuObjective);
    EXPECT_EQ(set->CustomNavLength(), 10);
    EXPECT_EQ(set->CurrentNavPosition(), 7);
    EXPECT_EQ(set->GetCurrentQuestionID(), id(3));
    EXPECT_EQ(walk(true), QStringList({id(5), id(7), id(9)}));
    // The backward walk starts from n9, where the forward walk stopped.
    EXPECT_EQ(walk(false),
              QStringList({id(7), id(5), id(3), id(1), id(10), id(8), id(6), id(4), id(2)}));

    // A current question whose objective is not in the collection ends up at position 0.
    jump(id(8));
    const auto onlyA = objectivesOf(open(kNavigation), {"A"});
    // n8 belongs to B, which this collection leaves out, so only A's five questions get custom
    // positions.
    set->NavigateByObjectives(*onlyA);
    EXPECT_EQ(set->CustomNavLength(), 5);
    EXPECT_EQ(set->CurrentNavPosition(), 0);
    EXPECT_EQ(set->GetPreviousQuestionID(), "");
    // From position 0 a backward step finds nothing, and a forward step reaches the first question
    // of the order, n1.
    EXPECT_EQ(set->GetNextQuestionID(), id(1));
    EXPECT_EQ(set->CurrentNavPosition(), 1);
}

TEST_F(NavigationTest, JumpLooksUpByIdInTheOrderInUse)
{
    // Three questions whose IDs are number-like text, so n1..n10 keys are not involved and a
    // number can be passed to the jump.
    const QString path =
        contentFile({"[Objectives]", objectiveRow(1, "A"), "[Questions]", questionRow(1, "9", "A"),
                     questionRow(2, "5", "A"), questionRow(3, "7", "A")});
    const auto numbered = retrieve(path);
    QVariant five(5);
    // The returned value is the position of question "5", the second row, and the QVariant now
    // holds its text form.
    EXPECT_EQ(numbered->JumpToQuestionID(five, kMarker), 2);
    EXPECT_EQ(five, QVariant(QStringLiteral("5")));
    EXPECT_EQ(numbered->GetCurrentQuestionID(), "5");

    QVariant missing(QStringLiteral("x"));
    // The failure comes from the item lookup inside the jump; the description names
    // CQuestions.Item, while the source names JumpToQuestionID.
    const AppError raised = raisedBy([&] { numbered->JumpToQuestionID(missing, kMarker); });
    EXPECT_EQ(raised.number, errUnanticipated);
    EXPECT_EQ(raised.source, "CQuestions.JumpToQuestionID");
    EXPECT_TRUE(raised.description.contains("CQuestions.Item"));
    // Without the marker the same failure returns 0, keeps position 2 and is logged with the
    // current question in the key.
    EXPECT_EQ(numbered->JumpToQuestionID(missing), 0);
    EXPECT_EQ(numbered->CurrentNavPosition(), 2);
    EXPECT_TRUE(severeLog().contains("Error Key: LocalIface\tCurrent Question:  2\r\n"));
}

TEST_F(NavigationTest, CountersFollowTheQuestionsFlags)
{
    EXPECT_EQ(set->UnansweredQuestions(), 10);
    EXPECT_EQ(set->AnsweredQuestions(), 0);
    EXPECT_EQ(set->MarkedQuestions(), 0);
    EXPECT_EQ(set->CorrectQuestions(), 0);
    EXPECT_EQ(set->TotalQuestions(), 10);

    mark({1, 2});
    for (int n : {2, 3, 4})
        set->Item(id(n))->setIsAnswered(true);
    set->Item(id(3))->setIsCorrect(true);
    // Three of ten are answered, leaving 7 unanswered; the flags are counted independently, so n2
    // counts as both marked and answered.
    EXPECT_EQ(set->UnansweredQuestions(), 7);
    EXPECT_EQ(set->AnsweredQuestions(true), 3);
    EXPECT_EQ(set->MarkedQuestions(kMarker), 2);
    EXPECT_EQ(set->CorrectQuestions(kMarker), 1);
    // Every question but the correct n3 is listed, from the last to the first; unanswered ones
    // count as missed.
    EXPECT_EQ(set->MissedQuestionsList(), "n10,n9,n8,n7,n6,n5,n4,n2,n1");
}

TEST_F(NavigationTest, EmptySetHasNoCurrentQuestion)
{
    Selection none;
    none.objectives = {"A"};
    none.missedMode = true;
    // Missed mode with no missed list keeps no questions, which gives an empty set.
    const auto empty = retrieve(kNavigation, none);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_EQ(empty->GetCurrentQuestionID(), "");
    EXPECT_EQ(empty->ReturnCurrentQuestion(), nullptr);
    EXPECT_EQ(empty->GetNextQuestionID(), "");
    EXPECT_EQ(empty->GetPreviousQuestionID(), "");
    EXPECT_EQ(empty->UnansweredQuestions() + empty->AnsweredQuestions() + empty->MarkedQuestions() +
                  empty->CorrectQuestions(),
              0);
    empty->NavigateByMarked();
    // On an empty set the marked order has no entries and the position stays at 0.
    EXPECT_EQ(empty->CurrentNavPosition(), 0);
}

TEST_F(NavigationTest, CollectionMembers)
{
    EXPECT_TRUE(set->ItemExists(id(3)));
    EXPECT_FALSE(set->ItemExists(QStringLiteral("N3"))) << "exact comparison";
    // Item matches keys without regard to letter case and also accepts a position; ItemExists
    // compares exactly.
    EXPECT_EQ(set->Item(QStringLiteral("N3")), set->Item(3)) << "keys ignore case";
    EXPECT_FALSE(set->ItemExists(QStringLiteral("zz")));

    // Removing leaves a gap in the default order; stepping stops at it.
    set->Remove(id(2), kMarker);
    EXPECT_EQ(set->Count(), 9);
    // Positions are not renumbered after a removal: the second item is now n3, still at original
    // position 3.
    EXPECT_EQ(set->Item(2)->OriginalNavPosition(), 3);
    EXPECT_EQ(set->GetIDForQuestionNumber(2), "");
    // Stepping forward from n1 looks for position 2, which no longer exists, so it fails and stays
    // at 1.
    EXPECT_EQ(set->GetNextQuestionID(), "");
    EXPECT_EQ(set->CurrentNavPosition(), 1);

    set->ClearCustomNavOrder();
    set->Clear(kMarker);
    // After Clear the collection itself is gone, so Count raises ObjectNotSet instead of returning
    // 0.
    EXPECT_EQ(raisedBy([&] { set->Count(); }).number, RuntimeError::ObjectNotSet);
    // Item without the marker returns null; with it the same lookup raises.
    EXPECT_EQ(set->Item(1), nullptr);
    EXPECT_EQ(raisedBy([&] { set->Item(1, kMarker); }).source, "CQuestions.Item");
}

TEST_F(NavigationTest, FailuresRaiseWithTheMarkerAndAreLoggedOtherwise)
{
    struct Case {
        const char* member;
        std::function<void(CQuestions&, const QString&)> call;
        // Whether the empty-caller failure goes to severe.log rather than the daily logs.
        bool severe;
        // Whether the log key carries the current question number as well as the interface name.
        bool navigationKey;
    };
    const Case cases[] = {
        {"UnansweredQuestions", [](CQuestions& q, const QString& p) { q.UnansweredQuestions(p); },
         false, true},
        {"AnsweredQuestions",
         [](CQuestions& q, const QString& p) { q.AnsweredQuestions(p == kMarker); }, false, true},
        {"MarkedQuestions", [](CQuestions& q, const QString& p) { q.MarkedQuestions(p); }, false,
         true},
        {"CorrectQuestions", [](CQuestions& q, const QString& p) { q.CorrectQuestions(p); }, false,
         true},
        {"Item", [](CQuestions& q, const QString& p) { EXPECT_EQ(q.Item(1, p), nullptr); }, false,
         true},
        {"ClearCustomNavOrder", [](CQuestions& q, const QString& p) { q.ClearCustomNavOrder(p); },
         false, true},
        {"JumpToQuestionID",
         [](CQuestions& q, const QString& p) {
             QVariant target(QStringLiteral("n1"));
             EXPECT_EQ(q.JumpToQuestionID(target, p), 0);
         },
         true, true},
        {"GetCurrentQuestionID",
         [](CQuestions& q, const QString& p) { EXPECT_EQ(q.GetCurrentQuestionID(p), ""); }, true,
         true},
        {"GetIDForQuestionNumber",
         [](CQuestions& q, const QString& p) { q.GetIDForQuestionNumber(1, true, p); }, true, true},
        {"GetNextQuestionID", [](CQuestions& q, const QString& p) { q.GetNextQuestionID(p); }, true,
         true},
        {"GetPreviousQuestionID",
         [](CQuestions& q, const QString& p) { q.GetPreviousQuestionID(p); }, true, true},
        {"PreviewNextQuestionID",
         [](CQuestions& q, const QString& p) { q.PreviewNextQuestionID(p); }, true, true},
        {"PreviewPreviousQuestionID",
         [](CQuestions& q, const QString& p) { q.PreviewPreviousQuestionID(p); }, true, true},
        {"ReturnCurrentQuestion",
         [](CQuestions& q, const QString& p) { EXPECT_EQ(q.ReturnCurrentQuestion(p), nullptr); },
         true, true},
        {"Remove", [](CQuestions& q, const QString& p) { q.Remove(1, p); }, false, false},
        {"ItemExists",
         [](CQuestions& q, const QString& p) { EXPECT_FALSE(q.ItemExists(id(1), p)); }, false,
         false},
    };
    // Every member that reaches the questions fails once they have been dropped (from position 2
    // the backward steps reach them too).
    jump(id(2));
    // Clear drops the questions while keeping the navigation position at 2.
    set->Clear();
    for (const Case& c : cases) {
        const QString member = QString::fromLatin1(c.member);
        const AppError raised = raisedBy([&] { c.call(*set, kMarker); });
        EXPECT_EQ(raised.number, errUnanticipated) << c.member;
        EXPECT_EQ(raised.source, "CQuestions." + member);

        // The logs are emptied before each case so that its entry cannot be confused with an
        // earlier case's entry; the daily logs are matched by a six-character name ending in .log.
        QFile::remove(folder.file(QStringLiteral("severe.log")));
        for (const QString& name : QDir(folder.path()).entryList({QStringLiteral("??????.log")}))
            QFile::remove(folder.file(name));
        // The same call with an empty caller must log instead of raise.
        c.call(*set, QString());
        const QByteArray entry = "Error Source:\tCQuestions." + member.toLatin1() + "\r\n";
        EXPECT_EQ(severeLog().contains(entry), c.severe) << c.member;
        EXPECT_EQ(dailyLogs().contains(entry), !c.severe) << c.member;
        const QByteArray key = c.navigationKey ? "Error Key: LocalIface\tCurrent Question:  2\r\n"
                                               : "Error Key: LocalIface\r\n";
        EXPECT_TRUE((c.severe ? severeLog() : dailyLogs()).contains(key)) << c.member;
    }
    // None of the failing calls moved the position.
    EXPECT_EQ(set->CurrentNavPosition(), 2);
}

TEST_F(NavigationTest, UninitializedSetFailsItsGuard)
{
    CQuestions fresh;
    // A default-constructed set has not been initialized, so the guard fails; the source names the
    // public member and the description names the guard.
    const AppError raised = raisedBy([&] { fresh.GetNextQuestionID(kMarker); });
    EXPECT_EQ(raised.source, "CQuestions.GetNextQuestionID");
    EXPECT_TRUE(raised.description.contains("[CQuestions.IsInitialized]"));
    EXPECT_TRUE(raised.description.contains("Object not initialized."));
    EXPECT_EQ(raisedBy([&] { fresh.NavigateByMarked(); }).source, "CQuestions.NavigateByMarked");
    EXPECT_EQ(raisedBy([&] { fresh.Clear(kMarker); }).source, "CQuestions.Clear");

    // The let logs always, and leaves the flag as it was.
    fresh.setUseOriginalNavOrder(true);
    // The setter failed its guard, so the flag stays false and the order type stays the default.
    EXPECT_FALSE(fresh.UseOriginalNavOrder());
    EXPECT_EQ(fresh.NavOrderTypeInUse(), enuDefault);
    EXPECT_TRUE(severeLog().contains("Error Source:\tCQuestions.UseOriginalNavOrder"));
}

} // namespace
