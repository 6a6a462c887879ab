/*
 * Lays out the start page: the private-label logo at the top right, the texts and three buttons
 * placed through the base class, and a "Powered by" block under the logo that opens the maker's
 * site. On resize, the logo and the button column keep fixed distances from the right edge.
 * PositionLogo then moves the block back under the logo; AfterFill does the same after the base
 * class has filled the texts.
 */
#include "frmStartPage.h"

#include "ClickableImage.h"
#include "FormPanel.h"

#include "shell/Module1.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"

#include "Controls.h"
#include "LinkLabel.h"
#include "ProgramFolder.h"

#include <QPushButton>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmStartPage");

} // namespace

// Stored on the block as its Tag property and read back from there when the block is clicked.
const QString frmStartPage::MakerAddress = QStringLiteral("https://www.tolvane.example/");

// The base class keeps kClass as m_class and uses it in this page's error reports.
frmStartPage::frmStartPage(RunningProgram& program) : frmKvStartPage(program, kClass) {}

void frmStartPage::CreateControls(FormPanel& poPanel)
{
    poPanel.resize(Twips::toPixels(poPanel, 9480), Twips::toPixels(poPanel, 6795));
    makeControl<ClickableImage>(poPanel, QStringLiteral("imgPrivateLabel"), {6600, 120, 2460, 645})
        ->setScaledContents(true);
    // Each rectangle gives the twips position and size of one control made by the base class.
    CreateTextsAndButtons(poPanel, {.testName = {240, 120, 6240, 330},
                                    .intro = {225, 1125, 6675, 675},
                                    .intro2 = {585, 2160, 7245, 3015},
                                    .additionalHeader = {225, 5175, 3030, 240},
                                    .additionalNotes = {585, 5520, 7230, 1080},
                                    .startTest = {7725, 1965, 1215, 435},
                                    .howTo = {7725, 2640, 1215, 435},
                                    .cancel = {7725, 3315, 1215, 435}});

    auto* block = makeControl<ClickableImage>(poPanel, QStringLiteral("picPoweredByLogo"),
                                              {6480, 960, 2600, 480});
    block->setProperty("Tag", MakerAddress);
    // The icon and the two labels are children of the block, so their rectangles are measured from
    // the block's top-left corner.
    auto* icon = makeControl<QLabel>(*block, QStringLiteral("picZuvIcon"), {0, 0, 480, 500});
    // The maker's icon: the program's own, as the program folder ships it.
    const QPixmap makerIcon(Service<ProgramFolder>::get().path() +
                            QStringLiteral("/Images/splashlogo.png"));
    // If the image file is missing or unreadable, the icon stays empty and nothing fails.
    if (!makerIcon.isNull())
        icon->setPixmap(
            makerIcon.scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* powered =
        makeControl<QLabel>(*block, QStringLiteral("lblPoweredBy"), {480, 0, 1335, 255});
    powered->setText(QStringLiteral("Powered by"));
    QFont bold(QStringLiteral("System"));
    bold.setStyleHint(QFont::SansSerif);
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    powered->setFont(bold);
    powered->setStyleSheet(QStringLiteral("color: #0000FF; background: white;"));
    auto* maker = makeControl<QLabel>(*block, QStringLiteral("lblTolvane"), {480, 240, 2160, 255});
    maker->setText(QStringLiteral("   Tolvane# Darnsel"));
    // A click on any of the four reaches the block, which opens the site once.
    for (QLabel* part : {icon, powered, maker})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    block->setCursor(Qt::PointingHandCursor);
    block->Clicked = [this] { PoweredBy_Click(); };
    // Lets the keyboard trigger the same action as a click on the block.
    clickByKeys(*block, [this] { PoweredBy_Click(); });
}

void frmStartPage::Form_Resize()
{
    auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
    auto* panel = Control<QWidget>(QStringLiteral("vsElastic1"));
    if (!logo || !panel)
        return;
    const CPrivateLabel* label = m_program.PrivateLabel.get();
    // Without a private label, the logo is cleared.
    logo->setPixmap(label ? label->SmallLogo() : QPixmap());
    const auto twips = [&](double value) { return Twips::toPixels(*panel, value); };
    // Keeps 300 twips between the logo's right edge and the panel's. For example, a 600 px panel,
    // a 160 px logo and 300 twips = 20 px at 96 dpi give x = 420. A negative x leaves the logo
    // where it was.
    const int x = panel->width() - (logo->width() + twips(300));
    if (x >= 0)
        logo->move(x, logo->y());
    auto& cancel = *Control<QWidget>(QStringLiteral("btnCancel"));
    // The button column follows the window's outer width.
    const int y = Window()->frameGeometry().width() - (cancel.width() + twips(700));
    if (y >= 0)
        cancel.move(y, cancel.y());
    // Start Test and How To share Cancel's left edge, so the column stays aligned.
    for (const char* name : {"btnStartTest", "btnHowTo"}) {
        QWidget& button = *Control<QWidget>(QString::fromLatin1(name));
        button.move(cancel.x(), button.y());
    }
    // The Powered-by block follows the logo's new position.
    PositionLogo();
}

void frmStartPage::AfterFill()
{
    PositionLogo();
}

void frmStartPage::PositionLogo()
{
    passApplicationErrors(m_err, m_class, QStringLiteral("PositionLogo"), [&] {
        auto& logo = *Control<QWidget>(QStringLiteral("imgPrivateLabel"));
        auto& block = *Control<QWidget>(QStringLiteral("picPoweredByLogo"));
        // The block sits 50 twips below the logo's bottom edge and shares its left edge.
        block.move(logo.x(), logo.y() + logo.height() + Twips::toPixels(block, 50));
        auto& maker = *Control<QLabel>(QStringLiteral("lblTolvane"));
        // Replaces each '#' in the maker label with U+00AE. Once no '#' is left, later calls leave
        // the text unchanged.
        maker.setText(maker.text().replace(u'#', QChar(0x00AE)));
    });
}

void frmStartPage::PoweredBy_Click()
{
    // Errors are reported under the name picPoweredByLogo_Click, not under this method's name.
    runHandler(m_err, m_class, QStringLiteral("picPoweredByLogo_Click"), [&] {
        // Passes the address stored in the block's Tag to the module's OpenWithShell.
        m_program.Module().OpenWithShell(
            Control<QWidget>(QStringLiteral("picPoweredByLogo"))->property("Tag").toString());
    });
}

} // namespace app
