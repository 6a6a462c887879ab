#include "DunmereControl.h"
#include "JorvelControl.h"
#include "ThisControl.h"

#include <QApplication>
#include <algorithm>
#include <QListWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <chrono>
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

// Runs fill once per iteration and the floor between iterations, outside the timing, so that both
// see the same load on the machine; x_floor is the fill's time as a multiple of the floor's.
void measure(benchmark::State& state, const std::function<void()>& fill,
             const std::function<void()>& floor)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration filled{};
    Clock::duration floored{};
    for (auto _ : state) {
        const auto start = Clock::now();
        fill();
        filled += Clock::now() - start;
        state.PauseTiming();
        const auto floorStart = Clock::now();
        floor();
        floored += Clock::now() - floorStart;
        state.ResumeTiming();
    }
    state.counters["x_floor"] = double(filled.count()) / double(floored.count());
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
