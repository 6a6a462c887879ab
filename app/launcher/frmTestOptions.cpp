/*
 * Builds and runs the Test Options window, a tab strip with one page per testing mode: study,
 * certification, custom and adaptive. Each page has its own texts and OK and Cancel buttons.
 * CreateWidgets makes every control once and names it, and the later methods find controls by
 * those names through Control. Display reloads the form, fills texts and counts from the current
 * test, shows the missed-question boxes only when missed questions exist, and removes the tabs of
 * modes that are not permitted. OK runs btnStartTest_Click, which checks the count, gathers the
 * options through the Get methods and starts the session. m_tickingObjectives is shared with the
 * objective helpers so that ticks made by code are not treated as the candidate's choice.
 */
#include "frmTestOptions.h"

#include "FormPanel.h"
#include "HiddenKeyDelegate.h"
#include "LauncherWindow.h"
#include "TestModeChoices.h"
#include "TestOptionControls.h"

#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"
#include "shell/VersionInfo.h"
#include "shell/frmMain.h"

#include "engine/common/ErrorCodes.h"
#include "engine/common/Trap.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "MessageBox.h"
#include "VbConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTabWidget>

namespace app {
namespace {

// Given as the class name to every error wrapper, and given as the window class to
// CreateChildWindow.
const QString kClass = QStringLiteral("frmTestOptions");
// Line breaks in the long texts are CR LF pairs, and two pairs in a row leave one blank line.
const QString kCrLf = QStringLiteral("\r\n");
// This must equal the adaptive caption in kPages exactly, ampersand included, because tabs are
// matched by their text.
const QString kAdaptiveCaption = QStringLiteral("Certification/&Adaptive Mode");

// The tabs in their order: while all four stand, a tab's position is its testing mode.
struct Page {
    // The testing mode given to the page's buttons; TabStrip1_Click also uses it to find the
    // page's btnStartTest.
    int16_t mode;
    // The tab text, with '&' marking the mnemonic. RemoveTabItem and TabStrip1_Click compare
    // tabText with this exact string.
    const char* caption;
    // The object name of the page's frame, which frame() and CenterFrames look up.
    const char* frame;
    // The frame's rectangle in twips, relative to its tab page.
    Twips::Rect place;
};

// Each entry yields one tab in CreateWidgets and one centring step in CenterFrames. Frame names
// must be unique, because controls are found by name.
const Page kPages[] = {
    {tstStudy, "&Study Mode", "framStudy", {120, 120, 8610, 5490}},
    {tstCert, "C&ertification Mode", "framCert", {120, 120, 8610, 5850}},
    {tstCustom, "C&ustom Mode", "framCustom", {120, 120, 8610, 6345}},
    {tstAdaptive, "Certification/&Adaptive Mode", "framAdaptive", {120, 120, 8520, 5910}},
};

using TestOptionControls::ElementName;

// Plain text keeps '&' and markup-like characters literal. Wrapping is on by default; pass false
// for one-line captions such as the "of N" totals.
QLabel* makeLabel(QWidget& parent, const QString& name, const Twips::Rect& place,
                  const QString& text, bool wrap = true)
{
    auto* label = makeControl<QLabel>(parent, name, place, text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A check box whose box stands right of its caption.
QCheckBox* makeRightCheck(QWidget& parent, const char* name, const Twips::Rect& place,
                          const QString& caption)
{
    auto* box = makeControl<QCheckBox>(parent, QString::fromLatin1(name), place, caption);
    // Mirroring the layout puts the indicator after the caption instead of before it.
    box->setLayoutDirection(Qt::RightToLeft);
    return box;
}

// Accepts only digits or an empty text, so no sign and no spaces can be entered. A blank box is
// still allowed, and GetDefaultQuestions rejects it later. The box becomes the validator's parent.
void digitsOnly(QLineEdit& box)
{
    box.setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &box));
}

} // namespace

// Only the program is stored here; the widgets are built later by CreateWidgets.
frmTestOptions::frmTestOptions(RunningProgram& program) : m_program(program) {}

frmTestOptions::~frmTestOptions() = default;

std::unique_ptr<QWidget> frmTestOptions::CreateWidgets()
{
    // The panel is the form's client area. Its design size of 10170 by 6795 twips is converted to
    // pixels for the panel's screen.
    auto panel = std::make_unique<FormPanel>();
    QWidget& p = *panel;
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    panel->resize(Twips::toPixels(p, 10170), Twips::toPixels(p, 6795));
    // The design's captions fit their places in a small sans-serif face.
    QFont font = panel->font();
    font.setPointSizeF(7.5);
    panel->setFont(font);
    // Each later resize recentres the strip and its pages and resets the scroll bar through
    // Form_Resize.
    panel->Resized = [this] {
        // The panel also reports its size while the window is being built.
        if (Control<QScrollBar>(QStringLiteral("VScroll1")))
            Form_Resize();
    };

    // Every page sits inside this strip, which is placed at 225 by 180 twips at design size.
    auto* strip = makeControl<QTabWidget>(p, QStringLiteral("TabStrip1"), {225, 180, 9435, 6990});
    // Tabs are added in kPages order, so a tab's index equals its mode until one is removed. Each
    // frame's parent is its tab page, which CenterFrames relies on.
    for (const Page& page : kPages) {
        auto* tab = new QWidget;
        strip->addTab(tab, QString::fromLatin1(page.caption));
        auto* frame = makeControl<QFrame>(*tab, QString::fromLatin1(page.frame), page.place);
        frame->setAutoFillBackground(true);
        frame->setPalette(QPalette(Qt::white));
    }
    // The signal is connected after the tabs exist, so the first addTab's change of current index
    // does not reach TabStrip1_Click before any OK button has been made.
    QObject::connect(strip, &QTabWidget::currentChanged, [this] { TabStrip1_Click(); });
    // Finds a page frame by name; the later lines dereference the result and so need the name to
    // exist.
    const auto frame = [&](const char* name) {
        return p.findChild<QFrame*>(QString::fromLatin1(name));
    };
    // Makes a page's OK and Cancel buttons, each 1215 by 375 twips. The index each callback
    // receives is the value btnStartTest_Click uses as the testing mode.
    const auto buttons = [&](QFrame& page, int16_t mode, double okLeft, double okTop,
                             double cancelLeft, double cancelTop) {
        TestOptionControls::MakeStartButtons(
            page, mode, {okLeft, okTop, 1215, 375}, {cancelLeft, cancelTop, 1215, 375},
            [this](int index) { btnStartTest_Click(index); },
            [this](int index) { btnCancel_Click(index); });
    };

    QFrame& study = *frame("framStudy");
    // The placeholder caption is replaced by FillStudyText on every Display.
    makeLabel(study, QStringLiteral("lblStudyText"), {495, 480, 6615, 2415},
              QStringLiteral("Label2"));
    auto* studyMissed = makeRightCheck(
        study, "chkStudyMissedQuests", {480, 1200, 6135, 315},
        QStringLiteral("Include only questions missed/unanswered from your previous attempt of "
                       "this test?"));
    // Hidden until Display finds missed questions from an earlier attempt.
    studyMissed->hide();
    // CountBox finds this box through ElementName with tstStudy, so its name must match what
    // ElementName builds for that mode.
    digitsOnly(*makeControl<QLineEdit>(study, QStringLiteral("txtDefaultQuestions1"),
                                       {5040, 1640, 495, 285}));
    // The "of N" total stays on one line next to the count box.
    makeLabel(study, QStringLiteral("lblTotalQuestions1"), {5715, 1685, 1800, 195},
              QStringLiteral("lblTotalQuestions"), false);
    buttons(study, tstStudy, 5640, 2520, 7080, 2520);

    QFrame& cert = *frame("framCert");
    makeLabel(cert, QStringLiteral("lblCertText"), {375, 360, 7695, 3255},
              QStringLiteral("lblCertText"));
    buttons(cert, tstCert, 5775, 3225, 7200, 3240);

    QFrame& custom = *frame("framCustom");
    makeLabel(custom, QStringLiteral("lblCustomText"), {360, 240, 8175, 375},
              QStringLiteral("lblCustomText"));
    auto* customMissed = makeRightCheck(
        custom, "chkCustomMissedQuests", {330, 600, 6135, 315},
        QStringLiteral("Include only questions missed/unanswered from your previous attempt of "
                       "this test?"));
    customMissed->hide();
    // Stays hidden except in missed-question mode, when FillCustomText shows it in place of
    // Label1_0.
    makeLabel(custom, QStringLiteral("Label1_8"), {6600, 480, 1815, 495},
              QStringLiteral("There will be n questions included in your test."))
        ->hide();
    makeLabel(custom, QStringLiteral("Label1_0"), {360, 960, 2295, 495},
              QStringLiteral("How many questions do you want to include in your test:"));
    digitsOnly(*makeControl<QLineEdit>(custom, QStringLiteral("txtDefaultQuestions3"),
                                       {2655, 960, 495, 285}));
    makeLabel(custom, QStringLiteral("lblTotalQuestions0"), {3330, 990, 1800, 195},
              QStringLiteral("lblTotalQuestions"), false);
    // A check box caption does not wrap: this one stands in a label left of its box.
    makeLabel(custom, QStringLiteral("lblChangeAnswers"), {5760, 960, 2295, 975},
              QStringLiteral("Do you want to be able to change your answers before scoring the "
                             "test?"));
    // The box has no caption of its own; lblChangeAnswers to its left explains it.
    makeControl<QCheckBox>(custom, QStringLiteral("chkChangeAnswers"), {8100, 960, 255, 255});
    makeLabel(custom, QStringLiteral("Label2"), {360, 1560, 3615, 255},
              QStringLiteral("I want my test to contain:"));
    // Returns the two radio buttons. Index 0 means all objectives and index 1 means only the
    // ticked ones, as OptObjectives_Click and Display assume.
    const auto [all, some] = TestOptionControls::MakeObjectiveChoice(
        custom, {360, 1800, 5175, 255},
        QStringLiteral(" questions randomly selected from all of the test objectives."),
        {360, 2040, 5295, 255},
        QStringLiteral(" questions randomly selected from the test objectives checked below."),
        [this](int index) { OptObjectives_Click(index); });
    // The asterisk refers to the note in Label1_5 below.
    makeRightCheck(custom, "chkRandomize", {5760, 1920, 2535, 255},
                   QStringLiteral("Randomize Questions*"));
    // Filled with the current test's objectives on every Display.
    auto* objectives =
        makeControl<QListWidget>(custom, QStringLiteral("lstObjectives"), {360, 2400, 5295, 1410});
    makeLabel(custom, QStringLiteral("Label1_2"), {360, 3960, 5775, 255},
              QStringLiteral("Specify how you want to request answers and explanations during the "
                             "test: "));
    // The answer-request choices are filled by FillOptions.
    makeControl<QComboBox>(custom, QStringLiteral("cboAnswers"), {360, 4200, 5295, 315});
    makeLabel(custom, QStringLiteral("Label1_7"), {360, 4680, 5775, 255},
              QStringLiteral("How do you want graphic (exhibits) displayed:"));
    auto* graphics =
        makeControl<QComboBox>(custom, QStringLiteral("cboGraphics"), {360, 4920, 5295, 315});
    // Being editable lets the candidate type a text that matches no item, and GetGraphicsInline
    // raises an error for such a text.
    graphics->setEditable(true);
    makeLabel(custom, QStringLiteral("Label1_3"), {360, 5400, 4335, 255},
              QStringLiteral("Set the timer settings for your test using the settings below:"));
    makeControl<QComboBox>(custom, QStringLiteral("cboTimerSettings"), {360, 5640, 3015, 315});
    makeLabel(custom, QStringLiteral("Label1_4"), {3600, 5640, 735, 255},
              QStringLiteral("Duration:"));
    // Form_Load caps this box at three digits.
    digitsOnly(
        *makeControl<QLineEdit>(custom, QStringLiteral("txtTimerLength"), {4320, 5640, 495, 285}));
    QLabel* note = makeLabel(custom, QStringLiteral("Label1_5"), {240, 6000, 3255, 255},
                             QStringLiteral("*Answers are always presented randomly."));
    // The footnote uses a smaller serif face than the panel.
    QFont small(QStringLiteral("Times New Roman"));
    small.setPointSizeF(6.75);
    note->setFont(small);
    buttons(custom, tstCustom, 5760, 5760, 7200, 5760);

    QFrame& adaptive = *frame("framAdaptive");
    makeLabel(adaptive, QStringLiteral("lblCertAdaptiveText"), {285, 570, 7695, 3975},
              QStringLiteral("lblCertAdaptiveText"));
    buttons(adaptive, tstAdaptive, 5460, 5010, 6930, 5010);

    // One-line captions take the width their text needs in this face.
    for (const char* name : {"Label2", "Label1_2", "Label1_7", "Label1_3", "Label1_4"}) {
        // Each name must exist on the custom page, or the dereference fails. Turning wrapping off
        // before adjustSize makes each label as wide as its one line of text.
        auto* label = custom.findChild<QLabel*>(QString::fromLatin1(name));
        label->setWordWrap(false);
        label->adjustSize();
    }
    // The radio captions are likewise sized to their text.
    all->adjustSize();
    some->adjustSize();

    // itemChanged also fires for ticks set by code; lstObjectives_Click tells those apart through
    // m_tickingObjectives.
    QObject::connect(objectives, &QListWidget::itemChanged, [this] { lstObjectives_Click(); });
    // clicked fires only on user action, not on setChecked, so Display's unticking does not refill
    // the texts.
    QObject::connect(studyMissed, &QCheckBox::clicked, [this] { chkStudyMissedQuests_Click(); });
    QObject::connect(customMissed, &QCheckBox::clicked, [this] { chkCustomMissedQuests_Click(); });

    // The bar starts hidden; InitScrollBar decides whether it is needed for the strip's size.
    auto* scroll = makeControl<QScrollBar>(p, QStringLiteral("VScroll1"), {9720, 0, 255, 6735});
    scroll->setOrientation(Qt::Vertical);
    scroll->hide();
    QObject::connect(scroll, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });

