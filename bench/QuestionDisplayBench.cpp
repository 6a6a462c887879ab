// Showing a question of the shipped sample test in the question window, from the display to its
// first paint, as the candidate meets it after Next: the interactive kinds (a hot spot, a select
// and place, a multiple hot spot, each with its pictures) beside a choice question of the same
// test, in processor time of the process, from the question's display to its paint seen (the
// question shown before it is shown untimed). The goal: an interactive question within 3 times
// the choice question. The table at the end gives each ratio, from the medians of the
// repetitions.
#include "Program.h"
#include "question/frmQuestion.h"
#include "shell/EditionSettings.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

const QString kSample = QStringLiteral("Tests/Storage Administration Practice.zuv");

void copyTree(const QDir& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), to + u'/' + name);
    for (const QString& sub : from.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(QDir(from.filePath(sub)), to + u'/' + sub);
}

// The program with a certification session of every question of the sample test running.
class Session {
public:
    Session() : m_folder(m_dir.path()), m_scope(m_folder), m_boxScope(m_box)
    {
        copyTree(QDir(QStringLiteral(KV_SHIPPED_DATA_DIR)), m_dir.path());
        m_program = std::make_unique<app::Program>(app::EditionSettings::FromBuild(), QString());
        m_program->ShowMain();
        m_window = &m_program->Question();
        auto test = std::make_shared<CTest>();
        test->Initialize(m_dir.filePath(kSample), QStringLiteral("LocalIface"), 3);
        test->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
        test->StartTest(tstCert, true, ansrWhenComplete, QStringLiteral("True"), QString(),
                        QStringList{"1", "2", "3", "4", "5"}, 55, 30, timrOff, 42, 0, false);
        m_program->CurrentTest = test;
        m_program->Main().MenuEnable(QStringLiteral("STARTTEST"));
        m_window->Display(false, false);
    }
    ~Session() { m_program.reset(); }

    // Shows the question and processes events until its window has been painted.
    bool show(const QString& id)
    {
        QVariant key = id;
        m_program->CurrentTest->Questions()->JumpToQuestionID(key);
        m_window->Display(false, false);
        QWidget* top = m_window->Control<QWidget>(QStringLiteral("vsTop"));
        return painted(top) && m_window->ShownQuestionID() == id;
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    class PaintWatch : public QObject {
    public:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen = true;
            return false;
        }
        bool seen = false;
    };

    static bool painted(QWidget* widget)
    {
        if (!widget)
            return false;
        PaintWatch watch;
        widget->installEventFilter(&watch);
        widget->update();
        QElapsedTimer waited;
        waited.start();
        while (!watch.seen && waited.elapsed() < 5000)
            QCoreApplication::processEvents();
        widget->removeEventFilter(&watch);
        return watch.seen;
    }

    QTemporaryDir m_dir;
    FixedProgramFolder m_folder;
    Service<ProgramFolder>::Scoped m_scope;
    SilentMessageBox m_box;
    Service<MessageBox>::Scoped m_boxScope;
    std::unique_ptr<app::Program> m_program;
    // The program's question window.
    app::frmQuestion* m_window = nullptr;
};

// Made on first use and ended by main while the application still stands: the session's windows
// must go before the QApplication does.
std::unique_ptr<Session>& runningSession()
{
    static std::unique_ptr<Session> running;
    return running;
}

Session& session()
{
    std::unique_ptr<Session>& running = runningSession();
    if (!running)
        running = std::make_unique<Session>();
    return *running;
}

void showQuestion(benchmark::State& state, const char* id, const char* other)
{
    Session& s = session();
    for (auto _ : state) {
        // Each showing follows another question, as Next leads to it.
        state.PauseTiming();
        s.show(QString::fromLatin1(other));
        s.settle();
        state.ResumeTiming();
        if (!s.show(QString::fromLatin1(id))) {
            state.SkipWithError("the question was not shown");
            break;
        }
    }
}

void choiceQuestion(benchmark::State& state)
{
    showQuestion(state, "1", "2");
}
void hotSpotQuestion(benchmark::State& state)
{
    showQuestion(state, "46", "2");
}
void selectAndPlaceQuestion(benchmark::State& state)
{
    showQuestion(state, "49", "2");
}
void multipleHotSpotQuestion(benchmark::State& state)
{
    showQuestion(state, "55", "2");
}

// The console table, then each interactive question against the choice question, in processor
// time of the whole process (Qt may paint or decode pictures on threads of its own).
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto choice = m_times.find("choiceQuestion");
        if (choice == m_times.end() || median(choice->second) <= 0)
            return;
        std::printf("\nShowing against the choice question, medians of the repetitions "
                    "(goal: 3 or less)\n");
        for (const auto& [name, times] : m_times)
            if (name != "choiceQuestion")
                std::printf("  %-26s %5.2f\n", name.c_str(),
                            median(times) / median(choice->second));
    }

private:
    static double median(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> m_times;
};

} // namespace

BENCHMARK(choiceQuestion)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(hotSpotQuestion)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(selectAndPlaceQuestion)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(multipleHotSpotQuestion)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

int main(int argc, char** argv)
{
    // The window is measured on the offscreen platform, as the tests drive it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    runningSession().reset();
    benchmark::Shutdown();
    return 0;
}
