/*
 * Checks the "Printing..." status window. Load builds it hidden with a Cancel button whose click
 * unloads it. A spooler that holds one unloads it when the spooler is destroyed.
 */
#include "PrinterTestSupport.h"

#include "frmPrintStatus.h"

#include <QPointer>
#include <QTest>

TEST(frmPrintStatusTest, ShowsPrintingWithCancelWhichUnloadsIt)
{
    frmPrintStatus status;
    status.Load();
    QDialog* window = status.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Printing...");
    EXPECT_FALSE(window->isVisible());
    auto* cancel = window->findChild<QPushButton*>("btnCancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "&Cancel");
    EXPECT_GE(cancel->width(), cancel->sizeHint().width());

    window->show();
    // After a real click on Cancel, Window() returns null.
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    EXPECT_EQ(status.Window(), nullptr);
}

TEST(frmPrintStatusTest, TheSpoolersEndUnloadsIt)
{
    QPointer<QDialog> window;
    {
        CKvPrintSpooler spooler;
        spooler.PrintStatus().Load();
        window = spooler.PrintStatus().Window();
        ASSERT_FALSE(window.isNull());
    }
    // The window goes with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
