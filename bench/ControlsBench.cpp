#include "AnswerXml.h"
#include "BuildControl.h"
#include "DunmereControl.h"
#include "GarrowControl.h"
#include "JorvelControl.h"
#include "MessageBox.h"
#include "ThisControl.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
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

// The list and tree question controls made, filled from their values and their answers compiled,
// each beside the floor of plain Qt widgets doing the same work: a QListWidget (two for the
// two-list kinds) or a QTreeWidget made, filled from the same comma lists and node data, and the
// same answer XML written from its items. Both sides are timed in processor time of this thread,
// at 2,000 and at 12,800 items; x_floor is the control's time as a multiple of its floor's.
// The command line replaying a recorded answer of 10,000 steps, against a plain text box given
// the same text.

namespace {

QStringList texts(int count)
{
    QStringList made;
    made.reserve(count);
    for (int i = 0; i < count; ++i)
        made << QStringLiteral("Step %1 of the procedure").arg(i);
    return made;
}

// The answer XML of a list: each text as an answer item.
QString compileList(const QListWidget& list)
{
    QString answer = QStringLiteral("<answer>");
    for (int i = 0; i < list.count(); ++i)
        answer.append(QStringLiteral("<answeritem><answeritemtext>"))
            .append(XmlEscape(list.item(i)->text()))
            .append(QStringLiteral("</answeritemtext></answeritem>"));
    return answer + QStringLiteral("</answer>");
}

// The choices left when each answer text takes the first choice of that text.
QStringList choicesLeft(const QStringList& choices, const QStringList& answer)
{
    QHash<QString, int> taken;
    for (const QString& text : answer)
        ++taken[text];
    QStringList kept;
    for (const QString& choice : choices) {
        const auto it = taken.find(choice);
        if (it != taken.end() && *it > 0)
            --*it;
        else
            kept << choice;
    }
    return kept;
}

// A choice list and an answer list filled, the answer list's XML written.
void plainTwoLists(const QString& choices, const QString& answered)
{
    const QStringList answer = answered.split(u',');
    QListWidget choiceList;
    QListWidget answerList;
    choiceList.addItems(choicesLeft(choices.split(u','), answer));
    answerList.addItems(answer);
    benchmark::DoNotOptimize(compileList(answerList).size());
}

// The processor time of this thread: on a shared machine the wall clock measures the neighbours.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Runs work once per iteration and its floor between iterations, outside the timing, so that both
// see the same state of the machine; x_floor is the work's processor time as a multiple of the
// floor's.
void measure(benchmark::State& state, const std::function<void()>& work,
             const std::function<void()>& floor)
{
    // Once each before measuring, so that both meet a heap and caches grown to what they need.
    work();
    floor();
    double worked = 0;
    double floored = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        work();
        worked += threadSeconds() - start;
        state.PauseTiming();
        const double floorStart = threadSeconds();
        floor();
        floored += threadSeconds() - floorStart;
        state.ResumeTiming();
    }
    state.counters["items"] = double(state.range(0));
    state.counters["x_floor"] = worked / floored;
}

// The reorder list made with its items and its answer written, beside one QListWidget.
void reorderList(benchmark::State& state)
{
    const QString joined = texts(int(state.range(0))).join(u',');
    measure(
        state,
        [&] {
            JorvelControl control;
            control.Init({QStringLiteral("Steps"), joined});
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] {
            QListWidget list;
            list.addItems(joined.split(u','));
            benchmark::DoNotOptimize(compileList(list).size());
        });
}

// Every choice shown again in the answer list, taken out of the choices in another order.
void buildAndReorderAnswered(benchmark::State& state)
{
    QStringList answer = texts(int(state.range(0)));
    const QString joined = answer.join(u',');
    std::reverse(answer.begin(), answer.end());
    const QString answered = answer.join(u',');
    measure(
        state,
        [&] {
            ThisControl control;
            control.ShowAnswer({QStringLiteral("Choices"), QStringLiteral("Answer"), joined},
                               answered);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainTwoLists(joined, answered); });
}

// The build list with every other choice in the answer list, so that both lists are full.
void buildListAnswered(benchmark::State& state)
{
    const QStringList items = texts(int(state.range(0)));
    QStringList answer;
    for (int i = 0; i < items.size(); i += 2)
        answer << items[i];
    const QString joined = items.join(u',');
    const QString answered = answer.join(u',');
    measure(
        state,
        [&] {
            BuildControl control;
            control.ShowAnswer({QStringLiteral("Choices"), QStringLiteral("Answer"), joined},
                               answered);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainTwoLists(joined, answered); });
}

