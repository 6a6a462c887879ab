/*
 * Shows a non-blocking tool window in which the user picks one of two help topics. CreateWidgets
 * starts the list with no choice and the Display button disabled; any selection enables the
 * button. Display loads the window, selects "How to take Tests", centres the window on the primary
 * screen and shows it. The Display button opens the help topic for the chosen index and then
 * unloads; Cancel only unloads.
 */
#include "frmTestHelp.h"

#include "DialogWindow.h"
#include "RunningProgram.h"

#include "Controls.h"
#include "Trap.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmTestHelp");

} // namespace

std::unique_ptr<QWidget> frmTestHelp::CreateWidgets()
{
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("Test Help"));
    window->setFixedSize(Twips::toPixels(*window, 3705),
                         Twips::toPixels(*window, 2055 - kTitleBarTwips));
    makeControl<QLabel>(*window, QStringLiteral("lblTopics"), {240, 240, 3135, 255})
        ->setText(QStringLiteral("Test Topics:"));
    auto* topics =
        makeControl<QComboBox>(*window, QStringLiteral("cboTestHelpTopics"), {240, 540, 3135, 315});
    topics->addItems(
        {QStringLiteral("Case Studies: Learn more"), QStringLiteral("How to take Tests")});
    // No entry is chosen, which matches the disabled Display button.
    topics->setCurrentIndex(-1);
    auto* display = makeControl<QPushButton>(*window, QStringLiteral("btnDisplay"),
                                             {240, 1080, 1455, 375}, QStringLiteral("&Display"));
    display->setEnabled(false);
    display->setDefault(true);
    auto* cancel = makeControl<QPushButton>(*window, QStringLiteral("btnCancel"),
                                            {1920, 1080, 1455, 375}, QStringLiteral("&Cancel"));
    // Any choice in the list makes the Display button usable.
    QObject::connect(topics, &QComboBox::currentIndexChanged, display,
                     [display](int index) { display->setEnabled(index >= 0); });
    QObject::connect(display, &QPushButton::clicked, [this] { btnDisplay_Click(); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { btnCancel_Click(); });
    return window;
}

void frmTestHelp::Display()
{
    Load();
    // This selection fires currentIndexChanged, which enables Display.
    Control<QComboBox>(QStringLiteral("cboTestHelpTopics"))->setCurrentIndex(1);
    QWidget& window = *Window();
    // Centres the window in the primary screen's available area. Without a primary screen, the
    // window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    Show();
}

void frmTestHelp::btnDisplay_Click()
{
    ShowHelpTopic();
}

void frmTestHelp::btnCancel_Click()
{
    CloseTestHelp();
}

void frmTestHelp::ShowHelpTopic()
{
    const HandlerFailure failure{.showAllAsErrors = true};
    // Index 0 opens help topic 3 and index 1 opens topic 2. With no choice, no help opens, but the
    // chooser still closes. Any failure is shown as an error.
    runHandler(m_err, kClass, QStringLiteral("ShowHelpTopic"), failure, [&] {
        switch (Control<QComboBox>(QStringLiteral("cboTestHelpTopics"))->currentIndex()) {
        case 0:
            m_program.Main().MenuShowHelp(3);
            break;
        case 1:
            m_program.Main().MenuShowHelp(2);
            break;
        default:
            break;
        }
        CloseTestHelp();
    });
}

void frmTestHelp::CloseTestHelp()
{
    Unload();
}

} // namespace app
