#include "TestContentGenerator.h"

#include "Program.h"
#include "launcher/frmKvOpen.h"
#include "shell/EditionSettings.h"

#include "MessageBox.h"
#include "ProgramFolder.h"
#include "SmokeRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// From the main window's load to the launcher's tree filled and on the screen, as the program
// starts: the main window prepares the history database, the branding and the built-in profile,
// and the launcher reads the header of every test in the Tests folder. Compare (a) with the
// shipped sample tests against a bare main window shown on the same platform, and (b) with 100
// generated tests of 5,000 questions against reading those files' bytes once.
//
// Both sides of (a) end at the first paint: a window is shown for its user once it has been
// drawn, and show() alone only asks for that. Stopping the floor at show() would leave out the
// layout and painting that every window pays, and stopping the program there would leave out the
// drawing of the list the user waits for; ending both at the paint compares like with like. The
// bare window is maximised as the program's main window is, so that both fill the same area.
//
// The warm pair starts the program again and again in one process, where a bare window costs
// next to nothing: the platform's fonts, style and native windows are all there from the first
// start on; its times and ratio are processor times of this thread. A candidate never meets such
// a start. The cold pair runs each side in a fresh process of this program (started with a
// private argument), as the program starts: the application object, then the splash window,
// which stands for its two seconds and then gives way to the main window. What the candidate
// waits for is the time from the splash's end to the launcher's list painted; that is what the
// cold pair measures, in processor time of the child process (its wall time beside it), against
// a bare splash window of the same size that gives way to a bare main window.

namespace {

// No message box may wait for an answer in a benchmark.
class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

void copyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    QFile::copy(from, to);
}

// A program folder with the shipped private-label file and logos and a Tests folder.
class BenchProgramFolder {
public:
    BenchProgramFolder()
    {
        const QDir data(QStringLiteral(KV_SHIPPED_DATA_DIR));
        copyFile(data.filePath(QStringLiteral("korsa.plf")),
                 m_dir.filePath(QStringLiteral("korsa.plf")));
        for (const QString& image :
             QDir(data.filePath(QStringLiteral("Images"))).entryList(QDir::Files))
            copyFile(data.filePath(QStringLiteral("Images/") + image),
                     m_dir.filePath(QStringLiteral("Images/") + image));
        QDir().mkpath(testsFolder());
    }
    QString path() const { return m_dir.path(); }
    QString testsFolder() const { return m_dir.filePath(QStringLiteral("Tests")); }

private:
    QTemporaryDir m_dir;
};

int testFiles(const QString& testsFolder)
{
    return int(QDir(testsFolder).entryList({QStringLiteral("*.zuv")}, QDir::Files).size());
}

const BenchProgramFolder& sampleFolder()
{
    static const BenchProgramFolder folder = [] {
        BenchProgramFolder made;
        const QDir tests(QStringLiteral(KV_SHIPPED_DATA_DIR "/Tests"));
        for (const QString& test : tests.entryList({QStringLiteral("*.zuv")}, QDir::Files))
            copyFile(tests.filePath(test), made.testsFolder() + u'/' + test);
        return made;
    }();
    return folder;
}

constexpr int kGeneratedTests = 100;

const BenchProgramFolder& generatedFolder()
{
    static const BenchProgramFolder folder = [] {
        BenchProgramFolder made;
        for (int n = 1; n <= kGeneratedTests; ++n)
            copyFile(generatedTestFile(),
                     made.testsFolder() +
                         QStringLiteral("/Generated %1.zuv").arg(n, 3, 10, QChar(u'0')));
        return made;
    }();
    return folder;
}

// What the event loop does between two starts: the windows' posted events (layouts, repaints,
// deferred deletions) run outside the measured time instead of piling up.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Processes events until done or ms have passed, sleeping until each next event: a wait that
// polls would add its own processor time to what is measured, and whatever the program waits for
// (the platform's answer to a shown window) would count as its work.
bool processEventsUntil(const std::function<bool()>& done, int ms)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(ms);
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

