/*
 * Checks the non-modal wait box that the program keeps as its Busy form. Display shows the window
 * or reuses the open one, swapping only the message text, and UnDisplay unloads it and may be
 * called again. Deactivating the window clears the application's override cursor. Each test owns a
 * fresh program on a temporary folder that holds the hourglass image the box loads.
 */
#include "shell/frmBusy.h"
#include "Program.h"

#include "ShellTestSupport.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class WaitBox : public ::testing::Test {
protected:
    // The hourglass image is copied in so that picBusy can load a pixmap.
    WaitBox() : program(testEdition(), {}) { copyShipped(folder, "Images/hourglass.png"); }

    QLabel* label(const char* name) { return program.Busy().Control<QLabel>(name); }

    TempProgramFolder folder;
    app::Program program;
};

} // namespace

TEST_F(WaitBox, ShowsTheMessageWithoutBlockingAndGoesAwayOnUnDisplay)
{
    app::frmBusy& busy = program.Busy();
    busy.Display("Creating your test...");
    QWidget* box = busy.Window();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "frmBusy");
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    EXPECT_EQ(box->windowTitle(), "Please Wait...");
    EXPECT_EQ(box->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(label("lblPleaseWait")->text(), "Please wait...");
    EXPECT_EQ(label("lblMessage")->text(), "Creating your test...");
    EXPECT_TRUE(label("lblMessage")->font().bold());
    EXPECT_EQ(label("lblMessage")->geometry().topLeft(),
              QPoint(Twips::toPixels(*box, 840), Twips::toPixels(*box, 720)));
    EXPECT_FALSE(busy.Control<QLabel>("picBusy")->pixmap().isNull());

    // The second argument is passed, but the test expects nothing to change except the message.
    busy.Display("Loading Test List", true);
    EXPECT_EQ(busy.Window(), box) << "a second Display only replaces the message";
    EXPECT_EQ(label("lblMessage")->text(), "Loading Test List");

    busy.UnDisplay();
    EXPECT_FALSE(busy.IsLoaded());
    // A second UnDisplay on a box already unloaded must be harmless.
    busy.UnDisplay();
    EXPECT_FALSE(busy.IsLoaded());

    // An empty message blanks lblMessage only; the fixed heading keeps its text.
    busy.Display("");
    EXPECT_EQ(label("lblMessage")->text(), "");
    EXPECT_EQ(label("lblPleaseWait")->text(), "Please wait...");
    busy.UnDisplay();
}

TEST_F(WaitBox, LosingTheActivationRestoresTheProgramsPointer)
{
    program.Busy().Display("Retrieving Test History...");
    // Two override cursors are stacked here, so a null cursor after one deactivation shows that
    // every stacked cursor is removed, not just the top one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(program.Busy().Window(), &deactivate);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    program.Busy().UnDisplay();
}
