/*
 * Builds and runs the test-options window, where the candidate picks a testing mode from a tab
 * strip of four pages (certification, adaptive, study and custom), sets the custom choices and
 * starts a session. CreateWidgets makes every control once: the tabs hold empty widgets, and each
 * page's content is a separate frame on the panel, laid exactly over the strip and shown by
 * TabStrip1_Click when its caption matches the current tab. Display reloads the window, fills
 * texts and defaults from the program's current test, removes tabs for modes that are not
 * permitted and shows it maximized; Form_Load and Form_Resize then place the logo, strip and
 * frames. Pressing a page's OK runs btnStartTest_Click, which checks the entries, collects the
 * Get* values into StartTest, begins the session and unloads the window. The m_tickingObjectives
 * flag is shared with TestModeChoices so that ticks made by code are not taken for the candidate's
 * clicks.
 */
#include "frmKvTestOptions.h"

#include "LauncherWindow.h"
#include "SessionBegin.h"

#include "FormPanel.h"
#include "HiddenKeyDelegate.h"
#include "TestModeChoices.h"
#include "TestOptionControls.h"
#include "TestOptionTexts.h"

#include "shell/RunningProgram.h"
#include "shell/VersionInfo.h"
#include "shell/frmMain.h"

#include "engine/common/ErrorCodes.h"
#include "engine/common/Trap.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "ReadOnlyText.h"
#include "MessageBox.h"
#include "ObjectRef.h"
#include "VbConvert.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <functional>

namespace app {
namespace {

// Names the window in error reports and is the class passed to CreateChildWindow.
const QString kClass = QStringLiteral("frmKvTestOptions");
// The option texts come with CRLF breaks; each filler swaps them for single line feeds before the
// text reaches a widget, and PlaceStudyControls counts lines by splitting on the line feed alone.
const QString kCrLf = QStringLiteral("\r\n");

// The pages in the tab strip's design order, with the tab caption that offers each mode.
struct Page {
    // The testing-mode constant handed to MakeStartButtons and ElementName to find the page's
    // start button.
    int16_t mode;
    // Matched against the current tab's text in TabStrip1_Click and RemoveTabItem, so it is the
    // only link between a tab and its frame; the ampersand marks the mnemonic letter.
    const char* caption;
    // Object name of the frame holding the page's controls.
    const char* frame;
};
// Tabs are added in this order, and CreateWidgets reaches the entries by index 0 to 3, so
// reordering changes which frame each makePage call builds.
const Page kPages[] = {
    {tstCert, "C&ertification Mode", "framCert"},
    {tstAdaptive, "&Adaptive Mode", "framAdaptive"},
    {tstStudy, "&Study Mode", "framStudy"},
    {tstCustom, "C&ustom Mode", "framCustom"},
};

// Sizes in twips.
constexpr double kTabWidth = 2340;
// Each tab's height, applied through the style sheet in SetTabSizes.
constexpr double kTabHeight = 350;
constexpr double kTextBoxHeight = 285;
constexpr double kComboHeight = 315;
constexpr double kOptionHeight = 255;
// Distance from the strip's top to the top of each page frame, clearing the tab row; CenterFrames
// and VScroll1_Change must both use it or the frames would jump when scrolled.
constexpr double kPageOffset = 400;

using TestOptionControls::ElementName;

// Created at zero size and then shrunk to its text by adjustSize, so callers give only the
// top-left corner; plain text keeps any markup-like characters literal.
QLabel* makeLabel(QWidget& parent, const QString& name, double left, double top,
                  const QString& text)
{
    auto* label = makeControl<QLabel>(parent, name, {left, top, 0, 0}, text);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    return label;
}

// Height comes from the place given; a zero height is set later from the text, as
// FillCertAdaptiveText does.
QLabel* makeWrappedLabel(QWidget& parent, const QString& name, const Twips::Rect& place)
{
    auto* label = makeControl<QLabel>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Read-only and without frame or scroll bars, so the box looks like a label while still letting
// boldOkAndCancel format single words.
QTextEdit* makeRichText(QWidget& parent, const QString& name, const Twips::Rect& place)
{
    auto* box = makeControl<QTextEdit>(parent, name, place);
    makeReadOnlyText(*box);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

// The fixed line under a mode text, in the small sans-serif face of the design.
void fillClickOkText(QTextEdit& box)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.5);
    box.setFont(font);
    box.setPlainText(TestOptionTexts::ClickOkOrCancel());
}

// The first "OK" and the first "Cancel" in bold, the caret back at the start.
void boldOkAndCancel(QTextEdit& box)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const QString& word : {QStringLiteral("OK"), QStringLiteral("Cancel")}) {
        // The search starts at position 0 and is case-sensitive, so only the first match is bolded
        // and a lowercase "ok" inside a word such as "book" is never touched; a word that is
        // absent yields a null cursor and is skipped.
        QTextCursor found = box.document()->find(word, 0, QTextDocument::FindCaseSensitively);
        if (!found.isNull())
            found.mergeCharFormat(bold);
    }
    // Without this the caret would be left at the last match.
    box.moveCursor(QTextCursor::Start);
}

// A borderless frame holding the "Yes" (element 0) and "No" (element 1) buttons of one question.
QFrame* makeYesNo(QWidget& page, const QString& frameName, const QString& optionName, double left,
                  double top)
{
    // Radio buttons are exclusive among siblings, so each question gets its own frame and its Yes
    // and No never interfere with another question's; "No" starts checked.
    auto* frame = makeControl<QFrame>(page, frameName, {left, top, 1455, 375});
    makeControl<QRadioButton>(*frame, optionName + u'0', {60, 60, 615, kOptionHeight},
                              QStringLiteral("Yes"));
    makeControl<QRadioButton>(*frame, optionName + u'1', {780, 60, 615, kOptionHeight},
                              QStringLiteral("No"))
        ->setChecked(true);
    return frame;
}

