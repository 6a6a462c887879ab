/*
 * Runs the case-study window. A read-only description sits above a tab strip with one tab per
 * scenario, plus a final "All" tab. A row of sub-scenario radio buttons appears under the tabs,
 * and a text box shows the chosen sub-scenario or, on the All tab, every scenario formatted. All
 * places are kept in twips in m_places and turned into pixels only in Place, so the resize code
 * recomputes from twips. The sequence is DisplayForQuestion, load, BuildTabs,
 * tabstripCaseStudy_Click, then either SetupSubScenarioOptions or BuildAllScenariosText, then
 * ResizeRichTextbox.
 */
#include "frmCaseStudy.h"

#include "ChildActivation.h"
#include "ResizeRelay.h"

#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"
#include "engine/session/CCaseStudy.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CExhibits.h"
#include "engine/session/CScenario.h"
#include "engine/session/CScenarios.h"
#include "engine/session/CSubScenario.h"
#include "engine/session/CSubScenarios.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "ReadOnlyText.h"
#include "LiteralCaption.h"
#include "ObjectRef.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFormat>
#include <cmath>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmCaseStudy");
const QString kArea = QStringLiteral("frmCaseStudyArea");
const QString kAllTab = QStringLiteral("All  ");
// A blank line between captions and texts.
const QString kParagraph = QStringLiteral("\n\n");

// Design places, in twips.
constexpr Twips::Rect kDescription{240, 120, 9015, 495};
constexpr Twips::Rect kTabStrip{240, 840, 9015, 4815};
// Only its height, 255, is used: for the height of each option row and for the row gap.
constexpr Twips::Rect kTemplateOption{5520, 5040, 2655, 255};
constexpr Twips::Rect kButtonFrame{240, 5760, 9015, 855};
constexpr double kDesignWidth = 9525;
constexpr double kDesignHeight = 6795;
constexpr double kIndent = 500;

// Rounds half away from zero to a whole twip; for example, 840.5 gives 841.
int16_t whole(double twips)
{
    return int16_t(std::lround(twips));
}

} // namespace

frmCaseStudy::frmCaseStudy(RunningProgram& program) : CaseStudyTabWindow(program, kClass, kArea) {}

frmCaseStudy::~frmCaseStudy() = default;

// A control never placed gives a default-constructed Rect.
Twips::Rect frmCaseStudy::PlaceOf(const QWidget& poControl) const
{
    return m_places.value(&poControl);
}

// The twips place is recorded before the pixel geometry, which is taken relative to the parent;
// the control needs a parent widget.
void frmCaseStudy::Place(QWidget& poControl, const Twips::Rect& place)
{
    m_places[&poControl] = place;
    poControl.setGeometry(Twips::toPixels(*poControl.parentWidget(), place));
}

