// The select-and-place control: drags from the picture list and between spots, and "Delete",
// give the exact answer XML, which the engine's check of the stored placements then finds right
// or wrong.
#include "FenwyckControl.h"

#include "TestDoubles.h"

#include "CXMLParser.h"
#include "AnswerMatching.h"

#include "Twips.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

// The XML of one spot exactly as CompileAnswer writes it, down to the two blanks after left and
// the blank before the closing bracket, because the answers are compared as whole strings. The
// placeholders take left, top, width, height and picture name, in that order.
const QString kSpot = QStringLiteral(
    "<marlix left=\"%1\"  top=\"%2\" width=\"%3\" height=\"%4\" image=\"%5\" ></marlix>");

// With no picture the image attribute is written empty, which is how an unfilled spot appears.
QString spot(int left, int top, int width, int height, const QString& image = {})
{
    return kSpot.arg(left).arg(top).arg(width).arg(height).arg(image);
}

QString answers(const QString& spots)
{
    // All spots go inside a single answer element; with no spots the answer is the bare wrapper.
    return QStringLiteral("<answers><answer>") + spots + QStringLiteral("</answer></answers>");
}

// The engine's check: the placements' left, top and picture, in any order.
bool engineFindsRight(const QString& candidate, const QString& stored)
{
    CXMLParser parser;
    // Candidate and stored answer go through the same parse with the same flags, so only what that
    // parse keeps from each spot can tell them apart.
    const QString given = parser.ParseXMLSelectAndPlaceAnswer(candidate, true, false, false, false);
    const QString wanted = parser.ParseXMLSelectAndPlaceAnswer(stored, true, false, false, false);
    return AnswerMatching::sameRecords(given, wanted, QStringLiteral(";"));
}

// Each test gets a temporary program folder holding the background and three pictures, and a
// control created before the test body runs.
class FenwyckControlTest : public ::testing::Test {
protected:
    FenwyckControlTest()
    {
        // Every picture is written as PNG whatever its extension says. a.gif is 40 by 30 and b.gif
        // is 50 by 20; these sizes come back, enlarged, in the answers below.
        picture(QStringLiteral("target.png"), 300, 200, Qt::white);
        picture(QStringLiteral("a.gif"), 40, 30, Qt::red);
        picture(QStringLiteral("b.gif"), 50, 20, Qt::blue);
        // A file name with an ampersand, an apostrophe and angle brackets, for the escaping of the
        // image attribute.
        picture(QStringLiteral("R&D's <b>.png"), 30, 30, Qt::green);
    }

    void picture(const QString& name, int width, int height, Qt::GlobalColor colour)
    {
        // mkpath also succeeds when the folder exists, so each picture can make sure of it.
        QDir().mkpath(pictures());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        image.save(pictures() + u'/' + name, "PNG");
    }
    QString pictures() const { return folder.file(QStringLiteral("Tests/pics")); }

    // A control filled as the question window fills it for a fresh answer: empty spots at the
    // correct placements.
    void fill(const QString& placements, const QString& images = QStringLiteral("a.gif,b.gif"))
    {
        // The six values in the order Init takes them: pictures folder, background picture, the
        // comma-separated pictures for the list, placements as left,top,width,height records
        // joined by semicolons, the flag, and the folder again.
        control->Init({pictures(), "target.png", images, placements, "False", pictures()});
    }

    QLabel& spotWidget(int index)
    {
        // Spots are found by object name, the prefix followed by the index, so index 1 looks up
        // the same name ending in 11 that the missing-picture check names directly.
        return *control->findChild<QLabel*>(QStringLiteral("ctlATVMarlix1") +
                                           QString::number(index));
    }
    QListWidget& list() { return *control->findChild<QListWidget*>(QStringLiteral("ListView1")); }