// Hands the keys typed into a text box to the window's key filter, as the character code it
// would see, and drops those it cancels. Keys that type nothing (Enter, arrows) pass untouched.
class KeyPressFilter : public QObject {
public:
    // The filter is called with the character's code and may set it to zero to cancel the key.
    KeyPressFilter(QObject* parent, std::function<void(int16_t&)> filter)
        : QObject(parent), m_filter(std::move(filter))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Only a single typed character at or above code 32, or Backspace, is offered; longer
        // texts and control codes go on as normal.
        if (text.size() != 1 || (text.at(0).unicode() < 32 && text.at(0) != u'\b'))
            return false;
        int16_t keyAscii = int16_t(text.at(0).unicode());
        m_filter(keyAscii);
        // True swallows the event, so a key zeroed by the filter never reaches the text box; for
        // example typing "a" passes 97, and if the filter sets it to 0 nothing is inserted.
        return keyAscii == 0;
    }

private:
    std::function<void(int16_t&)> m_filter;
};

// The pages' controls stand where the design put them, sized for a small sans-serif face: the
// face here is the desktop's sans serif at the largest size (8 points at most) at which the
// design's longest fixed captions fit the room before the next control.
QFont pageFont(const QWidget& window)
{
    // Each room is the next control's left edge minus the caption's left edge: 4455 - 360 = 4095
    // twips for the count question (box at 4455, label at 360), and 1920 - 1200 = 720 for
    // "Duration:".
    const std::pair<QString, double> captions[] = {
        {QStringLiteral("How many questions do you want to include in your test?"), 4455 - 360},
        {QStringLiteral("Do you want to be able to change your answers before scoring the test?"),
         6240 - 360},
        {QStringLiteral("Duration:"), 1920 - 1200},
    };
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    constexpr double kLargest = 8;
    constexpr double kSmallest = 6;
    // Tries 8, 7.5, 7, 6.5 and 6 points; if none fits, the loop ends with the font still at 6
    // points, so the smallest size is kept even when a caption overflows.
    for (double points = kLargest; points >= kSmallest; points -= 0.5) {
        font.setPointSizeF(points);
        const QFontMetricsF metrics(font, &window);
        bool fits = true;
        for (const auto& [caption, room] : captions)
            fits = fits && Twips::fromPixels(window, metrics.horizontalAdvance(caption)) < room;
        if (fits)
            break;
    }
    return font;
}

} // namespace

frmKvTestOptions::frmKvTestOptions(RunningProgram& program) : m_program(program) {}

frmKvTestOptions::~frmKvTestOptions() = default;

