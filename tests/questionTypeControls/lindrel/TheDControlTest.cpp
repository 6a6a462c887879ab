/*
 * Tests TheDControl, a canvas on which the candidate clicks two object buttons and then chooses a
 * relation type, which draws a numbered label and connector lines between the two objects.
 * ConnectControlDriver clicks, chooses, drags and opens label menus. CompileAnswer emits one
 * objectrelation element per relation, with position attributes that withoutPositions strips
 * before comparing. Sample question 47 judges answers, and ShowAnswer rebuilds a canvas from the
 * recorded form, with relations separated by ";" and their fields by commas. Changed and
 * HoldsAnswer follow every edit, and ScriptedMessageBox captures ShowChanged.
 */
#include "TheDControl.h"
#include "ConnectControlDriver.h"
#include "SampleQuestion.h"
#include "TestDoubles.h"
#include "Twips.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

namespace {

// The answer without its positions, which depend on the font's widths.
QString withoutPositions(QString answer)
{
    // Removes every attribute whose name ends in "position", such as ' object1position="3000x0"'
    // and ' relationposition="1500x-20.5"', together with its leading space.
    return answer.remove(QRegularExpression(QStringLiteral(" \\w*position=\"[^\"]*\"")));
}

QString relation(const QString& object1, const QString& relation, const QString& object2)
{
    // Builds the expected element without positions: object1 is the source (source1 1, target1 0),
    // object2 the target, and the space before ">" matches the compiled form.
    return QStringLiteral("<objectrelation object1=\"%1\" source1=\"1\" target1=\"0\" "
                          "relation=\"%2\" object2=\"%3\" source2=\"0\" target2=\"1\" "
                          "></objectrelation>")
        .arg(object1, relation, object2);
}

// The three relations sample question 47 judges right, in this order.
const QString kRight = relation("DB01", "Fibre Channel", "Block array") +
                       relation("APP01", "iSCSI", "Block array") +
                       relation("WEB01", "NFS", "NAS filer");

TEST(TheDControl, ArrangementsGiveTheirAnswerAndTheEngineJudgesThem)
{
    TempProgramFolder folder;
    struct Case {
        const char* name;
        std::function<void(ConnectControlDriver&)> arrange;
        QString relations;
        bool right;
    };
    // Each case lists the arranging steps, the relations expected in order, and whether the engine
    // judges them right.
    const Case cases[] = {
        {"the three connections",
         [](ConnectControlDriver& d) {
             d.connect("DB01", "Fibre Channel", "Block array");
             d.connect("APP01", "iSCSI", "Block array");
             d.connect("WEB01", "NFS", "NAS filer");
         },
         kRight, true},
        {"one drawn backwards",
         [](ConnectControlDriver& d) {
             d.connect("DB01", "Fibre Channel", "Block array");
             d.connect("Block array", "iSCSI", "APP01");
             d.connect("WEB01", "NFS", "NAS filer");
         },
         relation("DB01", "Fibre Channel", "Block array") +
             relation("Block array", "iSCSI", "APP01") + relation("WEB01", "NFS", "NAS filer"),
         false},
        {"one drawn backwards and reversed, one too many deleted",
         [](ConnectControlDriver& d) {
             d.connect("DB01", "Fibre Channel", "Block array");
             d.connect("Block array", "iSCSI", "APP01");
             d.connect("WEB01", "SMB", "NAS filer");
             // After relations 1 to 3, choosing NFS with WEB01 and NAS filer still selected adds
             // relation 4 as NAS filer to WEB01. Reversing 2 and 4 and deleting 3 then leaves
             // kRight.
             d.choose("NFS");
             d.menu(2, "reverse");
             d.menu(3, "Delete");
             d.menu(4, "reverse");
         },
         kRight, true},
        {"a second type without new clicks runs the other way",
         [](ConnectControlDriver& d) {
             d.connect("WEB01", "NFS", "NAS filer");
             // A second type chosen without new clicks connects the same two objects again in the
             // opposite direction.
             d.choose("SMB");
         },
         relation("WEB01", "NFS", "NAS filer") + relation("NAS filer", "SMB", "WEB01"), false},
        {"objects dragged about",
         [](ConnectControlDriver& d) {
             d.connect("DB01", "Fibre Channel", "Block array");
             // Objects and label 1 are dragged between connections, which changes only positions,
             // so the stripped answer is still kRight.
             d.dragTo(d.object("NAS filer"), QPoint(400, 250));
             d.connect("APP01", "iSCSI", "Block array");
             d.connect("WEB01", "NFS", "NAS filer");
             d.dragTo(d.object("Block array"), QPoint(60, 250));
             d.dragTo(d.label(1), QPoint(200, 200));
         },
         kRight, true},
        {"nothing", [](ConnectControlDriver&) {}, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleQuestion question(QStringLiteral("47"));
        TheDControl control;
        // Each control gets the same size before Init, so its layout can be compared with the
        // shown copy.
        control.resize(638, 333);
        control.Init(question.values());
        ConnectControlDriver d(control);
        c.arrange(d);
        const QString answer = control.CompileAnswer();
        EXPECT_EQ(withoutPositions(answer), "<answer>" + c.relations + "</answer>");
        EXPECT_EQ(question.judgesRight(answer), c.right);
        EXPECT_EQ(control.Changed(), c.relations.isEmpty() ? "0" : "1");

        // The recorded answer puts every object and label back in its place.
        TheDControl shown;
        // The shown copy must compile to exactly the same answer, positions included, and keep its
        // objects' geometries.
        shown.ShowAnswer(question.values(), question.shownForm(answer));
        EXPECT_EQ(shown.CompileAnswer(), answer);
        EXPECT_EQ(shown.Changed(), "0");
        ConnectControlDriver s(shown);
        for (const char* object : {"DB01", "Block array", "NAS filer"}) {
            EXPECT_EQ(s.object(object)->geometry(), d.object(object)->geometry()) << object;
        }
    }
}

TEST(TheDControl, EveryObjectTakesAClickOnItsVisibleCentre)
{
    TempProgramFolder folder;
    const QStringList objects = {"DB01", "APP01", "WEB01", "Block array", "NAS filer"};
    struct Case {
        const char* name;
        // Each step clicks objects by their centres and chooses a relation type.
        std::vector<std::function<void(ConnectControlDriver&)>> steps;
        QString relations;
        bool right;
    };
    const Case cases[] = {
        {"the three connections, one after the other",
         {[](ConnectControlDriver& d) { d.connect("DB01", "Fibre Channel", "Block array"); },
          [](ConnectControlDriver& d) { d.connect("APP01", "iSCSI", "Block array"); },
          [](ConnectControlDriver& d) { d.connect("WEB01", "NFS", "NAS filer"); }},
         kRight,
         true},
        {"the last object connected first",
         {[](ConnectControlDriver& d) { d.connect("WEB01", "NFS", "NAS filer"); },
          [](ConnectControlDriver& d) { d.connect("DB01", "Fibre Channel", "Block array"); },
          [](ConnectControlDriver& d) { d.connect("APP01", "iSCSI", "Block array"); }},
         relation("WEB01", "NFS", "NAS filer") + relation("DB01", "Fibre Channel", "Block array") +
             relation("APP01", "iSCSI", "Block array"),
         true},
        {"the second object clicked again connects it with itself",
         {[](ConnectControlDriver& d) { d.connect("DB01", "Fibre Channel", "Block array"); },
          [](ConnectControlDriver& d) {
              // Block array was the second object of the relation just made; clicking it again and
              // choosing yields a relation from Block array to itself.
              d.click("Block array");
              d.choose("iSCSI");
          }},
         relation("DB01", "Fibre Channel", "Block array") +
             relation("Block array", "iSCSI", "Block array"),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleQuestion question(QStringLiteral("47"));
        TheDControl control;
        control.resize(638, 333);
        control.Init(question.values());
        ConnectControlDriver d(control);
        for (const auto& step : c.steps) {
            step(d);
            // No relation label lies over an object where the candidate would click it.
            for (const QString& object : objects)
                EXPECT_EQ(d.shownAtCentreOf(object), d.object(object)) << object.toStdString();
        }
        const QString answer = control.CompileAnswer();
        EXPECT_EQ(withoutPositions(answer), "<answer>" + c.relations + "</answer>");
        EXPECT_EQ(question.judgesRight(answer), c.right);
    }
}

TEST(TheDControl, ALabelRestoredOverAnObjectLiesUnderIt)
{
    TheDControl control;
    // Label 1 comes back over B's top left corner.
    control.ShowAnswer({"A,B,C", "Links", "connected to"},
                       "A,1,0,connected to,C,0,1,0x0,3000x0,1000x0;"
                       "B,1,0,connected to,A,0,1,1000x0,0x0,0x1500");
    ConnectControlDriver d(control);
    // The label covers B's centre, yet the widget found at that centre is still B, and C can be
    // connected to B by clicks.
    ASSERT_TRUE(d.label(1)->geometry().contains(d.object("B")->geometry().center()));
    EXPECT_EQ(d.shownAtCentreOf("B"), d.object("B"));
    d.connect("C", "connected to", "B");
    EXPECT_TRUE(withoutPositions(control.CompileAnswer())
                    .endsWith(relation("C", "connected to", "B") + "</answer>"));
}

TEST(TheDControl, RelationTypesAddAndRelationsDeleteByText)
{
    TheDControl control;
    control.Init({"A,B,C", "Links", "to"});
    ConnectControlDriver d(control);
    // A new type is added as row 1; an empty text adds no row, so the count stays 2.
    control.createRelList("from");
    control.createRelList("");
    ASSERT_EQ(d.relations().count(), 2);
    EXPECT_EQ(d.relations().item(1)->text(), "from");
    d.connect("A", "from", "B");
    d.connect("B", "to", "C");
    d.connect("A", "from", "C");
    // getLeftPosn_fromXML returns 0 for A here.
    EXPECT_EQ(control.getLeftPosn_fromXML("A"), 0);
    // editRelationDesc on a type leaves the compiled relations as they were.
    control.editRelationDesc("from");
    const QString all = withoutPositions(control.CompileAnswer());
    EXPECT_EQ(all, "<answer>" + relation("A", "from", "B") + relation("B", "to", "C") +
                       relation("A", "from", "C") + "</answer>");

    // Only an exact relation text deletes.
    for (const char* other : {"From", "from ", "", ">> from >>"}) {
        // A different case, a trailing space, an empty text or the label's shown form must all
        // leave every relation in place.
        control.deleteRelations(other);
        EXPECT_EQ(withoutPositions(control.CompileAnswer()), all) << other;
    }
    control.deleteRelations("from");
    EXPECT_EQ(withoutPositions(control.CompileAnswer()),
              "<answer>" + relation("B", "to", "C") + "</answer>");
    // After the two "from" relations are deleted, the remaining relation accounts for both
    // connector lines, and labels 1 and 3 are hidden.
    EXPECT_EQ(d.canvas().connectors().size(), 2);
    EXPECT_TRUE(d.label(1)->isHidden());
    EXPECT_TRUE(d.label(3)->isHidden());
    // A later relation takes the next number.
    d.connect("C", "to", "A");
    ASSERT_NE(d.label(4), nullptr);
    EXPECT_EQ(d.label(4)->text(), "<< to <<");
}

TEST(TheDControl, TheLabelEditorRenamesTheLabelPressedLastWhenItLosesTheFocus)
{
    TheDControl control;
    control.Init({"A,B", "Links", "to"});
    ConnectControlDriver d(control);
    // The editor is a hidden line edit that lives on the canvas.
    auto* editor = control.findChild<QLineEdit*>("Text1");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), &d.canvas());
    EXPECT_TRUE(editor->isHidden());

    // With no label pressed yet there is nothing to rename.
    editor->setText("uses");
    // Losing focus before any label has been pressed hides the editor and renames nothing.
    control.Text1_LostFocus();
    EXPECT_TRUE(editor->isHidden());

    d.connect("A", "to", "B");
    d.connect("B", "to", "A");
    // Pressing label 1 makes it the target, so the editor's text "uses" goes to that label alone,
    // and label 2 keeps "<< to <<".
    QTest::mouseClick(d.label(1), Qt::LeftButton);
    editor->show();
    control.Text1_LostFocus();
    EXPECT_TRUE(editor->isHidden());
    EXPECT_EQ(d.label(1)->text(), "uses");
    // The label is sized to its text plus a 200-twip margin, within a pixel.
    EXPECT_NEAR(d.label(1)->width(),
                control.fontMetrics().horizontalAdvance("uses") + Twips::toPixels(control, 200), 1);
    EXPECT_EQ(d.label(2)->text(), "<< to <<");
    // The answer keeps the relation text.
    EXPECT_EQ(withoutPositions(control.CompileAnswer()),
              "<answer>" + relation("A", "to", "B") + relation("B", "to", "A") + "</answer>");
}

TEST(TheDControl, TheChangedFlagShowsInAMessageBox)
{
    // The scoped service routes every message box to boxes, which records prompt, style and title
    // instead of showing them.
    ScriptedMessageBox boxes;
    Service<MessageBox>::Scoped scope(boxes);
    TheDControl control;
    control.Init({"A,B", "Links", "to"});
    ConnectControlDriver d(control);
    control.ShowChanged();
    // A relation type chosen with one object selected makes nothing and changes nothing.
    d.click("A");
    d.choose("to");
    control.ShowChanged();
    d.click("B");
    d.choose("to");
    control.ShowChanged();
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].prompt, "0");
    EXPECT_EQ(boxes.shown[1].prompt, "0");
    EXPECT_EQ(boxes.shown[2].prompt, "1");
    for (const auto& shown : boxes.shown) {
        EXPECT_EQ(shown.style, 0);
        EXPECT_EQ(shown.title, "Drag and Connect");
    }
    EXPECT_EQ(withoutPositions(control.CompileAnswer()),
              "<answer>" + relation("A", "to", "B") + "</answer>");
}

