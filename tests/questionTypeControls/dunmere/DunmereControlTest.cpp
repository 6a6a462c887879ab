/*
 * Drives DunmereControl through TreeControlDriver: items from a list are hung under the nodes of a
 * tree by buttons or by dragging, and the tests check the tree's shape, the state of the three
 * buttons, the Changed flag and the answer XML that CompileAnswer writes. Init takes four strings:
 * "Items", the items joined by commas, "Tree", and node records of caption, parent path and image
 * joined by semicolons, where a path joins captions with "~". ShowAnswer rebuilds a recorded
 * arrangement; the tests expect it to leave Changed at "0" and the control disabled until
 * SetEnabled is called. SampleQuestion supplies question 48's values and judges an answer.
 */
#include "DunmereControl.h"
#include "HostWithOwnTabOrder.h"
#include "SampleQuestion.h"
#include "TreeControlDriver.h"
#include "TestDoubles.h"

#include <QApplication>
#include <QTest>
#include <functional>

namespace {

// Question 48 of the sample test: five storage items to hang under the three storage types.
const QString kRightAnswer = QStringLiteral(
    "<answer>"
    "<answernode caption=\"iSCSI LUN\"  image=\"Green\"  parent=\"Storage types~Block storage\" ></answernode>"
    "<answernode caption=\"Fibre Channel LUN\"  image=\"Green\"  parent=\"Storage types~Block storage\" ></answernode>"
    "<answernode caption=\"NFS export\"  image=\"Green\"  parent=\"Storage types~File storage\" ></answernode>"
    "<answernode caption=\"SMB share\"  image=\"Green\"  parent=\"Storage types~File storage\" ></answernode>"
    "<answernode caption=\"Bucket\"  image=\"Green\"  parent=\"Storage types~Object storage\" ></answernode>"
    "</answer>");

// Parent paths of the three storage-type nodes, each below the root "Storage types".
const QString kBlock = QStringLiteral("Storage types~Block storage");
const QString kFile = QStringLiteral("Storage types~File storage");
const QString kObject = QStringLiteral("Storage types~Object storage");

// Hangs each of the five items under the type that kRightAnswer gives it, in the same order as
// kRightAnswer.
void hangAllRight(TreeControlDriver& d)
{
    d.hang("iSCSI LUN", kBlock);
    d.hang("Fibre Channel LUN", kBlock);
    d.hang("NFS export", kFile);
    d.hang("SMB share", kFile);
    d.hang("Bucket", kObject);
}

// Each arrangement is built on a fresh control and judged; the compiled answer is then shown in a
// second control, which must rebuild the same shape and compile the same answer.
TEST(DunmereControl, ArrangementsGiveTheirAnswerAndTheEngineJudgesThem)
{
    TempProgramFolder folder;
    struct Case {
        const char* name;
        std::function<void(TreeControlDriver&)> arrange;
        bool right;
        QString answer; // empty: not compared
    };
    const Case cases[] = {
        {"all hung with <<", hangAllRight, true, kRightAnswer},
        {"all dragged onto their nodes",
         [](TreeControlDriver& d) {
             d.drag("iSCSI LUN", kBlock);
             d.drag("Fibre Channel LUN", kBlock);
             d.drag("NFS export", kFile);
             d.drag("SMB share", kFile);
             d.drag("Bucket", kObject);
         },
         true,
         kRightAnswer},
        {"one under the wrong type",
         [](TreeControlDriver& d) {
             // Bucket is taken back off Object storage with the remove-from-tree button and hung
             // under File storage, so the answer is judged wrong.
             hangAllRight(d);
             d.clickNode(kObject + "~Bucket");
             d.press("cmdRemoveFromTreeArrow");
             d.hang("Bucket", kFile);
         },
         false,
         {}},
        {"a wrong one under an answer node, taken out with Remove Node",
         [](TreeControlDriver& d) {
             // Bucket is hung under Block storage and SMB share under Bucket; removing Bucket must
             // take SMB share with it, because hanging everything afterwards yields exactly the
             // right answer with no node left over.
             d.hang("Bucket", kBlock);
             d.hang("SMB share", kBlock + "~Bucket");
             d.clickNode(kBlock + "~Bucket");
             d.press("cmdRemoveNode");
             hangAllRight(d);
         },
         true,
         kRightAnswer},
        {"one missing",
         [](TreeControlDriver& d) {
             d.hang("iSCSI LUN", kBlock);
             d.hang("Fibre Channel LUN", kBlock);
         },
         false,
         {}},
        {"nothing", [](TreeControlDriver&) {}, false, "<answer></answer>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleQuestion question(QStringLiteral("48"));
        DunmereControl control;
        control.SetEnabled(true);
        control.Init(question.values());
        TreeControlDriver d(control);
        c.arrange(d);
        const QString answer = control.CompileAnswer();
        // An empty expected answer skips the text comparison, but the answer is still judged.
        if (!c.answer.isEmpty()) {
            EXPECT_EQ(answer, c.answer);
        }
        // HoldsAnswer is expected to be true exactly when at least one answer node was written.
        EXPECT_EQ(control.HoldsAnswer(), answer != "<answer></answer>");
        EXPECT_EQ(question.judgesRight(answer), c.right);

        // The recorded answer shows the same tree again.
        DunmereControl shown;
        // The recorded answer goes through question.shownForm before ShowAnswer takes it.
        shown.ShowAnswer(question.values(), question.shownForm(answer));
        TreeControlDriver s(shown);
        EXPECT_EQ(s.shape(), d.shape());
        EXPECT_EQ(shown.CompileAnswer(), answer);
        EXPECT_EQ(shown.Changed(), "0");
        EXPECT_FALSE(shown.Enabled().toBool());
    }
}

// Looking around the tree changes nothing; only a node hung or taken off does, and a tree whose
// every hung node is taken off again holds no answer.
TEST(DunmereControl, OnlyANodeHungOrRemovedChangesTheAnswer)
{
    SampleQuestion question(QStringLiteral("48"));
    DunmereControl control;
    control.SetEnabled(true);
    control.Init(question.values());
    control.show();
    TreeControlDriver d(control);
    // Selecting, collapsing, expanding and arrow keys in both views must leave Changed at "0".
    d.clickItem("Bucket");
    d.clickNode(kBlock);
    d.press("cmdCollapse");
    d.press("cmdExpand");
    for (QTreeWidget* view : {&d.list(), &d.tree()})
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right})
            QTest::keyClick(view, key);
    // A fixed node cannot be removed.
    d.clickNode(kBlock);
    d.press("cmdRemoveNode");
    EXPECT_EQ(control.Changed(), "0");
    EXPECT_FALSE(control.HoldsAnswer());

