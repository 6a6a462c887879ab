/*
 * Checks the splash form in its two uses. At Start it stands non-modal with a two-second timer and
 * ignores clicks; when the timer fires it unloads itself and opens the main window. Through
 * Display(true) it is a modal about box with the timer stopped, and a click on any control closes
 * it. The file also checks the twips layout and the rich text built from SplashText. The fixture
 * copies the private-label file and both splash images into a temporary folder and scripts message
 * boxes, so any box shown is recorded.
 */
#include "shell/frmKvSplash.h"
#include "Program.h"

#include "ShellTestSupport.h"
#include "Twips.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SplashWindow : public ::testing::Test {
protected:
    SplashWindow() : program(testEdition(), {})
    {
        // Without these files the images would load empty, and the Help menu entries counted in
        // the start-up test would be missing.
        for (const char* file : {"korsa.plf", "Images/splash.png", "Images/splashlogo.png"})
            copyShipped(folder, file);
    }

    QWidget* window() { return program.Splash().Window(); }
    template <class T> T* control(const char* name) { return program.Splash().Control<T>(name); }
    // A click as the desktop delivers it: to whatever lies under the point.
    void clickOn(const char* name)
    {
        QWidget* target = control<QWidget>(name);
        ASSERT_NE(target, nullptr) << name;
        // The control's centre is mapped into window coordinates and the click goes to the window
        // handle, so whatever widget lies on top at that point receives it, as with a real click,
        // rather than the named control directly.
        const QPoint at = target->mapTo(window(), target->rect().center());
        QTest::mouseClick(window()->windowHandle(), Qt::LeftButton, {}, at);
    }

    TempProgramFolder folder;
    ScriptedBoxes boxes;
    app::Program program;
};

} // namespace

TEST_F(SplashWindow, IsBuiltAsDesignedInTwips)
{
    program.Start();
    QWidget& splash = *window();
    EXPECT_EQ(splash.objectName(), "frmKvSplash");
    EXPECT_EQ(splash.size(), QSize(Twips::toPixels(splash, 10095), Twips::toPixels(splash, 5385)));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(Qt::white));
    const std::pair<const char*, Twips::Rect> places[] = {
        {"Image1", {-600, 0, 4500, 7500}},
        {"Image2", {480, 240, 2370, 1950}},
        {"RichTextBox1", {4080, 240, 5775, 4935}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(control<QWidget>(name)->geometry(), Twips::toPixels(splash, place)) << name;
    EXPECT_FALSE(control<QLabel>("Image1")->pixmap().isNull());
    EXPECT_FALSE(control<QLabel>("Image2")->pixmap().isNull());
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"})
        EXPECT_NE(control<QWidget>(line), nullptr) << line;
}

TEST_F(SplashWindow, ShowsTitleVersionAndNoticesWithTheTitleInVerdana)
{
    const QString text = app::frmKvSplash::SplashText();
    EXPECT_TRUE(text.startsWith("\r\nKV Practice Tests \t\t\t\t\t\t        ver 7.9.0.0\r\n" +
                                QString("\r\n").repeated(16) + "KV Practice Tests and the KV "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("All rights reserved."));

    program.Start();
    QTextEdit* box = control<QTextEdit>("RichTextBox1");
    // The text box holds plain newlines, so the CRLF pairs of SplashText become LF before the
    // texts are compared.
    EXPECT_EQ(box->toPlainText(), QString(text).replace("\r\n", "\n"));
    QTextCursor cursor(box->document());
    const auto formatAt = [&](int position) {
        cursor.setPosition(position);
        return cursor.charFormat();
    };
    // A cursor reports the format of the character before it.
    for (int position : {2, 18}) {
        EXPECT_EQ(formatAt(position).fontFamilies().toStringList(), QStringList{"Verdana"});
        EXPECT_EQ(formatAt(position).fontPointSize(), 12);
    }
    EXPECT_NE(formatAt(20).fontPointSize(), 12);
}

TEST_F(SplashWindow, StartUpStandsTwoSecondsWhateverIsClickedThenOpensTheMainWindow)
{
    program.Start();
    ASSERT_TRUE(program.Splash().IsLoaded());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(window()->isModal());
    const QTimer* timer = control<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);

    // Clicks on every control during start-up must neither close the splash nor open the main
    // window early.
    for (const char* name : {"Image1", "Image2", "RichTextBox1", "Line1"})
        clickOn(name);
    EXPECT_TRUE(program.Splash().IsLoaded());
    EXPECT_EQ(program.MainWindow(), nullptr);

    // The timer slot is called directly instead of waiting out the 2000 ms.
    program.Splash().Timer1_Timer();
    EXPECT_FALSE(program.Splash().IsLoaded());
    ASSERT_NE(program.MainWindow(), nullptr);
    EXPECT_TRUE(program.MainWindow()->isVisible());
    // The launcher stands maximised in it, so the caption names it too.
    EXPECT_TRUE(program.MainWindow()->windowTitle().startsWith("KV Practice Tests"));
    ASSERT_NE(program.PrivateLabel, nullptr);
    // The shipped private-label file gives the Help menu two entries of its own.
    EXPECT_EQ(program.PrivateLabel->Menus().Count(), 2);
    // Nothing the start-up does may show a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SplashWindow, AboutBoxIsModalWithoutTimerAndAClickAnywhereClosesIt)
{
    for (const char* clicked : {"Image2", "RichTextBox1", "Image1"}) {
        bool checked = false;
        // Display(true) runs a modal loop and returns only once the box closes, so the checks and
        // the closing click are queued to run inside that loop.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(window()->isModal());
            EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
            // Other keys than Escape and Enter leave it open.
            QTest::keyClick(window(), Qt::Key_F4, Qt::AltModifier);
            QTest::keyClick(window(), Qt::Key_A);
            EXPECT_TRUE(program.Splash().IsLoaded());
            EXPECT_EQ(control<QTextEdit>("RichTextBox1")->toPlainText(),
                      app::frmKvSplash::SplashText().replace("\r\n", "\n"));
            checked = true;
            clickOn(clicked);
        });
        program.Splash().Display(true);
        // checked proves that the queued lambda actually ran before Display returned.
        EXPECT_TRUE(checked) << clicked;
        EXPECT_FALSE(program.Splash().IsLoaded()) << clicked;
        // The windows unloaded in this round are disposed of before the next Display builds a
        // fresh box.
        dropUnloadedWindows();
    }
    EXPECT_EQ(program.MainWindow(), nullptr) << "the about box opens no main window";
}
