/*
 * Fills and shows the modal about box, either for the loaded test or for the program under its
 * private label. The two Display methods build a caption and two texts, with TestLine1 and
 * TestLine2 giving the test's, and hand them to Fill. Fill loads the window, sets the texts and
 * lays the controls out from top to bottom. Each wrapped label grows to its text and pushes down
 * the buttons, the hidden version label, the frame and finally the fixed window height.
 * CreateWidgets only puts the controls at their design places in twips, so the layout is redone on
 * each display.
 */
#include "frmAbout.h"

#include "DialogWindow.h"
#include "RunningProgram.h"

#include "engine/session/CTest.h"

#include "Controls.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QLabel>
#include <QPushButton>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmAbout");
const QString kCrLf = QStringLiteral("\r\n");

// The texts are built with CR LF line ends, and the label is given bare newlines instead.
QString shown(const QString& text)
{
    return QString(text).replace(kCrLf, QStringLiteral("\n"));
}

// A label that keeps its width and takes the height its wrapped text needs; returns its bottom.
int growToText(QLabel& label)
{
    // heightForWidth gives the wrapped height at the kept width; the floor of 1 keeps the height
    // valid when it returns -1 or 0.
    label.resize(label.width(), std::max(label.heightForWidth(label.width()), 1));
    // QRect::bottom is top plus height minus one, so a label at y 10 and 20 high has bottom 29,
    // and this returns 30, the first free row.
    return label.geometry().bottom() + 1;
}

} // namespace

QString frmAbout::TestLine1(const CTest& poTest)
{
    // CR LF puts the update on its own line, which shown later turns into a newline.
    return poTest.Name() + QStringLiteral("  Version: ") + Vb::textForm(poTest.Version()) + kCrLf +
           QStringLiteral("Last Updated: ") + poTest.VersionUpdate();
}

QString frmAbout::TestLine2(const CTest& poTest, const CPrivateLabel* poPrivateLabel)
{
    // An empty description is replaced by the fixed notice, so the lower text is never empty.
    QString text = poTest.Description().isEmpty()
                       ? QStringLiteral("No further information is available about this test.")
                       : poTest.Description();
    // With no private label, or a label with an empty address, the comment paragraph is left out.
    const QString address = poPrivateLabel ? poPrivateLabel->EmailCommentsTo() : QString();
    if (!address.isEmpty())
        text += kCrLf + kCrLf + QStringLiteral("Send comments or questions about this test to ") +
                QStringLiteral("the following email address(es): ") + address;
    return text;
}

std::unique_ptr<QWidget> frmAbout::CreateWidgets()
{
    // MainWindow is nullptr while the main window is only made ready behind the splash, and the
    // box then has no owner.
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow(), Qt::Tool);
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("About ..."));
    window->setAutoFillBackground(true);
    window->setPalette(QPalette(Qt::white));
    // The design height is the outer height, so the title bar's twips are taken off to get the
    // client height.
    window->resize(Twips::toPixels(*window, 6360), Twips::toPixels(*window, 4755 - kTitleBarTwips));

    auto* frame = makeControl<QFrame>(*window, QStringLiteral("Frame1"), {120, 0, 6135, 4695});
    makeControl<QLabel>(*frame, QStringLiteral("imgPrivateLabel"), {1680, 120, 2550, 690})
        ->setScaledContents(true);
    // Both texts are plain, wrapped and top-aligned, so growToText can stretch them downwards
    // without the text moving inside.
    for (auto [name, place, alignment] :
         {std::tuple{"lblLine1", Twips::Rect{135, 960, 5865, 255}, Qt::AlignHCenter},
          std::tuple{"lblLine2", Twips::Rect{120, 1560, 5880, 255}, Qt::AlignHCenter}}) {
        auto* label = makeControl<QLabel>(*frame, QString::fromLatin1(name), place);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(alignment | Qt::AlignTop);
    }
    auto* home =
        makeControl<QPushButton>(*frame, QStringLiteral("btnHomePage"), {120, 4200, 2295, 375});
    auto* version =
        makeControl<QLabel>(*frame, QStringLiteral("lblInternalVersion"), {2640, 4320, 1575, 255});
    // The small font is for the internal version label, which Fill always empties and hides.
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(6.75);
    version->setFont(small);
    auto* close = makeControl<QPushButton>(*frame, QStringLiteral("btnClose"),
                                           {4440, 4200, 1575, 375}, QStringLiteral("&OK"));
    // As the default button, OK answers the Enter key.
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, [this] { btnClose_Click(); });
    QObject::connect(home, &QPushButton::clicked, [this] { btnHomePage_Click(); });
    return window;
}

