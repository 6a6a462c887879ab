/*
 * Shows a picture in a fixed-size window whose two scroll bars move a picture panel, with Tile and
 * Close buttons below. CreateWidgets builds the picture panel vsElastic1 holding the label Image1,
 * a vertical bar at the right and a lower panel vsElastic2 holding the horizontal bar and both
 * buttons; with a workspace it wraps them in a child window. Display loads the form, fixes its
 * size, gives Image1 the picture and sizes the picture panel to it, then sets up both bars and
 * runs Form_Resize before showing the window. Places are worked out in twips and converted to
 * pixels for each widget; the bars' change handlers move the picture panel to negative offsets.
 * Closing the window maximises a visible question window again.
 */
#include "frmKvGraphic.h"

#include "PictureScroll.h"

#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"
#include "shell/frmMain.h"

#include "engine/common/Trap.h"

#include "Controls.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

namespace app {
namespace {

// Passed as the form name to the error helpers and to CreateChildWindow, so failures and the child
// window carry the same name.
const QString kClass = QStringLiteral("frmKvGraphic");

// The window's size while shown and the bars' steps, in twips.
constexpr double kWidth = 9855;
// Display fixes the window at kWidth by kHeight; at 96 dots per inch, where a pixel is 15 twips,
// that is 657 by 543 pixels.
constexpr double kHeight = 8145;
// Both bars get the same page and single steps, set again on each InitVScrollBar and
// InitHScrollBar call.
constexpr int kLargeStep = 600;
constexpr int kSmallStep = 400;
// The vertical bar stands this far in from the window's right edge, on top of its own width.
constexpr double kBarGap = 75;
// The horizontal bar's height, applied again on each InitHScrollBar call.
constexpr double kBarHeight = 255;

} // namespace

frmKvGraphic::frmKvGraphic(RunningProgram& program) : m_program(program) {}

frmKvGraphic::~frmKvGraphic() = default;

// Looks the panel up by name at each call; no pointer is kept, so the lookups follow the widgets
// of the window loaded now.
QWidget& frmKvGraphic::Panel(const char* psName) const
{
    return requiredObject(Control<QWidget>(QString::fromLatin1(psName)));
}

QScrollBar& frmKvGraphic::Bar(const char* psName) const
{
    return requiredObject(Control<QScrollBar>(QString::fromLatin1(psName)));
}

std::unique_ptr<QWidget> frmKvGraphic::CreateWidgets()
{
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(QStringLiteral("frmKvGraphicArea"));
    QWidget& p = *panel;

    // The picture panel starts at its design size; Image1 has no size until Display gives it the
    // picture and the panel takes the image's size.
    auto* pictures = makeControl<QWidget>(p, QStringLiteral("vsElastic1"), {0, 0, 9615, 6000});
    makeControl<QLabel>(*pictures, QStringLiteral("Image1"), {0, 0, 0, 0});
    auto* vertical =
        makeControl<QScrollBar>(p, QStringLiteral("VScroll1"), {9600, 0, 270, 6000}, Qt::Vertical);
    // The lower panel paints its own background, so a picture panel moved beneath it does not show
    // through.
    auto* lower = makeControl<QWidget>(p, QStringLiteral("vsElastic2"), {0, 6000, 9855, 1575});
    lower->setAutoFillBackground(true);
    auto* horizontal = makeControl<QScrollBar>(*lower, QStringLiteral("HScroll1"),
                                               {0, 0, 9590, 255}, Qt::Horizontal);
    auto* tile = makeControl<QPushButton>(*lower, QStringLiteral("btnTile"), {2040, 600, 2535, 615},
                                          QStringLiteral("&Tile"));
    auto* close = makeControl<QPushButton>(*lower, QStringLiteral("btnClose"),
                                           {5640, 600, 2535, 615}, QStringLiteral("&Close"));
    // Raised above the picture panel, which scrolling moves and which can be larger than the
    // window: the bar and the lower panel stay on top of it.
    vertical->raise();
    lower->raise();

    // The bars' and Close's slots run through runHandler under the handler's name; Tile's click
    // calls its method directly.
    QObject::connect(vertical, &QScrollBar::valueChanged, vertical, [this] {
        runHandler(m_err, kClass, QStringLiteral("VScroll1_Change"), [&] { VScroll1_Change(); });
    });
    QObject::connect(horizontal, &QScrollBar::valueChanged, horizontal, [this] {
        runHandler(m_err, kClass, QStringLiteral("HScroll1_Change"), [&] { HScroll1_Change(); });
    });
    QObject::connect(tile, &QPushButton::clicked, tile, [this] { btnTile_Click(); });
    QObject::connect(close, &QPushButton::clicked, close, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnClose_Click"), [&] { Unload(); });
    });