    // Press on the list's picture, move over the spot, release there.
    void dragPicture(int item, int target)
    {
        QWidget* viewport = list().viewport();
        // Steps number list items from 1, hence item - 1. The press goes to the viewport, which
        // receives the list's mouse events, at the centre of the item.
        const QPoint from = list().visualItemRect(list().item(item - 1)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QLabel& to = spotWidget(target);
        // The move and the release go to the target label itself, at a point inside it, so the
        // drop lands on that spot.
        QTest::mouseMove(&to, QPoint(2, 2));
        QTest::mouseRelease(&to, Qt::LeftButton, {}, QPoint(2, 2));
    }
    void dragSpot(int source, int target)
    {
        // A drag between spots starts on the source label; dragging a spot onto itself is one of
        // the cases, and it must move nothing.
        QTest::mousePress(&spotWidget(source), Qt::LeftButton, {}, QPoint(2, 2));
        QLabel& to = spotWidget(target);
        QTest::mouseMove(&to, QPoint(2, 2));
        QTest::mouseRelease(&to, Qt::LeftButton, {}, QPoint(2, 2));
    }
    void deleteSpot(int index)
    {
        // A right click opens the context menu. If the menu did not appear, the assertion ends
        // only this helper, not the test loop.
        QTest::mouseClick(&spotWidget(index), Qt::RightButton, {}, QPoint(2, 2));
        auto* menu = control->findChild<QMenu*>(QStringLiteral("Menu"));
        ASSERT_TRUE(menu->isVisible());
        // The menu is hidden after the action runs, so the next step does not find it still open.
        menu->findChild<QAction*>(QStringLiteral("Delete"))->trigger();
        menu->hide();
    }

    // Declared before the control, so the folder exists before the control and is removed only
    // after it.
    TempProgramFolder folder;
    std::unique_ptr<FenwyckControl> control = std::make_unique<FenwyckControl>();
};

TEST_F(FenwyckControlTest, DragsGiveTheAnswerThatTheEngineChecks)
{
    // Two placements of 100 by 50: spot 1 at 10,20 and spot 2 at 150,20.
    const QString places = QStringLiteral("10,20,100,50;150,20,100,50");
    // The stored right answer: a.gif on spot 1 and b.gif on spot 2.
    const QString stored = answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 56, 25, "b.gif"));
    // from and to count from 1. Picture drags list item from onto spot to, Spot drags spot from
    // onto spot to, and Delete clears spot from and ignores to.
    struct Step {
        enum { Picture, Spot, Delete } what;
        int from;
        int to;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QString answer;
        bool right;
        const char* changed;
    };
    // A placed picture gives its spot the picture's size plus 6 by 5, so a.gif gives 46,35 and
    // b.gif gives 56,25. A spot never filled keeps 100,50, and a deleted picture leaves its
    // enlarged size with an empty image. Moving or deleting only empty spots leaves Changed at
    // "0".
    const std::vector<Case> cases{
        {"nothing placed", {}, answers(spot(10, 20, 100, 50) + spot(150, 20, 100, 50)), false, "0"},
        {"empty spots clicked, moved and deleted",
         {{Step::Spot, 1, 1}, {Step::Spot, 1, 2}, {Step::Delete, 2, 0}},
         answers(spot(10, 20, 100, 50) + spot(150, 20, 100, 50)),
         false,
         "0"},
        {"both right",
         {{Step::Picture, 1, 1}, {Step::Picture, 2, 2}},
         answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 56, 25, "b.gif")),
         true,
         "1"},
        {"swapped",
         {{Step::Picture, 2, 1}, {Step::Picture, 1, 2}},
         answers(spot(10, 20, 56, 25, "b.gif") + spot(150, 20, 46, 35, "a.gif")),
         false,
         "1"},
        {"a drop on a filled spot replaces its picture",
         {{Step::Picture, 2, 1}, {Step::Picture, 1, 1}, {Step::Picture, 2, 2}},
         answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 56, 25, "b.gif")),
         true,
         "1"},
        {"moved from spot to spot",
         {{Step::Picture, 2, 1}, {Step::Spot, 1, 2}, {Step::Picture, 1, 1}},
         answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 56, 25, "b.gif")),
         true,
         "1"},
        {"a spot onto itself moves nothing",
         {{Step::Picture, 1, 1}, {Step::Spot, 1, 1}},
         answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 100, 50)),
         false,
         "1"},
        {"deleted again",
         {{Step::Picture, 1, 1}, {Step::Picture, 2, 2}, {Step::Delete, 2, 0}},
         answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 56, 25)),
         false,
         "1"},
    };
    // Each case replaces the control with a new one, so no placement or change flag carries over
    // from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control = std::make_unique<FenwyckControl>();
        fill(places);
        for (const Step& step : c.steps) {
            if (step.what == Step::Picture)
                dragPicture(step.from, step.to);
            else if (step.what == Step::Spot)
                dragSpot(step.from, step.to);
            else
                deleteSpot(step.from);
        }
        EXPECT_EQ(control->CompileAnswer(), c.answer);
        EXPECT_EQ(control->Changed(), c.changed);
        // HoldsAnswer is expected to be true exactly when the expected XML names a picture, and
        // that includes the deleted case, where spot 1 still holds a.gif.
        EXPECT_EQ(control->HoldsAnswer(), c.answer.contains(QStringLiteral(".gif")));
        // Only the cases that end with a.gif on spot 1 and b.gif on spot 2 are judged right.
        EXPECT_EQ(engineFindsRight(control->CompileAnswer(), stored), c.right);
    }
}