    // Hanging one node is enough to set Changed to "1".
    d.hang("Bucket", kObject);
    EXPECT_EQ(control.Changed(), "1");
    EXPECT_TRUE(control.HoldsAnswer());

    DunmereControl shown;
    shown.ShowAnswer(question.values(), question.shownForm(control.CompileAnswer()));
    // The shown control starts at "0" even though it holds an answer; removing its only answer
    // node sets Changed and leaves no answer.
    shown.SetEnabled(true);
    EXPECT_EQ(shown.Changed(), "0");
    EXPECT_TRUE(shown.HoldsAnswer());
    TreeControlDriver s(shown);
    s.clickNode(kObject + "~Bucket");
    s.press("cmdRemoveNode");
    EXPECT_EQ(shown.Changed(), "1");
    EXPECT_FALSE(shown.HoldsAnswer());
}

TEST(DunmereControl, NodeDataBuildsWhatItCanName)
{
    DunmereControl control;
    // Of these records only Co, Sales under Co, Later and Deep are kept. The parent "co" and the
    // path "CO~SALES" match regardless of case, and the image "red" is accepted. Orphan names an
    // unknown parent; Late names Later, which only comes after it; the second Sales repeats a
    // caption; Odd is the only record whose image is neither Blue nor Red; and Short has only two
    // fields.
    control.Init({"Items", "", "Tree",
                  "Co,,Blue;Sales,co,Red;Orphan,Nowhere,Blue;Late,Later,Blue;Later,Co,Blue;"
                  "Sales,Co,Blue;Odd,Co,Purple;Short,Co;Deep,CO~SALES,red"});
    TreeControlDriver d(control);
    EXPECT_EQ(d.shape(), "Co[Sales[Deep],Later]");
    EXPECT_EQ(control.findChild<QTreeWidget*>("lstSelections")->topLevelItemCount(), 0);
    EXPECT_TRUE(d.node("Co~Sales")->isExpanded());
    // SetEnabled was never called, so all three buttons are off.
    EXPECT_EQ(d.buttons(), "000");
    EXPECT_EQ(control.CompileAnswer(), "<answer></answer>");
}

