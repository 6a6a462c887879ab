/*
 * Runs the non-modal "please wait" box shown during slow work. CreateWidgets builds a tool window
 * with a title bar but no window buttons, an hourglass picture and two bold labels. Display loads
 * it, sets the message, centres it, then shows it and lets it draw. UnDisplay puts it away again.
 * Form_Event clears any stacked wait pointer when the box loses activation.
 */
#include "frmBusy.h"

#include "RunningProgram.h"

#include "Controls.h"
#include "ProgramFolder.h"
#include "Trap.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmBusy");

// The design's 7140 x 2010 twips are the outer size of a tool window; its title bar and borders
// take about this much of it.
constexpr double kFrameWidth = 90;
constexpr double kFrameHeight = 420;

// Both texts use the same bold 9.75-point sans-serif font.
QLabel* makeBoldLabel(QWidget& parent, const QString& name, const Twips::Rect& place)
{
    QLabel* label = makeControl<QLabel>(parent, name, place);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

std::unique_ptr<QWidget> frmBusy::CreateWidgets()
{
    // CustomizeWindowHint with only WindowTitleHint keeps the title bar but drops the close and
    // other window buttons.
    auto window = std::make_unique<QWidget>(
        m_program.MainWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("frmBusy"));
    window->setWindowTitle(QStringLiteral("  Please Wait ..."));

    auto* frame = makeControl<QFrame>(*window, QStringLiteral("Frame1"), {120, 30, 6780, 1500});
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);

    auto* hourglass = makeControl<QLabel>(*frame, QStringLiteral("picBusy"), {360, 240, 480, 480});
    // A missing image file gives a null pixmap, so the picture is left empty.
    hourglass->setPixmap(
        QPixmap(Service<ProgramFolder>::get().path() + QStringLiteral("/Images/hourglass.png")));

    makeBoldLabel(*frame, QStringLiteral("lblPleaseWait"), {840, 360, 5895, 300})
        ->setText(QStringLiteral("Please wait..."));
    QLabel* message = makeBoldLabel(*frame, QStringLiteral("lblMessage"), {840, 720, 5895, 735});
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    return window;
}

void frmBusy::Form_Load()
{
    const HandlerFailure failure{.showAllAsErrors = true};
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), failure, [&] {
        QWidget& window = *Window();
        // The client size is the design's outer size less the frame: 7140 minus 90 gives 7050 by
        // 2010 minus 420 gives 1590 twips.
        window.setFixedSize(Twips::toPixels(window, 7140 - kFrameWidth),
                            Twips::toPixels(window, 2010 - kFrameHeight));
        window.setWindowTitle(QStringLiteral("Please Wait..."));
    });
}

void frmBusy::Display(const QString& psMsg, const QVariant& /*pvModal*/)
{
    wrapErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        Load();
        QWidget& window = *Window();
        window.setCursor(Qt::WaitCursor);
        Control<QLabel>(QStringLiteral("lblMessage"))->setText(psMsg);

        const QWidget* owner = window.parentWidget();
        // The box centres over its owner window, or else over the screen's free area; with
        // neither, the empty rectangle puts it around the origin.
        const QRect area = owner
                               ? owner->frameGeometry()
                               : (window.screen() ? window.screen()->availableGeometry() : QRect());
        window.move(area.center() - window.rect().center());
        Show();
        window.raise();
        window.repaint();
        // Lets the window system map and draw the box before the caller's work holds the thread.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void frmBusy::UnDisplay()
{
    // The cursor is reset before unloading, so the wait cursor set by Display goes with the box.
    try {
        if (QWidget* window = Window())
            window->unsetCursor();
        Unload();
    } catch (...) {
        // On failure the box is at least hidden before the error is passed on.
        if (QWidget* window = Window())
            window->hide();
        m_err.RaiseError(kClass, QStringLiteral("UnDisplay"));
    }
}

void frmBusy::UnDisplayAfterFailure() noexcept
{
    // The box's own error is dropped here so that it cannot replace the failure already being
    // reported.
    try {
        UnDisplay();
    } catch (...) {
    }
}

void frmBusy::Form_Event(QEvent& event)
{
    // Work that set the program-wide wait pointer must not leave it behind once the box is gone.
    if (event.type() == QEvent::WindowDeactivate)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

} // namespace app