// Every change of the relations or of the places the answer records sets the flag; a control
// whose relations were all deleted holds no answer.
TEST(TheDControl, EveryChangeOfTheAnswerSetsTheChangedFlag)
{
    const QStringList values{"A,B", "Links", "to"};
    // One relation from A to B, with A at 0x0, B at 3000x0 and its label at 1500x0.
    const QString recorded = QStringLiteral("A,1,0,to,B,0,1,0x0,3000x0,1500x0");
    struct Case {
        const char* name;
        std::function<void(ConnectControlDriver&)> change;
        bool holds;
    };
    const Case cases[] = {
        {"reversed", [](ConnectControlDriver& d) { d.menu(1, "reverse"); }, true},
        {"an object moved", [](ConnectControlDriver& d) { d.dragTo(d.object("A"), {300, 200}); },
         true},
        {"a label moved", [](ConnectControlDriver& d) { d.dragTo(d.label(1), {200, 250}); },
         true},
        {"deleted", [](ConnectControlDriver& d) { d.menu(1, "Delete"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TheDControl control;
        control.ShowAnswer(values, recorded);
        // The control is shown so the drags in the cases reach its widgets.
        control.show();
        ConnectControlDriver d(control);
        EXPECT_EQ(control.Changed(), "0");
        EXPECT_TRUE(control.HoldsAnswer());
        c.change(d);
        EXPECT_EQ(control.Changed(), "1");
        // Reversing or moving anything keeps the relation; deleting the only relation leaves no
        // answer.
        EXPECT_EQ(control.HoldsAnswer(), c.holds);
    }
    TheDControl fresh;
    fresh.Init(values);
    EXPECT_FALSE(fresh.HoldsAnswer());
}

TEST(TheDControl, TheSpareTextBoxStaysHiddenAndTakesNoDrop)
{
    TheDControl control;
    control.Init({"A,B", "Links", "to"});
    ConnectControlDriver d(control);
    // The spare text box is another hidden line edit on the canvas.
    auto* spare = control.findChild<QLineEdit*>("Text5_temp");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->parentWidget(), &d.canvas());
    EXPECT_TRUE(spare->isHidden());
    // An object dropped where the text box lies lands there: the canvas takes the drop.
    d.connect("A", "to", "B");
    control.show();
    const QPoint target = spare->geometry().center();
    d.dragTo(d.object("B"), target);
    EXPECT_TRUE(spare->isHidden());
    // B's centre ends within 2 pixels of the text box's centre, and the text box stays hidden.
    EXPECT_LE((d.object("B")->geometry().center() - target).manhattanLength(), 2);
    EXPECT_EQ(withoutPositions(control.CompileAnswer()),
              "<answer>" + relation("A", "to", "B") + "</answer>");
}

TEST(TheDControl, AShownAnswerCompilesWithItsPositions)
{
    TheDControl control;
    // Fields are object1, source1, target1, type, object2, source2, target2, then the positions of
    // object1, object2 and the label. The entry naming Nobody and the entry without positions
    // compile to nothing.
    control.ShowAnswer({"A,B,C", "Links", "to"}, "B,1,0,to,A,0,1,3000x0,0x0,1500x-20.5;"
                                                 "C,1,0,to,Nobody,0,1,0x0,0x0,0x0;"
                                                 "A,1,0,to,C");
    EXPECT_EQ(control.CompileAnswer(),
              "<answer><objectrelation object1=\"B\" object1position=\"3000x0\" source1=\"1\" "
              "target1=\"0\" relation=\"to\" relationposition=\"1500x-20.5\" object2=\"A\" "
              "object2position=\"0x0\" source2=\"0\" target2=\"1\" ></objectrelation></answer>");
    ConnectControlDriver d(control);
    EXPECT_EQ(d.label(1)->text(), "<< to <<");
    const QList<QLineF> lines = d.canvas().connectors();
    ASSERT_EQ(lines.size(), 2);
    // Line 1 runs from the label's right edge to B, line 3 from its left edge to A.
    EXPECT_GT(lines[0].x1(), lines[1].x1());
    // These figures follow from the recorded positions of B, A and the label.
    EXPECT_DOUBLE_EQ(lines[1].y2(), 187.5);
    EXPECT_NEAR(lines[1].x2(), d.object("A")->width() * 7.5, 7.5);
}

TEST(TheDControl, SelectionKeepsTheLastTwoObjectsClicked)
{
    TheDControl control;
    control.Init({"A,B,C", "Links", "to"});
    ConnectControlDriver d(control);
    // With only A clicked, choosing a type makes nothing and leaves Changed at "0".
    d.click("A");
    d.choose("to");
    EXPECT_EQ(control.CompileAnswer(), "<answer></answer>");
    EXPECT_EQ(control.Changed(), "0");
    d.click("B");
    // B, C and then C again yield B to C, not C to C.
    d.click("C");
    d.click("C");
    d.choose("to");
    EXPECT_EQ(withoutPositions(control.CompileAnswer()), "<answer>" + relation("B", "to", "C") + "</answer>");
    // Clicking C again and choosing once more connects C with itself.
    d.click("C");
    d.choose("to");
    EXPECT_TRUE(withoutPositions(control.CompileAnswer()).endsWith(relation("C", "to", "C") + "</answer>"));
}

TEST(TheDControl, ObjectsFlowInRowsThatLeaveRoomForLabels)
{
    TheDControl control;
    // Twelve equal long names make the buttons fill more than one row.
    control.Init({QStringList(12, QStringLiteral("Storage array")).join(','), "H", "R"});
    QList<QPushButton*> buttons = control.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        // The buttons are sorted by the number that follows the first 8 characters of their object
        // names.
        return a->objectName().mid(8).toInt() < b->objectName().mid(8).toInt();
    });
    ASSERT_EQ(buttons.size(), 12);
    EXPECT_EQ(buttons[0]->pos(), QPoint(0, 0));
    int rows = 1;
    for (int i = 1; i < buttons.size(); ++i) {
        if (buttons[i]->x() == 0) {
            ++rows;
            // Each new row starts at x 0, about 770/15 pixels below the button before it.
            EXPECT_NEAR(buttons[i]->y() - buttons[i - 1]->y(), 770 / 15.0, 1);
        } else {
            // QRect::right() is left + width − 1, so the gap to the next button's x is measured as
            // 100/15 + 1.
            EXPECT_NEAR(buttons[i]->x() - buttons[i - 1]->geometry().right(), 100 / 15.0 + 1, 1.5);
        }
    }
    EXPECT_GT(rows, 1);
}