    // Without a workspace the bare panel is the form's widget; with one it goes into a child
    // window.
    if (!m_program.Main().Workspace())
        return panel;
    // A window of fixed size: no maximise or minimise button.
    auto child = m_program.Main().CreateChildWindow(kClass, std::move(panel), ChildFrame::CloseBox);
    child->setWindowTitle(QStringLiteral("Exhibit"));
    return child;
}

// Load comes first, since Window() and the controls exist only after it. The size is fixed before
// the bars are set up because both read the window's width, and the picture panel takes the
// image's size so that the bars' ranges measure the picture.
void frmKvGraphic::Display(const QPixmap& poGraphic)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        Load();
        QWidget& window = *Window();
        window.setFixedSize(Twips::toPixels(window, kWidth), Twips::toPixels(window, kHeight));
        auto& image = requiredObject(Control<QLabel>(QStringLiteral("Image1")));
        image.setPixmap(poGraphic);
        image.adjustSize();
        Panel("vsElastic1").resize(image.size());
        InitVScrollBar();
        InitHScrollBar();
        // Form_Resize sets up both bars again and then trims the panels to them, so the bars are
        // placed twice before the window shows.
        Form_Resize();
        window.show();
        window.raise();
    });
}

void frmKvGraphic::Form_Unload()
{
    // The question window made room for the exhibit beside it; it takes the whole room back.
    if (Form* question = Form::LoadedForm(QStringLiteral("frmQuestion")))
        if (QWidget* window = question->Window(); window && window->isVisible())
            window->showMaximized();
}

// Puts the vertical bar at the right edge, from the picture panel's top down to the lower panel,
// and shows it only when the picture is taller than the room above the lower panel. Example: a
// 9000-twip picture with the lower panel at 6000 gives PictureScroll a span of 3000 and the bar
// shows; a 5000-twip picture gives -1000 and the bar is hidden.
void frmKvGraphic::InitVScrollBar()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitVScrollBar"), [&] {
        QScrollBar& bar = Bar("VScroll1");
        const QWidget& pictures = Panel("vsElastic1");
        const QWidget& lower = Panel("vsElastic2");
        const QWidget& window = *Window();
        bar.setValue(0);
        const double lowerTop = Twips::fromPixels(lower, lower.y());
        const double left = Twips::fromPixels(window, window.width()) -
                            Twips::fromPixels(bar, bar.width()) - kBarGap;
        // The height is the lower panel's top in pixels; a lower panel at the very top gives the
        // bar no height.
        bar.setGeometry(Twips::toPixels(bar, left), pictures.y(), bar.width(),
                        lowerTop > 0 ? lower.y() : 0);
        bar.setPageStep(kLargeStep);
        bar.setSingleStep(kSmallStep);
        bar.setRange(
            0, PictureScroll(Twips::fromPixels(pictures, pictures.height()) - lowerTop).Maximum());
        bar.setVisible(lowerTop < Twips::fromPixels(pictures, pictures.height()));
    });
}

