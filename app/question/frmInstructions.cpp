/*
 * Gives the candidate the instructions for a question kind in a small modal tool dialog.
 * InstructionText maps each listed kind to a fixed plain text, and CreateWidgets builds a
 * read-only text box over a default Close button. Display loads the window, fills the box in
 * Verdana 10 point, centres it on its screen and shows it modally. A kind without text loads
 * nothing and shows nothing.
 */
#include "frmInstructions.h"

#include "shell/DialogWindow.h"
#include "shell/RunningProgram.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"

#include "Controls.h"
#include "ReadOnlyText.h"

#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFormat>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmInstructions");
// Each CRLF pair leaves an empty line between paragraphs once Display has turned CRLF into a line
// break.
const QString kParagraph = QStringLiteral("\r\n\r\n");

} // namespace

frmInstructions::frmInstructions(RunningProgram& program) : m_program(program) {}

frmInstructions::~frmInstructions() = default;

// Each kind with a case gets a fixed text built from literals and kParagraph. Any other value gets
// no text, which Display treats as nothing to show.
std::optional<QString> frmInstructions::InstructionText(int16_t pintQuestionType)
{
    switch (pintQuestionType) {
    case enuQuesSingle:
        return QStringLiteral(
            "Select a single answer by clicking one of the option buttons provided.");
    case enuQuesMultiple:
        return QStringLiteral("Select multiple answers by using the check boxes provided.");
    case enuQuesBlank:
        return QStringLiteral(
            "Place your answer in the empty box provided. Answers are NOT case-sensitive. ");
    case enuQuesMarlix:
        return QStringLiteral(
            "Click on the exhibit displayed to place a mark indicating your answer.");
    case enuQuesDropAndConnect:
        return QStringLiteral("Click the object that a connection starts from, then the object "
                              "it leads to, then click the type of connection in the list. ") +
               kParagraph +
               QStringLiteral("You may drag objects and connections to arrange them. Right-click "
                              "a connection to reverse or delete it.");
    case enuQuesCreateTree:
        return QStringLiteral("In the list on the right, select an item. ") + kParagraph +
               QStringLiteral("Place your selection in the list on the left under the "
                              "appropriate node by clicking the node, then clicking the arrow. ") +
               kParagraph +
               QStringLiteral("You may use items from the list on the right more than once, and "
                              "you do not have to use each item from the list.");
    case enuQuesSelectAndPlace:
        return QStringLiteral("Drag an exhibit on the left to the appropriate target area. ") +
               kParagraph +
               QStringLiteral("You may use exhibits more than once. You may not need to use all "
                              "of the exhibits or all target areas.");
    case enuQuesHesket:
        return QStringLiteral("In the list on the right, select an item. ") + kParagraph +
               QStringLiteral("Place your selection in the list on the left by clicking the "
                              "arrow button. ") +
               kParagraph +
               QStringLiteral(
                   "You may not need to use all of the items from the list on the right.");
    case enuQuesJorvel:
        return QStringLiteral("Arrange the entries in the list in the order requested. ") +
               kParagraph +
               QStringLiteral("Place the first item at the top of the list. Use the up and down "
                              "buttons to rearrange items.");
    case enuQuesBuildAndReorder:
        return QStringLiteral("In the list on the right, select each item. Place your selections "
                              "in the list on the left in the order requested. ") +
               kParagraph +
               QStringLiteral("Place your selections in the list on the left by clicking the "
                              "arrow button. You can also use the up and down buttons to "
                              "rearrange items in the list on the left. ") +
               kParagraph +
               QStringLiteral(
                   "You may not need to use all of the items from the list on the right.");
    case enuQuesMultipleMarlix:
        return QStringLiteral(
            "Click on the exhibit displayed to place several marks indicating your answers.");
    // The window answers these kinds too, so they tell how as every other kind does: a button
    // that opened nothing would leave the candidate guessing.
    case enuQuesConsole:
        return QStringLiteral("Set the controls of the dialog displayed as the question requests. "
                              "Use the tabs to move between its pages. ") +
               kParagraph +
               QStringLiteral("Your settings are recorded each time you click Apply or OK.");
    case enuQuesGarrow:
        return QStringLiteral("Type each command after the prompt, then press ENTER or click the "
                              "Enter button. ") +
               kParagraph +
               QStringLiteral("Enter the commands one at a time, in the order requested.");
    // Returning nullopt rather than an empty text lets Display tell a kind without instructions
    // from one with a text.
    default:
        return std::nullopt;
    }
}

std::unique_ptr<QWidget> frmInstructions::CreateWidgets()
{
    // Esc and the close box end the dialog as Close does: they close it, and it unloads.
    auto dialog = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    dialog->setObjectName(kClass);
    dialog->setWindowTitle(QStringLiteral("Instructions"));
    // Sized in twips to hold the 3015-twip-high text at the top and the 615-twip button at 3360,
    // which ends at 3975 of the 4305.
    dialog->setFixedSize(Twips::toPixels(*dialog, 4725), Twips::toPixels(*dialog, 4305));

    auto* text =
        makeControl<QTextEdit>(*dialog, QStringLiteral("rtxtInstructions"), {0, 0, 4695, 3015});
    makeReadOnlyText(*text);
    text->setAcceptRichText(false);
    auto* close = makeControl<QPushButton>(*dialog, QStringLiteral("btnClose"),
                                           {1440, 3360, 1935, 615}, QStringLiteral("&Close"));
    // As the default button, Close answers Enter, so the dialog can be dismissed from the keyboard
    // without tabbing to it.
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, close, [this] { Unload(); });
    return dialog;
}

void frmInstructions::Display(int16_t pintQuestionType)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        const std::optional<QString> instructions = InstructionText(pintQuestionType);
        // A kind without text leaves the dialog unloaded and returns before Load, so no empty
        // window appears.
        if (!instructions) {
            Unload();
            return;
        }
        // Load comes first because the text box exists only among the widgets it creates.
        Load();
        auto* text = Control<QTextEdit>(QStringLiteral("rtxtInstructions"));
        // Instruction texts are the program's own plain text, never markup.
        text->setPlainText(
            QString(*instructions).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Formatting follows setPlainText, which replaces the whole document. Selecting the
        // document and merging sets Verdana 10 point on all of it while keeping its other
        // character properties.
        QTextCursor all(text->document());
        all.select(QTextCursor::Document);
        QTextCharFormat font;
        font.setFontFamilies({QStringLiteral("Verdana")});
        font.setFontPointSize(10);
        all.mergeCharFormat(font);
        // Putting the cursor at the start leaves no selection and shows the text from its first
        // line.
        text->moveCursor(QTextCursor::Start);
        QWidget& window = *Window();
        // The window's local centre is half its size, so subtracting it from the available area's
        // centre gives the top-left that centres the window. With no screen, the window keeps its
        // place.
        if (const QScreen* screen = window.screen())
            window.move(screen->availableGeometry().center() - window.rect().center());
        ShowModal();
    });
}

} // namespace app