void frmAbout::DisplayForCurrentTest()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayForCurrentTest"), [&] {
        const CTest* test = m_program.CurrentTest.get();
        // With no test loaded, the call returns quietly, with no window and no error.
        if (!test)
            return;
        const CPrivateLabel* label = m_program.PrivateLabel.get();
        // The caption is company, space, application, so with no private label it is a single
        // space.
        Fill((label ? label->CompanyName() : QString()) + QStringLiteral(" ") +
                 (label ? label->ApplicationName() : QString()),
             TestLine1(*test), TestLine2(*test, label), false);
        ShowModal();
    });
}

void frmAbout::DisplayForApplication()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayForApplication"), [&] {
        const CPrivateLabel* label = m_program.PrivateLabel.get();
        const QString company = label ? label->CompanyName() : QString();
        const QString application = label ? label->ApplicationName() : QString();
        QString about = label ? label->ApplicationAbout() : QString();
        if (label && !label->CopyrightAbout().isEmpty())
            about += (about.isEmpty() ? QString() : kCrLf + kCrLf) + label->CopyrightAbout();
        Fill(company + QStringLiteral(" ") + application,
             application + QStringLiteral("  Version: ") +
                 (label ? label->ApplicationVersion() : QString()),
             about, label && label->Menus().Count() >= 1);
        ShowModal();
    });
}

void frmAbout::Fill(const QString& psCaption, const QString& psLine1, const QString& psLine2,
                    bool pbHomePage)
{
    // Load builds the widgets, which must happen before the Control lookups below.
    Load();
    QWidget& window = *Window();
    window.setWindowTitle(psCaption);
    const CPrivateLabel* label = m_program.PrivateLabel.get();
    // With no label, an empty pixmap clears any logo left from an earlier display.
    Control<QLabel>(QStringLiteral("imgPrivateLabel"))
        ->setPixmap(label ? label->SmallLogo() : QPixmap());

    auto& line1 = *Control<QLabel>(QStringLiteral("lblLine1"));
    line1.setText(shown(psLine1));
    // The upper text grows first, because its bottom decides where the lower text may start.
    const int line1Bottom = growToText(line1);
    auto& line2 = *Control<QLabel>(QStringLiteral("lblLine2"));
    line2.setText(shown(psLine2));
    // The lower text starts where the design puts it unless the upper one reaches further.
    line2.move(line2.x(), std::max(line2.y(), line1Bottom + Twips::toPixels(window, 120)));
    const int line2Bottom = growToText(line2);

    auto& home = *Control<QPushButton>(QStringLiteral("btnHomePage"));
    // The buttons sit 200 twips under the lower text, so they follow its length.
    home.move(home.x(), line2Bottom + Twips::toPixels(window, 200));
    home.setText((label ? label->CompanyName() : QString()) + QStringLiteral(" &Home Page"));
    home.setVisible(pbHomePage);
    auto& close = *Control<QPushButton>(QStringLiteral("btnClose"));
    // OK stays on the home button's row even when that button is hidden.
    close.move(close.x(), home.y());
    auto& version = *Control<QLabel>(QStringLiteral("lblInternalVersion"));
    version.setText(QString());
    // The version label stays hidden, but its place under the buttons still sets the frame's
    // bottom.
    version.move(home.x(), home.geometry().bottom() + 1);
    version.hide();

    auto& frame = *Control<QFrame>(QStringLiteral("Frame1"));
    frame.resize(frame.width(), version.geometry().bottom() + 1);
    // The window keeps its width and is given the frame's height plus a 400-twip margin less the
    // title bar. It is fixed, so the candidate cannot resize it.
    window.setFixedSize(window.width(), frame.geometry().bottom() + 1 +
                                            Twips::toPixels(window, 400 - kTitleBarTwips));
    close.setFocus();
}

void frmAbout::btnClose_Click()
{
    // Unloading puts the window away and ends the modal display.
    runHandler(m_err, kClass, QStringLiteral("btnClose_Click"), [&] { Unload(); });
}

void frmAbout::btnHomePage_Click()
{
    // The click goes to the main window's private-label menu handler for entry 1.
    runHandler(m_err, kClass, QStringLiteral("btnHomePage_Click"),
               [&] { m_program.Main().MenuPrivateLabel(1); });
}

} // namespace app