    // The panel moves into the child window, which becomes the returned widget.
    auto window = m_program.Main().CreateChildWindow(kClass, std::move(panel));
    window->setWindowTitle(QStringLiteral("Test Options"));
    return window;
}

// Needs the widgets to exist, because the lookup is dereferenced without a check.
QTabWidget& frmTestOptions::TabStrip() const
{
    return *Control<QTabWidget>(QStringLiteral("TabStrip1"));
}

// Only the study and custom pages have a count box.
QLineEdit* frmTestOptions::CountBox(int16_t piTestingMode) const
{
    return Control<QLineEdit>(ElementName("txtDefaultQuestions", piTestingMode));
}

// The caps keep entries short: up to 999 for the timer and up to 9999 questions, which fits
// int16_t.
void frmTestOptions::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        m_program.Main().SizeChildForm(*Window());
        Control<QLineEdit>(QStringLiteral("txtTimerLength"))->setMaxLength(3);
        CountBox(tstStudy)->setMaxLength(4);
        CountBox(tstCustom)->setMaxLength(4);
    });
}

void frmTestOptions::Form_Resize()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] {
        QTabWidget& strip = TabStrip();
        QWidget& owner = *strip.parentWidget();
        // Centres the strip horizontally and clamps at 0 when the window is narrower than the
        // strip. With an owner 1000 px wide and a strip 630 px wide, x is 500 - 315 = 185. The top
        // is set 100 twips down.
        strip.move(std::max(0, owner.width() / 2 - strip.width() / 2), Twips::toPixels(owner, 100));
        CenterFrames();
        // The scroll bar is reset after the strip moves, because it works from the strip's current
        // geometry.
        InitVScrollBar();
    });
}

