#include "FormatTagStripping.h"
#include "OrrinControl.h"
#include "TaggedTextRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>
#include <benchmark/benchmark.h>
#include <chrono>

// A question text of 20,000 characters carrying 2,000 tags, rendered and fitted by the rich-text
// control, against the floor: Qt laying out the same text as plain text in the same font and
// width, both the text as shown (tags removed) and the whole text as typed.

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

// The floors are laid out between the fills, outside the timing, so that both see the same load
// on the machine; the counters give the fill's time as a multiple of each.
void taggedTextFill(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const QString& text = taggedQuestion();
    const QString plain = RemoveSpecialZuvFormatTags(text);
    // Every Fill starts from scratch, so one control serves all iterations.
    OrrinControl control;
    Clock::duration fill{};
    Clock::duration shownText{};
    Clock::duration wholeText{};
    for (auto _ : state) {
        const auto start = Clock::now();
        control.Fill(text);
        benchmark::DoNotOptimize(control.ActualUserControlHeight());
        const auto filled = Clock::now();
        state.PauseTiming();
        layOutPlainText(plain);
        const auto shown = Clock::now();
        layOutPlainText(text);
        wholeText += Clock::now() - shown;
        shownText += shown - filled;
        fill += filled - start;
        state.ResumeTiming();
    }
    state.counters["chars"] = double(text.size());
    state.counters["tags"] = double(text.count(u'['));
    state.counters["x_plain_shown"] = double(fill.count()) / double(shownText.count());
    state.counters["x_plain_whole"] = double(fill.count()) / double(wholeText.count());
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