std::unique_ptr<QWidget> frmKvTestOptions::CreateWidgets()
{
    auto panel = std::make_unique<FormPanel>();
    QWidget& p = *panel;
    // The page frames copy this white background, so the space around and under them looks the
    // same.
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    // Child controls inherit the panel's font, so every page is laid out in the face pageFont
    // chose.
    panel->setFont(pageFont(p));
    // Starting size of 10170 by 8295 twips, before SizeChildForm and maximizing change it.
    panel->resize(Twips::toPixels(p, 10170), Twips::toPixels(p, 8295));
    // Hooked after the first resize, so Form_Resize only runs for later size changes.
    panel->Resized = [this] { Form_Resize(); };
    panel->KeyPressed = [this](QKeyEvent& key) {
        // Enter starts the mode whose page is shown.
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        // Only the shown page's start button is the default, as TabStrip1_Click sets it, so at
        // most one button here matches; Enter with no matching button is passed on.
        for (int mode = tstStudy; mode <= tstAdaptive; ++mode) {
            auto* ok = Control<QPushButton>(ElementName("btnStartTest", mode));
            if (ok && ok->isDefault() && ok->isVisible()) {
                ok->click();
                return true;
            }
        }
        return false;
    };

    // Its picture is set in Form_Resize from the private label, once the test category is known.
    auto* logo = makeControl<QLabel>(p, QStringLiteral("imgPrivateLabel"), {0, 0, 9180, 945});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* strip = makeControl<QTabWidget>(p, QStringLiteral("TabStrip1"), {105, 1080, 9435, 6990});
    for (const Page& page : kPages)
        strip->addTab(new QWidget, QString::fromLatin1(page.caption));
    // Any tab change re-runs TabStrip1_Click to swap the visible frame and the default button.
    QObject::connect(strip, &QTabWidget::currentChanged, [this] { TabStrip1_Click(); });

    // Each page with its OK and Cancel buttons.
    const auto makePage = [&](const Page& page, double width, double height) {
        auto* frame =
            makeControl<QFrame>(p, QString::fromLatin1(page.frame), {0, 0, width, height});
        frame->setAutoFillBackground(true);
        frame->setPalette(QPalette(Qt::white));
        frame->hide();
        TestOptionControls::MakeStartButtons(
            *frame, page.mode, {5760, 5760, 1215, 375}, {7200, 5760, 1215, 375},
            [this](int index) { btnStartTest_Click(index); },
            [this](int index) { btnCancel_Click(index); });
        return frame;
    };
    // All four pages share one size, and CenterFrames later gives them one geometry.
    QFrame* cert = makePage(kPages[0], 8610, 6345);
    QFrame* adaptive = makePage(kPages[1], 8610, 6345);
    QFrame* study = makePage(kPages[2], 8610, 6345);
    QFrame* custom = makePage(kPages[3], 8610, 6345);

    // Filled by FillCertText on each Display.
    makeRichText(*cert, QStringLiteral("rtxtCertText"), {240, 360, 7695, 2775});

    // Zero height and, for the extra text, zero top: FillCertAdaptiveText sizes the label to its
    // text and moves the extra text below it.
    makeWrappedLabel(*adaptive, QStringLiteral("lblCertAdaptiveText"), {285, 570, 7815, 0});
    fillClickOkText(
        *makeRichText(*adaptive, QStringLiteral("rtxtCertAdaptiveExtraText"), {285, 0, 7575, 375}));

    // PlaceStudyControls moves the missed-question choice and the count box onto this label's
    // lines after each fill.
    makeWrappedLabel(*study, QStringLiteral("lblStudyText"), {480, 480, 7680, 1575});
    makeControl<QLabel>(*study, QStringLiteral("lblStudyMissedQuests"), {480, 1200, 6015, 315},
                        QStringLiteral("Include only questions missed or unanswered from your "
                                       "previous attempt of this test?"));
    makeYesNo(*study, QStringLiteral("framStudyMissedQuests"),
              QStringLiteral("optStudyMissedQuests"), 6480, 1080);
    makeControl<QLineEdit>(*study, QStringLiteral("txtDefaultQuestions1"),
                           {4800, 1640, 495, kTextBoxHeight});
    makeLabel(*study, QStringLiteral("lblTotalQuestions1"), 5400, 1680, {});
    fillClickOkText(
        *makeRichText(*study, QStringLiteral("rtxtStudyExtraText"), {480, 2160, 6495, 375}));

    auto* customText =
        makeWrappedLabel(*custom, QStringLiteral("lblCustomText"), {360, 240, 8175, 495});
    customText->setText(TestOptionTexts::Custom());
    auto* customMissed =
        makeWrappedLabel(*custom, QStringLiteral("lblCustomMissedQuests"), {360, 720, 5775, 435});
    customMissed->setText(QStringLiteral("Do you want to include only questions missed or "
                                         "unanswered from your previous attempt of this test?"));
    makeYesNo(*custom, QStringLiteral("framCustomMissedQuests"),
              QStringLiteral("optCustomMissedQuests"), 6240, 620);
    makeLabel(*custom, QStringLiteral("Label10"), 360, 1200,
              QStringLiteral("How many questions do you want to include in your test?"));
    makeControl<QLineEdit>(*custom, QStringLiteral("txtDefaultQuestions3"),
                           {4455, 1170, 495, kTextBoxHeight});
    makeLabel(*custom, QStringLiteral("lblTotalQuestions0"), 5160, 1215, {});
    // Same place as Label10 and hidden: FillCustomText swaps it in, holding the missed-question
    // sentence, when the candidate answers Yes to missed questions.
    makeLabel(*custom, QStringLiteral("Label18"), 360, 1200, {})->hide();
    makeLabel(*custom, QStringLiteral("lblChangeAnswers"), 360, 1560,
              QStringLiteral("Do you want to be able to change your answers before scoring the "
                             "test?"));
    makeYesNo(*custom, QStringLiteral("framChangeAnswers"), QStringLiteral("optChangeAnswers"),
              6240, 1440);
    makeLabel(*custom, QStringLiteral("lblRandomize"), 360, 1950,
              QStringLiteral("Randomize questions?"));
    makeYesNo(*custom, QStringLiteral("framRandomize"), QStringLiteral("optRandomize"), 2160, 1800);
    makeLabel(*custom, QStringLiteral("Label2"), 375, 2280,
              QStringLiteral("I want my test to contain questions selected from:"));
    // The page's other option buttons sit in frames of their own, which Qt would still count
    // among the page's buttons: these two make a group of their own.
    TestOptionControls::MakeObjectiveChoice(
        *custom, {360, 2520, 5295, kOptionHeight}, QStringLiteral("all of the test objectives"),
        {360, 2760, 5295, kOptionHeight}, QStringLiteral("test objectives checked below:"),
        [this](int index) { OptObjectives_Click(index); });
    auto* objectives =
        makeControl<QListWidget>(*custom, QStringLiteral("lstObjectives"), {360, 3080, 5295, 735});
    // Objective names are not cut short with an ellipsis; AddHorizontalScrollbar widens the items
    // so the whole name can be scrolled to.
    objectives->setTextElideMode(Qt::ElideNone);
    makeLabel(*custom, QStringLiteral("Label12"), 360, 3960,
              QStringLiteral("Select how you want to request answers and explanations during the "
                             "test: "));
    makeControl<QComboBox>(*custom, QStringLiteral("cboAnswers"), {360, 4200, 5295, kComboHeight});
    makeLabel(*custom, QStringLiteral("Label13"), 360, 4680,
              QStringLiteral("Set the timer settings for your test using the settings below:"));
    auto* timerSettings = makeControl<QComboBox>(*custom, QStringLiteral("cboTimerSettings"),
                                                 {360, 4920, 735, kComboHeight});
    makeLabel(*custom, QStringLiteral("Label14"), 1200, 4965, QStringLiteral("Duration:"));
    makeControl<QLineEdit>(*custom, QStringLiteral("txtTimerLength"),
                           {1920, 4920, 375, kTextBoxHeight});
    makeLabel(*custom, QStringLiteral("Label11"), 2340, 4965, QStringLiteral("minutes"));
    makeControl<QCheckBox>(*custom, QStringLiteral("chkDisplayCalculator"),
                           {360, 5520, 5295, kOptionHeight},
                           QStringLiteral("Display calculator button for each question"));
    // The graphics choice stays hidden, and GetGraphicsInline ignores it.
    makeLabel(*custom, QStringLiteral("Label17"), 360, 5880,
              QStringLiteral("Select how you want graphic (exhibits) displayed:"))
        ->hide();
    makeControl<QComboBox>(*custom, QStringLiteral("cboGraphics"), {360, 6120, 5295, kComboHeight})
        ->hide();
    makeLabel(*custom, QStringLiteral("Label15"), 360, 6480,
              QStringLiteral("*Answers are always presented randomly."))
        ->hide();

    // What the candidate does to the controls.
    QObject::connect(objectives, &QListWidget::itemChanged, [this] { lstObjectives_Click(); });
    QObject::connect(objectives, &QListWidget::itemClicked, [this] { lstObjectives_Click(); });
    for (int index : {0, 1}) {
        QObject::connect(
            p.findChild<QRadioButton*>(QStringLiteral("optStudyMissedQuests%1").arg(index)),
            &QRadioButton::toggled, [this, index](bool on) {
                // toggled fires for the button turned off as well; acting only on the one turned
                // on makes one switch call the handler once.
                if (on)
                    optStudyMissedQuests_Click(index);
            });
        QObject::connect(
            p.findChild<QRadioButton*>(QStringLiteral("optCustomMissedQuests%1").arg(index)),
            &QRadioButton::toggled, [this, index](bool on) {
                if (on)
                    optCustomMissedQuests_Click(index);
            });
    }
    QObject::connect(timerSettings, &QComboBox::currentIndexChanged,
                     [this] { cboTimerSettings_Click(); });
    // The three number boxes hand each typed character to RestrictToNumeric; each filter is
    // parented to its box, so it is deleted with it.
    for (int index : {1, 3}) {
        auto* box = p.findChild<QLineEdit*>(ElementName("txtDefaultQuestions", index));
        box->installEventFilter(new KeyPressFilter(box, [this, index](int16_t& keyAscii) {
            txtDefaultQuestions_KeyPress(index, keyAscii);
        }));
    }
    auto* timerLength = p.findChild<QLineEdit*>(QStringLiteral("txtTimerLength"));
    timerLength->installEventFilter(new KeyPressFilter(
        timerLength, [this](int16_t& keyAscii) { txtTimerLength_KeyPress(keyAscii); }));

    auto* scroll = makeControl<QScrollBar>(p, QStringLiteral("VScroll1"), {0, 0, 255, 6990});
    scroll->setOrientation(Qt::Vertical);
    // InitScrollBar decides when the bar is shown and what range it covers.
    scroll->hide();
    QObject::connect(scroll, &QScrollBar::valueChanged, [this] { VScroll1_Change(); });

    // The panel's ownership passes to the child window of the main window.
    auto window = m_program.Main().CreateChildWindow(kClass, std::move(panel));
    window->setWindowTitle(QStringLiteral("Test Options"));
    return window;
}