std::unique_ptr<QWidget> frmCaseStudy::CreateWidgets()
{
    m_places.clear();
    // Element 0 stays empty, so that option i sits at index i, matching the 1-based index of the
    // build loop.
    m_options.assign(1, nullptr);
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(kArea);
    panel->resize(Twips::toPixels(*panel, kDesignWidth), Twips::toPixels(*panel, kDesignHeight));
    QWidget& p = *panel;

    auto* description = makeControl<QTextEdit>(p, QStringLiteral("txtCaseDescription"), {});
    makeReadOnlyText(*description);
    description->setAcceptRichText(false);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description->setFont(QFont(QStringLiteral("Arial"), 10));
    Place(*description, kDescription);

    auto* tabs = makeControl<QTabWidget>(p, QStringLiteral("tabstripCaseStudy"), {});
    Place(*tabs, kTabStrip);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this] {
        runHandler(m_err, kClass, QStringLiteral("tabstripCaseStudy_Click"),
                   [&] { tabstripCaseStudy_Click(); });
    });

    // Never shown; its width, measured in SetupSubScenarioOptions, sets the width of every option
    // button.
    auto* sizing = makeControl<QLabel>(p, QStringLiteral("lblUsedForSizing"), {1200, 5040, 0, 0});
    sizing->setVisible(false);

    // Stays hidden until a sub-scenario is chosen or the All tab builds its text;
    // ResizeRichTextbox then replaces this place.
    auto* text = makeControl<QTextEdit>(p, QStringLiteral("rtxtText1"), {});
    makeReadOnlyText(*text);
    text->setAcceptRichText(false);
    text->setVisible(false);
    Place(*text, {0, 6720, 1695, 615});

    auto* frame = makeControl<QFrame>(p, QStringLiteral("fraCaseNav"), {});
    frame->setFrameShape(QFrame::StyledPanel);
    Place(*frame, kButtonFrame);
    // Disabled because this window is the case study.
    makeControl<QPushButton>(*frame, QStringLiteral("btnCaseStudy"), {240, 270, 1335, 420},
                             QStringLiteral("&Case Study"))
        ->setEnabled(false);
    auto* question = makeControl<QPushButton>(*frame, QStringLiteral("btnQuestion"),
                                              {1800, 270, 1335, 420}, QStringLiteral("&Question"));
    QObject::connect(question, &QPushButton::clicked, question, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnQuestion_Click"),
                   [&] { btnQuestion_Click(); });
    });
    auto* exhibits = makeControl<QPushButton>(*frame, QStringLiteral("btnExhibits"),
                                              {3360, 270, 1335, 420}, QStringLiteral("Ex&hibits"));
    QObject::connect(exhibits, &QPushButton::clicked, exhibits, [this] {
        runHandler(m_err, kClass, QStringLiteral("btnExhibits_Click"),
                   [&] { btnExhibits_Click(); });
    });
    CreatePrintControls(p, *frame);

    // The relay is parented to the panel, so it goes away with it.
    new ResizeRelay(p, [this] {
        runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] { Form_Resize(); });
    });
    // Without a workspace the panel is the window itself; otherwise it is wrapped in a child
    // window of the workspace.
    if (!m_program.Main().Workspace())
        return panel;
    return m_program.Main().CreateChildWindow(kClass, std::move(panel));
}

void frmCaseStudy::Form_Unload()
{
    m_currentScenario.reset();
    m_scenarios.reset();
    m_options.assign(1, nullptr);
    m_picturePrinting.clear();
    m_optionCount = 0;
    m_optionRows = 0;
    m_places.clear();
}

void frmCaseStudy::DisplayForQuestion()
{
    // When the same case study is already loaded, the window is only brought forward. Otherwise,
    // unloading and showing makes Form_Load read the new ID and rebuild everything.
    const QString shown = m_program.QuestionCaseStudyID();
    if (IsLoaded() && m_caseStudyID == shown) {
        ActivateChild(*Window());
        return;
    }
    Unload();
    Show();
}

void frmCaseStudy::BuildTabs()
{
    CTest& test = objectRef(m_program.CurrentTest);
    // An empty caller marker: an unknown case study is logged and fails at its first use here.
    const auto caseStudy = objectRef(test.CaseStudys()).Item(m_caseStudyID);
    CCaseStudy& shown = objectRef(caseStudy);
    Window()->setWindowTitle(QStringLiteral("Case Study: ") + shown.CaseStudyID());
    requiredObject(Control<QTextEdit>(QStringLiteral("txtCaseDescription")))
        .setPlainText(shown.Description());

    m_scenarios = shown.Scenarios();
    QTabWidget& tabs = requiredObject(Control<QTabWidget>(QStringLiteral("tabstripCaseStudy")));
    {
        // Signals stay blocked so that removing and adding tabs does not fire
        // tabstripCaseStudy_Click while the tabs are half built.
        const QSignalBlocker quiet(tabs);
        RemoveAllTabs(tabs);
        // A tab shows its caption as written; the scenario is found again by the caption kept
        // beside it.
        for (const auto& scenario : objectRef(m_scenarios).NewEnum())
            tabs.tabBar()->setTabData(
                tabs.addTab(new QWidget, LiteralCaption::of(scenario->Caption())),
                scenario->Caption());
        // The All tab is added only when there is at least one scenario. m_lastTab is its 1-based
        // number; for example, 3 scenarios give tabs 1 to 4 and m_lastTab = 4.
        if (tabs.count() > 0) {
            tabs.addTab(new QWidget, kAllTab);
            m_lastTab = int16_t(tabs.count());
        } else {
            m_lastTab = 0;
        }
    }
    tabs.setVisible(true);
    requiredObject(Control<QPushButton>(QStringLiteral("btnExhibits")))
        .setEnabled(objectRef(shown.Exhibits()).Count() >= 1);
    if (tabs.count() > 0) {
        // The index is set silently and the click handler is called once directly below, because
        // currentChanged may not fire when the index is already 0.
        const QSignalBlocker quiet(tabs);
        tabs.setCurrentIndex(0);
    }
    if (tabs.count() > 0)
        tabstripCaseStudy_Click();
}

