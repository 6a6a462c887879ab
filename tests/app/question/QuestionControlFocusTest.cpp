// Every hosted question control hands the focus it is given to the part the candidate works in.
#include "QuestionWindowSupport.h"
#include "engine/common/EngineTypes.h"
#include "question/QuestionControlKinds.h"

#include "QuestionControl.h"
#include "TreeControlDriver.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// For each question kind, the control is built alone in a plain top-level window and given the
// focus; the focus must land on the named child inside that control. The control is then locked,
// and a click on that child must not pull the focus back in.
TEST(QuestionControlFocusTest, EachControlPassesItsFocusToItsFocusChild)
{
    struct Case {
        int32_t questionType;
        const char* focusChild;
    };
    const Case cases[] = {
        {enuQuesMarlix, "Picture1"},       {enuQuesDropAndConnect, "Picture1"},
        {enuQuesCreateTree, "TreeView1"},  {enuQuesSelectAndPlace, "Picture1"},
        {enuQuesHesket, "List1"},          {enuQuesJorvel, "List1"},
        {enuQuesBuildAndReorder, "List1"}, {enuQuesMultipleMarlix, "Picture1"},
        {enuQuesConsole, "SSTab1"},        {enuQuesGarrow, "Textbox1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questionType);
        // QuestionControlKindOf returns null for a type it does not know; the ASSERT then ends the
        // whole test, so any later cases are not checked.
        const app::QuestionControlKind* kind = app::QuestionControlKindOf(c.questionType);
        ASSERT_NE(kind, nullptr);
        QWidget window;
        window.resize(1200, 900);
        QuestionControl* control = kind->create(&window);
        control->SetEnabled(true);
        // QApplication::focusWidget() reports focus only within the active window, so the window
        // is shown and made active before the control is asked to take the focus.
        window.show();
        QApplication::setActiveWindow(&window);
        window.setFocus();
        control->setFocus();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focusChild));
        // The named child must lie inside this control, not be a widget of the same name somewhere
        // else in the window.
        EXPECT_TRUE(control->isAncestorOf(focused));
        // A locked control takes no focus from a click on its focus child.
        window.setFocus();
        control->SetEnabled(false);
        QTest::mouseClick(focused, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(control->isAncestorOf(QApplication::focusWidget()));
    }
}

class CommandLineFocusTest : public QuestionWindowFixture {
protected:
    CommandLineFocusTest()
    {
        copyShipped(folder, kSampleTest);
        // Both files are copied from the shipped tree into the fixture's folder before each test
        // of this fixture starts a session.
        copyShipped(folder, QStringLiteral("Tests/StorageAdmin/nsa-cli.png"));
    }
};

TEST_F(CommandLineFocusTest, TheCandidateTypesCommandsWithoutClickingIntoTheConsole)
{
    startSession(tstCert, ansrWhenComplete, timrText, true, kSampleTest, QStringList{"3"}, 0);
    // The top-level window is shown and made active so that focus is reported and key events with
    // no target widget reach the focused widget.
    window->Window()->window()->show();
    QApplication::setActiveWindow(window->Window()->window());
    showQuestion(QStringLiteral("54"));
    // The console has the keys, not the window's Next button.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_EQ(focused->objectName(), QStringLiteral("Textbox1"));
    for (const char* command : {"volume create vol_logs -pool pool1 -size 500GB -thin",
                                "lun map vol_logs -igroup ig_db01 -lun 3"}) {
        // With a null widget, QTest sends the keys to the widget that currently has the focus, so
        // this typing proves the console took the keys without a click.
        QTest::keyClicks(nullptr, QString::fromLatin1(command));
        // The cast picks the QWidget* overload; a bare nullptr would be ambiguous between the
        // QWidget* and QWindow* forms of keyClick.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    }
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(questions().Item(QStringLiteral("54"))->IsCorrect());
}

class ControlPartFocusTest : public QuestionWindowFixture {
protected:
    ControlPartFocusTest() { copySample(); }
};

// Remove Node, left with nothing to remove by its own press, keeps the focus in the tree control:
// the next Space goes on there and does not mark the question.
TEST_F(ControlPartFocusTest, AButtonItsOwnPressDisablesKeepsTheFocusInTheControl)
{
    const std::map<int16_t, QString> firstOfKind =
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
    // The map is keyed by question kind; at() throws if the sample has no create-tree question.
    showQuestion(firstOfKind.at(enuQuesCreateTree));
    QApplication::setActiveWindow(window->Window()->window());
    auto& tree = *control<DunmereControl>(QStringLiteral("DunmereCtrl1"));
    TreeControlDriver d(tree);
    d.hang("iSCSI LUN", "Storage types~Block storage");
    d.clickNode("Storage types~Block storage~iSCSI LUN");

    QPushButton& removeNode = d.button("cmdRemoveNode");
    // Backtab walks the focus backward through the tab chain until Remove Node holds it. The guard
    // of 20 ends the loop if the button is never reached, and the ASSERT below then fails.
    for (int guard = 0; guard < 20 && QApplication::focusWidget() != &removeNode; ++guard)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), &removeNode);
    // Space presses the focused button, repeated up to 5 times until the button disables itself.
    for (int guard = 0; guard < 5 && removeNode.isEnabled(); ++guard)
        QTest::keyClick(&removeNode, Qt::Key_Space);
    ASSERT_FALSE(removeNode.isEnabled());
    EXPECT_EQ(d.node("Storage types~Block storage~iSCSI LUN"), nullptr);

    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(tree.isAncestorOf(focus)) << focus->objectName().toStdString();
    // A Space that reached chkMark would tick it and mark the question, so both the box and the
    // question's mark must stay off.
    QTest::keyClick(focus, Qt::Key_Space);
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("chkMark"))->isChecked());
    EXPECT_FALSE(shownQuestion()->IsMarked());
    EXPECT_TRUE(tree.isAncestorOf(QApplication::focusWidget()));
}

} // namespace