// Processes events until the widget has been painted: until then the user sees nothing of it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* widget) : m_widget(widget)
    {
        if (m_widget)
            m_widget->installEventFilter(this);
    }
    ~FirstPaint() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    FirstPaint(const FirstPaint&) = delete;
    FirstPaint& operator=(const FirstPaint&) = delete;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }
    // False when no paint came within a few seconds, or there is no widget.
    bool wait()
    {
        return processEventsUntil([this] { return !m_widget || m_painted; }, 5000) && m_painted;
    }

private:
    QPointer<QWidget> m_widget;
    bool m_painted = false;
};

QTreeWidget* testTree(app::Program& program)
{
    return program.KvOpen().Control<QTreeWidget>(QStringLiteral("treTestList"));
}

bool launcherPainted(app::Program& program)
{
    QTreeWidget* tree = testTree(program);
    return FirstPaint(tree ? tree->viewport() : nullptr).wait();
}

bool listsEveryTest(app::Program& program, int expectedTests)
{
    QTreeWidget* tree = testTree(program);
    int nodes = 0;
    for (int root = 0; tree && root < tree->topLevelItemCount(); ++root)
        nodes += 1 + tree->topLevelItem(root)->childCount();
    return program.TestListCache.upperBound(2) == expectedTests && nodes >= 2;
}

void startToLauncher(benchmark::State& state, const BenchProgramFolder& folder, int expectedTests)
{
    FixedProgramFolder programFolder(folder.path());
    Service<ProgramFolder>::Scoped scope(programFolder);
    const app::EditionSettings edition = app::EditionSettings::FromBuild();
    // The first start of an installation makes the history database and the built-in profile,
    // whose password it hashes; the starts measured are the ones after it.
    std::make_unique<app::Program>(edition, QString())->ShowMain();
    settle();
    for (auto _ : state) {
        auto program = std::make_unique<app::Program>(edition, QString());
        program->ShowMain();
        const bool painted = launcherPainted(*program);
        state.PauseTiming();
        const bool listed = listsEveryTest(*program, expectedTests);
        program.reset();
        settle();
        state.ResumeTiming();
        if (!listed || !painted) {
            state.SkipWithError("the launcher did not show every test");
            break;
        }
    }
}

// The launcher's own share: the main window is up, and every opening reads the folder again.
void launcherDisplayOnly(benchmark::State& state, const BenchProgramFolder& folder,
                         int expectedTests)
{
    FixedProgramFolder programFolder(folder.path());
    Service<ProgramFolder>::Scoped scope(programFolder);
    app::Program program(app::EditionSettings::FromBuild(), QString());
    program.ShowMain();
    for (auto _ : state) {
        state.PauseTiming();
        program.KvOpen().Unload();
        settle();
        program.TestListCache = TableArray(3, 0);
        state.ResumeTiming();
        program.KvOpen().Display();
        if (program.TestListCache.upperBound(2) != expectedTests) {
            state.SkipWithError("the launcher did not list every test");
            break;
        }
    }
}

void bareMainWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->showMaximized();
        const bool painted = FirstPaint(window.get()).wait();
        state.PauseTiming();
        window.reset();
        settle();
        state.ResumeTiming();
        if (!painted) {
            state.SkipWithError("the window was not painted");
            break;
        }
    }
}

void launcherWithSampleTests(benchmark::State& state)
{
    const BenchProgramFolder& folder = sampleFolder();
    startToLauncher(state, folder, testFiles(folder.testsFolder()));
}

