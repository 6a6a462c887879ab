// The question window's side windows: the instructions per question kind and the exhibit window
// of a question whose picture is not shown inline.
#include "QuestionWindowSupport.h"

#include "question/frmInstructions.h"
#include "question/frmKvGraphic.h"

#include <QMdiArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>

namespace {

using app::frmInstructions;

TEST(Instructions, EachKindHasItsFixedText)
{
    struct Case {
        int16_t kind;
        const char* starts;
        const char* ends;
        int paragraphs;
    };
    const Case cases[] = {
        {1, "Select a single answer by clicking", "option buttons provided.", 1},
        {2, "Select multiple answers", "check boxes provided.", 1},
        {3, "Place your answer in the empty box", "Answers are NOT case-sensitive. ", 1},
        {4, "Click on the exhibit displayed", "indicating your answer.", 1},
        {5, "Click the object that a connection starts from", "to reverse or delete it.", 2},
        {6, "In the list on the right, select an item. ", "each item from the list.", 3},
        {7, "Drag an exhibit on the left", "or all target areas.", 2},
        {8, "In the list on the right, select an item. ", "from the list on the right.", 3},
        {9, "Arrange the entries in the list", "to rearrange items.", 2},
        {10, "In the list on the right, select each item.", "from the list on the right.", 3},
        {15, "Click on the exhibit displayed to place several marks", "indicating your answers.",
         1},
        {13, "Set the controls of the dialog displayed", "click Apply or OK.", 2},
        {14, "Type each command after the prompt", "in the order requested.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString text = frmInstructions::InstructionText(c.kind).value_or(QString());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts)));
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.ends)));
        EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), c.paragraphs);
    }
    for (int16_t none : {0, 11, 16})
        EXPECT_FALSE(frmInstructions::InstructionText(none).has_value());
}

class SideWindows : public QuestionWindowFixture {};