TEST_F(FenwyckControlTest, SpotsStandAtTheirPlacesAndTheControlAroundThePicture)
{
    fill(QStringLiteral("10,20,100,50"));
    // The label is 6 narrower and 5 lower than the 100 by 50 placement, the same 6 by 5 that a
    // placed picture adds to its size in the answer.
    EXPECT_EQ(spotWidget(1).geometry(), QRect(1 + 16, 1 + 25, 94, 45));
    EXPECT_EQ(control->CompileAnswer(), answers(spot(10, 20, 100, 50)));
    // One list item for each name in the default list "a.gif,b.gif".
    EXPECT_EQ(list().count(), 2);
    const QLabel& background = *control->findChild<QLabel*>(QStringLiteral("Picture1"));
    // The control is the 300 by 200 background plus 2 pixels each way, plus fixed twip amounts
    // converted to pixels for this control.
    EXPECT_EQ(control->size(), QSize(302 + Twips::toPixels(*control, 2935),
                                    202 + Twips::toPixels(*control, 300)));
    // The list is kept as tall as the background label.
    EXPECT_EQ(list().height(), background.height());

    FenwyckControl empty;
    // No pictures and no placements still compile to the wrapper around an empty answer element.
    empty.Init({pictures(), "target.png", "", "", "False", pictures()});
    EXPECT_EQ(empty.CompileAnswer(), "<answers><answer></answer></answers>");
}

TEST_F(FenwyckControlTest, TheAnswerModeShowsPlacedPicturesAndFileNamesAreEscaped)
{
    // In answer mode each placement carries a fifth field, the placed picture's name. Spot 2's is
    // empty, and spot 3's holds markup characters.
    control->ShowAnswer({pictures(), "target.png", "a.gif,R&D's <b>.png", "", "False", pictures()},
                       QStringLiteral("10,20,100,50,a.gif;150,20,100,50,;200,100,40,40,R&D's <b>.png"));
    // The label shows the picture at its own 40 by 30, while the answer records 46,35 for it.
    EXPECT_EQ(spotWidget(1).pixmap().size(), QSize(40, 30));
    // An empty spot is still shown, with no pixmap.
    EXPECT_TRUE(spotWidget(2).isVisibleTo(control.get()));
    EXPECT_TRUE(spotWidget(2).pixmap().isNull());
    const QString answer = control->CompileAnswer();
    // The name is escaped in the attribute: the ampersand, the apostrophe and both angle brackets.
    EXPECT_EQ(answer, answers(spot(10, 20, 46, 35, "a.gif") + spot(150, 20, 100, 50) +
                              spot(200, 100, 36, 35, "R&amp;D&apos;s &lt;b&gt;.png")));
    // The engine reads the file name back as it was.
    CXMLParser parser;
    // With the last flag set, each filled spot parses to left, top, empty width and height and the
    // unescaped name, and the empty spot is dropped.
    EXPECT_EQ(parser.ParseXMLSelectAndPlaceAnswer(answer, true, false, false, true),
              "10,20,,,a.gif;200,100,,,R&D's <b>.png");
}