// Dereferences without a check, so it may only be used once CreateWidgets has built the strip.
QTabWidget& frmKvTestOptions::TabStrip() const
{
    return *Control<QTabWidget>(QStringLiteral("TabStrip1"));
}

QLineEdit* frmKvTestOptions::CountBox(int16_t piTestingMode) const
{
    return Control<QLineEdit>(ElementName("txtDefaultQuestions", piTestingMode));
}

void frmKvTestOptions::Form_Load()
{
    // SizeChildForm first, so the centering below uses the panel's final width.
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        m_program.Main().SizeChildForm(*Window());
        QTabWidget& strip = TabStrip();
        QWidget& panel = *strip.parentWidget();
        strip.move(panel.width() / 2 - strip.width() / 2, Twips::toPixels(panel, 100));
        SetTabSizes();
        CenterFrames();
        // Three digits for minutes (at most 999, though CheckTimer only accepts up to 500) and
        // four for question counts.
        Control<QLineEdit>(QStringLiteral("txtTimerLength"))->setMaxLength(3);
        CountBox(tstStudy)->setMaxLength(4);
        CountBox(tstCustom)->setMaxLength(4);
    });
}

void frmKvTestOptions::Form_Resize()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] {
        auto* logo = Control<QLabel>(QStringLiteral("imgPrivateLabel"));
        // Returns quietly when the controls cannot be found yet.
        if (!logo)
            return;
        QTabWidget& strip = TabStrip();
        QWidget& panel = *strip.parentWidget();
        // Categories 1 and 2 get the objective-review logo, every other category the practice
        // logo; with no private label the picture is left as it was.
        if (const CPrivateLabel* label = m_program.PrivateLabel.get())
            logo->setPixmap(m_program.TestCategory == 1 || m_program.TestCategory == 2
                                ? label->ObjReviewLogo()
                                : label->PracticeLogo());
        const bool hasPicture = !logo->pixmap().isNull();
        // With a logo the strip sits 50 twips below it, otherwise 100 twips from the top.
        strip.move(strip.x(), hasPicture ? logo->height() + Twips::toPixels(panel, 50)
                                         : Twips::toPixels(panel, 100));
        const int left = panel.width() / 2 - strip.width() / 2;
        // Centered only when the window is wider than the strip; otherwise it keeps its left edge
        // rather than going off the left side.
        if (left >= 0)
            strip.move(left, strip.y());
        SetTabSizes();
        CenterFrames();
        InitVScrollBar();
    });
}

void frmKvTestOptions::SetTabSizes()
{
    QTabWidget& strip = TabStrip();
    // At 15 twips per pixel (96 dots per inch) a tab is about (2340 - 90) / 15 = 150 pixels wide
    // and 350 / 15, about 23 pixels, high.
    strip.setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; }")
                            .arg(Twips::toPixels(strip, kTabWidth) -
                                 // The style draws its own margins around the fixed size.
                                 Twips::toPixels(strip, 90))
                            .arg(Twips::toPixels(strip, kTabHeight)));
}

void frmKvTestOptions::CenterFrames()
{
    const QTabWidget& strip = TabStrip();
    const QWidget& panel = *strip.parentWidget();
    auto* custom = Control<QFrame>(QStringLiteral("framCustom"));
    // The custom frame is inset 200 twips on each side of the strip (hence 400 narrower) and
    // kPageOffset down, keeping its own height; the other three copy its geometry so all pages
    // overlap exactly.
    custom->setGeometry(strip.x() + Twips::toPixels(panel, 200),
                        strip.y() + Twips::toPixels(panel, kPageOffset),
                        strip.width() - Twips::toPixels(panel, 400), custom->height());
    for (const char* name : {"framCert", "framStudy", "framAdaptive"})
        Control<QFrame>(QString::fromLatin1(name))->setGeometry(custom->geometry());
}

void frmKvTestOptions::InitVScrollBar()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitVScrollBar"), [&] {
        TestOptionControls::InitScrollBar(*Control<QScrollBar>(QStringLiteral("VScroll1")),
                                          TabStrip());
    });
}

void frmKvTestOptions::VScroll1_Change()
{
    runHandler(m_err, kClass, QStringLiteral("VScroll1_Change"), [&] {
        auto* bar = Control<QScrollBar>(QStringLiteral("VScroll1"));
        QTabWidget& strip = TabStrip();
        const QWidget& panel = *strip.parentWidget();
        // The bar's value is in twips: a value of 600 lifts the strip to 40 pixels above the
        // panel's top at 15 twips per pixel.
        strip.move(strip.x(), -Twips::toPixels(panel, bar->value()));
        for (const Page& page : kPages) {
            auto* frame = Control<QFrame>(QString::fromLatin1(page.frame));
            // Frames follow the strip, keeping the same kPageOffset gap as CenterFrames.
            frame->move(frame->x(), strip.y() + Twips::toPixels(panel, kPageOffset));
        }
    });
}

