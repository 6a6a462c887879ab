// The interactive question controls fed what a test file can hold: each control is filled with
// texts cut from the input (Init for a fresh answer, ShowAnswer with a recorded or correct answer)
// and then gives its answer. Broken texts may fail with the errors the controls name; nothing may
// crash or hang. The pictures are read from an empty folder, as for a test whose pictures are
// missing, and the fetch location is that folder, as the question window passes it.
#include "FuzzInput.h"

#include "BuildControl.h"
#include "ConsoleControl.h"
#include "DunmereControl.h"
#include "FenwyckControl.h"
#include "GarrowControl.h"
#include "JorvelControl.h"
#include "MarlixControl.h"
#include "MessageBox.h"
#include "TheDControl.h"
#include "ThisControl.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

// Texts[0..] are cut from the input; folder is the picture folder.
using Fill = void (*)(const QStringList& texts, const QString& folder);

const Fill kControls[] = {
    // Hot spot, single and multiple: picture, recorded answer, correct rectangle or areas.
    [](const QStringList& t, const QString& f) {
        MarlixControl fresh;
        fresh.Init({f, t.value(0), f, t.value(1), t.value(2), t.value(3)});
        fresh.CompileAnswer();
        MarlixControl recorded;
        recorded.ShowAnswer({f, t.value(0), f, t.value(1), "6", "5"}, t.value(4));
        recorded.CompileAnswer();
        MarlixControl areas;
        areas.ShowAnswerForMultiMarlix(f, t.value(0), t.value(5), f, 6, 5);
    },
    // Select and place: background, pictures to place, placements, recorded placements.
    [](const QStringList& t, const QString& f) {
        FenwyckControl fresh;
        fresh.Init({f, t.value(0), t.value(1), t.value(2), "False", f});
        fresh.CompileAnswer();
        FenwyckControl recorded;
        recorded.ShowAnswer({f, t.value(0), t.value(1), t.value(2), "False", f}, t.value(3));
        recorded.CompileAnswer();
    },
    // Drag and connect: objects, relation header, relation types, a relation list to restore.
    [](const QStringList& t, const QString&) {
        TheDControl fresh;
        fresh.Init({t.value(0), t.value(1), t.value(2)});
        fresh.CompileAnswer();
        TheDControl recorded;
        recorded.ShowAnswer({t.value(0), t.value(1), t.value(2)}, t.value(3));
        recorded.CompileAnswer();
    },
    // Create a tree: list header, items, tree header, fixed nodes, answer nodes.
    [](const QStringList& t, const QString&) {
        DunmereControl fresh;
        fresh.SetEnabled(true);
        fresh.Init({t.value(0), t.value(1), t.value(2), t.value(3)});
        fresh.CompileAnswer();
        DunmereControl recorded;
        recorded.ShowAnswer({t.value(0), t.value(1), t.value(2), t.value(3)}, t.value(4));
        recorded.CompileAnswer();
    },
    // The three list controls: headers, items, a recorded answer list.
    [](const QStringList& t, const QString&) {
        const QStringList values{t.value(0), t.value(1), t.value(2)};
        ThisControl reorder;
        reorder.ShowAnswer(values, t.value(3));
        reorder.CompileAnswer();
        BuildControl build;
        build.ShowAnswer(values, t.value(3));
        build.CompileAnswer();
        JorvelControl order;
        order.ShowAnswer({t.value(0), t.value(1)}, t.value(2));
        order.CompileAnswer();
    },
    // Console: question XML, then an answer XML shown in its place; both pressed as a candidate
    // would press them.
    [](const QStringList& t, const QString& f) {
        ConsoleControl fresh;
        fresh.Init({t.value(0), t.value(1), f});
        for (QPushButton* button : fresh.findChildren<QPushButton*>())
            button->click();
        fresh.CompileAnswer();
        ConsoleControl recorded;
        recorded.ShowAnswer({t.value(0), t.value(1), f}, t.value(2));
        recorded.CompileAnswer();
    },
    // Command line: the six question parts, a typed command, and a recorded answer replayed.
    [](const QStringList& t, const QString& f) {
        const QStringList values{t.value(0), t.value(1), t.value(2), t.value(3), t.value(4),
                                 t.value(5), f};
        GarrowControl fresh;
        fresh.Init(values);
        if (auto* console = fresh.findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"))) {
            console->insertPlainText(t.value(6));
            for (QPushButton* button : fresh.findChildren<QPushButton*>())
                button->click();
        }
        fresh.CompileAnswer();
        GarrowControl recorded;
        recorded.ShowAnswer(values, t.value(7));
        recorded.CompileAnswer();
    },
};

// The controls tell the candidate once per filling what they could not show; here nobody reads it.
class SilentMessageBox : public MessageBox {
public:
    int16_t Show(const QString&, int16_t, const QString&) override { return Ok; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    static SilentMessageBox silent;
    Service<MessageBox>::install(silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir pictures;
    // The field separator of test files cuts the input into the texts of one question.
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))
            .split(QStringLiteral("<z|>"));
    for (const Fill fill : kControls)
        expectingAppErrors([&] { fill(texts, pictures.path()); });
    return 0;
}