void frmTestOptions::InitVScrollBar()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitVScrollBar"), [&] {
        TestOptionControls::InitScrollBar(*Control<QScrollBar>(QStringLiteral("VScroll1")),
                                          TabStrip());
    });
}

void frmTestOptions::VScroll1_Change()
{
    runHandler(m_err, kClass, QStringLiteral("VScroll1_Change"), [&] {
        QTabWidget& strip = TabStrip();
        const auto* bar = Control<QScrollBar>(QStringLiteral("VScroll1"));
        // The bar's value is read as twips. A value of 600 puts the strip's top 600 twips above
        // the panel, which scrolls the pages up.
        strip.move(strip.x(), -Twips::toPixels(*strip.parentWidget(), bar->value()));
    });
}

// Opens the main window's About box.
void frmTestOptions::imgPrivatelabel_Click()
{
    runHandler(m_err, kClass, QStringLiteral("imgPrivatelabel_Click"),
               [&] { m_program.Main().HelpAbout(); });
}

void frmTestOptions::ResizeMe(int16_t /*piTestingMode*/)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ResizeMe"), [] {});
}

// The pages stand inside the tab strip, which keeps them over its tabs.
void frmTestOptions::CenterFrames()
{
    // Centres each frame on its tab page and keeps its top. A tab 600 px wide with a frame 574 px
    // wide gives x = 13, and a wider frame is clamped to 0.
    for (const Page& page : kPages) {
        auto* frame = Control<QFrame>(QString::fromLatin1(page.frame));
        QWidget& tab = *frame->parentWidget();
        frame->move(std::max(0, tab.width() / 2 - frame->width() / 2), frame->y());
    }
}