TEST(TheDControl, KeyboardChoosesARelationAndEscapeLeavesClickSelectionWorking)
{
    TheDControl control;
    control.Init({"A,B", "Links", "to,from"});
    control.show();
    ConnectControlDriver d(control);
    // Space on each object button selects it just as a click does; row 1 and Return then choose
    // "from".
    QTest::keyClick(d.object("A"), Qt::Key_Space);
    QTest::keyClick(d.object("B"), Qt::Key_Space);
    d.relations().setCurrentRow(1);
    QTest::keyClick(&d.relations(), Qt::Key_Return);
    EXPECT_EQ(withoutPositions(control.CompileAnswer()), "<answer>" + relation("A", "from", "B") + "</answer>");

    // Escape drops the pending choice of a type; clicks still select objects afterwards, however
    // often the candidate presses it.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(&d.relations(), Qt::Key_Escape);
        EXPECT_EQ(d.relations().currentItem(), nullptr);
        EXPECT_TRUE(d.relations().selectedItems().isEmpty());
        d.click("B");
        d.click("A");
        d.choose("to");
        EXPECT_TRUE(withoutPositions(control.CompileAnswer())
                        .endsWith(relation("B", "to", "A") + "</answer>"));
    }
    // Objects still drag after Escape.
    d.dragTo(d.object("A"), QPoint(300, 200));
    EXPECT_LE((d.object("A")->geometry().center() - QPoint(300, 200)).manhattanLength(), 2);
    d.click("A");
    d.click("B");
    d.choose("from");
    EXPECT_TRUE(withoutPositions(control.CompileAnswer())
                    .endsWith(relation("A", "from", "B") + "</answer>"));
}