TEST_F(SideWindows, InstructionsOpenModalForTheShownKindInVerdana)
{
    startSession(tstStudy, ansrWhenComplete);
    QString shown;
    QString family;
    qreal size = 0;
    int caret = -1;
    QTimer::singleShot(0, [&] {
        app::Form* dialog = app::Form::LoadedForm(QStringLiteral("frmInstructions"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Window()->isModal());
        EXPECT_EQ(dialog->Window()->windowTitle(), "Instructions");
        auto* text = dialog->Control<QTextEdit>(QStringLiteral("rtxtInstructions"));
        shown = text->toPlainText();
        QTextCursor at(text->document());
        at.setPosition(1);
        family = at.charFormat().fontFamilies().toStringList().value(0);
        size = at.charFormat().fontPointSize();
        caret = text->textCursor().position();
        QTest::mouseClick(dialog->Control<QPushButton>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    click(QStringLiteral("btnInstructions"));
    EXPECT_EQ(shown, "Select a single answer by clicking one of the option buttons provided.");
    EXPECT_EQ(family, "Verdana");
    EXPECT_EQ(size, 10);
    EXPECT_EQ(caret, 0);
    EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmInstructions")), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

// Esc and the close box end the dialog as Close does: it unloads and the button's wait ends.
TEST_F(SideWindows, InstructionsEndWithEscTheCloseBoxOrClose)
{
    struct Case {
        const char* name;
        std::function<void(QWidget&)> end;
    };
    const Case cases[] = {
        {"Esc", [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](QWidget& dialog) { dialog.close(); }},
        {"Close",
         [](QWidget& dialog) {
             QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnClose")),
                               Qt::LeftButton);
         }},
    };
    startSession(tstStudy, ansrWhenComplete);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ran = false;
        QTimer::singleShot(0, [&] {
            app::Form* dialog = app::Form::LoadedForm(QStringLiteral("frmInstructions"));
            ASSERT_NE(dialog, nullptr);
            ran = true;
            c.end(*dialog->Window());
            EXPECT_FALSE(dialog->IsLoaded());
            // A dialog left behind hidden would hold the button forever: end its wait.
            if (dialog->IsLoaded()) {
                dialog->Window()->show();
                QTest::mouseClick(dialog->Control<QPushButton>(QStringLiteral("btnClose")),
                                  Qt::LeftButton);
            }
        });
        click(QStringLiteral("btnInstructions"));
        EXPECT_TRUE(ran);
        EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmInstructions")), nullptr);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SideWindows, ShowExhibitOpensThePictureOnceAndItScrollsToItsEnd)
{
    startSession(tstStudy, ansrWhenComplete);
    // The question's picture, 40,000 pixels wide, is shown in its own window.
    writePicture(folder.file(QStringLiteral("Tests/Fixture Pictures/shot.gif")), 40000, 20,
                 Qt::blue);
    test().setGraphicsInline(QStringLiteral("False"));
    window->Display(false, false);
    auto* button = control<QPushButton>(QStringLiteral("btnJumpToGraphic"));
    ASSERT_TRUE(button->isEnabled());
    click(QStringLiteral("btnJumpToGraphic"));
    app::Form* exhibit = app::Form::LoadedForm(QStringLiteral("frmKvGraphic"));
    ASSERT_NE(exhibit, nullptr);
    EXPECT_EQ(exhibit->Window()->windowTitle(), "Exhibit");
    QWidget* shown = exhibit->Window();
    // A second press only brings the open window to the front.
    click(QStringLiteral("btnJumpToGraphic"));
    EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmKvGraphic"))->Window(), shown);

    auto* horizontal = exhibit->Control<QScrollBar>(QStringLiteral("HScroll1"));
    auto* vertical = exhibit->Control<QScrollBar>(QStringLiteral("VScroll1"));
    auto* image = exhibit->Control<QLabel>(QStringLiteral("Image1"));
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_FALSE(vertical->isVisible());
    EXPECT_EQ(horizontal->maximum(), 32767);
    EXPECT_EQ(horizontal->pageStep(), 600);
    EXPECT_EQ(horizontal->singleStep(), 400);
    horizontal->setValue(horizontal->maximum());
    const QWidget* area = image->parentWidget()->parentWidget();
    EXPECT_EQ(image->mapTo(area, QPoint(image->width(), 0)).x(), area->width());
    horizontal->setValue(0);
    EXPECT_EQ(image->mapTo(area, QPoint(0, 0)).x(), 0);

    // Showing the next question closes it.
    window->Display(false, false);
    EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmKvGraphic")), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

// The exhibit opens as a captioned window at the right of the main window, and the question
// window gives it that room: question, answers and buttons stay in view beside the picture. In a
// main window too narrow for both, the question window keeps its buttons and the exhibit lies
// over its right part. Closing the exhibit gives the question window its whole room back.
TEST_F(SideWindows, ShowExhibitPutsThePictureBesideTheQuestion)
{
    struct Case {
        QSize screen; // pixels at 96 dots per inch, as many more as a finer screen has
        bool sideBySide;
    };
    const Case cases[] = {{{1366, 768}, true}, {{1600, 1000}, true}, {{1000, 700}, false}};
    startSession(tstStudy, ansrWhenComplete);
    const double scale = main().Window()->logicalDpiX() / 96.0;
    test().setGraphicsInline(QStringLiteral("False"));
    QMdiArea& workspace = *main().Workspace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        main().Window()->showNormal();
        main().Window()->resize(c.screen * scale);
        QCoreApplication::processEvents();
        window->Display(false, false);
        click(QStringLiteral("btnJumpToGraphic"));
        app::Form* exhibit = app::Form::LoadedForm(QStringLiteral("frmKvGraphic"));
        ASSERT_NE(exhibit, nullptr);
        QWidget& picture = *exhibit->Window();
        QWidget& question = *window->Window();
        const QRect inner(QPoint(0, 0), workspace.viewport()->size());
        EXPECT_FALSE(picture.isMaximized());
        EXPECT_FALSE(question.isMaximized());
        EXPECT_TRUE(picture.isVisible());
        EXPECT_TRUE(inner.contains(picture.geometry()));
        EXPECT_TRUE(inner.contains(question.geometry()));
        EXPECT_EQ(picture.geometry().right(), inner.right());
        EXPECT_EQ(question.geometry().intersects(picture.geometry()), !c.sideBySide);
        // What the candidate works with lies inside the question window.
        for (const char* name : {"btnNext", "btnPrevious", "chkMark", "btnJumpToGraphic"}) {
            QWidget* widget = control<QWidget>(QString::fromLatin1(name));
            const QRect place(widget->mapTo(&question, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(question.rect().contains(place)) << name;
        }
        QTest::mouseClick(exhibit->Control<QPushButton>(QStringLiteral("btnClose")),
                          Qt::LeftButton);
        EXPECT_FALSE(exhibit->IsLoaded());
        EXPECT_TRUE(question.isMaximized());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
