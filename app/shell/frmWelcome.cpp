/*
 * Builds and runs the welcome box. CreateWidgets lays out a fixed-size white tool window holding a
 * logo, three centred labels and one default button. Form_Load fills their texts from the
 * program's private label and centres the window, and Display shows it modally. The button opens
 * the user profile dialog in creation mode, copies that dialog's cancelled flag and unloads this
 * window. Handlers run inside runHandler, and Display and CreateProfile inside
 * passApplicationErrors, each given m_err, the class name and its own method name.
 */
#include "frmWelcome.h"

#include "DialogWindow.h"
#include "RunningProgram.h"
#include "ShellWindows.h"

#include "Controls.h"
#include "Trap.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmWelcome");
const QString kCrLf = QStringLiteral("\r\n");

// Plain text format keeps company and application names from being read as rich text. Word wrap
// with top centring lets a long line flow down inside its rectangle.
QLabel* makeCentred(QWidget& parent, const char* name, const Twips::Rect& place, bool bold)
{
    auto* label = makeControl<QLabel>(parent, QString::fromLatin1(name), place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

std::unique_ptr<QWidget> frmWelcome::CreateWidgets()
{
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    window->setObjectName(kClass);
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    // The size is that of the client area: the 3945-twip height less kTitleBarTwips, with both
    // sides converted to pixels for this window.
    window->setFixedSize(Twips::toPixels(*window, 6270),
                         Twips::toPixels(*window, 3945 - kTitleBarTwips));
    makeControl<QLabel>(*window, QStringLiteral("imgPrivateLabel"), {120, 120, 2550, 690})
        ->setScaledContents(true);
    makeCentred(*window, "lblLine1", {2790, 120, 3360, 690}, false);
    makeCentred(*window, "lblLine2", {120, 960, 6030, 255}, true);
    makeCentred(*window, "lblLine3", {120, 1320, 6030, 1215}, true);
    auto* create =
        makeControl<QPushButton>(*window, QStringLiteral("btnCreateUserProfile"),
                                 {2055, 2700, 2160, 375}, QStringLiteral("&Create User Profile"));
    // Being the default button, it is pressed by Enter, the box's only action.
    create->setDefault(true);
    QObject::connect(create, &QPushButton::clicked, [this] { btnCreateUserProfile_Click(); });
    return window;
}

void frmWelcome::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        // Reset on every load, so that closing the box without the button reports cancelled.
        mbCancelled = true;
        QWidget& window = *Window();
        const CPrivateLabel* label = m_program.PrivateLabel.get();
        // With no private label every part falls back to empty, so the title becomes a single
        // space and the logo an empty pixmap.
        const QString company = label ? label->CompanyName() : QString();
        const QString application = label ? label->ApplicationName() : QString();
        const QString names = company + QStringLiteral(" ") + application;
        window.setWindowTitle(names);
        Control<QLabel>(QStringLiteral("lblLine1"))
            ->setText(names + QStringLiteral(", ") + QStringLiteral("\n") +
                      QStringLiteral("Copyright \u00A9 ") +
                      (label ? label->CopyrightYear() : QString()) + QStringLiteral(" ") + company +
                      QStringLiteral(". All rights reserved."));
        Control<QLabel>(QStringLiteral("imgPrivateLabel"))
            ->setPixmap(label ? label->SmallLogo() : QPixmap());
        Control<QLabel>(QStringLiteral("lblLine2"))->setText(QStringLiteral("Welcome to ") + names);
        Control<QLabel>(QStringLiteral("lblLine3"))
            ->setText(QStringLiteral("To take tests with this application, you must ") +
                      QStringLiteral("create a user profile.  Your user profile contains ") +
                      QStringLiteral("your test list, testing preferences, and test history.") +
                      QStringLiteral("\n\n") +
                      QStringLiteral("To continue, click the Create User Profile button."));
        // Moves the window so that its centre meets the centre of the primary screen's available
        // area; with no primary screen it stays where it is.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.move(screen->availableGeometry().center() - window.rect().center());
    });
}

void frmWelcome::Display()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] { ShowModal(); });
}

void frmWelcome::btnCreateUserProfile_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnCreateUserProfile_Click"),
               [&] { CreateProfile(); });
}

void frmWelcome::CreateProfile()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CreateProfile"), [&] {
        frmUserProfile& profileWindow = m_program.Dialogs().UserProfile;
        // Mode 1 asks the profile dialog to create a profile rather than update one.
        profileWindow.Display(1);
        // The profile dialog's flag stays true until its save succeeds, so this box reports
        // cancelled exactly when no profile was saved.
        mbCancelled = profileWindow.mbCancelled;
        Unload();
    });
}

} // namespace app
