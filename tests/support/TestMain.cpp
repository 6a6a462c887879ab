#include <gtest/gtest.h>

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

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#ifdef KV_TEST_WIDGETS
    ManualClockTimers timers;
    app.installEventFilter(&timers);
#endif
    return RUN_ALL_TESTS();
}
