/*
 * Tests ThisControl, an ordering question whose texts move between a choices list (List2, headed
 * by the first value) and an answer list (List1, headed by the second) using four buttons, drags,
 * Up and Down. ListControlDriver picks items, presses buttons and drags on the control's widgets.
 * checkArrangement runs each scripted arrangement for sample question 52 and gives its check both
 * the arranged control and one shown again from the recorded answer. Init and ShowAnswer split the
 * third value at commas into choices, and CompileAnswer is compared with answerOf of the expected
 * texts. Changed and HoldsAnswer show whether a move really altered the answer.
 */
#include "ListArrangement.h"
#include "TestDoubles.h"
#include "ThisControl.h"

#include <QDomDocument>
#include <functional>

namespace {

// Question 52 of the sample test: four of six steps, in order.
const QString kFind = QStringLiteral("Find the latest snapshot taken before the file was overwritten");
const QString kBrowse = QStringLiteral("Browse that snapshot to the file");
const QString kCopy = QStringLiteral("Copy the file back to the share");
const QString kAsk = QStringLiteral("Ask the user to check the restored file");
// kRevert is a sixth-step text outside the right four, used only to be moved in and taken out
// again.
const QString kRevert = QStringLiteral("Revert the whole volume to the snapshot");

// Members are built in declaration order, so folder exists before control, and drive binds to a
// control that is already built.
class ThisControlTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    ThisControl control;
    ListControlDriver drive{control};
};

TEST_F(ThisControlTest, ArrangementsGiveTheirAnswerAndTheEngineJudgesThem)
{
    // Each arrangement holds a name, the steps it drives, the texts List1 must end with, and
    // whether the engine judges that answer right.
    const ListArrangement cases[] = {
        {"moved in, in order",
         [](ListControlDriver& d) {
             for (const QString& text : {kFind, kBrowse, kCopy, kAsk})
                 d.move("List2", text, "btnMoveIn");
         },
         {kFind, kBrowse, kCopy, kAsk},
         true},
        {"moved in out of order",
         [](ListControlDriver& d) {
             // The same four texts with the first two swapped must compile in that order and be
             // judged wrong.
             for (const QString& text : {kBrowse, kFind, kCopy, kAsk})
                 d.move("List2", text, "btnMoveIn");
         },
         {kBrowse, kFind, kCopy, kAsk},
         false},
        {"put in order with Up and Down",
         [](ListControlDriver& d) {
             // Ask goes in first, giving Ask, Find, Browse, Copy; three Down presses on Ask carry
             // it from index 0 to index 3.
             for (const QString& text : {kAsk, kFind, kBrowse, kCopy})
                 d.move("List2", text, "btnMoveIn");
             d.pick("List1", kAsk);
             for (int i = 0; i < 3; ++i)
                 d.press("btnMoveDown");
         },
         {kFind, kBrowse, kCopy, kAsk},
         true},
        {"dragged in, one dropped onto another",
         [](ListControlDriver& d) {
             d.drag("List2", kFind, "List1");
             d.drag("List2", kCopy, "List1");
             d.drag("List2", kAsk, "List1");
             // Find, Copy and Ask are dragged to the end in that order; dropping Browse onto Find
             // must place it after Find, giving Find, Browse, Copy, Ask.
             d.drag("List2", kBrowse, "List1", kFind);
         },
         {kFind, kBrowse, kCopy, kAsk},
         true},
        {"one too many, one taken out again",
         [](ListControlDriver& d) {
             for (const QString& text : {kFind, kRevert, kBrowse, kCopy, kAsk})
                 d.move("List2", text, "btnMoveIn");
             // Revert goes in second and is moved out again, so the four right texts stay in order
             // and the answer is still judged right.
             d.move("List1", kRevert, "btnMoveOut");
         },
         {kFind, kBrowse, kCopy, kAsk},
         true},
        {"one dragged back out", [](ListControlDriver& d) {
             for (const QString& text : {kFind, kBrowse, kCopy, kAsk})
                 d.move("List2", text, "btnMoveIn");
             // Copy dragged back to the choices leaves three texts: the answer is judged wrong but
             // still counts as changed.
             d.drag("List1", kCopy, "List2");
         },
         {kFind, kBrowse, kAsk},
         false},
        {"nothing", [](ListControlDriver&) {}, {}, false},
    };
    for (const ListArrangement& c : cases)
        checkArrangement<ThisControl>(
            QStringLiteral("52"), c,
            [&c](ThisControl& fresh, ListControlDriver& d, ThisControl& shown,
                 ListControlDriver& s) {
                // Changed is "1" for every case that leaves a text in the answer; only "nothing"
                // leaves it at "0".
                EXPECT_EQ(fresh.Changed(), c.answer.isEmpty() ? "0" : "1");
                // The recorded answer shows the same lists again.
                QStringList left = ListControlDriver::texts(d.list("List2"));
                QStringList shownLeft = ListControlDriver::texts(s.list("List2"));
                // Both lists are sorted, so only which texts remain among the choices is compared,
                // not their order.
                left.sort();
                shownLeft.sort();
                EXPECT_EQ(shownLeft, left);
                EXPECT_EQ(shown.CompileAnswer(), answerOf(c.answer));
                EXPECT_EQ(shown.Changed(), "0");
            });
}