void frmKvTestOptions::Display(const QString& psPermittedModes)
{
    try {
        // Every session's options start from the design's choices.
        if (IsLoaded())
            Unload();
        Load();
        CTest& test = objectRef(m_program.CurrentTest);

        // The lists are filled before the timer length is set, since filling them can run
        // cboTimerSettings_Click.
        FillOptions();
        Control<QRadioButton>(QStringLiteral("optChangeAnswers0"))->setChecked(true);
        Control<QRadioButton>(QStringLiteral("optRandomize0"))->setChecked(true);
        FillCustomText(false);
        CountBox(tstCustom)->setText(QString::number(test.DefaultQuestions()));

        auto* objectives = Control<QListWidget>(QStringLiteral("lstObjectives"));
        // Ticks made while filling run with m_tickingObjectives set, so they do not switch the
        // choice to "checked below".
        TestModeChoices::FillObjectives(*objectives, test, m_tickingObjectives);
        AddHorizontalScrollbar(*objectives, true, m_common.ListBoxDelimeter(), true);
        Control<QRadioButton>(QStringLiteral("OptObjectives0"))->setChecked(true);
        // Starts with "all objectives" chosen and every item ticked.
        TickAllObjectives();

        Control<QLineEdit>(QStringLiteral("txtTimerLength"))
            ->setText(QString::number(test.TimerLength()));
        FillStudyText(false);
        CountBox(tstStudy)->setText(QString::number(test.DefaultQuestions()));
        auto* total = Control<QLabel>(QStringLiteral("lblTotalQuestions1"));
        total->setText(QStringLiteral("of ") + QString::number(test.TotalQuestions()));
        total->adjustSize();
        FillCertText();
        FillCertAdaptiveText();

        // The Yes/No buttons stay visible but can only be used when the previous attempt left
        // questions missed or unanswered.
        const bool missedQuestions = MissedQuestionTotal() != 0;
        for (const char* frame : {"framStudyMissedQuests", "framCustomMissedQuests"})
            Control<QWidget>(QString::fromLatin1(frame))->setVisible(true);
        for (const char* label : {"lblStudyMissedQuests", "lblCustomMissedQuests"})
            Control<QWidget>(QString::fromLatin1(label))->setVisible(true);
        for (const char* option : {"optStudyMissedQuests0", "optStudyMissedQuests1",
                                   "optCustomMissedQuests0", "optCustomMissedQuests1"})
            Control<QWidget>(QString::fromLatin1(option))->setEnabled(missedQuestions);
        // No is already checked from the design, so toggled does not fire here;
        // FillStudyText(false) and FillCustomText(false) above have set the texts for that answer.
        Control<QRadioButton>(QStringLiteral("optStudyMissedQuests1"))->setChecked(true);
        Control<QRadioButton>(QStringLiteral("optCustomMissedQuests1"))->setChecked(true);

        // Runs after all pages are filled; removing tabs may change the current tab, and
        // TabStrip1_Click then shows the matching frame.
        ProcessPermittedModes(psPermittedModes);
        m_program.Main().MenuEnable(QStringLiteral("TESTOPTIONS"));
        Control<QCheckBox>(QStringLiteral("chkDisplayCalculator"))->setChecked(true);
        QTabWidget& strip = TabStrip();
        // Undoes any earlier scrolling of the strip.
        strip.move(strip.x(), Twips::toPixels(strip, 100));
        InitVScrollBar();
        Window()->setWindowState(Qt::WindowMaximized);
        Show();
        // Run after showing, so the logo, strip and frames are placed for the maximized size.
        Form_Resize();
    } catch (...) {
        // Captured before Unload, whose own failure could otherwise replace it.
        const AppError caught = AppError::current();
        // A window that could not be filled is not left behind, half built and hidden.
        try {
            Unload();
        } catch (...) {
            // The failure that ended the display is the one to report.
        }
        // Application errors go up unchanged; anything else is raised again with this class and
        // method named.
        if (m_err.IsApplicationError(caught))
            m_err.ReRaiseErr(caught);
        m_err.RaiseError(caught, kClass, QStringLiteral("Display"));
    }
}

void frmKvTestOptions::FillOptions()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillOptions"), [&] {
        // The graphics list is filled too, though its controls stay hidden.
        TestModeChoices::FillChoiceLists(*Control<QComboBox>(QStringLiteral("cboAnswers")),
                                         *Control<QComboBox>(QStringLiteral("cboTimerSettings")),
                                         *Control<QComboBox>(QStringLiteral("cboGraphics")));
        // Setting the first entry selects it only when the list was empty before.
        cboTimerSettings_Click();
    });
}

void frmKvTestOptions::FillCertText()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCertText"), [&] {
        const CTest& test = objectRef(m_program.CurrentTest);
        auto* box = Control<QTextEdit>(QStringLiteral("rtxtCertText"));
        // The text carries the test's default question count and timer length.
        box->setPlainText(
            TestOptionTexts::Certification(test.DefaultQuestions(), test.TimerLength())
                .replace(kCrLf, QStringLiteral("\n")));
        boldOkAndCancel(*box);
    });
}

void frmKvTestOptions::FillCertAdaptiveText()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCertAdaptiveText"), [&] {
        auto* label = Control<QLabel>(QStringLiteral("lblCertAdaptiveText"));
        label->setText(TestOptionTexts::Adaptive(objectRef(m_program.CurrentTest).TimerLength())
                           .replace(kCrLf, QStringLiteral("\n")));
        // heightForWidth gives the wrapped text's height at the label's width, replacing the zero
        // height from CreateWidgets.
        label->resize(label->width(), label->heightForWidth(label->width()));
        auto* extra = Control<QTextEdit>(QStringLiteral("rtxtCertAdaptiveExtraText"));
        // The extra text follows 200 twips below the label's bottom: a label ending at pixel 150
        // puts it at about 163 at 15 twips per pixel.
        extra->move(extra->x(), label->y() + label->height() + Twips::toPixels(*label, 200));
        boldOkAndCancel(*extra);
    });
}

void frmKvTestOptions::FillStudyText(bool pbMissedQuestionMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillStudyText"), [&] {
        auto* text = Control<QLabel>(QStringLiteral("lblStudyText"));
        text->setText(TestOptionTexts::Study(pbMissedQuestionMode, MissedQuestionTotal())
                          .replace(kCrLf, QStringLiteral("\n")));
        auto* total = Control<QLabel>(QStringLiteral("lblTotalQuestions1"));
        // In missed-question mode the count is the missed total, as GetDefaultQuestions returns,
        // so the box and "of N" are hidden.
        total->setVisible(!pbMissedQuestionMode);
        if (!pbMissedQuestionMode)
            total->raise();
        QLineEdit* count = CountBox(tstStudy);
        count->setVisible(!pbMissedQuestionMode);
        PlaceStudyControls(*text, *count, *total);
        boldOkAndCancel(*Control<QTextEdit>(QStringLiteral("rtxtStudyExtraText")));
    });
}