void readGeneratedTestsOnce(benchmark::State& state)
{
    const BenchProgramFolder& folder = generatedFolder();
    const QDir tests(folder.testsFolder());
    const QStringList names = tests.entryList({QStringLiteral("*.zuv")}, QDir::Files);
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const QString& name : names) {
            QFile file(tests.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("generated test missing");
            const QByteArray content = file.readAll();
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["files"] = double(names.size());
}

void launcherWithGeneratedTests(benchmark::State& state)
{
    startToLauncher(state, generatedFolder(), kGeneratedTests);
}

void launcherDisplayWithSampleTests(benchmark::State& state)
{
    const BenchProgramFolder& folder = sampleFolder();
    launcherDisplayOnly(state, folder, testFiles(folder.testsFolder()));
}

void launcherDisplayWithGeneratedTests(benchmark::State& state)
{
    launcherDisplayOnly(state, generatedFolder(), kGeneratedTests);
}

const QString kColdStart = QStringLiteral("--cold-start=");
// How long the start-up splash window stands before it gives way to the main window.
constexpr int kSplashMs = 2000;

// The processor time of the whole process: work that the program hands to other threads counts.
qint64 processCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// What a child reports: processor and wall time from the splash's end to the first paint.
struct ColdStart {
    qint64 cpuNs = 0;
    qint64 wallNs = 0;
};

// Watches every event of the process for the tick of the splash window's timer, which ends the
// splash, and for the first paint after it of the widget isEnd picks.
class SplashToPaint : public QObject {
public:
    explicit SplashToPaint(std::function<bool(QObject*)> isEnd) : m_isEnd(std::move(isEnd))
    {
        qApp->installEventFilter(this);
    }
    ~SplashToPaint() override { qApp->removeEventFilter(this); }
    SplashToPaint(const SplashToPaint&) = delete;
    SplashToPaint& operator=(const SplashToPaint&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !m_ended && m_startCpu < 0 &&
            watched->objectName() == u"Timer1" && watched->parent() &&
            watched->parent()->objectName() == u"frmKvSplash") {
            m_startCpu = processCpuNanoseconds();
            m_wall.start();
        } else if (event->type() == QEvent::Paint && m_startCpu >= 0 && !m_ended &&
                   m_isEnd(watched)) {
            m_elapsed = {processCpuNanoseconds() - m_startCpu, m_wall.nsecsElapsed()};
            m_ended = true;
        }
        return false;
    }
    // Nothing when the splash did not end and the widget was not painted within a few seconds.
    std::optional<ColdStart> wait()
    {
        return processEventsUntil([this] { return m_ended; }, kSplashMs + 5000)
                   ? std::optional(m_elapsed)
                   : std::nullopt;
    }

private:
    std::function<bool(QObject*)> m_isEnd;
    qint64 m_startCpu = -1;
    QElapsedTimer m_wall;
    ColdStart m_elapsed;
    bool m_ended = false;
};

// In the child: the program started as main starts it, splash window first; from the splash's
// end to the launcher's list painted. Nothing when it did not list every test.
std::optional<ColdStart> programColdStart(const QString& folder)
{
    FixedProgramFolder programFolder(folder);
    Service<ProgramFolder>::Scoped scope(programFolder);
    app::Program program(app::EditionSettings::FromBuild(), QString());
    SplashToPaint watch([](QObject* watched) {
        const QObject* view = watched->parent();
        return view && view->objectName() == u"treTestList" &&
               static_cast<const QTreeWidget*>(view)->viewport() == watched;
    });
    program.Start();
    const std::optional<ColdStart> elapsed = watch.wait();
    if (!elapsed || !listsEveryTest(program, testFiles(folder + QStringLiteral("/Tests"))))
        return std::nullopt;
    return elapsed;
}

// In the child: a bare splash window of the same size standing as long, then a bare main window
// shown maximised; from the splash's end to the main window painted.
std::optional<ColdStart> bareColdStart()
{
    QWidget splash(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    splash.setObjectName(QStringLiteral("frmKvSplash"));
    splash.setFixedSize(673, 359);
    auto* text = new QTextEdit(&splash);
    text->setGeometry(272, 16, 385, 329);
    text->setPlainText(QStringLiteral("A bare splash window"));
    QMainWindow window;
    auto* timer = new QTimer(&splash);
    timer->setObjectName(QStringLiteral("Timer1"));
    QObject::connect(timer, &QTimer::timeout, [&] {
        timer->stop();
        splash.close();
        window.showMaximized();
    });
    SplashToPaint watch([&](QObject* watched) { return watched == &window; });
    splash.show();
    timer->start(kSplashMs);
    return watch.wait();
}

// The child's whole work: "--cold-start=program <folder>" or "--cold-start=bare". The times go
// to the parent on standard output.
int coldStartChild(const QStringList& arguments)
{
    const QString side = arguments[1].mid(kColdStart.size());
    std::optional<ColdStart> elapsed;
    if (side == u"bare")
        elapsed = bareColdStart();
    else if (side == u"program" && arguments.size() > 2)
        elapsed = programColdStart(arguments[2]);
    if (!elapsed)
        return 1;
    std::printf("%lld %lld\n", static_cast<long long>(elapsed->cpuNs),
                static_cast<long long>(elapsed->wallNs));
    return 0;
}

// In the parent: one start in a fresh process of this program, as measured there.
std::optional<ColdStart> coldStart(const QStringList& arguments)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> fields = child.readAllStandardOutput().simplified().split(' ');
    bool cpuIsNumber = false;
    bool wallIsNumber = false;
    const ColdStart elapsed{fields.value(0).toLongLong(&cpuIsNumber),
                            fields.value(1).toLongLong(&wallIsNumber)};
    if (!cpuIsNumber || !wallIsNumber)
        return std::nullopt;
    return elapsed;
}

