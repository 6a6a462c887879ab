#include "KeyHash.h"

#include <QHash>
#include <QString>
#include <benchmark/benchmark.h>

// Hashing one key of 1 to 40 characters with Qt's hash of a QString and with the engine's key
// hash, side by side. Test IDs are under 8 characters, where the two differ most.
namespace {

QString keyOf(int64_t length)
{
    QString key;
    for (int64_t at = 0; at < length; ++at)
        key.append(QChar(u'A' + char16_t(at % 26)));
    return key;
}

void BM_QtHash(benchmark::State& state)
{
    const QString key = keyOf(state.range(0));
    const size_t seed = QHashSeed::globalSeed();
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(qHash(key, seed));
    }
}

void BM_KeyHash(benchmark::State& state)
{
    const QString key = keyOf(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(key);
        benchmark::DoNotOptimize(KeyHash::hash(key));
    }
}

void keyLengths(benchmark::internal::Benchmark* bench)
{
    for (int length : {1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 24, 32, 40})
        bench->Arg(length);
}

} // namespace

BENCHMARK(BM_QtHash)->Apply(keyLengths);
BENCHMARK(BM_KeyHash)->Apply(keyLengths);

BENCHMARK_MAIN();