TEST(TheDControl, ADisabledCanvasTakesNoClicksOrDrags)
{
    TheDControl control;
    // The disabled control has one recorded relation, and neither connecting nor dragging may
    // alter its answer, positions included.
    control.ShowAnswer({"A,B", "Links", "to"}, "A,1,0,to,B,0,1,0x0,3000x0,1500x0");
    control.SetEnabled(false);
    ConnectControlDriver d(control);
    const QString before = control.CompileAnswer();
    d.connect("A", "to", "B");
    d.dragTo(d.object("A"), QPoint(300, 200));
    EXPECT_EQ(control.CompileAnswer(), before);
    EXPECT_EQ(control.Changed(), "0");
}

TEST(TheDControl, MarkupCharactersAreEscapedAndACommaSplitsAnObject)
{
    TheDControl control;
    control.Init({"R&D \"lab\",<x>,y", "Links", "a>b"});
    ConnectControlDriver d(control);
    // QPushButton treats & as a mnemonic marker, so the button text doubles it to show a literal
    // &.
    EXPECT_EQ(d.object("R&D \"lab\"")->text(), "R&&D \"lab\"");
    d.connect("R&D \"lab\"", "a>b", "<x>");
    EXPECT_EQ(withoutPositions(control.CompileAnswer()),
              "<answer>" + relation("R&amp;D &quot;lab&quot;", "a&gt;b", "&lt;x&gt;") + "</answer>");
    // The commas inside the object list split it into exactly three buttons.
    EXPECT_EQ(control.findChildren<QPushButton*>().size(), 3);
}

TEST(TheDControl, EnormousAndBrokenInputIsShown)
{
    TheDControl empty;
    // No values and a recorded form made only of separators give an empty answer.
    empty.ShowAnswer({}, ";;,,,");
    EXPECT_EQ(empty.CompileAnswer(), "<answer></answer>");

    QStringList objects;
    QStringList relations;
    for (int i = 0; i < 2000; ++i) {
        objects << QString::number(i);
        // Relation i connects object i to object 1999 − i, with small valid positions.
        relations << QStringLiteral("%1,1,0,r,%2,0,1,1x1,2x2,3x3").arg(i).arg(1999 - i);
    }
    const QString huge(1 << 20, u'x');
    TheDControl big;
    big.ShowAnswer({objects.join(',') + "," + huge, huge, "r," + huge},
                   relations.join(';') + ";1,1,0,r,2,0,1,1x1,2x2,bad;3,1,0,r,4,0,1,1x1,2x2,3x3");
    big.grab();
    // Exactly 2000 elements come out of the 2002 entries, and the canvas renders without failing.
    EXPECT_EQ(big.CompileAnswer().count(QStringLiteral("<objectrelation ")), 2000);
}

} // namespace