// The study text leaves empty lines for the missed-question choice and ends with the count
// question; the design puts those controls on its lines as its own face lays them out. Here
// they follow the lines as this face lays them out: the count box and its total on the last
// line, the missed-question choice in the middle of the empty lines.
void frmKvTestOptions::PlaceStudyControls(const QLabel& poText, QWidget& poCount, QWidget& poTotal)
{
    const QFontMetrics metrics(poText.font());
    const QStringList parts = poText.text().split(u'\n');
    // Only the first part is treated as a wrapping paragraph; every later part is assumed to fill
    // a single line.
    const int paragraph =
        metrics.boundingRect(QRect(0, 0, poText.width(), 10000), Qt::TextWordWrap, parts.first())
            .height();
    // Bottom of the last line; for example a label at y 32 with a 52-pixel paragraph, 5 parts and
    // 13-pixel lines gives 32 + 52 + 4 * 13 = 136.
    const int lastLine = poText.y() + paragraph + int(parts.size() - 1) * metrics.lineSpacing();
    // Centre of that last line: 136 - 13 / 2 = 130, and a 19-pixel count box then goes to y 120.
    const int lastLineCentre = lastLine - metrics.lineSpacing() / 2;
    poCount.move(poCount.x(), lastLineCentre - poCount.height() / 2);
    poTotal.move(poTotal.x(), lastLineCentre - poTotal.height() / 2);

    // Midway between the paragraph's end and the last line's top: (84 + 123) / 2 = 103 in the same
    // example.
    const int gapCentre = (poText.y() + paragraph + lastLine - metrics.lineSpacing()) / 2;
    auto* question = Control<QLabel>(QStringLiteral("lblStudyMissedQuests"));
    auto* choice = Control<QWidget>(QStringLiteral("framStudyMissedQuests"));
    question->move(question->x(), gapCentre - question->height() / 2);
    choice->move(choice->x(), gapCentre - choice->height() / 2);
}

void frmKvTestOptions::FillCustomText(bool pbMissedQuestionMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillCustomText"), [&] {
        Control<QLabel>(QStringLiteral("lblCustomText"))->setText(TestOptionTexts::Custom());
        auto* question = Control<QLabel>(QStringLiteral("Label10"));
        auto* sentence = Control<QLabel>(QStringLiteral("Label18"));
        auto* total = Control<QLabel>(QStringLiteral("lblTotalQuestions0"));
        QLineEdit* count = CountBox(tstCustom);
        // Without missed questions the count question shows with "of" and the test's total beside
        // its box.
        if (!pbMissedQuestionMode) {
            sentence->hide();
            question->show();
            total->setText(QStringLiteral("of ") +
                           QString::number(objectRef(m_program.CurrentTest).TotalQuestions()));
            total->adjustSize();
            total->show();
            count->show();
            return;
        }
        // Unwrapped and adjusted so the sentence takes its full width on the question's line, at
        // the question's height.
        sentence->setWordWrap(false);
        sentence->setText(TestOptionTexts::CustomMissedQuestions(MissedQuestionTotal()));
        sentence->adjustSize();
        total->hide();
        count->hide();
        sentence->setGeometry(question->x(), question->y(), sentence->width(), question->height());
        sentence->show();
        question->hide();
    });
}

void frmKvTestOptions::ProcessPermittedModes(const QString& psPermittedModes)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ProcessPermittedModes"), [&] {
        // Tabs for modes not in psPermittedModes are removed through RemoveTabItem; the adaptive
        // caption is passed so that tab can be found by its text.
        TestModeChoices::ShowPermittedModes(
            psPermittedModes, m_program.CurrentTest, TabStrip(), QStringLiteral("&Adaptive Mode"),
            [&](const QString& psCaption) { RemoveTabItem(psCaption); });
        TabStrip1_Click();
    });
}

void frmKvTestOptions::RemoveTabItem(const QString& psCaption)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RemoveTabItem"), [&] {
        QTabWidget& strip = TabStrip();
        // Only the first tab with that caption is removed.
        for (int index = 0; index < strip.count(); ++index)
            if (strip.tabText(index) == psCaption) {
                // Deleting a tab's page widget makes QTabWidget drop that tab; the mode's frame
                // remains but its caption no longer matches any tab, so it stays hidden.
                delete strip.widget(index);
                return;
            }
    });
}

void frmKvTestOptions::TabStrip1_Click()
{
    runHandler(m_err, kClass, QStringLiteral("TabStrip1_Click"), [&] {
        const QTabWidget& strip = TabStrip();
        // With no tabs left the index is -1 and the text is empty, so every frame is hidden.
        const QString caption = strip.tabText(strip.currentIndex());
        for (const Page& page : kPages) {
            auto* frame = Control<QFrame>(QString::fromLatin1(page.frame));
            auto* ok = Control<QPushButton>(ElementName("btnStartTest", page.mode));
            const bool shown = caption == QString::fromLatin1(page.caption);
            frame->setVisible(shown);
            if (shown)
                frame->raise();
            // The Enter handler in CreateWidgets relies on only the shown page's button being the
            // default.
            ok->setDefault(shown);
        }
    });
}

void frmKvTestOptions::AddHorizontalScrollbar(QListWidget& poList, bool pbDelimiter,
                                              const QString& psDelimiter, bool pbRoom)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("AddHorizontalScrollbar"), [&] {
        // An empty list is left untouched.
        if (poList.count() == 0)
            return;
        if (pbDelimiter)
            poList.setItemDelegate(new HiddenKeyDelegate(&poList, psDelimiter));
        const qsizetype cut = pbDelimiter ? psDelimiter.size() : 0;
        // Measured in pixels already: no twips to convert.
        const QFontMetrics metrics(poList.font());
        int widest = 0;
        for (int row = 0; row < poList.count(); ++row) {
            const QString text = poList.item(row)->text();
            // Only as many characters as the delimiter is long are cut from the end before
            // measuring; items no longer than that are skipped.
            const qsizetype shown = text.size() - cut;
            if (shown <= 0)
                continue;
            widest = std::max(widest,
                              metrics.horizontalAdvance(text.left(shown) + QStringLiteral("  ")));
        }
        // No measurable item leaves the item sizes unchanged.
        if (widest < 1)
            return;
        // Adds 20 pixels of room after the widest text.
        if (pbRoom)
            widest += 20;
        // The list scrolls sideways as far as its widest item, check box included.
        const int indicator = poList.style()->pixelMetric(QStyle::PM_IndicatorWidth);
        for (int row = 0; row < poList.count(); ++row) {
            QListWidgetItem* item = poList.item(row);
            // Every item gets the same width, the widest text plus the check-box indicator, with 4
            // pixels of height over the font's.
            item->setSizeHint(QSize(widest + indicator, metrics.height() + 4));
        }
    });
}

