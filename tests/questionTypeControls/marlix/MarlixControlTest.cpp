// The hot-spot control: clicks and menu commands on the picture give the exact answer string,
// which the engine's check of the stored rectangle or areas then finds right or wrong.
#include "MarlixControl.h"

#include "TestDoubles.h"

#include "EngineTypes.h"
#include "CAnswer.h"

#include "Twips.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

// Each test gets a temporary program folder holding a white 200 by 100 shelf.png under Tests/pics
// and a grey 24 by 24 picture at Images/missing.gif, plus a scripted message box installed for the
// fixture's lifetime.
class MarlixControlTest : public ::testing::Test {
protected:
    MarlixControlTest()
    {
        QDir().mkpath(pictures());
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(pictures() + QStringLiteral("/shelf.png"));
        QDir().mkpath(folder.file(QStringLiteral("Images")));
        QImage missing(24, 24, QImage::Format_RGB32);
        missing.fill(Qt::gray);
        // Saved as PNG data under a .gif name; the missing-picture cases below expect a pixmap of
        // exactly this 24 by 24 size.
        missing.save(folder.file(QStringLiteral("Images/missing.gif")), "PNG");
    }

    QString pictures() const { return folder.file(QStringLiteral("Tests/pics")); }

    // A control filled as the question window fills it.
    MarlixControl& filled(bool multiple, const QString& file = QStringLiteral("shelf.png"))
    {
        control.Init({pictures(), file, pictures(), multiple ? "True" : "False", "6", "5"});
        return control;
    }

    QLabel& picture() { return *control.findChild<QLabel*>(QStringLiteral("Picture1")); }
    // Markers are found by the object name Label2 followed by the index, so marker(1) is Label21.
    // The single kind's marker is index 0 and the multiple kind's start at 1. Returns null when no
    // marker has that index.
    QLabel* marker(int index)
    {
        return control.findChild<QLabel*>(QStringLiteral("Label2") + QString::number(index));
    }
    QWidget& frame(int index)
    {
        return *control.findChild<QWidget*>(QStringLiteral("Shape1") + QString::number(index));
    }
    // A press at a pixel of the picture, inside its one-pixel border.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        // The picture label has a one-pixel border, so the widget point is moved by one: a click
        // at picture pixel (10, 10) lands at (11, 11) and is reported as 10x10.
        QTest::mouseClick(&picture(), button, {}, QPoint(x + 1, y + 1));
    }
    void menuCommand(int markerIndex, const char* command)
    {
        // A right click on a marker of the multiple kind opens the popup menu mnuPopupDelete. Its
        // actions are found by object name and triggered directly rather than clicked.
        QTest::mouseClick(marker(markerIndex), Qt::RightButton);
        auto* menu = control.findChild<QMenu*>(QStringLiteral("mnuPopupDelete"));
        ASSERT_TRUE(menu->isVisible());
        menu->findChild<QAction*>(QString::fromLatin1(command))->trigger();
        menu->hide();
        // Delivers the events the action posted and processes the rest, so the control has settled
        // before the caller checks the answer.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    TempProgramFolder folder;
    ScriptedMessageBox boxes;
    // Members are built in declaration order, so the scope gets an already built box and is torn
    // down before it. While it lives, shown message boxes are answered from boxes.answers and
    // recorded in boxes.shown.
    Service<MessageBox>::Scoped boxScope{boxes};
    MarlixControl control;
};

// Gives the stored key to a CAnswer and asks whether the control's answer string falls within its
// coordinates for the given question kind.
bool engineFindsRight(int32_t kind, const QString& stored, const QString& answer)
{
    CAnswer key;
    key.setAnswer(stored);
    return key.IsInAnswerCoordinates(answer, kind);
}