void frmCaseStudy::tabstripCaseStudy_Click()
{
    QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("rtxtText1")));
    // The previous tab's text is cleared and hidden until the new choice fills it.
    text.clear();
    RemoveAllFormatting();
    text.setVisible(false);
    text.raise();

    const QTabWidget& tabs =
        requiredObject(Control<QTabWidget>(QStringLiteral("tabstripCaseStudy")));
    // m_topTab is 1-based, which is how it compares with m_lastTab.
    m_topTab = int16_t(tabs.currentIndex() + 1);
    if (m_topTab == m_lastTab) {
        BuildAllScenariosText();
    } else {
        // The scenario is looked up by the raw caption stored in the tab data, not by the
        // displayed text.
        m_currentScenario =
            objectRef(m_scenarios).Item(tabs.tabBar()->tabData(tabs.currentIndex()).toString());
        runHandler(m_err, kClass, QStringLiteral("SetupSubScenarioOptions"),
                   [&] { SetupSubScenarioOptions(); });
    }
    // Runs after the options are placed, because the text box's top depends on the lowest option
    // row.
    runHandler(m_err, kClass, QStringLiteral("ResizeRichTextbox"), [&] { ResizeRichTextbox(); });
}

void frmCaseStudy::RemoveAllFormatting()
{
    QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("rtxtText1")));
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    plain.setFontItalic(false);
    plain.setFontStrikeOut(false);
    plain.setFontUnderline(false);
    // Resets the current character format, so text inserted afterwards starts without bold,
    // italic, strike-out or underline.
    text.setCurrentCharFormat(plain);
}

void frmCaseStudy::ClearSubScenarioOptions()
{
    // Buttons from index 1 on are deleted, and their places are dropped; element 0 stays null.
    for (size_t i = 1; i < m_options.size(); ++i) {
        m_places.remove(m_options[i]);
        delete m_options[i];
    }
    m_options.assign(1, nullptr);
}

void frmCaseStudy::SetupSubScenarioOptions()
{
    m_optionCount = 0;
    // The row count starts at 1 and grows each time a button wraps.
    m_optionRows = 1;
    ClearSubScenarioOptions();

    const Twips::Rect strip =
        PlaceOf(requiredObject(Control<QWidget>(QStringLiteral("tabstripCaseStudy"))));
    // At the design places this gives a start of 480 twips and a first row top of 1440.
    const int16_t startLeft = whole(strip.left + 240);
    int16_t rowTop = whole(strip.top + 600);

    CSubScenarios& subScenarios = objectRef(objectRef(m_currentScenario).SubScenarios());
    QLabel& sizing = requiredObject(Control<QLabel>(QStringLiteral("lblUsedForSizing")));
    // A run of 'P's as long as the longest caption plus 2 is measured; adding 300 twips gives one
    // equal width for every button.
    sizing.setText(QString(subScenarios.GetLenOfMaxCaption(false, kProgramCallerMarker) + 2, u'P'));
    sizing.adjustSize();
    const double width = Twips::fromPixels(sizing, sizing.width()) + 300;

    QWidget& area = Area();
    double left = startLeft;
    double previousWidth = 0;
    int selected = 0;
    int index = 0;
    for (const auto& subScenario : subScenarios.NewEnum()) {
        ++index;
        auto* option = makeControl<QRadioButton>(
            area, QStringLiteral("optSubscenarioCtrl") + QString::number(index), {},
            LiteralCaption::of(subScenario->Caption()));
        // The Tag holds the sub-scenario's key, which optSubscenarioCtrl_Click uses to find it
        // again.
        option->setProperty("Tag", subScenario->Key());
        QObject::connect(option, &QRadioButton::toggled, option, [this, index](bool on) {
            // Only the button turning on acts; the button that turns off in the same change is
            // ignored.
            if (on)
                runHandler(m_err, kClass, QStringLiteral("optSubscenarioCtrl_Click"),
                           [&] { optSubscenarioCtrl_Click(index); });
        });
        m_options.push_back(option);

        // Wrapping trace with strip width 9015, button width 2000 and start 480. The rooms are
        // 8035, 6035, 4035 and 2035, so the first four buttons sit at 480, 2480, 4480 and 6480.
        // The fifth has room 35, so it starts a new row at top 1440+255+20 = 1715 and left 480.
        const double room = std::round(strip.width - 500 - (left + previousWidth));
        if (room >= width) {
            left += previousWidth;
        } else {
            rowTop = whole(rowTop + kTemplateOption.height + 20);
            left = startLeft;
            ++m_optionRows;
        }
        previousWidth = std::round(width);
        Place(*option, {left, double(rowTop), width, kTemplateOption.height});
        option->setVisible(true);
        option->raise();
        m_optionCount = int16_t(index);
        if (subScenario->Selected())
            selected = index;
    }
    // A single sub-scenario needs no choice; its text shows all the same.
    if (m_optionCount == 1)
        m_options[1]->setVisible(false);
    // Checking the button fires toggled, which shows its text. With no sub-scenario selected, the
    // text box stays hidden.
    if (selected > 0)
        m_options[size_t(selected)]->setChecked(true);
}

