/*
 * Shows the modal help box on how to take tests. HowToText holds the help as paragraphs joined by
 * blank lines with CR LF, and it can be used without the window. CreateWidgets builds a fixed-size
 * white tool window with one read-only text area that always shows its vertical scroll bar.
 * Display loads the window, puts the text in with CR LF turned into bare newlines, and shows the
 * box modally.
 */
#include "frmHowTo.h"

#include "DialogWindow.h"
#include "RunningProgram.h"

#include "Controls.h"
#include "ReadOnlyText.h"
#include "Trap.h"

#include <QPlainTextEdit>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmHowTo");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString frmHowTo::HowToText()
{
    // The paragraphs appear in this order, and each one becomes a block of its own.
    const QStringList paragraphs = {
        QStringLiteral("Use the Previous and Next buttons to move from question to question. You "
                       "may leave a question unanswered and come back to it later."),
        QStringLiteral("Questions with check boxes may have more than one correct answer: select "
                       "every answer that applies."),
        QStringLiteral("Questions with radio buttons have exactly one correct answer: select one."),
        QStringLiteral("Fill-in-the-blank answers are not case-sensitive, and they often accept "
                       "several written forms of one answer. For example, a question whose answer "
                       "is a number may accept both \"10\" and \"ten\"."),
        QStringLiteral("Click the End Test button when you have finished. After the test you can "
                       "review your answers."),
        QStringLiteral("To come back to a question later, mark it with the Mark check box. The "
                       "Question List button then lists the questions you have marked."),
        QStringLiteral("The Question List button lists the questions of the test; its icons show "
                       "whether each question is answered, unanswered or marked."),
        QStringLiteral("The Goto button takes you straight to a question by its number."),
        QStringLiteral("The Answer button shows the correct answers highlighted in yellow, "
                       "together with the explanation. It is not shown in Certification Mode."),
        QStringLiteral("The Print button shows some or all of the questions on a single page for "
                       "printing. In Certification Mode it is shown only after the test is "
                       "complete."),
        QStringLiteral("The Options button changes the test settings during a test, such as the "
                       "timer. It is not shown in Certification Mode."),
    };
    // Joining with two CR LF pairs leaves an empty line between paragraphs, for example "A", CR
    // LF, CR LF, "B".
    return paragraphs.join(kCrLf + kCrLf);
}

std::unique_ptr<QWidget> frmHowTo::CreateWidgets()
{
    // The owner is nullptr while the main window is only made ready behind the splash.
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("How to take tests"));
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    // The design height is the outer height, so the title bar's twips are taken off.
    window->setFixedSize(Twips::toPixels(*window, 9465),
                         Twips::toPixels(*window, 5625 - kTitleBarTwips));
    auto* text =
        makeControl<QPlainTextEdit>(*window, QStringLiteral("txtHowTo"), {120, 120, 9225, 5085});
    makeReadOnlyText(*text);
    // The scroll bar is always shown, so the text width does not change when the text grows longer
    // than the box.
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return window;
}

void frmHowTo::Display()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Load builds the widgets, which must happen before the text area is looked up.
        Load();
        Control<QPlainTextEdit>(QStringLiteral("txtHowTo"))
            ->setPlainText(HowToText().replace(kCrLf, QStringLiteral("\n")));
        // The box is shown modally once the text is set.
        ShowModal();
    });
}

} // namespace app