TEST_F(FenwyckControlTest, ALockedControlStartsNoDragAndBrokenPlacementsFail)
{
    fill(QStringLiteral("10,20,100,50"));
    // A locked control starts no drag, so the empty spot stays and Changed stays "0".
    control->SetEnabled(false);
    dragPicture(1, 1);
    EXPECT_EQ(control->CompileAnswer(), answers(spot(10, 20, 100, 50)));
    EXPECT_EQ(control->Changed(), "0");

    // A width that is not a number, a width of 4 and a record of only three fields each make Init
    // raise an error, which raisedBy reports with a nonzero number.
    for (const char* placements : {"10,20,abc,50", "10,20,4,50", "10,20,100"}) {
        SCOPED_TRACE(placements);
        FenwyckControl broken;
        EXPECT_NE(raisedBy([&] {
                      broken.Init({pictures(), "target.png", "a.gif", placements, "False",
                                   pictures()});
                  }).number,
                  0);
    }
    // A placed picture that is missing shows the missing picture; the name stays the answer.
    FenwyckControl missing;
    // No file exists under the placed name, seen from the pictures folder.
    missing.ShowAnswer({pictures(), "target.png", "a.gif", "", "False", pictures()},
                       QStringLiteral("10,20,100,50,../a.gif"));
    EXPECT_TRUE(missing.CompileAnswer().contains(QStringLiteral("image=\"../a.gif\"")));
    // The label of spot 1 still holds a pixmap although the file was not found.
    EXPECT_FALSE(missing.findChild<QLabel*>(QStringLiteral("ctlATVMarlix11"))->pixmap().isNull());
}

TEST_F(FenwyckControlTest, TheCompiledAnswerShowsInAMessageBoxAndTheFocusFrameFollowsItsSpot)
{
    // The scripted box records each message in shown instead of displaying it, for as long as
    // scope keeps it installed.
    ScriptedMessageBox boxes;
    Service<MessageBox>::Scoped scope(boxes);
    fill(QStringLiteral("10,20,100,50;150,20,100,50"));
    dragPicture(2, 1);
    // The compiled answer goes into one box as its prompt, with style 0 and the question type's
    // title.
    control->ShowCompiledAnswer();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, control->CompileAnswer());
    EXPECT_EQ(boxes.shown[0].style, 0);
    EXPECT_EQ(boxes.shown[0].title, "Select and Place");

    // The focus frame is a separate widget that is moved onto the geometry of the focused spot.
    const QWidget& frame = *control->findChild<QWidget*>(QStringLiteral("Image1"));
    // The cases run in order on the same control. FocusSpot of 0 or of a spot that does not exist,
    // and UnfocusSpot of 0, leave the frame where the case before left it; only UnfocusSpot of the
    // framed spot hides it.
    const struct {
        const char* name;
        std::function<void(FenwyckControl&)> call;
        bool shown;
        int onSpot;
    } cases[] = {
        {"spot 2 framed", [](FenwyckControl& c) { c.FocusSpot(2); }, true, 2},
        {"the template frames nothing", [](FenwyckControl& c) { c.FocusSpot(0); }, true, 2},
        {"no such spot", [](FenwyckControl& c) { c.FocusSpot(3); }, true, 2},
        {"spot 1 framed", [](FenwyckControl& c) { c.FocusSpot(1); }, true, 1},
        {"the template keeps the frame", [](FenwyckControl& c) { c.UnfocusSpot(0); }, true, 1},
        {"hidden again", [](FenwyckControl& c) { c.UnfocusSpot(1); }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call(*control);
        EXPECT_EQ(frame.isVisibleTo(control.get()), c.shown);
        // A hidden frame keeps the geometry of the spot it last framed.
        EXPECT_EQ(frame.geometry(), spotWidget(c.onSpot).geometry());
    }
    // Nothing of this changes the answer.
    EXPECT_EQ(control->CompileAnswer(), boxes.shown[0].prompt);
}

} // namespace