TEST(DunmereControl, ButtonsFollowTheSelections)
{
    DunmereControl control;
    control.SetEnabled(true);
    control.Init({"Items", "A,B", "Tree", "Root,,Blue"});
    TreeControlDriver d(control);
    // In the driver's button string the first digit is the add button and the other two are the
    // remove buttons; an item alone enables nothing.
    EXPECT_EQ(d.buttons(), "000");
    d.clickItem("A");
    EXPECT_EQ(d.buttons(), "000");
    d.clickNode("Root");
    EXPECT_EQ(d.buttons(), "100");
    d.press("cmdAddToTreeArrow");
    // A second press does not hang A twice.
    d.press("cmdAddToTreeArrow");
    EXPECT_EQ(d.shape(), "Root[A]");
    d.clickNode("Root~A");
    // An answer node enables both remove buttons but not add, and selecting another item leaves it
    // so.
    EXPECT_EQ(d.buttons(), "011");
    d.clickItem("B");
    EXPECT_EQ(d.buttons(), "011");

    // A fixed node stays, and the changed flag with it.
    DunmereControl fixed;
    fixed.SetEnabled(true);
    fixed.Init({"Items", "A", "Tree", "Root,,Blue"});
    TreeControlDriver f(fixed);
    f.clickNode("Root");
    f.press("cmdRemoveNode");
    EXPECT_EQ(f.shape(), "Root");
    EXPECT_EQ(fixed.Changed(), "0");
}