void frmTestOptions::Display(const QString& psPermittedModes)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Every session's options start from the design's choices.
        if (IsLoaded())
            Unload();
        Load();
        // The texts and counts come from the current test, which Display requires.
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        FillOptions();
        // Each session starts with change-answers and randomize ticked.
        Control<QCheckBox>(QStringLiteral("chkChangeAnswers"))->setChecked(true);
        Control<QCheckBox>(QStringLiteral("chkRandomize"))->setChecked(true);
        // Called with false, so the custom count box and its total are shown before the default
        // count is written into them.
        FillCustomText(false);
        CountBox(tstCustom)->setText(QString::number(test.DefaultQuestions()));

        auto& objectives = *Control<QListWidget>(QStringLiteral("lstObjectives"));
        TestModeChoices::FillObjectives(objectives, test, m_tickingObjectives);
        objectives.setItemDelegate(new HiddenKeyDelegate(&objectives, m_common.ListBoxDelimeter()));
        // All objectives is chosen before ticking every item. While m_tickingObjectives is set,
        // lstObjectives_Click leaves this choice alone.
        Control<QRadioButton>(QStringLiteral("OptObjectives0"))->setChecked(true);
        TickAllObjectives();

        Control<QLineEdit>(QStringLiteral("txtTimerLength"))
            ->setText(QString::number(test.TimerLength()));
        FillStudyText(false);
        CountBox(tstStudy)->setText(QString::number(test.DefaultQuestions()));
        Control<QLabel>(QStringLiteral("lblTotalQuestions1"))
            ->setText(QStringLiteral("of ") + QString::number(test.TotalQuestions()));
        FillCertText();
        FillCertAdaptiveText();

        // The missed-question boxes appear only when the previous attempt left missed questions.
        // Both are unticked, so both pages start in normal count mode, matching the texts filled
        // with false above.
        const bool missed = MissedQuestionTotal() != 0;
        for (const char* name : {"chkStudyMissedQuests", "chkCustomMissedQuests"}) {
            auto* box = Control<QCheckBox>(QString::fromLatin1(name));
            box->setVisible(missed);
            box->setChecked(false);
        }
        // Tabs are removed after every page is filled, so a hidden page still holds values the Get
        // methods can read.
        ProcessPermittedModes(psPermittedModes);
        m_program.Main().MenuEnable(QStringLiteral("TESTOPTIONS"));
        QTabWidget& strip = TabStrip();
        // Resets the strip to 100 twips from the top, which undoes any earlier scroll offset.
        strip.move(strip.x(), Twips::toPixels(*strip.parentWidget(), 100));
        InitVScrollBar();
        // The window is maximised before Show, so it first appears at full size.
        Window()->setWindowState(Qt::WindowMaximized);
        Show();
    });
}