void frmKvTestOptions::TickAllObjectives()
{
    TestModeChoices::TickAllObjectives(*Control<QListWidget>(QStringLiteral("lstObjectives")),
                                       m_tickingObjectives);
}

void frmKvTestOptions::OptObjectives_Click(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("OptObjectives_Click"), [&] {
        // Choosing "all objectives" ticks them all; choosing "checked below" leaves the ticks as
        // they are.
        if (piIndex == 0)
            TickAllObjectives();
    });
}

void frmKvTestOptions::lstObjectives_Click()
{
    runHandler(m_err, kClass, QStringLiteral("lstObjectives_Click"), [&] {
        // Ticks set by code pass by; only the candidate's own tick switches to "checked below".
        if (m_tickingObjectives)
            return;
        Control<QRadioButton>(QStringLiteral("OptObjectives1"))->setChecked(true);
    });
}

void frmKvTestOptions::optStudyMissedQuests_Click(int piIndex)
{
    // Index 0 is Yes, so the text is rebuilt for missed-question mode.
    runHandler(m_err, kClass, QStringLiteral("optStudyMissedQuests_Click"),
               [&] { FillStudyText(piIndex == 0); });
}

void frmKvTestOptions::optCustomMissedQuests_Click(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("optCustomMissedQuests_Click"), [&] {
        const bool missed = piIndex == 0;
        FillCustomText(missed);
        // The objectives choice is locked or released with the missed-question answer, under the
        // same ticking flag.
        TestModeChoices::LockObjectiveChoice(
            missed, *Control<QRadioButton>(QStringLiteral("OptObjectives0")),
            *Control<QRadioButton>(QStringLiteral("OptObjectives1")),
            *Control<QListWidget>(QStringLiteral("lstObjectives")), m_tickingObjectives);
    });
}

void frmKvTestOptions::cboTimerSettings_Click()
{
    // Run without runHandler, since FillOptions calls it inside its own error wrapper as well as
    // from the combo's signal.
    auto* combo = Control<QComboBox>(QStringLiteral("cboTimerSettings"));
    auto* length = Control<QLineEdit>(QStringLiteral("txtTimerLength"));
    // Returns quietly when a control cannot be found or nothing is selected.
    if (!combo || !length || combo->currentIndex() < 0)
        return;
    const bool off = combo->currentData().toInt() == timrOff;
    length->setEnabled(!off);
    // Only an empty box is refilled, with the test's length, and only when a test is loaded.
    if (!off && length->text().isEmpty() && m_program.CurrentTest)
        length->setText(QString::number(objectRef(m_program.CurrentTest).TimerLength()));
}

void frmKvTestOptions::btnCancel_Click(int /*piIndex*/)
{
    runHandler(m_err, kClass, QStringLiteral("btnCancel_Click"),
               [&] { ReturnToLauncher(m_program, *this); });
}

void frmKvTestOptions::txtDefaultQuestions_KeyPress(int /*piIndex*/, int16_t& piKeyAscii)
{
    // RestrictToNumeric may change or zero the code; the key filter drops the key when it is zero.
    m_common.RestrictToNumeric(piKeyAscii);
}

void frmKvTestOptions::txtTimerLength_KeyPress(int16_t& piKeyAscii)
{
    m_common.RestrictToNumeric(piKeyAscii);
}

int16_t frmKvTestOptions::MissedQuestionTotal() const
{
    return TestModeChoices::MissedQuestionTotal(m_program);
}

void frmKvTestOptions::btnStartTest_Click(int piIndex)
{
    const auto mode = int16_t(piIndex);
    // If the handler fails, the clean-up takes down the busy display that may still be up.
    const HandlerFailure failure{.applicationIcon = 48,
                                 .cleanUp = [&] { m_program.Busy().UnDisplayAfterFailure(); }};
    runHandler(m_err, kClass, QStringLiteral("btnStartTest_Click"), failure, [&] {
        // Recorded before the checks, so it is set even when a check fails.
        m_program.DisplayCalculator =
            Control<QCheckBox>(QStringLiteral("chkDisplayCalculator"))->isChecked();
        // Both checks come before the busy display, so a rejected entry never shows it.
        CheckDefaultQuestions(mode);
        CheckTimer(mode);
        m_program.Busy().Display(QStringLiteral("Creating your test..."));
        // Only study and custom pages have the missed-question choice.
        const bool missed =
            (mode == tstStudy || mode == tstCustom) ? GetMissedQuestionMode(mode) : false;
        const int32_t result = StartTest(mode, missed);
        m_program.Busy().UnDisplay();

        CTest& test = objectRef(m_program.CurrentTest);
        // A non-zero result from the engine means the start failed.
        if (result != 0) {
            // Whatever the engine set before it failed goes with the start.
            test.DropStart();
            Service<MessageBox>::get().Show(
                QStringLiteral("Errors were encountered while starting this test.") + kCrLf +
                    QStringLiteral("Please check the errorlog."),
                0, VersionInfo::ProductName);
            // No session runs: the candidate goes back to the start page, as after Cancel,
            // rather than to an empty main window.
            ReturnToLauncher(m_program, *this);
            return;
        }

        try {
            // On success the window is unloaded only after the session has begun.
            BeginSession(m_program, m_err, kClass, true);
        } catch (...) {
            // The questions the engine chose go with the start, so that OK chooses them afresh.
            test.DropStart();
            throw;
        }
        Unload();
    });
}

