#include "DunmereControl.h"
#include "GarrowControl.h"
#include "JorvelControl.h"
#include "MessageBox.h"
#include "ThisControl.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <malloc.h>

// The list and tree controls filled with 2,000 texts and their answers compiled, each against the
// floor of a plain QListWidget or QTreeWidget filled with the same texts; the command line
// replaying a recorded answer of 10,000 steps, against a plain text box given the same text.

namespace {

constexpr int kCount = 2000;

QStringList texts()
{
    QStringList made;
    for (int i = 0; i < kCount; ++i)
        made << QStringLiteral("Step %1 of the procedure").arg(i);
    return made;
}

void plainList(const QStringList& items)
{
    QListWidget list;
    list.addItems(items);
    benchmark::DoNotOptimize(list.count());
}

void plainTree(const QStringList& items)
{
    QTreeWidget tree;
    auto* root = new QTreeWidgetItem(QStringList{QStringLiteral("Root")});
    for (const QString& item : items)
        new QTreeWidgetItem(root, QStringList{item});
    tree.addTopLevelItem(root);
    tree.expandAll();
    benchmark::DoNotOptimize(tree.topLevelItemCount());
}

// The processor time of this thread: on a shared machine the wall clock measures the neighbours.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs fill once per iteration and the floor between iterations, outside the timing, so that both
// see the same state of the machine; x_floor is the fill's processor time as a multiple of the
// floor's.
void measure(benchmark::State& state, const std::function<void()>& fill,
             const std::function<void()>& floor)
{
    double filled = 0;
    double floored = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        fill();
        filled += threadSeconds() - start;
        state.PauseTiming();
        const double floorStart = threadSeconds();
        floor();
        floored += threadSeconds() - floorStart;
        state.ResumeTiming();
    }
    state.counters["x_floor"] = filled / floored;
}

void reorderList(benchmark::State& state)
{
    const QStringList items = texts();
    const QString joined = items.join(',');
    measure(
        state,
        [&] {
            JorvelControl control;
            control.Init({QStringLiteral("Steps"), joined});
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainList(items); });
}

// Every choice shown again in the answer list, taken out of the choices in another order.
void buildAndReorderAnswered(benchmark::State& state)
{
    const QStringList items = texts();
    QStringList answer = items;
    std::reverse(answer.begin(), answer.end());
    const QString joined = items.join(',');
    const QString answered = answer.join(',');
    measure(
        state,
        [&] {
            ThisControl control;
            control.ShowAnswer({QStringLiteral("Choices"), QStringLiteral("Answer"), joined},
                               answered);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainList(items); });
}

// A fixed root and 2,000 answer nodes under it.
void tree(benchmark::State& state)
{
    const QStringList items = texts();
    QStringList nodes;
    for (const QString& item : items)
        nodes << item + QStringLiteral(",Root,Green");
    const QString answer = nodes.join(';');
    measure(
        state,
        [&] {
            DunmereControl control;
            control.ShowAnswer({QStringLiteral("Items"), QString(), QStringLiteral("Tree"),
                                QStringLiteral("Root,,Blue")},
                               answer);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainTree(items); });
}

// The command-line question has no picture: the control's note of it goes nowhere.
class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

// A recorded answer of 10,000 steps replayed, every step counted against 10,000 correct ones.
void commandLineReplayed(benchmark::State& state)
{
    SilentMessageBox silent;
    Service<MessageBox>::Scoped quiet(silent);
    constexpr int kSteps = 10000;
    QStringList commands;
    QStringList recorded;
    QString shown;
    for (int i = 0; i < kSteps; ++i) {
        commands << QStringLiteral("show volume vol&lt;%1&gt;").arg(i);
        recorded << QStringLiteral("SHOW volume vol&lt;%1&gt;|^vol%1 online|^array01&gt;").arg(i);
        shown += QStringLiteral("SHOW volume vol<%1>\narray01> vol%1 online\narray01> ").arg(i);
    }
    const QString responses =
        QStringLiteral("online|^").repeated(kSteps - 1) + QStringLiteral("online");
    const QString prompts =
        QStringLiteral("array01&gt;|^").repeated(kSteps - 1) + QStringLiteral("array01&gt;");
    const QStringList values{QString(), QStringLiteral("array01&gt;"),
                             QString(), commands.join(QStringLiteral("|^")),
                             responses, prompts,
                             QString()};
    const QString answer = recorded.join(QStringLiteral("/s"));
    measure(
        state,
        [&] {
            GarrowControl control;
            control.ShowAnswer(values, answer);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] {
            QPlainTextEdit box;
            box.setPlainText(shown);
            benchmark::DoNotOptimize(box.toPlainText().size());
        });
}

} // namespace

BENCHMARK(reorderList)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndReorderAnswered)->Unit(benchmark::kMillisecond);
BENCHMARK(tree)->Unit(benchmark::kMillisecond);
BENCHMARK(commandLineReplayed)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Freed memory stays with the process and the heap is touched once beforehand: on a virtual
    // machine the page faults of fresh memory would otherwise outweigh the work measured.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    constexpr std::size_t kHeapBytes = std::size_t(1) << 28;
    char* heap = static_cast<char*>(std::malloc(kHeapBytes));
    benchmark::DoNotOptimize(std::memset(heap, 1, kHeapBytes));
    std::free(heap);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
