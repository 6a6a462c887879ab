/*
 * Builds the borderless splash window and runs it in one of two modes. CreateWidgets lays out two
 * pictures from the program folder's Images, a read-only text box, four one-pixel frame lines and
 * an idle Timer1. Display records the mode in m_aboutMode, loads the form, fills and styles the
 * text, centres the window, and shows it either modally as the about box or modelessly with a
 * two-second timer. In start-up mode Form_Event asks the program to prepare the main window after
 * the first paint, and Timer1_Timer closes the splash and shows the main window. In about mode a
 * click or Escape/Enter closes it.
 */
#include "frmKvSplash.h"

#include "RunningProgram.h"
#include "VersionInfo.h"

#include "Controls.h"
#include "ReadOnlyText.h"
#include "ProgramFolder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <utility>

namespace app {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The picture is stretched to its rectangle. A file that cannot be read gives a null pixmap and an
// empty label.
QLabel* makePicture(QWidget& window, const QString& name, const Twips::Rect& place,
                    const QString& file)
{
    QLabel* picture = makeControl<QLabel>(window, name, place);
    picture->setPixmap(
        QPixmap(Service<ProgramFolder>::get().path() + QStringLiteral("/Images/") + file));
    picture->setScaledContents(true);
    return picture;
}

// A side of the thin rectangle that frames the window's content.
void makeLine(QWidget& window, const QString& name, const Twips::Rect& place)
{
    QFrame* line = makeControl<QFrame>(window, name, place);
    line->setStyleSheet(QStringLiteral("background-color: #404040;"));
}

} // namespace

QString frmKvSplash::SplashText()
{
    // The leading CR LF puts the product name at character 1, which Display's title formatting
    // counts on. Two plus fourteen more breaks after the version line make the sixteen empty
    // lines.
    return kCrLf + VersionInfo::ProductName + QStringLiteral(" ") + QString(6, u'\t') +
           QString(8, u' ') + QStringLiteral("ver ") + VersionInfo::Version + kCrLf +
           kCrLf.repeated(2) + kCrLf.repeated(14) + VersionInfo::ProductName +
           QStringLiteral(" and the KV logo are trademarks of the KV Practice Tests project. "
                          "Other product and company names shown in this application may be "
                          "trademarks of their respective owners. This application may not be "
                          "copied, modified or redistributed without the written consent of "
                          "its publisher.") +
           kCrLf + QStringLiteral("Copyright \u00A9 2026 KV Practice Tests. All rights reserved.");
}

std::unique_ptr<QWidget> frmKvSplash::CreateWidgets()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window->setObjectName(QStringLiteral("frmKvSplash"));
    window->setWindowTitle(QStringLiteral("Form1"));
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    window->setFixedSize(Twips::toPixels(*window, 10095), Twips::toPixels(*window, 5385));

    // The rectangle starts 600 twips left of the window and runs to 7500 twips, past the 5385-twip
    // height, so the window crops the picture on the left and at the bottom.
    makePicture(*window, QStringLiteral("Image1"), {-600, 0, 4500, 7500},
                QStringLiteral("splash.png"));
    makePicture(*window, QStringLiteral("Image2"), {480, 240, 2370, 1950},
                QStringLiteral("splashlogo.png"));

    auto* text =
        makeControl<QTextEdit>(*window, QStringLiteral("RichTextBox1"), {4080, 240, 5775, 4935});
    makeReadOnlyText(*text);
    text->setFrameShape(QFrame::NoFrame);
    // Small enough for the title, the version, the sixteen empty lines and the notices to fit.
    QFont font = text->font();
    font.setPointSizeF(7.5);
    text->setFont(font);
    // Tab stops every half inch, as rich-text boxes set them.
    text->setTabStopDistance(Twips::toPixels(*text, 720));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A click on the text belongs to the window: in the about box it closes it.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The width of one pixel in twips, e.g. 15 at 96 dpi, keeps each frame line one pixel thick at
    // any resolution.
    const double pixel = Twips::perPixel(*window);
    makeLine(*window, QStringLiteral("Line1"), {120, 120, 9840, pixel});
    makeLine(*window, QStringLiteral("Line2"), {9960, 120, pixel, 5160});
    // The extra pixel carries the bottom line under the right line, which starts at 120 + 9840 =
    // 9960, so the corner closes.
    makeLine(*window, QStringLiteral("Line3"), {120, 5280, 9840 + pixel, pixel});
    makeLine(*window, QStringLiteral("Line4"), {120, 120, pixel, 5160});

    auto* timer = new QTimer(window.get());
    timer->setObjectName(QStringLiteral("Timer1"));
    // The timer is a child of the window and is deleted with it. Display starts it only for the
    // start-up splash.
    QObject::connect(timer, &QTimer::timeout, [this] { Timer1_Timer(); });
    return window;
}

void frmKvSplash::Display(bool pblnLoadAsHelpAbout)
{
    m_aboutMode = pblnLoadAsHelpAbout;
    // Reset on each display, so a new start-up splash asks for the main window again.
    m_mainPrepareAsked = false;
    Load();
    QWidget& window = *Window();

    auto* timer = Control<QTimer>(QStringLiteral("Timer1"));
    // Stopping first keeps a count-down from an earlier display from carrying over; only start-up
    // mode starts a new two-second one.
    timer->stop();
    if (!m_aboutMode)
        timer->start(2000);

    auto* text = Control<QTextEdit>(QStringLiteral("RichTextBox1"));
    text->setPlainText(SplashText().replace(kCrLf, QStringLiteral("\n")));
    QTextCursor title(text->document());
    // The selection runs from just after the leading newline over the product name and the space
    // after it. A 10-character name covers positions 1 to 12.
    title.setPosition(1);
    title.setPosition(1 + int(VersionInfo::ProductName.size()) + 1, QTextCursor::KeepAnchor);
    QTextCharFormat titleFormat;
    titleFormat.setFontFamilies({QStringLiteral("Verdana")});
    titleFormat.setFontPointSize(12);
    title.mergeCharFormat(titleFormat);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    // The about box gets no timer and no raise; it closes only through Form_Event.
    if (m_aboutMode) {
        ShowModal();
        return;
    }
    Show();
    // Raised and activated so the start-up splash stands in front while nothing else of the
    // program is shown.
    window.raise();
    window.activateWindow();
}

void frmKvSplash::Form_Event(QEvent& event)
{
    if (!m_aboutMode) {
        // Once the splash has been drawn, the main window is made ready behind it, after the
        // drawing has reached the screen.
        if (event.type() == QEvent::Paint && !std::exchange(m_mainPrepareAsked, true))
            QTimer::singleShot(0, Window(), [this] { m_program.PrepareMain(); });
        return;
    }
    // The text box passes mouse events through, so a click anywhere on the window arrives here.
    if (event.type() == QEvent::MouseButtonPress)
        CloseSplash();
    // The about box also closes from the keyboard, as the program's other about box does.
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent&>(event).key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            CloseSplash();
    }
}

void frmKvSplash::Timer1_Timer()
{
    CloseSplash();
    // The guard keeps the about box from opening the main window, should the timer fire in that
    // mode.
    if (!m_aboutMode)
        m_program.ShowMain();
}

void frmKvSplash::CloseSplash()
{
    // Stopping the timer before unloading keeps it from firing again on a window that is going
    // away.
    if (auto* timer = Control<QTimer>(QStringLiteral("Timer1")))
        timer->stop();
    Unload();
}

} // namespace app
