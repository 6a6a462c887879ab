// A message box stands over the window that is active when it is asked; that window may close
// and go away while the box is open, and the box goes with it.
#include "QtMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtMessageBoxTest, ABoxWhoseWindowGoesAwayAnswersAsItsCloseBoxWould)
{
    const struct {
        int16_t buttons;
        int16_t answer;
    } cases[] = {
        {0, MessageBox::Ok},     {1, MessageBox::Cancel}, {2, MessageBox::Abort},
        {3, MessageBox::Cancel}, {4, MessageBox::No},     {5, MessageBox::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        QPointer<QDialog> window = new QDialog;
        window->show();
        window->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window);
        bool overWindow = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            overWindow = box->parentWidget() == window;
            // The window unloads, as a window that the count-down closes does.
            window->deleteLater();
        });
        QtMessageBox messages;
        EXPECT_EQ(messages.Show(QStringLiteral("Question number must be greater than zero."),
                                int16_t(c.buttons + 48), QStringLiteral("Invalid question number")),
                  c.answer);
        EXPECT_TRUE(overWindow);
        EXPECT_TRUE(window.isNull());
    }
}

} // namespace
