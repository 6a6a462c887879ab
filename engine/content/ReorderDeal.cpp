#include "ReorderDeal.h"

#include "RandomOrder.h"
#include "VbConvert.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <vector>

namespace ReorderDeal {

namespace {

const QString kSeparator = QStringLiteral(",");

// The places first to end - 1 of one run of items with a text.
struct Run {
    qsizetype first = 0;
    qsizetype end = 0;
};

QList<Run> runsOf(const QStringList& items)
{
    QList<Run> runs;
    qsizetype at = 0;
    while (at < items.size()) {
        if (items[at].isEmpty()) {
            ++at;
            continue;
        }
        Run run{at, at};
        while (run.end < items.size() && !items[run.end].isEmpty())
            ++run.end;
        runs << run;
        at = run.end;
    }
    return runs;
}

} // namespace

QString shuffled(const QString& psItems)
{
    const QStringList items = psItems.split(kSeparator);
    std::vector<int16_t> ranks;
    try {
        RandomOrder::returnRandom(ranks, Vb::checkedInt16(items.size()));
    } catch (...) {
        return psItems;
    }
    // The places of a run, in the order of their ranks, take the run's items in turn: the whole
    // list's shuffle, which puts at each place the item its rank names, within each run.
    QStringList dealt = items;
    for (const Run& run : runsOf(items)) {
        std::vector<qsizetype> places(size_t(run.end - run.first));
        std::iota(places.begin(), places.end(), run.first);
        std::sort(places.begin(), places.end(),
                  [&](qsizetype a, qsizetype b) { return ranks[size_t(a)] < ranks[size_t(b)]; });
        for (size_t k = 0; k < places.size(); ++k)
            dealt[places[k]] = items[run.first + qsizetype(k)];
    }
    return dealt.join(kSeparator);
}

QString outOfRightOrder(const QString& psDealt, const QString& psRight)
{
    const QStringList items = psDealt.split(kSeparator);
    QStringList texts = items;
    texts.removeAll(QString());
    if (texts.join(kSeparator).toUpper() != psRight.toUpper())
        return psDealt;
    QStringList moved = items;
    for (const Run& run : runsOf(items))
        for (qsizetype at = run.first; at < run.end; ++at)
            moved[at] = items[at == run.first ? run.end - 1 : at - 1];
    return moved.join(kSeparator);
}

} // namespace ReorderDeal
