/*
 * Builds and fills the page shown before a test begins, with the test's name, an introduction, a
 * description of its mode and further details, plus Start, Help and Cancel buttons. CreateWidgets
 * lays out the controls through CreateControls and CreateTextsAndButtons, then wires the buttons
 * by object name. Display loads the window and fills each label from StartPageTexts. It grows each
 * label to fit its text and stacks the lower labels under the ones above them, then shows the
 * window maximised. m_class names the window and labels the error reports of every handler.
 */
#include "frmKvStartPage.h"

#include "ClickableImage.h"
#include "FormPanel.h"
#include "SessionBegin.h"
#include "StartPageTexts.h"

#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"
#include "shell/ShellWindows.h"
#include "shell/frmMain.h"

#include "engine/common/Trap.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Controls.h"

#include <QComboBox>
#include <QPushButton>

namespace app {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString shown(const QString& text)
{
    // Labels take line breaks as "\n", while the texts use CR LF.
    return QString(text).replace(kCrLf, QStringLiteral("\n"));
}

// A label that keeps its width and takes the height its wrapped text needs.
void growToText(QLabel& label)
{
    // The height is at least one pixel, even for an empty label.
    label.resize(label.width(), std::max(label.heightForWidth(label.width()), 1));
}

int bottomOf(const QWidget& control)
{
    return control.y() + control.height();
}

} // namespace

frmKvStartPage::frmKvStartPage(RunningProgram& program)
    : frmKvStartPage(program, QStringLiteral("frmKvStartPage"))
{
}

// Both constructors end here. The given class name is used for the child window and for every
// error report.
frmKvStartPage::frmKvStartPage(RunningProgram& program, QString psClass)
    : m_program(program), m_class(std::move(psClass))
{
}

std::unique_ptr<QWidget> frmKvStartPage::CreateWidgets()
{
    auto panel = std::make_unique<FormPanel>();
    panel->setObjectName(QStringLiteral("vsElastic1"));
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    // The design's texts fit their labels in a small sans-serif face.
    QFont font = panel->font();
    font.setPointSizeF(8);
    panel->setFont(font);
    CreateControls(*panel);
    panel->Resized = [this] {
        runHandler(m_err, m_class, QStringLiteral("Form_Resize"), [&] { Form_Resize(); });
    };
    // The buttons are found by the names that CreateTextsAndButtons gave them, so those names must
    // match.
    for (auto [name, handler] : {std::pair{"btnStartTest", &frmKvStartPage::btnStartTest_Click},
                                 std::pair{"btnHowTo", &frmKvStartPage::btnHowTo_Click},
                                 std::pair{"btnCancel", &frmKvStartPage::btnCancel_Click}})
        QObject::connect(panel->findChild<QPushButton*>(QString::fromLatin1(name)),
                         &QPushButton::clicked, [this, handler] { (this->*handler)(); });
    panel->findChild<ClickableImage*>(QStringLiteral("imgPrivateLabel"))->Clicked = [this] {
        imgPrivatelabel_Click();
    };
    auto window = m_program.Main().CreateChildWindow(m_class, std::move(panel));
    window->setWindowTitle(QStringLiteral("Start Test"));
    return window;
}

void frmKvStartPage::CreateControls(FormPanel& poPanel)
{
    poPanel.resize(Twips::toPixels(poPanel, 9480), Twips::toPixels(poPanel, 8295));
    makeControl<ClickableImage>(poPanel, QStringLiteral("imgPrivateLabel"), {0, 0, 9180, 945})
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateTextsAndButtons(poPanel, {.testName = {1905, 1440, 7200, 810},
                                    .intro = {1920, 2520, 5955, 675},
                                    .intro2 = {2265, 3360, 6870, 3000},
                                    .additionalHeader = {1920, 6360, 3030, 240},
                                    .additionalNotes = {2265, 6705, 6510, 720},
                                    .startTest = {240, 3840, 1215, 435},
                                    .howTo = {240, 4440, 1215, 435},
                                    .cancel = {240, 5040, 1215, 420}});
    auto* rule = makeControl<QFrame>(poPanel, QStringLiteral("Line1"),
                                     {1680, 1320, Twips::perPixel(poPanel), 7680 - 1320});
    // The rule is one pixel wide, in grey, from 1320 to 7680 twips down.
    rule->setStyleSheet(QStringLiteral("background-color: #808080;"));
}

