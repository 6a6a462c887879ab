// The count-down that the main window's Timer1 drives, the expiry that scores the test once, and
// the calculator button.
#include "QuestionWindowSupport.h"

#include "question/CalculatorLauncher.h"

#include "SearchPath.h"

#include <QCoreApplication>
#include <QDialog>
#include <QProgressBar>
#include <csignal>

namespace {

class CountDownTest : public QuestionWindowFixture {
protected:
    // The score report as far as the count-down sees it: it ends and scores the session.
    void recordScoring()
    {
        program->scoreReportDisplay = [this](bool history, const ScoreHistoryRecord&,
                                             const std::vector<ScoreHistoryObjective>&) {
            EXPECT_FALSE(history);
            ++scored;
            test().EndTest();
            timer()->stop();
        };
    }

    void tickAt(int secondsAfterStart)
    {
        clock.set(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0)).addSecs(secondsAfterStart));
        main().Timer1_Timer();
    }

    int scored = 0;
};

TEST_F(CountDownTest, TheLabelAndBarShowTheTimeLeft)
{
    startSession(tstCert, ansrWhenComplete);
    auto* bar = control<QProgressBar>(QStringLiteral("prbTimer"));
    EXPECT_EQ(bar->maximum(), 30 * 60);
    tickAt(0);
    EXPECT_EQ(text("lblTimer"), "30:00");
    tickAt(30 * 60 - 61);
    EXPECT_EQ(text("lblTimer"), "1:01");
    EXPECT_EQ(bar->value(), 61);
    tickAt(30 * 60 - 59);
    EXPECT_EQ(text("lblTimer"), "0:59");

    // A paused timer changes nothing.
    timer()->stop();
    tickAt(30 * 60 - 10);
    EXPECT_EQ(text("lblTimer"), "0:59");
}

TEST_F(CountDownTest, TheExpiryRecordsTheAnswerAndScoresTheTestOnce)
{
    startSession(tstCert, ansrWhenComplete);
    recordScoring();
    showQuestion(QStringLiteral("q1"));
    box(QStringLiteral("R1"))->click();

    tickAt(30 * 60);
    EXPECT_EQ(scored, 1);
    EXPECT_TRUE(questions().Item(QStringLiteral("q1"))->IsCorrect());
    EXPECT_EQ(text("lblTimer"), "0:00");
    EXPECT_EQ(control<QProgressBar>(QStringLiteral("prbTimer"))->value(), 0);
    EXPECT_FALSE(main().TestInProgress());
    EXPECT_FALSE(timer()->isActive());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "The test timer has expired.  Your test has been scored.");
    EXPECT_EQ(boxes.shown[0].title, "Time Expired");

    tickAt(30 * 60 + 1);
    EXPECT_EQ(scored, 1);
}

TEST_F(CountDownTest, AnAnswerNotRecordedAtTheExpiryIsToldAndTheTestIsScoredAllTheSame)
{
    startSession(tstCert, ansrWhenComplete);
    recordScoring();
    QAbstractButton* option = box(QStringLiteral("R1"));
    option->setProperty("Tag", QStringLiteral("no-such-answer"));
    option->click();

    tickAt(30 * 60);
    EXPECT_EQ(scored, 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "Your answer to this question could not be recorded. Please try again.");
    EXPECT_EQ(boxes.shown[1].title, "Time Expired");
}

// A message box that lets the timer tick while it is open, as a real one's event loop does.
class TickingBox : public ScriptedMessageBox {
public:
    explicit TickingBox(std::function<void()> tick) : m_tick(std::move(tick)) {}
    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        m_tick();
        return ScriptedMessageBox::Show(prompt, style, title);
    }

private:
    std::function<void()> m_tick;
};

TEST_F(CountDownTest, TheExpiryNeverRunsAgainFromInsideItself)
{
    startSession(tstCert, ansrWhenComplete);
    // The score report's stand-in leaves the timer running: only the count-down keeps itself
    // from scoring twice.
    program->scoreReportDisplay = [this](bool, const ScoreHistoryRecord&,
                                         const std::vector<ScoreHistoryObjective>&) {
        ++scored;
        main().Timer1_Timer();
    };
    TickingBox ticking([this] { main().Timer1_Timer(); });
    Service<MessageBox>::Scoped scope(ticking);
    tickAt(30 * 60 + 5);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(ticking.shown.size(), 1u);
}

TEST_F(CountDownTest, AnOpenDialogPutsOffTheScoringUntilItCloses)
{
    startSession(tstCert, ansrWhenComplete);
    recordScoring();
    QDialog dialog(window->Window());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    tickAt(30 * 60);
    EXPECT_EQ(scored, 0);
    EXPECT_EQ(text("lblTimer"), "0:00");
    EXPECT_TRUE(boxes.shown.empty());

    dialog.close();
    tickAt(30 * 60 + 1);
    EXPECT_EQ(scored, 1);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(CountDownTest, TheTimerFrameIsHiddenWhenTheTimerIsOff)
{
    startSession(tstStudy, ansrWhenComplete, timrOff);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("framTimer"))->isVisible());
}

TEST_F(CountDownTest, TheCalculatorButtonSaysSoWhenNoCalculatorIsInstalled)
{
    startSession(tstStudy, ansrWhenComplete);
    program->DisplayCalculator = true;
    window->Display(false, false);
    auto* calculator = control<QPushButton>(QStringLiteral("btnCalculator"));
    EXPECT_TRUE(calculator->isVisible());

    SearchPath empty;
    click(QStringLiteral("btnCalculator"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Calculator application not found.");
    EXPECT_EQ(boxes.shown[0].title, "Not found error");
    EXPECT_FALSE(calculator->isEnabled());
    // A later display sets only whether it shows.
    window->Display(false, false);
    EXPECT_FALSE(calculator->isEnabled());
}

// The first click starts the first calculator of the search path; while it runs, later clicks
// bring it up again instead of starting more copies; once it has ended, the next click starts one.
TEST(CalculatorLauncherTest, StartsOneCalculatorAndKeepsToItWhileItRuns)
{
    SearchPath path;
    path.addScript(app::CalculatorLauncher::Candidates().last(), "exec /bin/sleep 600\n");
    const auto end = [](qint64 pid) {
        ::kill(pid_t(pid), SIGKILL);
        // The detached calculator belongs to init; it has ended once it is gone or a zombie.
        for (;;) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                break;
            const QByteArray line = stat.readAll();
            const qsizetype state = line.lastIndexOf(") ") + 2;
            if (state >= 2 && state < line.size() && (line[state] == 'Z' || line[state] == 'X'))
                break;
            QCoreApplication::processEvents();
        }
    };

    ASSERT_TRUE(app::CalculatorLauncher::BringUp());
    const qint64 first = app::CalculatorLauncher::StartedProcess();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(app::CalculatorLauncher::BringUp());
    EXPECT_TRUE(app::CalculatorLauncher::BringUp());
    EXPECT_EQ(app::CalculatorLauncher::StartedProcess(), first);

    end(first);
    ASSERT_TRUE(app::CalculatorLauncher::BringUp());
    const qint64 second = app::CalculatorLauncher::StartedProcess();
    EXPECT_NE(second, first);
    end(second);
}

} // namespace