TEST_F(ThisControlTest, ShowAnswerTakesEachAnswerTextOnceOutOfTheChoices)
{
    // From A,B,C,A,A the answer takes B, the first A and then the second A, once each, which
    // leaves C and the last A; X is not a choice but still appears in the answer list.
    control.ShowAnswer({"Choices", "Answer", "A,B,C,A,A"}, "B,A,X,A");
    EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList({"B", "A", "X", "A"}));
    EXPECT_EQ(ListControlDriver::texts(drive.list("List2")), QStringList({"C", "A"}));
    EXPECT_EQ(drive.list("List2").headerItem()->text(0), "Choices");
    EXPECT_EQ(drive.list("List1").headerItem()->text(0), "Answer");
    EXPECT_EQ(control.Changed(), "0");
    EXPECT_TRUE(control.Enabled().toBool());
}

TEST_F(ThisControlTest, UpAndDownStopAtEndsAndAtEmptyTexts)
{
    // The empty third value gives no choices, and the answer "A,,B,C" shows four rows, one of them
    // empty.
    control.ShowAnswer({"C", "A", ""}, "A,,B,C");
    ItemListView& answer = drive.list("List1");
    drive.pick("List1", "A");
    // A is already at index 0, so Up moves nothing, and the drop highlight stays on row 0.
    drive.press("btnMoveUp");
    EXPECT_EQ(ListControlDriver::texts(answer), QStringList({"A", "", "B", "C"}));
    EXPECT_EQ(answer.dropHighlight(), 0);
    // A move that moves nothing changes nothing.
    EXPECT_EQ(control.Changed(), "0");

    // Down would carry A past the empty text, and the expected list shows that it stays put.
    drive.press("btnMoveDown");
    EXPECT_EQ(ListControlDriver::texts(answer), QStringList({"A", "", "B", "C"}));

    drive.pick("List1", "C");
    // Up and then Down on C leave the list as it was, with C still selected and highlighted at
    // index 3.
    drive.press("btnMoveUp");
    drive.press("btnMoveDown");
    EXPECT_EQ(ListControlDriver::texts(answer), QStringList({"A", "", "B", "C"}));
    EXPECT_EQ(answer.selectedPosition(), 3);
    EXPECT_EQ(answer.dropHighlight(), 3);
    // The empty text is left out of the answer.
    EXPECT_EQ(control.CompileAnswer(), answerOf({"A", "B", "C"}));
}

// The move buttons change the answer only when they move an item; an answer list emptied again
// holds no answer.
TEST_F(ThisControlTest, OnlyAnItemMovedChangesTheAnswer)
{
    // Init with no recorded answer starts with nothing in List1.
    control.Init({"Choices", "Answer", "A,B"});
    EXPECT_FALSE(control.HoldsAnswer());
    // The four buttons are pressed with nothing selected, and the Down key only moves the
    // selection within the choices, so none of these may set Changed.
    for (const char* move : {"btnMoveIn", "btnMoveOut", "btnMoveUp", "btnMoveDown"})
        drive.press(move);
    drive.pick("List2", "A");
    QTest::keyClick(&drive.list("List2"), Qt::Key_Down);
    EXPECT_EQ(control.Changed(), "0");
    EXPECT_FALSE(control.HoldsAnswer());

    drive.move("List2", "A", "btnMoveIn");
    EXPECT_EQ(control.Changed(), "1");
    EXPECT_TRUE(control.HoldsAnswer());

    // A control shown from a recorded answer holds that answer unchanged until a move; taking its
    // only item out both changes it and leaves it empty.
    ThisControl shown;
    shown.ShowAnswer({"Choices", "Answer", "A,B"}, "A");
    EXPECT_EQ(shown.Changed(), "0");
    EXPECT_TRUE(shown.HoldsAnswer());
    ListControlDriver d(shown);
    d.move("List1", "A", "btnMoveOut");
    EXPECT_EQ(shown.Changed(), "1");
    EXPECT_FALSE(shown.HoldsAnswer());
}