void frmKvStartPage::CreateTextsAndButtons(FormPanel& poPanel, const PagePlaces& poPlaces)
{
    const auto text = [&](const char* name, const Twips::Rect& place) {
        auto* label = makeControl<QLabel>(poPanel, QString::fromLatin1(name), place);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    QLabel* name = text("lblTestName", poPlaces.testName);
    // The style hint lets Qt fall back to any sans-serif face when this one is missing.
    QFont heading(QStringLiteral("MS Sans Serif"));
    heading.setStyleHint(QFont::SansSerif);
    heading.setPointSizeF(13.5);
    heading.setBold(true);
    name->setFont(heading);
    text("lblIntro", poPlaces.intro);
    text("lblIntro2", poPlaces.intro2);
    // The one-line heading doesn't wrap, unlike the other texts.
    text("lblAdditionalHeader", poPlaces.additionalHeader)->setWordWrap(false);
    text("lblAdditionalNotes", poPlaces.additionalNotes);
    makeControl<QPushButton>(poPanel, QStringLiteral("btnStartTest"), poPlaces.startTest,
                             QStringLiteral("&Start Test"));
    makeControl<QPushButton>(poPanel, QStringLiteral("btnHowTo"), poPlaces.howTo,
                             QStringLiteral("&Help"));
    makeControl<QPushButton>(poPanel, QStringLiteral("btnCancel"), poPlaces.cancel,
                             QStringLiteral("&Cancel"));
}

void frmKvStartPage::Form_Load()
{
    runHandler(m_err, m_class, QStringLiteral("Form_Load"), [&] {
        m_program.Main().SizeChildForm(*Window());
        Window()->setWindowState(Qt::WindowMaximized);
    });
}

void frmKvStartPage::Form_Resize()
{
    auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
    if (!logo)
        return;
    const CPrivateLabel* label = m_program.PrivateLabel.get();
    // With no private label the logo is cleared to an empty pixmap.
    logo->setPixmap(label ? label->LargeLogo() : QPixmap());
    auto& cancel = *Control<QWidget>(QStringLiteral("btnCancel"));
    // Cancel is pinned 240 twips from the left, and the other two buttons take its x.
    cancel.move(Twips::toPixels(cancel, 240), cancel.y());
    for (const char* name : {"btnStartTest", "btnHowTo"}) {
        QWidget& button = *Control<QWidget>(QString::fromLatin1(name));
        button.move(cancel.x(), button.y());
    }
}

void frmKvStartPage::Display()
{
    passApplicationErrors(m_err, m_class, QStringLiteral("Display"), [&] {
        // The test and its questions are looked up before Load.
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        const CQuestions& questions = requiredObject(test.Questions().get());
        Load();
        QWidget& panel = *Control<QWidget>(QStringLiteral("vsElastic1"));
        const auto twips = [&](double value) { return Twips::toPixels(panel, value); };
        auto& name = *Control<QLabel>(QStringLiteral("lblTestName"));
        name.setText(test.Name());
        growToText(name);
        auto& intro = *Control<QLabel>(QStringLiteral("lblIntro"));
        intro.setText(shown(StartPageTexts::Introduction(
            questions.Count(), m_program.CurrentTestIsDemo, questions.IncludesCaseStudyQuestions(),
            questions.IncludesCaseStudyQuestions() ? questions.NumberOfCaseStudysIncluded() : 0)));
        growToText(intro);
        auto& intro2 = *Control<QLabel>(QStringLiteral("lblIntro2"));
        // Each label's top follows the bottom of the one above it: intro2 sits 100 twips under
        // intro, the header 200 under intro2, and the notes 100 under the header.
        intro2.move(intro2.x(), bottomOf(intro) + twips(100));
        intro2.setText(shown(StartPageTexts::Mode(test.TestingMode(), questions.Count()) + kCrLf +
                             StartPageTexts::General()));
        growToText(intro2);
        auto& header = *Control<QLabel>(QStringLiteral("lblAdditionalHeader"));
        header.setText(QStringLiteral("Additional Test Information:"));
        // The header lines up with intro and the notes with intro2, which keeps the notes indented
        // like intro2.
        header.move(intro.x(), bottomOf(intro2) + twips(200));
        auto& notes = *Control<QLabel>(QStringLiteral("lblAdditionalNotes"));
        notes.setText(shown(GetTestDetails()));
        notes.move(intro2.x(), bottomOf(header) + twips(100));
        growToText(notes);
        AfterFill();
        Window()->setWindowState(Qt::WindowMaximized);
        Show();
    });
}

QString frmKvStartPage::GetTestDetails()
{
    return passApplicationErrors(m_err, m_class, QStringLiteral("GetTestDetails"), [&] {
        return StartPageTexts::TestDetails(m_program.CurrentTest.get());
    });
}

void frmKvStartPage::btnStartTest_Click()
{
    runHandler(m_err, m_class, QStringLiteral("btnStartTest_Click"), [&] {
        BeginSession(m_program, m_err, m_class, false);
        Unload();
    });
}

void frmKvStartPage::btnCancel_Click()
{
    runHandler(m_err, m_class, QStringLiteral("btnCancel"),
               [&] { m_program.Main().TestStartNewTest(); });
}

void frmKvStartPage::btnHowTo_Click()
{
    runHandler(m_err, m_class, QStringLiteral("btnHowTo_Click"), [&] {
        frmTestHelp& chooser = m_program.Dialogs().TestHelp;
        chooser.Display();
        // The topics box gets focus only if the help window has it.
        if (auto* topics = chooser.Control<QComboBox>(QStringLiteral("cboTestHelpTopics")))
            topics->setFocus();
    });
}

void frmKvStartPage::imgPrivatelabel_Click()
{
    runHandler(m_err, m_class, QStringLiteral("imgPrivatelabel_Click"),
               [&] { m_program.Main().HelpAbout(); });
}

} // namespace app
