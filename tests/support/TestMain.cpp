#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <thread>

#ifdef KV_TEST_WIDGETS
#include <QApplication>
#include <QTimer>
using TestApplication = QApplication;

namespace {

// The windows' clock timers ("Timer1": the main window's one-second count-down, the splash's
// two seconds, the print windows' polls) tick only when a test fires their slots. Left to the
// real clock, a tick lands in whatever nested loop happens to run when the machine is slow (a
// wait box paints, a dialog opens) and the outcome of a test would depend on the machine's load.
class ManualClockTimers : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && watched->objectName() == u"Timer1"
            && qobject_cast<QTimer*>(watched))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

std::ptrdiff_t runningThreads()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// The leak check at exit should find a still process: it stops every thread and reads its stack,
// while a thread that is still ending returns its memory to the sanitizer's allocator. The
// application's end stops the threads of Qt's global pool (the raster paint engine splits its
// larger fills over them), but Qt starts its threads detached: their wait returns when their work
// has ended, and the system thread still tears down after it (on two busy cores, often still as
// exit begins). No call reports that end, so this looks until the main thread is the only one
// left, for a bounded time.
void waitForOtherThreadsToEnd()
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(5);
    while (runningThreads() > 1 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(1));
    if (const std::ptrdiff_t threads = runningThreads(); threads > 1)
        std::fprintf(stderr, "%td threads besides the main thread still run at exit\n",
                     threads - 1);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        TestApplication app(argc, argv);
#ifdef KV_TEST_WIDGETS
        ManualClockTimers timers;
        app.installEventFilter(&timers);
#endif
        result = RUN_ALL_TESTS();
    }
    waitForOtherThreadsToEnd();
    return result;
}