void frmTestOptions::FillOptions()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillOptions"), [&] {
        TestModeChoices::FillChoiceLists(*Control<QComboBox>(QStringLiteral("cboAnswers")),
                                         *Control<QComboBox>(QStringLiteral("cboTimerSettings")),
                                         *Control<QComboBox>(QStringLiteral("cboGraphics")));
    });
}

// Builds the certification instructions from the test's defaults. For 60 questions and 90 minutes,
// step 1 reads "This test will include 60 questions which you must complete in 90 minutes."
void frmTestOptions::FillCertText()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCertText"), [&] {
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        const QString text =
            QStringLiteral("Tests administered in Certification Mode closely simulate the actual "
                           "testing environment you will encounter when taking a certification "
                           "exam. These tests do not allow you to request the answer(s) and/or "
                           "explanation to each question until after the exam.") +
            kCrLf + kCrLf +
            QStringLiteral("Note: Unlike tests taken in other modes, tests taken in Certification "
                           "Mode do not allow you to reconfigure the test environment mid-test. "
                           "Therefore, the Options button will not be displayed.") +
            kCrLf + kCrLf +
            QStringLiteral("To take a test in Certification Mode, read the following "
                           "instructions:") +
            kCrLf + kCrLf + QStringLiteral("     1.  This test will include ") +
            QString::number(test.DefaultQuestions()) +
            QStringLiteral(" questions which you must complete in ") +
            QString::number(test.TimerLength()) + QStringLiteral(" minutes. Since this is ") +
            kCrLf +
            QStringLiteral("          a certification simulation, you cannot pause or stop the "
                           "timer. You may, however, end the test early.") +
            kCrLf + kCrLf +
            QStringLiteral("     2.  Click OK to begin or Cancel to return to the test list.");
        Control<QLabel>(QStringLiteral("lblCertText"))->setText(text);
    });
}

// Only the timer length varies here; the number of questions is left open because the adaptive
// test decides it.
void frmTestOptions::FillCertAdaptiveText()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCertAdaptiveText"), [&] {
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        const QString text =
            QStringLiteral("Exams administered in Adaptive Mode closely simulate the actual "
                           "testing environment you will encounter when taking a adaptive exam.  "
                           "After answering a question, you are not allowed to go back, you are "
                           "only allowed to move forward during the exam.  These exams do not "
                           "allow you to request the answer(s) and/or explanation to each "
                           "question until after the exam. ") +
            kCrLf + kCrLf +
            QStringLiteral("Note:  It is not possible to score 100% on an Adaptive exam.  "
                           "Adaptive exams will evaulate each user response and present a "
                           "question of higher or lower difficulty based on the correctness of "
                           "each answer.  ") +
            QStringLiteral("Exam scores are not based on the number of questions answered "
                           "correctly, but are derived from the weight given to correct and "
                           "incorrect answers to questions of varying levels of difficulty.") +
            kCrLf + kCrLf +
            QStringLiteral("To take a test in Adaptive Mode, read the following instructions:") +
            kCrLf + kCrLf +
            QStringLiteral("     1.  The number of questions which you must complete in ") +
            QString::number(test.TimerLength()) +
            QStringLiteral(" minutes varies depending on the number of ") + kCrLf +
            QStringLiteral("           correct and incorrect responses given. Since this is a "
                           "certification simulation, you cannot pause ") +
            kCrLf +
            QStringLiteral("           or stop the timer. You may, however, end the test early.") +
            kCrLf + kCrLf +
            QStringLiteral("     2.  Click OK to begin or Cancel to return to the test list.");
        Control<QLabel>(QStringLiteral("lblCertAdaptiveText"))->setText(text);
    });
}