// The tree's floor: the node data read entry by entry, each node hung under the node its key
// names, with its picture, the tree expanded and the answer nodes written.
void plainTree(const QString& fixedNodes, const QString& answerNodes, const QIcon& picture)
{
    QTreeWidget tree;
    QHash<QString, QTreeWidgetItem*> byKey;
    QHash<const QTreeWidgetItem*, QString> keys;
    std::vector<QTreeWidgetItem*> answer;
    QList<QTreeWidgetItem*> roots;
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> children;
    const auto add = [&](const QString& entries, bool answering) {
        for (const QString& entry : entries.split(u';')) {
            const QStringList fields = entry.split(u',');
            QTreeWidgetItem* parent = fields[1].isEmpty() ? nullptr : byKey.value(fields[1]);
            auto* item = new QTreeWidgetItem(QStringList{fields[0]});
            item->setIcon(0, picture);
            const QString key = parent ? keys.value(parent) + u'~' + fields[0] : fields[0];
            byKey.insert(key, item);
            keys.insert(item, key);
            if (parent)
                children[parent].append(item);
            else
                roots.append(item);
            if (answering)
                answer.push_back(item);
        }
    };
    add(fixedNodes, false);
    add(answerNodes, true);
    tree.addTopLevelItems(roots);
    for (auto it = children.begin(); it != children.end(); ++it)
        it.key()->addChildren(it.value());
    tree.expandAll();
    QString xml = QStringLiteral("<answer>");
    for (const QTreeWidgetItem* item : answer)
        xml.append(QStringLiteral("<answernode caption=\""))
            .append(XmlEscape(item->text(0)))
            .append(QStringLiteral("\"  image=\"Green\"  parent=\""))
            .append(XmlEscape(keys.value(item->parent())))
            .append(QStringLiteral("\" ></answernode>"));
    benchmark::DoNotOptimize((xml + QStringLiteral("</answer>")).size());
}

// A fixed root and the answer's nodes under it.
void tree(benchmark::State& state)
{
    QStringList nodes;
    for (const QString& item : texts(int(state.range(0))))
        nodes << item + QStringLiteral(",Root,Green");
    const QString answer = nodes.join(u';');
    const QString fixed = QStringLiteral("Root,,Blue");
    QPixmap square(22, 20);
    square.fill(Qt::darkGreen);
    const QIcon picture(square);
    measure(
        state,
        [&] {
            DunmereControl control;
            control.ShowAnswer({QStringLiteral("Items"), QString(), QStringLiteral("Tree"), fixed},
                               answer);
            benchmark::DoNotOptimize(control.CompileAnswer().size());
        },
        [&] { plainTree(fixed, answer, picture); });
}

void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(2000)->Arg(12800)->Unit(benchmark::kMillisecond);
}

// The command-line question has no picture: the control's note of it goes nowhere.
class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

// A recorded answer replayed, every step counted against as many correct ones.
void commandLineReplayed(benchmark::State& state)
{
    SilentMessageBox silent;
    Service<MessageBox>::Scoped quiet(silent);
    const int steps = int(state.range(0));
    QStringList commands;
    QStringList recorded;
    QString shown;
    for (int i = 0; i < steps; ++i) {
        commands << QStringLiteral("show volume vol&lt;%1&gt;").arg(i);
        recorded << QStringLiteral("SHOW volume vol&lt;%1&gt;|^vol%1 online|^array01&gt;").arg(i);
        shown += QStringLiteral("SHOW volume vol<%1>\narray01> vol%1 online\narray01> ").arg(i);
    }
    const QString responses =
        QStringLiteral("online|^").repeated(steps - 1) + QStringLiteral("online");
    const QString prompts =
        QStringLiteral("array01&gt;|^").repeated(steps - 1) + QStringLiteral("array01&gt;");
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

BENCHMARK(reorderList)->Apply(sizes);
BENCHMARK(buildAndReorderAnswered)->Apply(sizes);
BENCHMARK(buildListAnswered)->Apply(sizes);
BENCHMARK(tree)->Apply(sizes);
// measure() counts the steps as its items.
BENCHMARK(commandLineReplayed)->Arg(10000)->Unit(benchmark::kMillisecond);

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