int32_t frmKvTestOptions::StartTest(int16_t piTestingMode, bool pbMissedQuestionMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("StartTest"), [&] {
        // The values in a braced list are worked out left to right, so GetObjectiveArray runs
        // first and GetDefaultQuestions may raise before the timer values are read.
        return TestModeChoices::StartSession(
            m_program, piTestingMode, pbMissedQuestionMode,
            {GetObjectiveArray(piTestingMode), GetChangeAnswers(piTestingMode),
             GetDisplayAnswerMode(piTestingMode), GetGraphicsInline(piTestingMode),
             GetDefaultQuestions(piTestingMode), GetTimerLength(piTestingMode),
             GetTimerMode(piTestingMode), GetRandomize(piTestingMode)});
    });
}

void frmKvTestOptions::CheckDefaultQuestions(int16_t piTestingMode)
{
    // The question-count rules live in CheckQuestionCount, which is given this page's count box,
    // the missed answer and the objectives list.
    TestModeChoices::CheckQuestionCount(
        m_err, kClass, piTestingMode, GetMissedQuestionMode(piTestingMode), CountBox(piTestingMode),
        m_program.CurrentTest, *Control<QListWidget>(QStringLiteral("lstObjectives")),
        TestModeChoices::CountRange::TestQuestions);
}

void frmKvTestOptions::CheckTimer(int16_t piTestingMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CheckTimer"), [&] {
        // Only the custom page with a timer on has a length to check.
        if (piTestingMode != tstCustom ||
            Control<QComboBox>(QStringLiteral("cboTimerSettings"))->currentData().toInt() ==
                timrOff)
            return;
        QLineEdit& box = *Control<QLineEdit>(QStringLiteral("txtTimerLength"));
        if (box.text().isEmpty()) {
            box.setFocus();
            m_err.RaiseApplicationErr(
                kClass, QStringLiteral("CheckTimer"), errNotInitialized,
                QStringLiteral("Please enter the desired number of minutes for the timer."));
        }
        const int16_t minutes = Vb::toInt16(box.text());
        // 1 to 500 minutes inclusive pass; "0" or "501" move the focus to the box and select its
        // text before raising.
        if (minutes >= 1 && minutes <= 500)
            return;
        box.setFocus();
        box.selectAll();
        m_err.RaiseApplicationErr(kClass, QStringLiteral("CheckTimer"), errNotInitialized,
                                  QStringLiteral("Number of minutes for the timer must be greater "
                                                 "than zero ") +
                                      QStringLiteral("and less than or equal to 500."));
    });
}

bool frmKvTestOptions::GetChangeAnswers(int16_t piTestingMode) const
{
    // Custom reads its Yes button, adaptive never allows changes, certification and study always
    // do.
    switch (piTestingMode) {
    case tstCustom:
        return Control<QRadioButton>(QStringLiteral("optChangeAnswers0"))->isChecked();
    case tstAdaptive:
        return false;
    default:
        return true;
    }
}

int16_t frmKvTestOptions::GetDisplayAnswerMode(int16_t piTestingMode) const
{
    return TestModeChoices::DisplayAnswerMode(piTestingMode,
                                              *Control<QComboBox>(QStringLiteral("cboAnswers")));
}

bool frmKvTestOptions::GetGraphicsInline(int16_t /*piTestingMode*/) const
{
    // Always inline off, whatever the hidden graphics list holds.
    return false;
}

int16_t frmKvTestOptions::GetDefaultQuestions(int16_t piTestingMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetDefaultQuestions"), [&] {
        // Certification takes the test's default count and adaptive passes 0; study and custom
        // read their page.
        switch (piTestingMode) {
        case tstCert:
            return objectRef(m_program.CurrentTest).DefaultQuestions();
        case tstAdaptive:
            return int16_t(0);
        default:
            break;
        }
        // In missed-question mode the count is the missed total, whatever the box holds.
        if (GetMissedQuestionMode(piTestingMode))
            return MissedQuestionTotal();
        QLineEdit& box = *CountBox(piTestingMode);
        // An empty box moves the focus there and raises the "numeric value" error.
        if (box.text().isEmpty()) {
            box.setFocus();
            m_err.RaiseApplicationErr(kClass, QStringLiteral("GetDefaultQuestions"),
                                      errNotInitialized,
                                      QStringLiteral("Number of questions must have a numeric "
                                                     "value."));
        }
        return Vb::toInt16(box.text());
    });
}

QVariant frmKvTestOptions::GetTimerLength(int16_t piTestingMode)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetTimerLength"), [&] {
        return TestModeChoices::TimerLength(piTestingMode, m_program.CurrentTest,
                                            *Control<QLineEdit>(QStringLiteral("txtTimerLength")));
    });
}

int16_t frmKvTestOptions::GetTimerMode(int16_t piTestingMode) const
{
    return TestModeChoices::TimerMode(piTestingMode,
                                      *Control<QComboBox>(QStringLiteral("cboTimerSettings")));
}

bool frmKvTestOptions::GetRandomize(int16_t piTestingMode) const
{
    // Study and certification are always randomized; other modes read the custom page's Yes
    // button.
    if (piTestingMode == tstStudy || piTestingMode == tstCert)
        return true;
    return Control<QRadioButton>(QStringLiteral("optRandomize0"))->isChecked();
}

QVariant frmKvTestOptions::GetObjectiveArray(int16_t piTestingMode)
{
    return TestModeChoices::ObjectiveArray(m_err, kClass, piTestingMode, m_program.CurrentTest,
                                           *Control<QListWidget>(QStringLiteral("lstObjectives")),
                                           m_common);
}

bool frmKvTestOptions::GetMissedQuestionMode(int16_t piTestingMode) const
{
    const auto chosen = [&](const char* frame, const char* yes) {
        // isHidden tests only an explicit hide, so a frame on a page not currently shown still
        // counts; Display shows both frames, so in practice the Yes button decides.
        return !Control<QWidget>(QString::fromLatin1(frame))->isHidden() &&
               Control<QRadioButton>(QString::fromLatin1(yes))->isChecked();
    };
    switch (piTestingMode) {
    case tstStudy:
        return chosen("framStudyMissedQuests", "optStudyMissedQuests0");
    case tstCustom:
        return chosen("framCustomMissedQuests", "optCustomMissedQuests0");
    default:
        return false;
    }
}

} // namespace app