// In missed mode, step 1 states the missed total, and the count box and its "of N" total are
// hidden. Otherwise step 1 asks for a count, and the box and total stand where the question ends.
void frmTestOptions::FillStudyText(bool pbMissedQuestionMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillStudyText"), [&] {
        QString text =
            QStringLiteral("Tests administered in Study Mode allow you to request the correct "
                           "answer(s) and explanation to each question during the test. These "
                           "tests are not timed. To take a test in Study Mode, read the "
                           "following instructions: ") +
            kCrLf.repeated(4);
        text += pbMissedQuestionMode
                    ? QStringLiteral("     1.  There will be ") +
                          QString::number(MissedQuestionTotal()) +
                          QStringLiteral(" questions in your test. ")
                    : QStringLiteral("     1.  How many questions do you want to include in your "
                                     "test:");
        text += kCrLf + kCrLf +
                QStringLiteral("     2.  Click OK to begin or Cancel to return to the test list.");
        Control<QLabel>(QStringLiteral("lblStudyText"))->setText(text);
        CountBox(tstStudy)->setVisible(!pbMissedQuestionMode);
        Control<QWidget>(QStringLiteral("lblTotalQuestions1"))->setVisible(!pbMissedQuestionMode);
    });
}

// In missed mode, Label1_8 takes Label1_0's place, 100 twips lower and at Label1_0's height. A
// missed total of 12 reads "There will be 12 questions in your test." In normal mode, Label1_0,
// the count box and the "of N" total show.
void frmTestOptions::FillCustomText(bool pbMissedQuestionMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCustomText"), [&] {
        Control<QLabel>(QStringLiteral("lblCustomText"))
            ->setText(QStringLiteral("Follow the instructions below to specify the questions "
                                     "included in your test and how you want the test "
                                     "administered:"));
        auto& count = *Control<QLabel>(QStringLiteral("Label1_8"));
        auto& question = *Control<QLabel>(QStringLiteral("Label1_0"));
        auto& total = *Control<QLabel>(QStringLiteral("lblTotalQuestions0"));
        if (pbMissedQuestionMode) {
            count.setWordWrap(false);
            count.setText(QStringLiteral("There will be ") +
                          QString::number(MissedQuestionTotal()) +
                          QStringLiteral(" questions in your test."));
            count.adjustSize();
            total.hide();
            CountBox(tstCustom)->hide();
            // The count label is sized to its text first, so only its position and height are
            // taken from the question label.
            count.setGeometry(question.x(), question.y() + Twips::toPixels(question, 100),
                              count.width(), question.height());
            count.show();
            question.hide();
            // Ends the missed-mode branch early, so the normal-mode steps below do not undo it.
            return;
        }
        count.hide();
        question.show();
        total.setText(
            QStringLiteral("of ") +
            QString::number(requiredObject(m_program.CurrentTest.get()).TotalQuestions()));
        total.show();
        CountBox(tstCustom)->show();
    });
}

void frmTestOptions::ProcessPermittedModes(const QString& psPermittedModes)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ProcessPermittedModes"), [&] {
        TestModeChoices::ShowPermittedModes(
            psPermittedModes, m_program.CurrentTest, TabStrip(), kAdaptiveCaption,
            [&](const QString& psCaption) { RemoveTabItem(psCaption); });
        // Called directly, so the default OK button matches whichever tab is current once tabs
        // have been removed.
        TabStrip1_Click();
    });
}

// Removes only the first tab whose text equals the caption; a caption matching no tab changes
// nothing.
void frmTestOptions::RemoveTabItem(const QString& psCaption)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RemoveTabItem"), [&] {
        QTabWidget& strip = TabStrip();
        for (int index = 0; index < strip.count(); ++index)
            if (strip.tabText(index) == psCaption) {
                // The page stays, hidden, so that its controls can still be read.
                QWidget* page = strip.widget(index);
                strip.removeTab(index);
                // removeTab does not delete the page, so giving it the window as parent keeps it
                // owned and able to be found by name.
                page->setParent(Window());
                page->hide();
                return;
            }
    });
}