TEST(ThisControl, EveryItemMovesBothWaysAndEqualTextsAreDistinctItems)
{
    // Each case names its steps, the comma-separated choices, and the texts expected in the answer
    // list and left in the choices.
    struct Case {
        const char* name;
        const char* choices;
        std::function<void(ListControlDriver&)> steps;
        QStringList answer;
        QStringList left;
    };
    const Case cases[] = {
        {"taken out after Up and put back with <<",
         "A,B,C",
         [](ListControlDriver& d) {
             d.move("List2", "A", "btnMoveIn");
             d.move("List2", "B", "btnMoveIn");
             // A, B become B, A after Up; B moved out leaves A, and moving it back in appends it,
             // giving A, B.
             d.move("List1", "B", "btnMoveUp");
             d.move("List1", "B", "btnMoveOut");
             d.move("List2", "B", "btnMoveIn");
         },
         {"A", "B"},
         {"C"}},
        {"taken out after Down and dragged back",
         "A,B,C",
         [](ListControlDriver& d) {
             d.move("List2", "A", "btnMoveIn");
             d.move("List2", "B", "btnMoveIn");
             // Down turns A, B into B, A; A dragged out leaves B, and A dropped onto B lands after
             // it, giving B, A again.
             d.move("List1", "A", "btnMoveDown");
             d.drag("List1", "A", "List2");
             d.drag("List2", "A", "List1", "B");
         },
         {"B", "A"},
         {"C"}},
        {"after Up, the other text taken out and back",
         "A,B,C",
         [](ListControlDriver& d) {
             d.move("List2", "A", "btnMoveIn");
             d.move("List2", "B", "btnMoveIn");
             // After Up the list is B, A; A is taken out and moved back in, and it is appended, so
             // the order stays B, A.
             d.move("List1", "B", "btnMoveUp");
             d.move("List1", "A", "btnMoveOut");
             d.move("List2", "A", "btnMoveIn");
         },
         {"B", "A"},
         {"C"}},
        {"two equal texts moved in with <<",
         "Same,Same,C",
         [](ListControlDriver& d) {
             d.move("List2", "Same", "btnMoveIn");
             // The second move must take the other item with the same text, leaving only C among
             // the choices.
             d.move("List2", "Same", "btnMoveIn");
         },
         {"Same", "Same"},
         {"C"}},
        {"two equal texts dragged in",
         "Same,C,Same",
         [](ListControlDriver& d) {
             // The two equal texts lie at indexes 0 and 2, so the second drag must find the Same
             // that follows C.
             d.drag("List2", "Same", "List1");
             d.drag("List2", "Same", "List1");
         },
         {"Same", "Same"},
         {"C"}},
        {"an equal text out and in again, twice",
         "Same,Same",
         [](ListControlDriver& d) {
             d.move("List2", "Same", "btnMoveIn");
             d.move("List2", "Same", "btnMoveIn");
             // Each round moves one Same out with the button and drags the other out, then brings
             // one back with the button and the other by dragging, ending with both in the answer
             // and no choices left.
             for (int round = 0; round < 2; ++round) {
                 d.move("List1", "Same", "btnMoveOut");
                 d.drag("List1", "Same", "List2");
                 d.move("List2", "Same", "btnMoveIn");
                 d.drag("List2", "Same", "List1");
             }
         },
         {"Same", "Same"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThisControl control;
        control.Init({"Choices", "Answer", QString::fromLatin1(c.choices)});
        ListControlDriver d(control);
        c.steps(d);
        EXPECT_EQ(ListControlDriver::texts(d.list("List1")), c.answer);
        EXPECT_EQ(ListControlDriver::texts(d.list("List2")), c.left);
        EXPECT_EQ(control.CompileAnswer(), answerOf(c.answer));
    }
}

TEST_F(ThisControlTest, ADropOnTheListItBeganOnChangesNothing)
{
    control.Init({"C", "A", "A,B"});
    // Dropping A onto B inside the choices list leaves A, B in their order and does not set
    // Changed.
    drive.drag("List2", "A", "List2", "B");
    EXPECT_EQ(ListControlDriver::texts(drive.list("List2")), QStringList({"A", "B"}));
    EXPECT_EQ(control.Changed(), "0");
}

TEST_F(ThisControlTest, MarkupCharactersAreEscapedAndACommaSplitsAText)
{
    // The text holds &, <, ", > and an already escaped entity; the entity must be escaped again as
    // &amp;lt; so that parsing the answer gives back the exact text.
    const QString odd = QStringLiteral("R&D <\"lab\"> &lt;");
    control.Init({"C", "A", odd + QStringLiteral(",x,y")});
    EXPECT_EQ(ListControlDriver::texts(drive.list("List2")), QStringList({odd, "x", "y"}));
    drive.move("List2", odd, "btnMoveIn");
    const QString answer = control.CompileAnswer();
    EXPECT_EQ(answer, answerOf({"R&amp;D &lt;&quot;lab&quot;&gt; &amp;lt;"}));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(answer));
    EXPECT_EQ(document.documentElement().text(), odd);
}

TEST_F(ThisControlTest, EveryButtonWorksFromTheKeyboard)
{
    control.Init({"C", "A", "A,B"});
    // The control is shown so the buttons can take focus and key clicks.
    control.show();
    // The loop runs once with Space and once with Return, moving A in and out each time.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        drive.pick("List2", "A");
        drive.button("btnMoveIn").setFocus();
        QTest::keyClick(&drive.button("btnMoveIn"), key);
        EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList({"A"}));
        drive.pick("List1", "A");
        QTest::keyClick(&drive.button("btnMoveOut"), key);
        EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList());
    }
    drive.move("List2", "A", "btnMoveIn");
    drive.move("List2", "B", "btnMoveIn");
    drive.pick("List1", "B");
    QTest::keyClick(&drive.button("btnMoveUp"), Qt::Key_Space);
    EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList({"B", "A"}));
    // Enter on the keypad works too: the focus stays on B, and Down turns B, A back into A, B.
    QTest::keyClick(&drive.button("btnMoveDown"), Qt::Key_Enter);
    EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList({"A", "B"}));
}