// Spans the lower panel's width, less the vertical bar's when the picture panel reaches below the
// lower panel's top, never below zero. It shows only when the image is wider than the window, and
// its range measures how far the image overhangs the window.
void frmKvGraphic::InitHScrollBar()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitHScrollBar"), [&] {
        QScrollBar& bar = Bar("HScroll1");
        const QWidget& lower = Panel("vsElastic2");
        const QWidget& image = requiredObject(Control<QWidget>(QStringLiteral("Image1")));
        const QWidget& window = *Window();
        const QScrollBar& vertical = Bar("VScroll1");
        bar.setValue(0);
        int width = lower.width();
        if (lower.y() < Panel("vsElastic1").height())
            width = lower.width() > vertical.width() ? lower.width() - vertical.width() : 0;
        bar.setGeometry(0, bar.y(), width, Twips::toPixels(bar, kBarHeight));
        bar.setPageStep(kLargeStep);
        bar.setSingleStep(kSmallStep);
        bar.setRange(0, PictureScroll(Twips::fromPixels(image, image.width()) -
                                      Twips::fromPixels(window, window.width()))
                            .Maximum());
        bar.setVisible(image.width() > window.width());
    });
}

// Re-runs both bar set-ups and then fits the panels to the bars, so it can follow any change of
// size after Display.
void frmKvGraphic::Form_Resize()
{
    InitVScrollBar();
    InitHScrollBar();
    QScrollBar& vertical = Bar("VScroll1");
    QWidget& pictures = Panel("vsElastic1");
    QWidget& lower = Panel("vsElastic2");
    // The lower panel reaches the window's bottom edge, so that no part of a tall picture shows
    // below the buttons.
    lower.resize(lower.width(),
                 std::max(lower.height(), lower.parentWidget()->height() - lower.y()));
    // The picture panel's width stops at the vertical bar's left edge.
    if (vertical.x() > 0)
        pictures.resize(vertical.x(), pictures.height());
    // The bar runs down to the lower panel's top; with the lower panel at the top the bar keeps
    // its earlier height.
    if (lower.y() > 0)
        vertical.resize(vertical.width(), lower.y());
}

// Measured in the main panel, the lower panel's parent: when the vertical bar is hidden the whole
// width counts.
double frmKvGraphic::VisibleWidth() const
{
    const QScrollBar& vertical = Bar("VScroll1");
    const QWidget& area = *Panel("vsElastic2").parentWidget();
    return Twips::fromPixels(area, vertical.isVisible() ? vertical.x() : area.width());
}

// Scrolls by moving the picture panel up: the span is the picture's height less the lower panel's
// top, the part hidden below it, and PictureScroll turns the bar's value into a twip offset that
// the panel's top takes negated.
void frmKvGraphic::VScroll1_Change()
{
    QWidget& pictures = Panel("vsElastic1");
    const double span = Twips::fromPixels(pictures, pictures.height()) -
                        Twips::fromPixels(pictures, Panel("vsElastic2").y());
    pictures.move(pictures.x(),
                  -Twips::toPixels(pictures, PictureScroll(span).Offset(Bar("VScroll1").value())));
}

void frmKvGraphic::HScroll1_Change()
{
    // The bar's range runs to the picture's width less the window's; its steps are spread over
    // what lies beyond the visible area, so that the bar's maximum shows the right edge.
    QWidget& pictures = Panel("vsElastic1");
    const QWidget& image = requiredObject(Control<QWidget>(QStringLiteral("Image1")));
    const QScrollBar& bar = Bar("HScroll1");
    // Example: an image 12000 twips wide with 9600 visible hides 2400, and a bar at half its
    // maximum gives an offset of 1200.
    const double hidden = Twips::fromPixels(image, image.width()) - VisibleWidth();
    double offset = 0;
    if (bar.maximum() > 0 && hidden > 0)
        offset = hidden * std::clamp(bar.value(), 0, bar.maximum()) / bar.maximum();
    const double visible = VisibleWidth();
    // Moved left by the offset and widened by it, so that the panel's right edge stays at the
    // visible edge: 1200 to the left and 10800 wide in the example.
    pictures.setGeometry(-Twips::toPixels(pictures, offset), pictures.y(),
                         Twips::toPixels(pictures, visible + offset), pictures.height());
}

// The question window gets the focus before the workspace tiles every child window.
void frmKvGraphic::btnTile_Click()
{
    if (Form* question = Form::LoadedForm(QStringLiteral("frmQuestion")))
        question->Window()->setFocus();
    if (QMdiArea* workspace = m_program.Main().Workspace())
        workspace->tileSubWindows();
}

} // namespace app