// Tabs are matched by caption rather than index, because removed tabs shift the indices. With no
// tabs left the caption is empty, and no OK button stays the default.
void frmTestOptions::TabStrip1_Click()
{
    runHandler(m_err, kClass, QStringLiteral("TabStrip1_Click"), [&] {
        const QTabWidget& strip = TabStrip();
        const QString caption = strip.tabText(strip.currentIndex());
        // Enter presses the OK button of the page shown.
        for (const Page& page : kPages) {
            const bool shown = caption == QString::fromLatin1(page.caption);
            // Exactly one visible page's OK button, or none, stays the default.
            Control<QPushButton>(ElementName("btnStartTest", page.mode))->setDefault(shown);
            if (shown)
                ResizeMe(page.mode);
        }
    });
}

void frmTestOptions::TickAllObjectives()
{
    TestModeChoices::TickAllObjectives(*Control<QListWidget>(QStringLiteral("lstObjectives")),
                                       m_tickingObjectives);
}

// Choosing all objectives ticks every item. Choosing the ticked-only option leaves the ticks as
// they are.
void frmTestOptions::OptObjectives_Click(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("OptObjectives_Click"), [&] {
        if (piIndex == 0)
            TickAllObjectives();
    });
}

void frmTestOptions::lstObjectives_Click()
{
    runHandler(m_err, kClass, QStringLiteral("lstObjectives_Click"), [&] {
        // A tick by the candidate switches the choice to the ticked objectives only.
        if (!m_tickingObjectives)
            Control<QRadioButton>(QStringLiteral("OptObjectives1"))->setChecked(true);
    });
}

void frmTestOptions::chkStudyMissedQuests_Click()
{
    runHandler(m_err, kClass, QStringLiteral("chkStudyMissedQuests_Click"), [&] {
        FillStudyText(Control<QCheckBox>(QStringLiteral("chkStudyMissedQuests"))->isChecked());
    });
}

void frmTestOptions::chkCustomMissedQuests_Click()
{
    runHandler(m_err, kClass, QStringLiteral("chkCustomMissedQuests_Click"), [&] {
        const bool missed =
            Control<QCheckBox>(QStringLiteral("chkCustomMissedQuests"))->isChecked();
        FillCustomText(missed);
        // Besides the texts, the objective choice is locked or unlocked to match the
        // missed-question setting.
        TestModeChoices::LockObjectiveChoice(
            missed, *Control<QRadioButton>(QStringLiteral("OptObjectives0")),
            *Control<QRadioButton>(QStringLiteral("OptObjectives1")),
            *Control<QListWidget>(QStringLiteral("lstObjectives")), m_tickingObjectives);
    });
}

int16_t frmTestOptions::MissedQuestionTotal() const
{
    return TestModeChoices::MissedQuestionTotal(m_program);
}

bool frmTestOptions::GetMissedQuestionMode(int16_t piTestingMode) const
{
    const auto chosen = [&](const char* name) {
        const auto* box = Control<QCheckBox>(QString::fromLatin1(name));
        // isHidden reads the box's own flag, so a box on a tab that is not shown still counts. A
        // box hidden by Display counts as unticked even if it is checked.
        return !box->isHidden() && box->isChecked();
    };
    switch (piTestingMode) {
    case tstStudy:
        return chosen("chkStudyMissedQuests");
    case tstCustom:
        return chosen("chkCustomMissedQuests");
    default:
        return false;
    }
}

void frmTestOptions::btnStartTest_Click(int piIndex)
{
    const auto mode = int16_t(piIndex);
    // If the handler fails, the busy display is taken down through the failure clean-up.
    const HandlerFailure failure{.cleanUp = [&] { m_program.Busy().UnDisplayAfterFailure(); }};
    runHandler(m_err, kClass, QStringLiteral("btnStartTest_Click"), failure, [&] {
        // The count is checked before the busy message appears.
        CheckDefaultQuestions(mode);
        m_program.Busy().Display(QStringLiteral("Creating your test..."), {});
        const bool missed =
            (mode == tstStudy || mode == tstCustom) ? GetMissedQuestionMode(mode) : false;
        const int32_t status =
            mode >= tstStudy && mode <= tstAdaptive ? StartTest(mode, missed) : 0;
        // The busy message is removed before any error message, so the two are never shown
        // together.
        m_program.Busy().UnDisplay();
        // A nonzero status from StartTest means the session did not start.
        if (status != 0) {
            Service<MessageBox>::get().Show(
                QStringLiteral("Errors were encountered while starting this test.") + kCrLf +
                    QStringLiteral("Please check the errorlog."),
                0, VersionInfo::ProductName);
            // No session runs: the candidate goes back to the launcher rather than to an empty
            // main window.
            ReturnToLauncher(m_program, *this);
            return;
        }
        // On success the older start page is shown and this form is unloaded.
        m_program.DisplayOlderStartPage();
        Unload();
    });
}

void frmTestOptions::btnCancel_Click(int /*piIndex*/)
{
    runHandler(m_err, kClass, QStringLiteral("btnCancel_Click"),
               [&] { ReturnToLauncher(m_program, *this); });
}

