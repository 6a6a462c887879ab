/*
 * Checks BuildControl, where items are carried from List2 into the answer list List1 with
 * btnMoveIn, sent back with btnMoveOut, or dragged between the two lists. The first test runs
 * arrangements of question 50 through checkArrangement. Each arrangement supplies its steps, the
 * List1 texts those steps must leave, and whether the answer is right. The other tests build a
 * control directly with Init or ShowAnswer and then compare List1, List2 and CompileAnswer. Equal
 * texts, an empty text and keyboard presses each get their own test.
 */
#include "BuildControl.h"
#include "ListArrangement.h"
#include "TestDoubles.h"

#include <functional>

namespace {

// Question 50 of the sample test: four of six tasks, in any order.
const QString kCreate = QStringLiteral("Create the LUN in a storage pool");
const QString kZone = QStringLiteral("Zone the host port with the array ports");
const QString kGroup = QStringLiteral("Add the LUN to the initiator group of DB02");
const QString kRescan = QStringLiteral("Rescan the disks on DB02");
const QString kChap = QStringLiteral("Configure CHAP authentication");

TEST(BuildControl, ArrangementsGiveTheirAnswerAndTheEngineJudgesThem)
{
    TempProgramFolder folder;
    // Each arrangement gives a name, the steps done through the driver, the List1 texts they must
    // produce and whether the answer should be judged right. The first case moves Rescan in first
    // and is still right, because the order is free.
    const ListArrangement cases[] = {
        {"moved in",
         [](ListControlDriver& d) {
             for (const QString& text : {kRescan, kCreate, kZone, kGroup})
                 d.move("List2", text, "btnMoveIn");
         },
         {kRescan, kCreate, kZone, kGroup},
         true},
        {"dragged in, one behind another",
         [](ListControlDriver& d) {
             d.drag("List2", kCreate, "List1");
             d.drag("List2", kGroup, "List1");
             // The fourth argument drops Zone behind Create, so Create, Group becomes Create,
             // Zone, Group; Rescan then lands at the end.
             d.drag("List2", kZone, "List1", kCreate);
             d.drag("List2", kRescan, "List1");
         },
         {kCreate, kZone, kGroup, kRescan},
         true},
        {"one wrong among them",
         [](ListControlDriver& d) {
             // Adding CHAP to the four tasks makes the answer wrong.
             for (const QString& text : {kCreate, kZone, kGroup, kRescan, kChap})
                 d.move("List2", text, "btnMoveIn");
         },
         {kCreate, kZone, kGroup, kRescan, kChap},
         false},
        {"the wrong one taken out by dragging",
         [](ListControlDriver& d) {
             for (const QString& text : {kCreate, kChap, kZone, kGroup, kRescan})
                 d.move("List2", text, "btnMoveIn");
             // Dragging from List1 back to List2 takes CHAP out again, leaving only the four right
             // tasks.
             d.drag("List1", kChap, "List2");
         },
         {kCreate, kZone, kGroup, kRescan},
         true},
    };
    for (const ListArrangement& c : cases)
        checkArrangement<BuildControl>(
            QStringLiteral("50"), c,
            [](BuildControl&, ListControlDriver& d, BuildControl&, ListControlDriver& s) {
                // The control passed third must leave as many items in List2 as the arranged one.
                EXPECT_EQ(s.list("List2").count(), d.list("List2").count());
            });
}

TEST(BuildControl, EqualTextsAreDistinctItemsThatMoveBothWays)
{
    struct Case {
        const char* name;
        std::function<void(ListControlDriver&)> steps;
        QStringList answer;
        QStringList left;
    };
    const Case cases[] = {
        {"both moved in, one dragged behind the other",
         [](ListControlDriver& d) {
             d.move("List2", "Same", "btnMoveIn");
             d.move("List2", "B", "btnMoveIn");
             // The two copies of Same stay separate items. Dropping the second behind the first
             // gives Same, Same, B and leaves List2 empty.
             d.drag("List2", "Same", "List1", "Same");
         },
         {"Same", "Same", "B"},
         {}},
        {"one taken out and brought back",
         [](ListControlDriver& d) {
             d.move("List2", "Same", "btnMoveIn");
             d.move("List2", "Same", "btnMoveIn");
             // Taking one Same out and bringing it back leaves two Same items in List1 and B in
             // List2.
             d.drag("List1", "Same", "List2");
             d.move("List2", "Same", "btnMoveIn");
         },
         {"Same", "Same"},
         {"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildControl control;
        // The third string lists the items, separated by commas, with Same appearing twice.
        control.Init({"Choices", "Answer", "Same,B,Same"});
        ListControlDriver d(control);
        c.steps(d);
        EXPECT_EQ(ListControlDriver::texts(d.list("List1")), c.answer);
        EXPECT_EQ(ListControlDriver::texts(d.list("List2")), c.left);
        EXPECT_EQ(control.CompileAnswer(), answerOf(c.answer));
    }
}

TEST(BuildControl, AnEmptyTextIsWrittenAndThereIsNoUpOrDown)
{
    BuildControl control;
    // The answer "A," holds A and an empty text, so List2 keeps only B, and CompileAnswer writes
    // the empty item as well.
    control.ShowAnswer({"Choices", "Answer", "A,,B"}, "A,");
    EXPECT_EQ(control.CompileAnswer(), answerOf({"A", ""}));
    EXPECT_EQ(control.findChild<QPushButton*>("btnMoveUp"), nullptr);
    EXPECT_EQ(control.findChild<QPushButton*>("btnMoveDown"), nullptr);
    ListControlDriver d(control);
    EXPECT_EQ(ListControlDriver::texts(d.list("List2")), QStringList({"B"}));
}

TEST(BuildControl, TheMoveButtonsWorkFromTheKeyboard)
{
    BuildControl control;
    control.Init({"Choices", "Answer", "A,B"});
    control.show();
    ListControlDriver d(control);
    d.pick("List2", "B");
    // Return and Space both press the focused button. B goes in, B comes out and A goes in,
    // leaving A in List1 and B in List2.
    QTest::keyClick(&d.button("btnMoveIn"), Qt::Key_Return);
    d.pick("List1", "B");
    QTest::keyClick(&d.button("btnMoveOut"), Qt::Key_Space);
    d.pick("List2", "A");
    QTest::keyClick(&d.button("btnMoveIn"), Qt::Key_Space);
    EXPECT_EQ(ListControlDriver::texts(d.list("List1")), QStringList({"A"}));
    EXPECT_EQ(ListControlDriver::texts(d.list("List2")), QStringList({"B"}));
}

} // namespace
