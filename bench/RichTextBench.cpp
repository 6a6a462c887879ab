#include "FormatTagStripping.h"
#include "OrrinControl.h"
#include "TaggedTextRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>

// A question text of 20,000 characters carrying 2,000 tags, rendered and fitted by the rich-text
// control, against the floor: Qt laying out the same text as plain text in the same font and
// width, both the text as shown (tags removed) and the whole text as typed. Both sides are timed
// in processor time of this thread.
//
// The control lays the text out twice: the whole text as typed, in the base font, for the height
// that a word-wrapping label would give it, and the text as shown, formatted. x_plain_shown holds
// the fill against the second alone, x_plain_whole against the first alone, and x_plain_both
// against the two plain layouts together, the same work done without formats.

namespace {

constexpr int kTextLength = 20000;
constexpr int kPairs = 1000;
// 9675 twips at 96 dots per inch, the control's default width.
constexpr int kWidthPixels = 645;

// Mostly short tags, as questions use them, with a font tag with attributes among them.
const QStringList kOpenings = {"[b]", "[i]",     "[u]",    "[red]",
                               "[b]", "[blue]",  "[i]",    "[code]",
                               "[u]", "[green]", "[bold]", "[font color='#336699' size='10']"};

QString closingOf(const QString& opening)
{
    return opening.startsWith("[font") ? QStringLiteral("[/font]")
                                       : QString(opening).insert(1, u'/');
}

// Pairs spread evenly, each around one word, with words between them up to the length.
const QString& taggedQuestion()
{
    static const QString text = [] {
        const QStringList words = {"Which ", "address ", "range ", "is ", "routed ", "here? "};
        QString result;
        int pair = 0;
        int word = 0;
        while (result.size() < kTextLength) {
            // The last pair still lies well inside the length, so no tag is cut at the end.
            if (pair < kPairs && result.size() >= pair * (kTextLength - 100) / kPairs) {
                const QString& opening = kOpenings[pair++ % kOpenings.size()];
                result += opening + "mask" + closingOf(opening) + u' ';
            } else {
                result += words[word++ % words.size()];
            }
        }
        return result.left(kTextLength);
    }();
    return text;
}

void layOutPlainText(const QString& text)
{
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setTextWidth(kWidthPixels);
    document.setPlainText(text);
    benchmark::DoNotOptimize(document.documentLayout()->documentSize());
}

void plainTextLayout(benchmark::State& state)
{
    const QString plain = RemoveSpecialZuvFormatTags(taggedQuestion());
    for (auto _ : state)
        layOutPlainText(plain);
    state.counters["chars"] = double(plain.size());
}

// The processor time of this thread: on a shared machine the wall clock measures the neighbours.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The floors are laid out between the fills, outside the timing, so that both see the same load
// on the machine; the counters give the fill's time as a multiple of each.
void taggedTextFill(benchmark::State& state)
{
    const QString& text = taggedQuestion();
    const QString plain = RemoveSpecialZuvFormatTags(text);
    // Every Fill starts from scratch, so one control serves all iterations. It stands in a shown
    // window, as in the question window, which is shown before its text is filled: a control
    // that no window shows looks its screen up anew for every run of text it lays out.
    QWidget window;
    OrrinControl control(&window);
    window.show();
    QApplication::processEvents();
    double fill = 0;
    double shownText = 0;
    double wholeText = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        control.Fill(text);
        benchmark::DoNotOptimize(control.ActualUserControlHeight());
        const double filled = threadSeconds();
        state.PauseTiming();
        layOutPlainText(plain);
        const double shown = threadSeconds();
        layOutPlainText(text);
        wholeText += threadSeconds() - shown;
        shownText += shown - filled;
        fill += filled - start;
        state.ResumeTiming();
    }
    state.counters["chars"] = double(text.size());
    state.counters["tags"] = double(text.count(u'['));
    state.counters["x_plain_shown"] = fill / shownText;
    state.counters["x_plain_whole"] = fill / wholeText;
    state.counters["x_plain_both"] = fill / (shownText + wholeText);
}

// The tag language alone, without the box: what the control adds to Qt's own work.
void taggedTextRender(benchmark::State& state)
{
    const QString& text = taggedQuestion();
    for (auto _ : state)
        benchmark::DoNotOptimize(TaggedTextRenderer::Render(text).runs.size());
}

} // namespace

BENCHMARK(plainTextLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(taggedTextFill)->Unit(benchmark::kMillisecond);
BENCHMARK(taggedTextRender)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