// Reads every option for the mode through the Get methods and returns the status from
// StartSession.
int32_t frmTestOptions::StartTest(int16_t piTestingMode, bool pbMissedQuestionMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("StartTest"), [&] {
        return TestModeChoices::StartSession(
            m_program, piTestingMode, pbMissedQuestionMode,
            {GetObjectiveArray(piTestingMode), GetChangeAnswers(piTestingMode),
             GetDisplayAnswerMode(piTestingMode), GetGraphicsInline(piTestingMode),
             GetDefaultQuestions(piTestingMode), GetTimerLength(piTestingMode),
             GetTimerMode(piTestingMode), GetRandomize(piTestingMode)});
    });
}

void frmTestOptions::CheckDefaultQuestions(int16_t piTestingMode)
{
    TestModeChoices::CheckQuestionCount(
        m_err, kClass, piTestingMode, GetMissedQuestionMode(piTestingMode), CountBox(piTestingMode),
        m_program.CurrentTest, *Control<QListWidget>(QStringLiteral("lstObjectives")),
        TestModeChoices::CountRange::Unchecked);
}

// Custom mode follows the check box, adaptive mode never allows changes, and study and
// certification always allow them.
bool frmTestOptions::GetChangeAnswers(int16_t piTestingMode) const
{
    switch (piTestingMode) {
    case tstCustom:
        return Control<QCheckBox>(QStringLiteral("chkChangeAnswers"))->isChecked();
    case tstAdaptive:
        return false;
    default:
        return true;
    }
}

int16_t frmTestOptions::GetDisplayAnswerMode(int16_t piTestingMode) const
{
    return TestModeChoices::DisplayAnswerMode(piTestingMode,
                                              *Control<QComboBox>(QStringLiteral("cboAnswers")));
}

bool frmTestOptions::GetGraphicsInline(int16_t piTestingMode) const
{
    CError err;
    // Errors go through a local CError rather than m_err.
    return passApplicationErrors(err, kClass, QStringLiteral("GetGraphicsInline"), [&] {
        switch (piTestingMode) {
        case tstStudy:
        case tstCert:
            return true;
        case tstCustom: {
            const auto& graphics = *Control<QComboBox>(QStringLiteral("cboGraphics"));
            // A typed text chooses no item, and a text has no item data.
            const int chosen = graphics.findText(graphics.currentText(), Qt::MatchExactly);
            if (chosen < 0)
                RuntimeError::raise(RuntimeError::InvalidProcedureCall);
            return graphics.itemData(chosen).toInt() == 1;
        }
        default:
            return false;
        }
    });
}

// Certification uses the test's default and adaptive uses 0. Study and custom use the missed total
// in missed mode and the count box otherwise. The digit validator and the four-digit cap keep the
// box at 0 to 9999.
int16_t frmTestOptions::GetDefaultQuestions(int16_t piTestingMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetDefaultQuestions"), [&] {
        switch (piTestingMode) {
        case tstCert:
            return requiredObject(m_program.CurrentTest.get()).DefaultQuestions();
        case tstAdaptive:
            return int16_t(0);
        default:
            break;
        }
        if (GetMissedQuestionMode(piTestingMode))
            return MissedQuestionTotal();
        QLineEdit& box = *CountBox(piTestingMode);
        if (box.text().isEmpty())
            m_err.RaiseApplicationErr(kClass, QStringLiteral("GetDefaultQuestions"),
                                      errNotInitialized,
                                      QStringLiteral("Number of questions cannot be left blank."));
        return Vb::toInt16(box.text());
    });
}

QVariant frmTestOptions::GetTimerLength(int16_t piTestingMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetTimerLength"), [&] {
        return TestModeChoices::TimerLength(piTestingMode, m_program.CurrentTest,
                                            *Control<QLineEdit>(QStringLiteral("txtTimerLength")));
    });
}

int16_t frmTestOptions::GetTimerMode(int16_t piTestingMode) const
{
    return TestModeChoices::TimerMode(piTestingMode,
                                      *Control<QComboBox>(QStringLiteral("cboTimerSettings")));
}

bool frmTestOptions::GetRandomize(int16_t piTestingMode) const
{
    // Study and certification always randomize. The other modes follow chkRandomize, which lives
    // on the custom page.
    if (piTestingMode == tstStudy || piTestingMode == tstCert)
        return true;
    return Control<QCheckBox>(QStringLiteral("chkRandomize"))->isChecked();
}

QVariant frmTestOptions::GetObjectiveArray(int16_t piTestingMode)
{
    return TestModeChoices::ObjectiveArray(m_err, kClass, piTestingMode, m_program.CurrentTest,
                                           *Control<QListWidget>(QStringLiteral("lstObjectives")),
                                           m_common);
}

} // namespace app
