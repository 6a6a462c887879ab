#include "DunmereControl.h"
#include "JorvelControl.h"
#include "ThisControl.h"

#include <QApplication>
#include <algorithm>
#include <QListWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <functional>

// The list and tree controls filled with 2,000 texts and their answers compiled, each against the
// floor of a plain QListWidget or QTreeWidget filled with the same texts.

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

} // namespace

BENCHMARK(reorderList)->Unit(benchmark::kMillisecond);
BENCHMARK(buildAndReorderAnswered)->Unit(benchmark::kMillisecond);
BENCHMARK(tree)->Unit(benchmark::kMillisecond);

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
