#include "RatioReporter.h"
#include "TestContentGenerator.h"

#include "Program.h"
#include "shell/EditionSettings.h"

#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CObjective.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CTest.h"

#include "FormatTagStripping.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// Opening the question list of a session of 5,000 questions (one section, no case study), beside
// the floor: filling a plain QTableWidget of the same size with the same rows (two pictures, the
// number and the start of the text), the pictures loaded and the texts stripped beforehand. The
// list walks the session in the engine's navigation order and builds every cell of its own. Both
// are shown once untimed, so that each timed run fills a window that stands already; the ratio
// is of processor time of the process, from the medians of the repetitions.

namespace {

constexpr int kQuestions = 5000;

class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

// A program folder with the shipped pictures and private-label file, and a session running.
class Session {
public:
    Session()
    {
        const QDir data(QStringLiteral(KV_SHIPPED_DATA_DIR));
        QDir().mkpath(m_dir.filePath(QStringLiteral("Images")));
        QFile::copy(data.filePath(QStringLiteral("korsa.plf")),
                    m_dir.filePath(QStringLiteral("korsa.plf")));
        for (const QString& image :
             QDir(data.filePath(QStringLiteral("Images"))).entryList(QDir::Files))
            QFile::copy(data.filePath(QStringLiteral("Images/") + image),
                        m_dir.filePath(QStringLiteral("Images/") + image));
        GeneratedTestShape shape;
        shape.questions = kQuestions;
        shape.caseStudies = 0;
        const QString file = writeGeneratedTest(m_dir.path(), shape);

        program = std::make_unique<app::Program>(app::EditionSettings{}, QString());
        program->ShowMain();
        auto test = std::make_shared<CTest>();
        test->Initialize(file, QStringLiteral("Bench"), enuFile, kProgramCallerMarker);
        test->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
        QStringList objectives;
        for (const auto& objective : test->Objectives()->NewEnum())
            objectives << objective->ObjectiveID();
        test->StartTest(tstStudy, true, ansrWhenComplete, QStringLiteral("False"), QString(),
                        QVariant(objectives), kQuestions, 0, timrOff, 42, 0, false, nullptr,
                        QVariant(), kProgramCallerMarker);
        program->CurrentTest = test;
        current = test->Questions()->GetCurrentQuestionID(kProgramCallerMarker);
    }

    QTemporaryDir m_dir;
    FixedProgramFolder folder{m_dir.path()};
    Service<ProgramFolder>::Scoped folderScope{folder};
    std::unique_ptr<app::Program> program;
    QString current;
};

// Made on first use and ended by main while the application still stands: the session's windows
// must go before the QApplication does.
std::unique_ptr<Session>& runningSession()
{
    static std::unique_ptr<Session> running;
    return running;
}

Session& session()
{
    std::unique_ptr<Session>& running = runningSession();
    if (!running)
        running = std::make_unique<Session>();
    return *running;
}

void BM_OpenQuestionList(benchmark::State& state)
{
    Session& running = session();
    running.program->QuestionListDisplay(running.current);
    for (auto _ : state)
        running.program->QuestionListDisplay(running.current);
    state.counters["questions"] = double(running.program->CurrentTest->Questions()->Count());
}
BENCHMARK(BM_OpenQuestionList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_PlainTableWidgetFloor(benchmark::State& state)
{
    Session& running = session();
    app::Module1& module = running.program->Module();
    const QPixmap status = module.GetApplicationImage(10);
    const QPixmap mark = module.GetApplicationImage(2);
    struct Row {
        QString number;
        QString text;
    };
    std::vector<Row> rows;
    for (const auto& question : running.program->CurrentTest->Questions()->NewEnum())
        rows.push_back(
            {QString::number(question->OriginalNavPosition()) + QStringLiteral("."),
             RemoveSpecialZuvFormatTags(question->Question()).left(40) + QStringLiteral("...")});
    QTableWidget table(0, 4);
    table.resize(800, 600);
    table.show();
    for (auto _ : state) {
        table.clearContents();
        table.setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            auto* picture = new QTableWidgetItem;
            picture->setData(Qt::DecorationRole, status);
            table.setItem(r, 0, picture);
            auto* marked = new QTableWidgetItem;
            marked->setData(Qt::DecorationRole, mark);
            table.setItem(r, 1, marked);
            table.setItem(r, 2, new QTableWidgetItem(rows[size_t(r)].number));
            table.setItem(r, 3, new QTableWidgetItem(rows[size_t(r)].text));
        }
        table.setCurrentCell(0, 3);
    }
}
BENCHMARK(BM_PlainTableWidgetFloor)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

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
    RatioReporter reporter("BM_OpenQuestionList", "BM_PlainTableWidgetFloor",
                           "question list / plain QTableWidget");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    runningSession().reset();
    benchmark::Shutdown();
    return 0;
}