// After a removal the two remove buttons follow the node that the tree selects next: another
// answer node can be taken off at once; a fixed node, or no node, cannot.
TEST(DunmereControl, TheRemoveButtonsFollowTheNodeSelectedAfterARemoval)
{
    struct Case {
        const char* name;
        // Each node clicked and removed in turn.
        QStringList removed;
        // Whether the node clicked is unselected again before the press.
        bool unselected;
        const char* button;
        const char* shape;
        const char* buttons;
    };
    const Case cases[] = {
        {"an answer node beside it", {"Root~A"}, false, "cmdRemoveNode", "Root[B[C]]", "011"},
        {"the answer node above it", {"Root~B~C"}, false, "cmdRemoveFromTreeArrow", "Root[A,B]",
         "011"},
        {"a fixed node", {"Root~A", "Root~B"}, false, "cmdRemoveNode", "Root", "100"},
        {"no node", {"Root~A"}, true, "cmdRemoveNode", "Root[A,B[C]]", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DunmereControl control;
        control.SetEnabled(true);
        control.Init({"Items", "A,B,C", "Tree", "Root,,Blue"});
        TreeControlDriver d(control);
        // The tree becomes Root[A,B[C]]; C is dragged onto the answer node B, so it hangs one
        // level deeper.
        d.hang("A", "Root");
        d.hang("B", "Root");
        d.drag("C", "Root~B");
        for (const QString& path : c.removed) {
            d.clickNode(path);
            // The control-click unselects the node, so the press has nothing to act on and the
            // shape stays whole.
            if (c.unselected)
                QTest::mouseClick(d.tree().viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  d.tree().visualItemRect(d.node(path)).center());
            d.press(c.button);
        }
        EXPECT_EQ(d.shape(), QString::fromLatin1(c.shape));
        EXPECT_EQ(d.buttons(), QString::fromLatin1(c.buttons));
    }
}

TEST(DunmereControl, EveryButtonWorksFromTheKeyboard)
{
    DunmereControl control;
    control.SetEnabled(true);
    control.Init({"Items", "A", "Tree", "Root,,Blue"});
    control.show();
    TreeControlDriver d(control);
    d.clickItem("A");
    d.clickNode("Root");
    // Space, Return and Enter each press a focused button.
    QTest::keyClick(&d.button("cmdAddToTreeArrow"), Qt::Key_Space);
    EXPECT_EQ(d.shape(), "Root[A]");
    QTest::keyClick(&d.button("cmdCollapse"), Qt::Key_Return);
    EXPECT_FALSE(d.node("Root")->isExpanded());
    QTest::keyClick(&d.button("cmdExpand"), Qt::Key_Space);
    EXPECT_TRUE(d.node("Root")->isExpanded());
    d.clickNode("Root~A");
    QTest::keyClick(&d.button("cmdRemoveFromTreeArrow"), Qt::Key_Enter);
    EXPECT_EQ(d.shape(), "Root");
    d.clickNode("Root");
    // After being removed, A can be hung again.
    d.clickItem("A");
    QTest::keyClick(&d.button("cmdAddToTreeArrow"), Qt::Key_Return);
    d.clickNode("Root~A");
    QTest::keyClick(&d.button("cmdRemoveNode"), Qt::Key_Space);
    EXPECT_EQ(d.shape(), "Root");
}

// A remove button that its own press leaves with nothing to remove hands the focus on to the next
// part of the tree control, not to the window around it, where the next Space would act unseen.
TEST(DunmereControl, ARemoveButtonLeftWithNothingToRemoveKeepsTheFocusInTheControl)
{
    struct Case {
        const char* button;
        const char* focusedNext;
    };
    // Each remove button is paired with the name of the widget that should take the focus after
    // it.
    for (const Case c : {Case{"cmdRemoveNode", "TreeView1"},
                         Case{"cmdRemoveFromTreeArrow", "lstSelections"}}) {
        SCOPED_TRACE(c.button);
        HostWithOwnTabOrder host;
        // The control is a child of host, which deletes it when the loop iteration ends.
        auto* control = new DunmereControl(&host);
        control->SetEnabled(true);
        control->Init({"Items", "A", "Tree", "Root,,Blue"});
        host.show();
        // The host is made the active window so that QApplication::focusWidget reports the focus
        // inside it.
        QApplication::setActiveWindow(&host);
        TreeControlDriver d(*control);
        d.hang("A", "Root");
        d.clickNode("Root~A");
        QPushButton& button = d.button(c.button);
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Space);
        ASSERT_EQ(d.shape(), "Root");
        ASSERT_FALSE(button.isEnabled());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(c.focusedNext));
        // A Space on the widget that now has the focus must not reach the host's marked check box.
        QTest::keyClick(focus, Qt::Key_Space);
        EXPECT_FALSE(host.marked->isChecked());
        EXPECT_TRUE(control->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST(DunmereControl, AnswersAreEscapedAndANodeWithoutParentIsJudged)
{
    TempProgramFolder folder;
    DunmereControl control;
    control.SetEnabled(true);
    control.Init({"Items", "R&D \"lab\"", "Tree", "<Co>,,Blue"});
    TreeControlDriver d(control);
    d.hang("R&D \"lab\"", "<Co>");
    // &, " and < > are written as entities in both caption and parent; the two spaces before image
    // and before parent are part of the format.
    EXPECT_EQ(control.CompileAnswer(),
              "<answer><answernode caption=\"R&amp;D &quot;lab&quot;\"  image=\"Green\"  "
              "parent=\"&lt;Co&gt;\" ></answernode></answer>");

    // Answer data can hang an answer node nowhere; it is written with an empty parent.
    SampleQuestion question(QStringLiteral("48"));
    DunmereControl rootless;
    // The answer record has an empty parent field, so the node hangs under nothing; it is still
    // written, with parent="", and judged wrong.
    rootless.ShowAnswer(question.values(), "Bucket,,Green");
    const QString answer = rootless.CompileAnswer();
    EXPECT_EQ(answer, "<answer><answernode caption=\"Bucket\"  image=\"Green\"  parent=\"\" "
                      "></answernode></answer>");
    EXPECT_FALSE(question.judgesRight(answer));
}

TEST(DunmereControl, ADisabledTreeExpandsButChangesNothing)
{
    DunmereControl control;
    // The answer hangs A under Root before the control is disabled.
    control.ShowAnswer({"Items", "A", "Tree", "Root,,Blue"}, "A,Root,Green");
    control.SetEnabled(false);
    TreeControlDriver d(control);
    d.clickItem("A");
    d.clickNode("Root");
    EXPECT_EQ(d.buttons(), "000");
    // A drag in the disabled control leaves the shape as the answer had it, while collapsing still
    // works.
    d.drag("A", "Root");
    EXPECT_EQ(d.shape(), "Root[A]");
    d.press("cmdCollapse");
    EXPECT_FALSE(d.node("Root")->isExpanded());
    EXPECT_EQ(control.Changed(), "0");
}

TEST(DunmereControl, EnormousInputIsShown)
{
    QStringList nodes{"Root,,Blue"};
    QStringList items;
    // 3000 small nodes and items, plus one node, item and caption of 1<<20 (1,048,576) characters.
    for (int i = 0; i < 3000; ++i) {
        nodes << QStringLiteral("N%1,Root,Blue").arg(i);
        items << QString::number(i);
    }
    const QString huge(1 << 20, u'x');
    nodes << huge + ",Root,Red";
    DunmereControl control;
    control.ShowAnswer({"Items", items.join(',') + "," + huge, "Tree", nodes.join(';')},
                       huge + ",Root~" + huge + ",Green;" + "x,Root,Green");
    TreeControlDriver d(control);
    EXPECT_EQ(d.node("Root")->childCount(), 3002);
    control.resize(600, 400);
    // grab renders the resized control.
    control.grab();
    EXPECT_EQ(control.CompileAnswer().count(QStringLiteral("<answernode ")), 2);
}

TEST(DunmereControl, ParseTreeWritesANodeWithItsSubtreeAndTheSiblingsAfterIt)
{
    DunmereControl control;
    control.SetEnabled(true);
    // The tree becomes R&D[Lab[<b>],Desk] followed by Ops; the answer nodes <b> and Desk join the
    // fixed nodes R&D, Lab and Ops.
    control.ShowAnswer({"Items", "Desk", "Tree", "R&D,,Blue;Lab,R&D,Red;Ops,,Red"},
                       "<b>,R&D~Lab,Green;Desk,R&D,Green");
    TreeControlDriver d(control);
    const auto node = [](const QString& caption, const QString& image, const QString& parent,
                         const QString& index) {
        // Each node is written with its escaped caption, image, parent path and its own full path
        // as index.
        return QStringLiteral("<node caption=\"%1\" image=\"%2\" parent=\"%3\" index=\"%4\">"
                              "</node>")
            .arg(caption, image, parent, index);
    };
    const QString rd = node("R&amp;D", "Blue", "", "R&amp;D");
    const QString lab = node("Lab", "Red", "R&amp;D", "R&amp;D~Lab");
    const QString bold = node("&lt;b&gt;", "Green", "R&amp;D~Lab", "R&amp;D~Lab~&lt;b&gt;");
    const QString desk = node("Desk", "Green", "R&amp;D", "R&amp;D~Desk");
    const QString ops = node("Ops", "Red", "", "Ops");
    const struct {
        const char* path;
        QString xml;
    } cases[] = {
        {"R&D", rd + lab + bold + desk + ops},
        {"R&D~Lab", lab + bold + desk},
        {"R&D~Lab~<b>", bold},
        {"R&D~Desk", desk},
        {"Ops", ops},
    };
    for (const auto& c : cases) {
        QTreeWidgetItem* start = d.node(QString::fromLatin1(c.path));
        ASSERT_NE(start, nullptr) << c.path;
        EXPECT_EQ(control.ParseTree(start), c.xml) << c.path;
    }
    // A null start node gives an empty string.
    EXPECT_EQ(control.ParseTree(nullptr), QString());
    // Reading the tree changes nothing in it.
    EXPECT_EQ(control.CompileAnswer(),
              "<answer><answernode caption=\"&lt;b&gt;\"  image=\"Green\"  parent=\"R&amp;D~Lab\" >"
              "</answernode><answernode caption=\"Desk\"  image=\"Green\"  parent=\"R&amp;D\" >"
              "</answernode></answer>");
}

} // namespace
