#include "CKvTestPrinter.h"
#include "PrinterList.h"
#include "RatioReporter.h"
#include "SmokeRun.h"
#include "TestContentGenerator.h"

#include "Trap.h"
#include "CQuestions.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CTest.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

// Printing every question of the generated 5,000-question test with its answers to a PDF file,
// beside the floor: painting the very same lines (read back from the job's own PDF) with QPainter
// onto a QPdfWriter, with the same font, page size and resolution, and nothing else. The session
// is loaded and the floor's lines are read back before either is timed; the ratio is of processor
// time of the process, from the medians of the repetitions.

namespace {

QTemporaryDir& outputFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The session the job prints: every question of the test in file order.
std::shared_ptr<CTest> session()
{
    static std::shared_ptr<CTest> test = [] {
        auto loaded = std::make_shared<CTest>();
        loaded->Initialize(generatedTestFile(), QStringLiteral("LocalIface"), 3);
        loaded->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
        QStringList objectives;
        for (const auto& objective : loaded->Objectives()->NewEnum())
            objectives << objective->ObjectiveID();
        loaded->StartTest(tstStudy, true, 1, QStringLiteral("False"), QString(),
                          QVariant(objectives), 5000, 0, timrOff, 1, 0, false,
                          nullptr, QVariant(), kProgramCallerMarker);
        return loaded;
    }();
    return test;
}

int questionCount()
{
    return int(session()->Questions()->Count());
}

void printJob(const QString& path)
{
    CKvTestPrinter printer;
    auto pdf = PrinterList::Make(PrinterList::PdfName());
    pdf->setOutputFileName(path);
    printer.Initialize(session(), 1, QFileInfo(generatedTestFile()).absolutePath(), pdf,
                       QString(), QString(), std::nullopt, {}, QVariant());
    printer.PrintTestEngineTest(1, 1, questionCount(), false, false, false, false, false, false,
                                false);
}

// The lines of the job's document, page by page.
const std::vector<QStringList>& jobPages()
{
    static const std::vector<QStringList> pages = [] {
        const QString path = outputFolder().filePath(QStringLiteral("lines.pdf"));
        printJob(path);
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
        process.waitForFinished(-1);
        std::vector<QStringList> result;
        for (const QString& page : QString::fromUtf8(process.readAllStandardOutput()).split(u'\f'))
            result.push_back(page.split(u'\n'));
        if (!result.empty() && result.back().join(QString()).trimmed().isEmpty())
            result.pop_back();
        return result;
    }();
    return pages;
}

void BM_PrintTestWithAnswersToPdf(benchmark::State& state)
{
    const QString path = outputFolder().filePath(QStringLiteral("job.pdf"));
    session();
    for (auto _ : state)
        printJob(path);
    state.counters["questions"] = questionCount();
    state.counters["pages"] = double(jobPages().size());
}

void BM_PaintSameLinesOnPdfWriter(benchmark::State& state)
{
    const std::vector<QStringList>& pages = jobPages();
    const QString path = outputFolder().filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(QPrinter(QPrinter::HighResolution).resolution());
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSizeF(9);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        const double left = 0.5 * writer.resolution();
        bool first = true;
        for (const QStringList& page : pages) {
            if (!first)
                writer.newPage();
            first = false;
            double y = writer.resolution() + metrics.ascent();
            for (const QString& line : page) {
                if (!line.isEmpty())
                    painter.drawText(QPointF(left, y), line);
                y += metrics.lineSpacing();
            }
        }
        painter.end();
    }
    state.counters["pages"] = double(pages.size());
}

BENCHMARK(BM_PrintTestWithAnswersToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(SmokeRun::iterations(3))
    ->MeasureProcessCPUTime();
BENCHMARK(BM_PaintSameLinesOnPdfWriter)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(SmokeRun::iterations(3))
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("BM_PrintTestWithAnswersToPdf", "BM_PaintSameLinesOnPdfWriter",
                           "print job / painting the same lines");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
