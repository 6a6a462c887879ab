/*
 * Checks JorvelControl, which shows every item in List1 and lets them be reordered with btnMoveUp
 * and btnMoveDown. Arrangements of question 51 are built by order() and run through
 * checkArrangement, and the shown control must then report Changed as "0". Other tests cover four
 * behaviours: ShowAnswer keeping only the answer's texts, clicks while the control is disabled,
 * keyboard presses, and HoldsOnlyAnswer, which tells whether the item texts allow only one answer.
 */
#include "JorvelControl.h"
#include "ListArrangement.h"
#include "TestDoubles.h"

#include <functional>

namespace {

// Question 51 of the sample test: five steps to put in order.
const QStringList kSteps = {
    "Identify the failed drive from the fault LED and the event log",
    "Remove the failed drive from its bay",
    "Insert the replacement drive in the same bay",
    "Wait for the rebuild onto the new drive to finish",
    "Confirm that the RAID set reports healthy",
};

// Orders the list with Up: each step in turn is raised to its place.
void order(ListControlDriver& d, const QStringList& wanted)
{
    // Places are filled from the top. Once an item has been raised to its place, later items only
    // swap below it, so they never push it down. With A, B, C and wanted C, A, B, C is raised
    // twice to place 0, and A already sits at place 1.
    ItemListView& list = d.list("List1");
    for (int place = 0; place < wanted.size(); ++place) {
        d.pick("List1", wanted[place]);
        // Each press of Up raises the picked item one place, and the selection follows it, as the
        // keyboard test shows.
        while (list.selectedPosition() > place)
            d.press("btnMoveUp");
    }
}

TEST(JorvelControl, ArrangementsGiveTheirAnswerAndTheEngineJudgesThem)
{
    TempProgramFolder folder;
    struct Case {
        const char* name;
        QStringList order;
        bool right;
    };
    // Only the given order is right; even swapping the first two steps makes it wrong.
    const Case cases[] = {
        {"in order", kSteps, true},
        {"two swapped", {kSteps[1], kSteps[0], kSteps[2], kSteps[3], kSteps[4]}, false},
        {"reversed", {kSteps[4], kSteps[3], kSteps[2], kSteps[1], kSteps[0]}, false},
    };
    for (const Case& c : cases)
        checkArrangement<JorvelControl>(
            QStringLiteral("51"),
            {c.name, [&c](ListControlDriver& d) { order(d, c.order); }, c.order, c.right},
            [](JorvelControl&, ListControlDriver&, JorvelControl& shown, ListControlDriver&) {
                // Showing the answer must not count as a change.
                EXPECT_EQ(shown.Changed(), "0");
            });
}

TEST(JorvelControl, ShowAnswerShowsOnlyTheAnswersTexts)
{
    JorvelControl control;
    // The answer "C,,A" fills List1 with exactly its three texts, so B is absent. The empty item
    // is shown, but CompileAnswer leaves it out and writes only C and A.
    control.ShowAnswer({"Steps", "A,B,C"}, "C,,A");
    ListControlDriver d(control);
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), QStringList({"C", "", "A"}));
    EXPECT_EQ(d.list("List1").headerItem()->text(0), "Steps");
    EXPECT_EQ(control.CompileAnswer(), answerOf({"C", "A"}));

    JorvelControl empty;
    empty.ShowAnswer({"Steps", "A,B,C"}, "");
    // An empty answer compiles to an empty answer element.
    EXPECT_EQ(empty.CompileAnswer(), "<answer></answer>");
}

TEST(JorvelControl, AClickMarksTheItemAlsoWhenDisabled)
{
    JorvelControl control;
    control.ShowAnswer({"Steps", "A,B"}, "A,B");
    control.SetEnabled(false);
    ListControlDriver d(control);
    EXPECT_FALSE(d.button("btnMoveUp").isEnabled());
    EXPECT_FALSE(d.button("btnMoveDown").isEnabled());
    // While the control is disabled, both buttons are off, yet a click still moves the highlight
    // to row 1. Pressing Up then leaves the order as A, B.
    d.pick("List1", "B");
    EXPECT_EQ(d.list("List1").dropHighlight(), 1);
    d.press("btnMoveUp");
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), QStringList({"A", "B"}));
}

TEST(JorvelControl, UpAndDownWorkFromTheKeyboard)
{
    JorvelControl control;
    control.Init({"Steps", "A,B,C"});
    control.show();
    ListControlDriver d(control);
    // The list always shows every item: it holds an answer, which Up on the first item leaves as
    // it was.
    EXPECT_TRUE(control.HoldsAnswer());
    // Up on the first item changes nothing, so Changed stays "0".
    d.pick("List1", "A");
    QTest::keyClick(&d.button("btnMoveUp"), Qt::Key_Space);
    EXPECT_EQ(control.Changed(), "0");
    d.pick("List1", "C");
    // Space and then Return raise C from position 2 to position 0, giving C, A, B.
    QTest::keyClick(&d.button("btnMoveUp"), Qt::Key_Space);
    QTest::keyClick(&d.button("btnMoveUp"), Qt::Key_Return);
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), QStringList({"C", "A", "B"}));
    // Enter on Down moves C back to position 1; the highlight goes with it, and Changed turns to
    // "1".
    QTest::keyClick(&d.button("btnMoveDown"), Qt::Key_Enter);
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), QStringList({"A", "C", "B"}));
    EXPECT_EQ(d.list("List1").dropHighlight(), 1);
    EXPECT_EQ(control.Changed(), "1");
}

} // namespace

TEST(JorvelControl, AListNoMoveChangesHoldsItsOnlyAnswer)
{
    struct Case {
        const char* name;
        const char* items;
        bool only;
    };
    const Case cases[] = {
        {"one item", "A", true},
        {"items of one text", "A,A,A", true},
        {"items kept apart by one without a text", "A,,B", true},
        // Every order is right or every order wrong: the answer is checked without regard to
        // case, upper case against upper case.
        {"one text in other letters", "a,A", true},
        {"a letter that upper case writes as two", "Stra\u00dfe,STRASSE", true},
        {"runs each of one text", "a,A,,B,b", true},
        {"no item", "", false},
        {"two texts", "A,B", false},
        {"one text twice and another", "A,A,B", false},
        {"a run of two texts beside one of one", "A,a,,B,C", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JorvelControl control;
        // fromUtf8 decodes the literal so that ß reaches the control as a single character. Upper
        // case writes it as SS, which makes the two texts of that case equal.
        control.Init({"Steps", QString::fromUtf8(c.items)});
        // The cases expect true where the item texts allow only one answer and false for no items
        // or for mixed texts.
        EXPECT_EQ(control.HoldsOnlyAnswer(), c.only);
        // Nothing was changed: the answer is the one it was filled with.
        EXPECT_EQ(control.Changed(), "0");
    }
}