// Each iteration's time is the child's processor time; wall_ms is the mean wall time, which a
// busy machine stretches.
void coldStarts(benchmark::State& state, const QStringList& arguments)
{
    // Not measured: the program's first start makes the installation's database and profile,
    // and the first process reads the program and its libraries from the disk.
    coldStart(arguments);
    double wallNs = 0;
    for (auto _ : state) {
        const std::optional<ColdStart> elapsed = coldStart(arguments);
        if (!elapsed) {
            state.SkipWithError("the child process did not report a painted start");
            break;
        }
        state.SetIterationTime(double(elapsed->cpuNs) / 1e9);
        wallNs += double(elapsed->wallNs);
    }
    state.counters["wall_ms"] =
        benchmark::Counter(wallNs / 1e6, benchmark::Counter::kAvgIterations);
}

void coldBareMainWindowShown(benchmark::State& state)
{
    coldStarts(state, {kColdStart + QStringLiteral("bare")});
}

void coldLauncherWithSampleTests(benchmark::State& state)
{
    coldStarts(state, {kColdStart + QStringLiteral("program"), sampleFolder().path()});
}

// The console table, followed by each start's ratio to the bare main window measured beside it,
// from the medians when the benchmarks ran in repetitions.
class StartRatios : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only, as the library's own table.
    StartRatios() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The median of the repetitions comes after the repetitions themselves.
        for (const Run& run : runs)
            if (!run.error_occurred &&
                (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
                // A cold start's manual time is the child's processor time.
                m_times[run.run_name.function_name] =
                    run.run_name.function_name.rfind("cold", 0) == 0 ? run.GetAdjustedRealTime()
                                                                     : run.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        printRatio("warm", "launcherWithSampleTests", "bareMainWindowShown");
        printRatio("cold", "coldLauncherWithSampleTests", "coldBareMainWindowShown");
    }

private:
    void printRatio(const char* start, const std::string& program, const std::string& bare)
    {
        const auto programTime = m_times.find(program);
        const auto bareTime = m_times.find(bare);
        if (programTime == m_times.end() || bareTime == m_times.end() || bareTime->second <= 0)
            return;
        GetOutputStream() << start << " start to the launcher with the sample tests: " << std::fixed
                          << std::setprecision(1) << programTime->second / bareTime->second
                          << "x the bare main window (" << programTime->second << " ms)\n";
    }

    std::map<std::string, double> m_times;
};

} // namespace

BENCHMARK(bareMainWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherWithSampleTests)->Unit(benchmark::kMillisecond);
BENCHMARK(readGeneratedTestsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherWithGeneratedTests)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherDisplayWithSampleTests)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherDisplayWithGeneratedTests)->Unit(benchmark::kMillisecond);
// Every iteration starts a process, which costs far more than the time measured in it.
BENCHMARK(coldBareMainWindowShown)
    ->UseManualTime()
    ->Iterations(SmokeRun::iterations(10))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(coldLauncherWithSampleTests)
    ->UseManualTime()
    ->Iterations(SmokeRun::iterations(10))
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The windows are measured on the offscreen platform, as the tests drive them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentMessageBox messageBox;
    Service<MessageBox>::Scoped boxes(messageBox);
    // A cold start's child process, before the benchmark library sees its private argument.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments[1].startsWith(kColdStart))
        return coldStartChild(arguments);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    StartRatios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
