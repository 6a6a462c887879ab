/*
 * Shows an exhibit picture in a modal dialog. CreateWidgets builds a browser page and a Close
 * button. Display loads the window, navigates the page to the file and sizes page, button and
 * window in twips from the given size and the screen. It then shows the window modally, unless a
 * bitmap failed to load.
 */
#include "frmGraphic.h"

#include "PictureBrowser.h"

#include "shell/DialogWindow.h"
#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"

#include "Controls.h"
#include "VbConvert.h"
#include "WindowPlacement.h"

#include <QPushButton>
#include <QScreen>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmGraphic");

// The page's place and the Close button's size, in twips.
constexpr double kPageMargin = 50;
// Close is centred under the page by its width, and its height also adds to the window's.
constexpr double kCloseWidth = 1215;
constexpr double kCloseHeight = 375;

} // namespace

frmGraphic::frmGraphic(RunningProgram& program) : m_program(program) {}

frmGraphic::~frmGraphic() = default;

std::unique_ptr<QWidget> frmGraphic::CreateWidgets()
{
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow());
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("Exhibit"));
    makeControl<PictureBrowser>(*window, QStringLiteral("ImgGraphic"), {120, 120, 4455, 3015});
    auto* close =
        makeControl<QPushButton>(*window, QStringLiteral("btnClose"),
                                 {3240, 3240, kCloseWidth, kCloseHeight}, QStringLiteral("&Close"));
    QObject::connect(close, &QPushButton::clicked, close, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnClose_Click"), [&] { btnClose_Click(); });
    });
    return window;
}

void frmGraphic::Display(const QVariant&, int16_t piHeight, int16_t piWidth,
                         const QString& psGraphicPath)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        Load();
        QWidget& window = *Window();
        auto& page = requiredObject(Control<PictureBrowser>(QStringLiteral("ImgGraphic")));
        page.Navigate(psGraphicPath);

        const QRect screen = requiredObject(window.screen()).geometry();
        const double screenHeight = Twips::fromPixels(window, screen.height());
        const double screenWidth = Twips::fromPixels(window, screen.width());
        // A stated size larger than the screen falls back to three quarters of the screen: with a
        // 12000-twip screen height, 14000 gives 9000, while 8000 stays 8000.
        const double height = screenHeight >= piHeight ? piHeight : screenHeight * 3 / 4;
        const double width = screenWidth >= piWidth ? piWidth : screenWidth * 3 / 4;
        page.setGeometry(Twips::toPixels(window, {kPageMargin, kPageMargin, width, height}));

        // Room below and beside the page for the button and frame: a 9000 by 6000 page gives a
        // 10075 by 6300 window, with Close at left 2542.5 and top 9100.
        const double windowHeight = height + kCloseHeight + 700;
        const double windowWidth = width + 300;
        requiredObject(Control<QPushButton>(QStringLiteral("btnClose")))
            .setGeometry(
                Twips::toPixels(window, {windowWidth / 2 - kCloseWidth / 2,
                                         kPageMargin + height + 50, kCloseWidth, kCloseHeight}));
        // The fixed size excludes the title bar, whose twips come off the height.
        window.setFixedSize(Twips::toPixels(window, windowWidth),
                            Twips::toPixels(window, windowHeight - kTitleBarTwips));

        // The extension test is case-sensitive and runs after trailing spaces are trimmed; an
        // empty LocationURL is read as the page having shown nothing.
        if (Vb::rtrim(psGraphicPath).endsWith(QStringLiteral(".bmp")) &&
            page.LocationURL().isEmpty()) {
            Unload();
            return;
        }
        WindowPlacement::CentreOnOwner(window);
        ShowModal();
    });
}

void frmGraphic::btnClose_Click()
{
    Unload();
}

} // namespace app
