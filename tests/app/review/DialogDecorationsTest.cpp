// The program's dialogs ask the window manager for a title bar with its close box only, no
// minimise or maximise box: the dialogs of a running test, the message boxes of the message-box
// service and the print options alike.
#include "ReviewTestSupport.h"

#include "review/frmGoTo.h"

#include "QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

// The title-bar buttons that no dialog of the program has.
constexpr Qt::WindowFlags kOtherButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint |
    Qt::WindowShadeButtonHint;

// The shown top-level window that find picks, else nullptr.
using Finder = std::function<QWidget*()>;

Finder named(const char* name)
{
    return [name]() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return window;
        return nullptr;
    };
}

QWidget* shownMessageBox()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(window) && window->isVisible())
            return window;
    return nullptr;
}

class DialogDecorations : public ReviewFixture {
protected:
    // Opens a dialog, reads its flags while it is shown and closes it as its close box does.
    std::optional<Qt::WindowFlags> flagsWhileShown(const std::function<void()>& open,
                                                   const Finder& find)
    {
        std::optional<Qt::WindowFlags> flags;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* shown = flags ? nullptr : find();
            if (!shown)
                return;
            flags = shown->windowFlags();
            shown->close();
        });
        poll.start(0);
        open();
        // A dialog that does not wait for its answer is still up when open returns.
        for (int turn = 0; !flags && turn < 100; ++turn)
            QCoreApplication::processEvents();
        // The closed dialog is gone before the next one opens over the active window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return flags;
    }
};

TEST_F(DialogDecorations, EveryDialogAsksForATitleBarWithItsCloseBoxOnly)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        Finder find;
        Qt::WindowType kind;
    };
    startTest(kUpgradeTest, tstStudy);
    QtMessageBox messageBox;
    app::frmGoTo olderGoTo(*program);
    const Case cases[] = {
        {"go-to dialog", [&] { main().NavigateGoTo(); }, named("frmKvGoTo"), Qt::Dialog},
        {"older go-to dialog", [&] { olderGoTo.Display(); }, named("frmGoTo"), Qt::Dialog},
        {"message box with OK",
         [&] {
             messageBox.Show(QStringLiteral("Question number must be greater than zero and less "
                                            "than or equal to 5."),
                             0, QStringLiteral("Invalid question number"));
         },
         shownMessageBox, Qt::Dialog},
        {"message box asking yes or no",
         [&] {
             messageBox.Show(QStringLiteral("Delete all?"), 4 + 32,
                             QStringLiteral("Confirm Delete all?"));
         },
         shownMessageBox, Qt::Dialog},
        {"print options", [&] { main().MenuPrint(true, false, false); }, named("frmPrintOptions"),
         Qt::Tool},
        {"in-test options", [&] { main().OptionsTestOptions(); }, named("frmOptions"), Qt::Dialog},
        {"instructions", [&] { click(question(), QStringLiteral("btnInstructions")); },
         named("frmInstructions"), Qt::Tool},
        {"reference product", [&] { program->ReferenceProductDisplay(QStringLiteral("1")); },
         named("frmReferenceProduct"), Qt::Tool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Qt::WindowFlags> flags = flagsWhileShown(c.open, c.find);
        ASSERT_TRUE(flags.has_value()) << "not shown";
        EXPECT_EQ(Qt::WindowType(int(*flags & Qt::WindowType_Mask)), c.kind);
        EXPECT_TRUE(flags->testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags->testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(*flags & kOtherButtons, Qt::WindowFlags());
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
}

} // namespace