void frmCaseStudy::optSubscenarioCtrl_Click(int piIndex)
{
    CSubScenarios& subScenarios = objectRef(objectRef(m_currentScenario).SubScenarios());
    const auto chosen =
        subScenarios.Item(m_options[size_t(piIndex)]->property("Tag").toString(), true);
    QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("rtxtText1")));
    // The description replaces any earlier text in the box.
    text.setPlainText(objectRef(chosen).Description());
    text.setVisible(true);
}

void frmCaseStudy::BuildAllScenariosText()
{
    // Removing the options makes ResizeRichTextbox place the text directly under the tab strip.
    ClearSubScenarioOptions();
    m_optionCount = 0;
    m_optionRows = 0;
    // The records are rebuilt on every visit to the All tab, so they always match the text built
    // here.
    m_formatRecords.clear();

    QString all;
    AppendScenariosText(objectRef(m_scenarios), all);
    QTextEdit& text = requiredObject(Control<QTextEdit>(QStringLiteral("rtxtText1")));
    text.setPlainText(all);
    ApplyFormatRecords(text);
    text.moveCursor(QTextCursor::Start);
    text.setVisible(true);
}

// Records formatting by offset while appending text. For example, the caption "Intro" gives
// "Intro:" with a bold record at 0 of length 6, followed by a blank line. Sub-scenarios are given
// captions and a 500-twip indent only when their count is not exactly 1. Each "\n" takes one
// position in the document, so the offsets line up with document positions.
void frmCaseStudy::AppendScenariosText(const CScenarios& poScenarios, QString& psText)
{
    for (const auto& scenario : poScenarios.NewEnum()) {
        const QString caption = scenario->Caption() + QStringLiteral(":");
        SaveFormatInfo(int(psText.size()), int(caption.size()), QStringLiteral("b"));
        psText += caption + kParagraph;
        CSubScenarios& subScenarios = objectRef(scenario->SubScenarios());
        const bool indented = subScenarios.Count() != 1;
        for (const auto& subScenario : subScenarios.NewEnum()) {
            if (indented) {
                const QString subCaption = subScenario->Caption() + QStringLiteral(":");
                SaveFormatInfo(int(psText.size()), int(subCaption.size()),
                               QStringLiteral("b,n500"));
                psText += subCaption + kParagraph;
            }
            const QString description = subScenario->Description();
            if (indented)
                SaveFormatInfo(int(psText.size()), int(description.size()), QStringLiteral("n500"));
            psText += description + kParagraph;
        }
    }
}

