/*
 * Tests runHandler and onFailure, the boundary where a window's event handler fails. The thrown
 * error runs the window's clean-up and then shows one message through the MessageBox service,
 * which a ScriptedMessageBox records. Application errors show their own text unless the window
 * asks to show all as errors. Other errors show a report naming the window and the handler.
 */
#include "CError.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Builds the report expected for an error that is not an application error: the number line, the
// source, a rule of 51 underscores, the handler's name and then the detail.
QString errorReport(const QString& source, const QString& detail)
{
    return "Error Number:\t1000\r\nError Source:\t" + source + "\r\n" + QString(51, u'_') +
           "\r\n\r\nbtnOK_Click.\r\n\r\n" + detail;
}

} // namespace

TEST(HandlerBoundary, AFailedHandlerEndsInTheMessageItsErrorCallsFor)
{
    struct Case {
        const char* name;
        AppError raised;
        HandlerFailure failure;
        ScriptedMessageBox::Shown expected;
    };
    // The style is 1 for an application error, unless HandlerFailure sets applicationIcon, and 64
    // for a report. The report's source joins the window and handler names with a dot, and its
    // detail reads [source] [number] description.
    const Case cases[] = {
        {"an application error shows its own text",
         {errNullField, "CTest.Start", "Enter a number."},
         {},
         {"Enter a number.", 1, "Application Message"}},
        {"with the exclamation where the window asks for it",
         {errNullField, "CTest.Start", "Enter a number."},
         {.applicationIcon = 48},
         {"Enter a number.", 48, "Application Message"}},
        {"any other error shows the report of the window's handler",
         {91, "CQuestions", "Object not set."},
         {},
         {errorReport("frmOpen.btnOK_Click", "[CQuestions] [91] Object not set."), 64,
          "Application Error"}},
        {"a window that shows all as errors reports application errors too",
         {errNullField, "CTest.Start", "Enter a number."},
         {.showAllAsErrors = true},
         {errorReport("frmOpen.btnOK_Click", "[CTest.Start] [1007] Enter a number."), 64,
          "Application Error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBox box;
        Service<MessageBox>::Scoped scope(box);
        CError err;
        runHandler(err, "frmOpen", "btnOK_Click", c.failure, [&] { throw c.raised; });
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].prompt, c.expected.prompt);
        EXPECT_EQ(box.shown[0].style, c.expected.style);
        EXPECT_EQ(box.shown[0].title, c.expected.title);
    }
}

TEST(HandlerBoundary, TheWindowCleansUpBeforeTheMessageAndAHandlerThatRanShowsNothing)
{
    ScriptedMessageBox box;
    Service<MessageBox>::Scoped scope(box);
    CError err;
    QStringList steps;
    // The clean-up records how many messages had been shown when it ran, which proves it runs
    // before the message.
    const HandlerFailure failure{.cleanUp = [&] {
        steps << QString("clean-up, %1 message(s) shown").arg(box.shown.size());
        // A clean-up may trap failures of its own: the handler's error is still the one shown.
        try {
            throw std::runtime_error("timer gone");
        } catch (...) {
        }
    }};
    runHandler(err, "frmOpen", "btnOK_Click", failure, [&] { steps << "ran"; });
    EXPECT_TRUE(box.shown.empty());
    runHandler(err, "frmOpen", "btnOK_Click", failure,
               [] { throw AppError(errNullField, "CTest", "Enter a number."); });
    // The handler that returned normally ran no clean-up; only the failing one did.
    EXPECT_EQ(steps, QStringList({"ran", "clean-up, 0 message(s) shown"}));
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].prompt, "Enter a number.");
}

TEST(HandlerBoundary, OnFailureCleansUpAndRaisesTheSameErrorOrPassesTheResult)
{
    int cleanUps = 0;
    const auto cleanUp = [&] { ++cleanUps; };
    // A call that returns passes its value through with no clean-up. A call that throws runs the
    // clean-up once and raises the same error again, with its number, source and description kept.
    EXPECT_EQ(onFailure(cleanUp, [] { return 7; }), 7);
    EXPECT_EQ(cleanUps, 0);

    const AppError again =
        raisedBy([&] { onFailure(cleanUp, [] { throw AppError(91, "CQuestions", "gone"); }); });
    EXPECT_EQ(cleanUps, 1);
    EXPECT_EQ(again.number, 91);
    EXPECT_EQ(again.source, "CQuestions");
    EXPECT_EQ(again.description, "gone");
}
