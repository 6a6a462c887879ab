#include "TestContentGenerator.h"

#include "launcher/frmKvOpen.h"
#include "shell/EditionSettings.h"
#include "shell/Program.h"

#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

// From the main window's load to the launcher's tree filled, as the program starts: the main
// window prepares the history database, the branding and the built-in profile, and the launcher
// reads the header of every test in the Tests folder. Compare (a) with the shipped sample tests
// against a bare main window shown on the same platform, and (b) with 100 generated tests of
// 5,000 questions against reading those files' bytes once.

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

int treeNodes(app::Program& program)
{
    auto* tree = program.KvOpen().Control<QTreeWidget>(QStringLiteral("treTestList"));
    int nodes = 0;
    for (int root = 0; tree && root < tree->topLevelItemCount(); ++root)
        nodes += 1 + tree->topLevelItem(root)->childCount();
    return nodes;
}

void startToLauncher(benchmark::State& state, const BenchProgramFolder& folder, int expectedTests)
{
    FixedProgramFolder programFolder(folder.path());
    Service<ProgramFolder>::Scoped scope(programFolder);
    const app::EditionSettings edition = app::EditionSettings::FromBuild();
    for (auto _ : state) {
        auto program = std::make_unique<app::Program>(edition, QString());
        program->ShowMain();
        state.PauseTiming();
        const int listed = program->TestListCache.upperBound(2);
        const int nodes = treeNodes(*program);
        program.reset();
        settle();
        state.ResumeTiming();
        if (listed != expectedTests || nodes < 2) {
            state.SkipWithError("the launcher did not list every test");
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
        window->show();
        state.PauseTiming();
        window.reset();
        settle();
        state.ResumeTiming();
    }
}

void launcherWithSampleTests(benchmark::State& state)
{
    const BenchProgramFolder& folder = sampleFolder();
    const int tests = int(QDir(folder.testsFolder()).entryList({QStringLiteral("*.zuv")}).size());
    startToLauncher(state, folder, tests);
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
    launcherDisplayOnly(
        state, folder, int(QDir(folder.testsFolder()).entryList({QStringLiteral("*.zuv")}).size()));
}

void launcherDisplayWithGeneratedTests(benchmark::State& state)
{
    launcherDisplayOnly(state, generatedFolder(), kGeneratedTests);
}

} // namespace

BENCHMARK(bareMainWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherWithSampleTests)->Unit(benchmark::kMillisecond);
BENCHMARK(readGeneratedTestsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherWithGeneratedTests)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherDisplayWithSampleTests)->Unit(benchmark::kMillisecond);
BENCHMARK(launcherDisplayWithGeneratedTests)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The windows are measured on the offscreen platform, as the tests drive them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentMessageBox messageBox;
    Service<MessageBox>::Scoped boxes(messageBox);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