void frmCaseStudy::ApplyFormatRecords(QTextEdit& poText) const
{
    QTextCursor cursor(poText.document());
    for (const FormatRecord& record : m_formatRecords) {
        // Codes are comma-separated and are applied one by one to the same range: b is bold,
        // n<twips> is a left margin on the blocks touched, s doubles the size, and u is underline.
        // Any other code merges an empty format.
        for (const QString& code : record.codes.split(u',')) {
            cursor.setPosition(record.start);
            cursor.setPosition(record.start + record.length, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            if (code.startsWith(u'b')) {
                format.setFontWeight(QFont::Bold);
            } else if (code.startsWith(u'n')) {
                QTextBlockFormat indent;
                indent.setLeftMargin(Twips::toPixels(poText, code.mid(1).toDouble()));
                cursor.mergeBlockFormat(indent);
            } else if (code.startsWith(u's')) {
                // A size of 0 means the range has no size of its own, so the document's default
                // font size is doubled instead.
                const double size = cursor.charFormat().fontPointSize();
                format.setFontPointSize(
                    2 * (size > 0 ? size : poText.document()->defaultFont().pointSizeF()));
            } else if (code.startsWith(u'u')) {
                format.setFontUnderline(true);
            }
            cursor.mergeCharFormat(format);
        }
    }
}

void frmCaseStudy::SaveFormatInfo(int plStart, int plLength, const QString& psCodes)
{
    m_formatRecords.push_back({plStart, plLength, psCodes});
}

// Without options, the text box top is strip.top+1000 = 1840, its width is 9015-800 = 8215 and its
// height is 4815-800-495 = 3520. One options row adds 255+1000 = 1255 to subtract, giving a height
// of 2265. Its top then lies 1000 below the last option's bottom. A width or height that is not
// positive keeps the previous value.
void frmCaseStudy::ResizeRichTextbox()
{
    QWidget& textBox = requiredObject(Control<QWidget>(QStringLiteral("rtxtText1")));
    const Twips::Rect strip =
        PlaceOf(requiredObject(Control<QWidget>(QStringLiteral("tabstripCaseStudy"))));
    const double descriptionHeight =
        PlaceOf(requiredObject(Control<QWidget>(QStringLiteral("txtCaseDescription")))).height;
    Twips::Rect place = PlaceOf(textBox);
    place.left = strip.left + 300;
    if (m_optionCount != 0) {
        const Twips::Rect last = PlaceOf(*m_options[size_t(m_optionCount)]);
        place.top = last.top + last.height + 1000;
    } else {
        place.top = strip.top + 1000;
    }
    if (strip.width - 800 > 0)
        place.width = strip.width - 800;
    if (strip.height - 800 > 0) {
        const double options =
            m_optionCount != 0 ? std::round(m_optionRows * kTemplateOption.height + 1000) : 0;
        const double height = std::round(strip.height - 800 - descriptionHeight - options);
        if (height > 0)
            place.height = height;
    }
    Place(textBox, place);
}

// Worked at the design size of 9525×6795: the strip, description and frame widths become 9025. The
// frame top becomes 5355. The strip height becomes 6795-1000-495-855 = 4445. Each size changes
// only when the result is positive.
void frmCaseStudy::Form_Resize()
{
    const QWidget& area = Area();
    const double width = Twips::fromPixels(area, area.width());
    const double height = Twips::fromPixels(area, area.height());
    QWidget& strip = requiredObject(Control<QWidget>(QStringLiteral("tabstripCaseStudy")));
    QWidget& description = requiredObject(Control<QWidget>(QStringLiteral("txtCaseDescription")));
    QWidget& frame = requiredObject(Control<QWidget>(QStringLiteral("fraCaseNav")));
    Twips::Rect stripPlace = PlaceOf(strip);
    Twips::Rect descriptionPlace = PlaceOf(description);
    Twips::Rect framePlace = PlaceOf(frame);
    if (width - 500 > 0)
        stripPlace.width = descriptionPlace.width = framePlace.width = width - 500;
    if (height - 1440 > 0)
        framePlace.top = height - 1440;
    if (height - 1000 - descriptionPlace.height - framePlace.height > 0)
        stripPlace.height = height - 1000 - descriptionPlace.height - framePlace.height;
    Place(strip, stripPlace);
    Place(description, descriptionPlace);
    Place(frame, framePlace);
    ResizeRichTextbox();
}

// Does nothing when the question window is not loaded.
void frmCaseStudy::btnQuestion_Click()
{
    ActivateQuestionWindow();
}

void frmCaseStudy::btnExhibits_Click()
{
    // The callback is set by ReviewWindows; when it is unset, the button does nothing.
    if (ShowExhibits)
        ShowExhibits();
}

} // namespace app