TEST_F(ThisControlTest, ADisabledControlKeepsItsListsAndStartsNoMove)
{
    control.ShowAnswer({"C", "A", "A,B"}, "A");
    // Disabling turns off all four buttons, and the drag below must leave List1 as the recorded A.
    control.SetEnabled(false);
    for (const char* name : {"btnMoveIn", "btnMoveOut", "btnMoveUp", "btnMoveDown"})
        EXPECT_FALSE(drive.button(name).isEnabled()) << name;
    drive.drag("List2", "B", "List1");
    EXPECT_EQ(ListControlDriver::texts(drive.list("List1")), QStringList({"A"}));
    EXPECT_EQ(control.Changed(), "0");
    EXPECT_FALSE(control.Enabled().toBool());
}

TEST_F(ThisControlTest, EnormousAndEmptyInputIsShown)
{
    // Init with no values at all still compiles to an empty answer element.
    control.Init({});
    EXPECT_EQ(control.CompileAnswer(), "<answer></answer>");

    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QString::number(i);
    const QString huge(1 << 20, u'x');
    ThisControl big;
    // The choices hold 5000 numbers and one text of 1,048,576 characters; the answer takes the
    // huge text and "4999", so 5001 − 2 = 4999 choices remain.
    big.ShowAnswer({"C", "A", many.join(',') + "," + huge}, huge + ",4999");
    ListControlDriver d(big);
    EXPECT_EQ(d.list("List2").count(), 4999);
    EXPECT_EQ(d.list("List1").count(), 2);
    big.resize(800, 300);
    big.grab();
    // The compiled answer is the huge text plus a fixed 137 characters, so nothing is cut from it.
    EXPECT_EQ(big.CompileAnswer().size(), huge.size() + 137);
}

} // namespace