TEST_F(MarlixControlTest, ClicksGiveTheAnswerThatTheEngineChecks)
{
    // The multiple kind's key lists hot areas by left, top, width and height, here covering (10,
    // 10) to (30, 30) and (150, 50) to (180, 80).
    const QString rectangle = QStringLiteral("100,40x140,80");
    const QString areas = QStringLiteral("<answer><hotarea><left>10</left><top>10</top><width>20"
                                         "</width><height>20</height></hotarea><hotarea><left>150"
                                         "</left><top>50</top><width>30</width><height>30</height>"
                                         "</hotarea></answer>");
    struct Case {
        const char* name;
        bool multiple;
        std::vector<QPoint> clicks;
        const char* answer;
        bool right;
    };
    // Answers join one XxY pair per marker with |^ in the order placed, and the single kind keeps
    // only the latest click. 15x15 and 160x60 hit one area each in either order and 100x60 hits
    // none. A third click makes the answer wrong even though 17x17 lies inside an area.
    const std::vector<Case> cases{
        {"no click", false, {}, "", false},
        {"one click inside", false, {{120, 45}}, "120x45", true},
        {"a second click moves the marker", false, {{120, 45}, {30, 90}}, "30x90", false},
        {"a right click places too", false, {{101, 41}}, "101x41", true},
        {"both areas", true, {{15, 15}, {160, 60}}, "15x15|^160x60", true},
        {"both areas in the other order", true, {{160, 60}, {15, 15}}, "160x60|^15x15", true},
        {"one area missed", true, {{15, 15}, {100, 60}}, "15x15|^100x60", false},
        {"one click too many", true, {{15, 15}, {160, 60}, {17, 17}}, "15x15|^160x60|^17x17",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh control for each case, so markers from one case cannot add to the next.
        MarlixControl fresh;
        fresh.Init({pictures(), "shelf.png", pictures(), c.multiple ? "True" : "False", "6", "5"});
        auto* face = fresh.findChild<QLabel*>(QStringLiteral("Picture1"));
        for (size_t i = 0; i < c.clicks.size(); ++i)
            QTest::mouseClick(face, i == 3 ? Qt::RightButton : Qt::LeftButton, {},
                              c.clicks[i] + QPoint(1, 1));
        EXPECT_EQ(fresh.CompileAnswer(), c.answer);
        // Changed is a string flag that becomes "1" once any click has placed a marker.
        EXPECT_EQ(fresh.Changed(), c.clicks.empty() ? "0" : "1");
        EXPECT_EQ(fresh.HoldsAnswer(), !c.clicks.empty());
        EXPECT_EQ(engineFindsRight(c.multiple ? enuQuesMultipleMarlix : enuQuesMarlix,
                                   c.multiple ? areas : rectangle, fresh.CompileAnswer()),
                  c.right);
    }
}

TEST_F(MarlixControlTest, MarkersAreDeletedOneByOneOrAllAfterAQuestion)
{
    filled(true);
    click(10, 10);
    click(20, 20);
    click(30, 30);
    // Deleting the second marker leaves 10x10 and 30x30, and the next click is still numbered 4,
    // so a single delete does not free its index.
    menuCommand(2, "mnuDelete");
    EXPECT_EQ(control.CompileAnswer(), "10x10|^30x30");
    click(40, 40);
    EXPECT_EQ(control.CompileAnswer(), "10x10|^30x30|^40x40");
    EXPECT_NE(marker(4), nullptr);

    // No keeps every marker and takes the selection border away.
    boxes.answers = {MessageBox::No};
    // The confirmation goes through the MessageBox service, so its prompt, title and style number
    // are read back from the scripted box.
    menuCommand(1, "mnuDeleteAll");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Delete all marlix selections for this question?");
    EXPECT_EQ(boxes.shown[0].title, "Confirm Delete all?");
    EXPECT_EQ(boxes.shown[0].style, 4 + 32);
    EXPECT_EQ(marker(1)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(control.CompileAnswer(), "10x10|^30x30|^40x40");

    EXPECT_TRUE(control.HoldsAnswer());

    boxes.answers = {MessageBox::Yes};
    // Yes empties the answer and leaves Changed at "1". The next click is numbered 1 again, so
    // deleting all markers restarts their numbering.
    menuCommand(1, "mnuDeleteAll");
    EXPECT_EQ(control.CompileAnswer(), "");
    EXPECT_EQ(control.Changed(), "1");
    EXPECT_FALSE(control.HoldsAnswer());
    click(50, 50);
    EXPECT_NE(marker(1), nullptr);
    EXPECT_EQ(control.CompileAnswer(), "50x50");
}

TEST_F(MarlixControlTest, TheSingleKindOpensNoMenuAndALockedControlTakesNoInput)
{
    filled(false);
    click(10, 10);
    // The single kind has no popup menu: a right click on its marker neither shows the menu nor
    // changes the answer.
    QTest::mouseClick(marker(0), Qt::RightButton);
    EXPECT_FALSE(control.findChild<QMenu*>(QStringLiteral("mnuPopupDelete"))->isVisible());
    EXPECT_EQ(control.CompileAnswer(), "10x10");

    // A disabled control ignores clicks, so the answer stays as it was.
    control.SetEnabled(false);
    click(60, 60);
    EXPECT_EQ(control.CompileAnswer(), "10x10");
}

TEST_F(MarlixControlTest, CorrectAnswersAreFramesAndRecordedAnswersAreMarkers)
{
    // The two trailing numbers shift and shrink a frame. The area at (100, 50) sized 40 by 30
    // becomes (106, 55) sized 34 by 25, plus one pixel for the picture's border.
    control.ShowAnswer(pictures(), QStringLiteral("shelf.png"), 100, 50, 40, 30, pictures(), 6, 5);
    EXPECT_EQ(frame(0).geometry(), QRect(1 + 106, 1 + 55, 34, 25));
    EXPECT_TRUE(frame(0).isVisibleTo(&control));
    EXPECT_TRUE(control.Enabled().toBool());

    MarlixControl areas;
    areas.ShowAnswerForMultiMarlix(pictures(), QStringLiteral("shelf.png"),
                                   QStringLiteral("10,10,20,20|^150,50,30,30"), pictures(), 6, 5);
    // Shape10 stays hidden. The second area, (150, 50) sized 30 by 30, is drawn in Shape12 at
    // (156, 55) sized 24 by 25.
    EXPECT_FALSE(areas.findChild<QWidget*>(QStringLiteral("Shape10"))->isVisibleTo(&areas));
    EXPECT_EQ(areas.findChild<QWidget*>(QStringLiteral("Shape12"))->geometry(),
              QRect(1 + 156, 1 + 55, 24, 25));
    // A frame narrower than its offset cannot be drawn.
    MarlixControl narrow;
    // A width of 2 less the shift of 6 would be negative, so the call raises error number 380
    // instead of drawing.
    EXPECT_EQ(raisedBy([&] {
                  narrow.ShowAnswerForMultiMarlix(pictures(), "shelf.png", "1,1,2,20", pictures(),
                                                  6, 5);
              }).number,
              380);

    MarlixControl recorded;
    recorded.Init({pictures(), "shelf.png", pictures(), "True", "6", "5"});
    // The piece abc is no XxY pair and is skipped. Showing a recorded answer leaves Changed at
    // "0".
    recorded.ShowUserAnswerForMultiMarlix(QStringLiteral("10x20|^abc|^30x40"));
    EXPECT_EQ(recorded.CompileAnswer(), "10x20|^30x40");
    EXPECT_EQ(recorded.Changed(), "0");
}

TEST_F(MarlixControlTest, TheControlIsItsPicturePlusAMarginAndAMissingPictureStaysAnswerable)
{
    filled(false);
    // The label is the 200 by 100 image plus a one-pixel border on each side. The control adds 300
    // twips, converted to pixels, in each direction.
    EXPECT_EQ(picture().size(), QSize(202, 102));
    EXPECT_EQ(control.size(), QSize(202 + Twips::toPixels(control, 300),
                                    102 + Twips::toPixels(control, 300)));
    EXPECT_FALSE(control.findChild<QLabel*>(QStringLiteral("Label1"))->isVisibleTo(&control));

    // No such file, a name that climbs out of the folder, a file that is no picture: the
    // program's missing picture, and clicks still count.
    QFile text(pictures() + QStringLiteral("/notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // ../pics/shelf.png climbs out and back in to the same readable file, yet it too ends in the
    // missing picture.
    for (const char* name : {"absent.png", "../pics/shelf.png", "notes.png"}) {
        SCOPED_TRACE(name);
        MarlixControl missing;
        missing.Init({pictures(), name, pictures(), "False", "6", "5"});
        auto* face = missing.findChild<QLabel*>(QStringLiteral("Picture1"));
        EXPECT_EQ(face->pixmap().size(), QSize(24, 24));
        // Widget point (6, 7) is picture pixel (5, 6) once the border is taken off, which gives
        // 5x6.
        QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(6, 7));
        EXPECT_EQ(missing.CompileAnswer(), "5x6");
    }
}

} // namespace
