/*
 * Shows one question of the current test in a window with a scrolling question area above a fixed
 * button bar, and hands the candidate's answer to the test engine. Display is the entry point: it
 * loads the window, reads the shown question and lays out the header, question text, picture and
 * answers for the question's kind, then the explanation and references when asked for, and it
 * sizes the scroll area and sets the buttons and menu entries. Places are kept in twips in
 * m_places and converted to pixels for each control, so later layout reads back exact values. The
 * answer builds up in m_userAnswerArray, from click handlers or hosted question controls;
 * ProcessQuestion hands it to the engine and AdvanceQuestion moves through the questions. The
 * window also owns the exhibit window and the instructions dialog, and it ends the test when the
 * count-down runs out.
 */
#include "frmQuestion.h"

#include "AnswerArray.h"
#include "CalculatorLauncher.h"
#include "CaseStudyBorder.h"
#include "ClickLabel.h"
#include "CountDownText.h"
#include "HotSpotRows.h"
#include "PictureAnswer.h"
#include "PictureFit.h"
#include "QuestionControlKinds.h"
#include "ReadingOrderPanel.h"
#include "ReferenceRows.h"
#include "TestsPicture.h"

#include "shell/RunningProgram.h"
#include "shell/frmMain.h"

#include "engine/common/ErrorCodes.h"
#include "engine/common/Trap.h"
#include "engine/questions/CAnswer.h"
#include "engine/questions/CAnswers.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CObjective.h"
#include "engine/session/CObjectives.h"
#include "engine/session/CSubObjective.h"
#include "engine/session/CSubObjectives.h"
#include "engine/session/CTest.h"

#include "MarlixControl.h"

#include "Controls.h"
#include "MessageBox.h"
#include "OrrinControl.h"
#include "PlainToolTip.h"
#include "ProgramFolder.h"
#include "QuestionControl.h"
#include "VbConvert.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace app {
namespace {

// The form name under which handlers and errors are reported and the child window is created.
const QString kClass = QStringLiteral("frmQuestion");
// Both the design caption of lblUnavailableKind and the text DisplayUnavailableKind puts back,
// since DisplayFaultyQuestion replaces it.
const QString kUnavailableKind =
    QStringLiteral("This kind of question cannot be answered in this version of the program.");
// Shown by TellFaultyQuestion, at most once per test and question, as m_faultNotices allows.
const QString kFaultyQuestion = QStringLiteral(
    "This question is faulty and cannot be answered; please go on with the other questions.");
// Separates the parts of the text that ExplanationText builds.
const QString kCrLf = QStringLiteral("\r\n");

// Design places and sizes, in twips.
constexpr double kBarHeight = 1710;
// The room left below the lowest button of a button bar that grows to hold it.
constexpr double kBarRoomBelow = 120;
// The button bar's width: its line spans it, and FitBesideExhibit keeps the question window at
// least this wide.
constexpr double kBarWidth = 8880;
// The top of both the question header and the mode label.
constexpr double kHeaderTop = 1080;
// The icon's design left; DisplayQuestionText reads it back through PlaceOf to start the question
// text.
constexpr double kIconLeft = 120;
constexpr double kIconDesignHeight = 420;
// The left edge of the answer rows and of the unavailable-kind text; picture answers are fitted
// into the viewport width less this.
constexpr double kAnswerLeft = 600;
// The answer ID under which the engine keeps a fill-in question's typed answer.
const QString kCandidatesFillInAnswerID = QStringLiteral("99999");
// With kAnswerTemplateHeight this gives 2775, the answer area's bottom when no answer row is
// shown.
constexpr double kAnswerTop = 2520;
constexpr double kAnswerTemplateHeight = 255;
// Check boxes and option buttons stand at kBoxLeft as squares of kBoxSize, level with the top of
// their answer row.
constexpr double kBoxLeft = 120;
constexpr double kBoxSize = 210;
// Caps the width of an answer text and of the explanation, however wide the window is.
constexpr double kWidestAnswer = 14000;
// The logo's width when it has no picture; question and answer texts wrap at the logo's width less
// 1000, here 8180.
constexpr double kLogoDesignWidth = 9180;
// Kept free below the lowest control when LengthenTopFrameSize raises the question area's height.
constexpr double kRoomBelow = 200;

// &H0000FFFF: the rows of correct answers.
constexpr uint32_t kYellow = 0x0000FFFF;

// Names an element made at run time as its array name plus its row: arrayName("chkAnswer", 3)
// gives "chkAnswer3".
QString arrayName(const char* name, int index)
{
    return QString::fromLatin1(name) + QString::number(index);
}

// The style hint lets Qt choose another sans serif face where the named one is not installed.
QFont systemFont(double points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget& parent, const QString& name, const Twips::Rect& place,
                  const QString& text)
{
    auto* label = makeControl<QLabel>(parent, name, place, text);
    // Content from test files is shown as the characters it holds, never as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* makeButton(QWidget& parent, const QString& name, const Twips::Rect& place,
                        const QString& caption, bool visible)
{
    auto* button = makeControl<QPushButton>(parent, name, place, caption);
    button->setVisible(visible);
    return button;
}

// The numeric stored size of a picture in pixels, as twips; 3000 when it is no number.
double storedSize(const QWidget& widget, const QVariant& pixels)
{
    // Example: a stored width of 200 gives 3000 twips at 15 twips a pixel; a stored value that is
    // no number gives 3000 too.
    return Vb::isNumeric(pixels) ? Twips::fromPixels(widget, Vb::toDouble(pixels)) : 3000;
}

} // namespace

// The hosted controls report focus by array name and element index; index 1 is the candidate's own
// control and index 2 the copy that shows the correct answer.
frmQuestion::frmQuestion(RunningProgram& program)
    : m_program(program), m_kvGraphic(program), m_instructions(program)
{
    m_controls.GotFocus = [this](const QString& array, int index) {
        QuestionCtrl_GotFocus(array, index);
    };
    m_controls.LostFocus = [this](const QString& array, int index) {
        QuestionCtrl_LostFocus(array, index);
    };
}

frmQuestion::~frmQuestion() = default;

// Every layout and answer step needs a loaded test: without one this throws error 91, which the
// caller's error helper receives.
CTest& frmQuestion::Test() const
{
    if (!m_program.CurrentTest)
        throw AppError(91, kClass, QStringLiteral("No test is loaded."));
    return *m_program.CurrentTest;
}

std::shared_ptr<CQuestion> frmQuestion::ShownQuestion() const
{
    // An empty caller marker: the engine logs a failed look-up, and the missing question fails
    // here, at its first use.
    auto question = Test().Questions()->Item(m_shownQuestionID, QString());
    if (!question)
        throw AppError(91, kClass,
                       QStringLiteral("The question ") + m_shownQuestionID +
                           QStringLiteral(" is not part of this test session."));
    return question;
}

// True only while an adaptive test goes on; a finished adaptive test does not count.
bool frmQuestion::AdaptiveRunning() const
{
    return !Test().TestOver() && Test().TestingMode() == tstAdaptive;
}

// False when no private label is set.
bool frmQuestion::DebugMode() const
{
    return m_program.PrivateLabel && m_program.PrivateLabel->InDebugMode();
}

// ---------------------------------------------------------------------------------------------
// The widgets.

std::unique_ptr<QWidget> frmQuestion::CreateWidgets()
{
    // The widgets are made anew, so the places recorded for the old ones go; their pointers could
    // otherwise match new widgets.
    m_places.clear();
    // Tab goes through the question area and then the button bar as the window reads.
    auto panel = std::make_unique<ReadingOrderPanel>();
    panel->setObjectName(kClass);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(Qt::white));
    // The design's sizes are made for its small system face; a larger desktop font would cut
    // the captions.
    panel->setFont(systemFont(8.25, false));
    // The design size of the window's content, 8880 by 7080 twips.
    panel->resize(Twips::toPixels(*panel, 8880), Twips::toPixels(*panel, 7080));

    auto* layout = new QVBoxLayout(panel.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The question area scrolls; its bars stand in for the window's VScroll1 and HScroll1.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrTop"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Not resizable: the inner widget keeps the size InitScrollBars gives it, and whatever exceeds
    // the viewport scrolls.
    scroll->setWidgetResizable(false);
    scroll->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    scroll->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    auto* top = new QWidget;
    top->setObjectName(QStringLiteral("vsTop"));
    top->setAutoFillBackground(true);
    top->setPalette(QPalette(Qt::white));
    // vsTop starts at its design size; InitScrollBars sizes it to the laid-out content on every
    // display.
    top->resize(Twips::toPixels(*top, 10125), Twips::toPixels(*top, 5775));
    scroll->setWidget(top);
    layout->addWidget(scroll, 1);

    auto* bottom = new QWidget;
    bottom->setObjectName(QStringLiteral("vsBottom"));
    bottom->setAutoFillBackground(true);
    bottom->setPalette(QPalette(Qt::white));
    // The bar's height is fixed at the design height; FitButtonBar raises it when a button stands
    // lower.
    bottom->setFixedHeight(Twips::toPixels(*bottom, kBarHeight));
    layout->addWidget(bottom);

    BuildQuestionArea(*top);
    BuildButtonBar(*bottom);
    panel->SetAreas({top, bottom});

    // In the main window's workspace the panel goes into a borderless child window; otherwise it
    // is the form's widget itself.
    if (m_program.Main().Workspace())
        return m_program.Main().CreateChildWindow(kClass, std::move(panel), ChildFrame::Borderless);
    return panel;
}

void frmQuestion::BuildQuestionArea(QWidget& top)
{
    auto* logo =
        makeControl<QLabel>(top, QStringLiteral("imgPrivateLabel"), {0, 0, kLogoDesignWidth, 945});
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A zero size: Display sets the text and fits the label to it.
    auto* header = makeLabel(top, QStringLiteral("lblQuestionHeader"), {120, kHeaderTop, 0, 0},
                             QStringLiteral("lblQuestionHeader"));
    header->setFont(systemFont(8.25, true));

    auto* mark = makeControl<QCheckBox>(top, QStringLiteral("chkMark"), {1920, 1035, 1725, 315},
                                        QStringLiteral("Marked for Review:"));
    // The box stands on the right of its caption, which keeps its whole width.
    mark->setLayoutDirection(Qt::RightToLeft);
    // Widened to its size hint when that is wider than the design width, so the caption is not cut
    // after the reversal.
    mark->resize(std::max(mark->width(), mark->sizeHint().width()), mark->height());

    auto* mode = makeLabel(top, QStringLiteral("lblMode"), {4200, kHeaderTop, 0, 0},
                           QStringLiteral("lblMode"));
    mode->setFont(systemFont(9.75, false));
    mode->setVisible(false);

    auto* sort = makeControl<ClickLabel>(top, QStringLiteral("lblSort"), {120, 1440, 0, 0},
                                         QStringLiteral("lblSort"));
    sort->setTextFormat(Qt::PlainText);
    sort->ShowAsLink(false);
    sort->setToolTip(QStringLiteral("Click here to toggle the sort option"));
    sort->setVisible(false);
    // Clicking the label runs lblSort_Click, which changes the question order and shows the
    // question again.
    sort->Clicked = [this] { lblSort_Click(); };

    auto* icon = makeControl<QLabel>(top, QStringLiteral("imgQuestion"), {120, 1800, 435, 420});
    icon->setScaledContents(true);
    icon->setVisible(false);
    // Recorded at its design place so that DisplayQuestionText reads back 120 twips, not a value
    // rounded through pixels.
    Place(*icon, {kIconLeft, 1800, 435, kIconDesignHeight});

    // Given no place here: DisplayQuestionText places it once it is filled and knows its size.
    m_question = makeControl<OrrinControl>(top, QStringLiteral("lblEnhancedQuestion"), {});

    auto* line = makeControl<QFrame>(top, QStringLiteral("Line1"), {0, 2400, 10080, 15});
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: palette(highlight);"));

    auto* graphic =
        makeControl<QLabel>(top, QStringLiteral("imgQuestionGraphic"), {7680, 1080, 810, 465});
    graphic->setScaledContents(true);
    graphic->setVisible(false);

    auto* blank = makeControl<QLineEdit>(top, QStringLiteral("txtAnswer"), {720, 1920, 4470, 315});
    blank->setVisible(false);
    // textEdited fires only for the candidate's edits, not for setText, so filling in an earlier
    // answer records nothing by itself.
    QObject::connect(blank, &QLineEdit::textEdited, blank,
                     [this](const QString& text) { txtAnswer_Change(text); });

    auto* note = makeLabel(top, QStringLiteral("lblFIB"), {5280, 1920, 3615, 255},
                           QStringLiteral("Fill-in-the-blank questions are not case-sensitive."));
    note->setFont(QFont(QStringLiteral("Times New Roman"), 7));
    note->setVisible(false);

    // Questions of the interactive kinds get their answer controls in a later version.
    auto* unavailable = makeLabel(top, QStringLiteral("lblUnavailableKind"), {600, 2520, 8595, 255},
                                  kUnavailableKind);
    unavailable->setVisible(false);

    // Placed at run time by DisplayCorrectAnswerHeader, below the candidate's control.
    auto* correctHeader = makeLabel(top, QStringLiteral("lblCorrectAnswerHeader"),
                                    {2400, 5160, 0, 0}, QStringLiteral("Correct answer is:"));
    correctHeader->setFont(systemFont(9.75, true));
    correctHeader->setVisible(false);

    // The explanation is shown in this control; the plain lblExplanation label stays hidden and
    // empty.
    m_explanation = makeControl<OrrinControl>(top, QStringLiteral("lblEnhancedExplanation"), {});
    m_explanation->setVisible(false);
    auto* explanationHeader = makeLabel(top, QStringLiteral("lblExplanationHeader"),
                                        {120, 3480, 1695, 255}, QStringLiteral("Explanation:"));
    explanationHeader->setFont(systemFont(9.75, true));
    explanationHeader->setVisible(false);
    Place(*explanationHeader, {120, 3480, 1695, 255});
    auto* explanation =
        makeLabel(top, QStringLiteral("lblExplanation"), {120, 3480, 0, 0}, QString());
    explanation->setVisible(false);

    auto* references = makeLabel(top, QStringLiteral("lblReferences"), {120, 4560, 1695, 255},
                                 QStringLiteral("References:"));
    references->setFont(systemFont(9.75, true));
    references->setVisible(false);
    BuildWebLinkLabels(top);

    // Each run-time array starts with one null element 0, so that answer row n is element n;
    // ClearAnswers and ClearReferences keep that element and remove the rest.
    m_lblEnhancedAnswer.assign(1, nullptr);
    m_imgAnswer.assign(1, nullptr);
    m_chkAnswer.assign(1, nullptr);
    m_optAnswer.assign(1, nullptr);
    m_lblAnswer.assign(1, nullptr);
    m_lblReference.assign(1, nullptr);
}

void frmQuestion::BuildWebLinkLabels(QWidget& top)
{
    // The links to the mentoring service: each opens the web link of its number. They stay hidden
    // until the service is offered with the tests.
    struct WebLink {
        const char* name;
        Twips::Rect place;
        const char* caption;
        const char* toolTip;
        int16_t link;
    };
    // Each entry gives a label's name, design place, caption, tool tip and the number passed to
    // BuildHttpQueryAndExecute.
    static const WebLink links[] = {{"lblCalvard",
                                     {120, 5040, 0, 0},
                                     "Live Tutor",
                                     "Click here to access a Calvard Session",
                                     1},
                                    {"lblFaq",
                                     {1560, 5040, 0, 0},
                                     "FAQs on this Topic",
                                     "Click here to access FAQs on this Topic",
                                     2},
                                    {"lblMessageBoard",
                                     {3480, 5040, 0, 0},
                                     "Message Board",
                                     "Click here to access the Message Board",
                                     3}};
    for (const WebLink& link : links) {
        auto* label = makeControl<ClickLabel>(top, QString::fromLatin1(link.name), link.place,
                                              QString::fromLatin1(link.caption));
        label->setTextFormat(Qt::PlainText);
        label->setFont(systemFont(8.25, false));
        label->ShowAsLink(true);
        label->setToolTip(QString::fromLatin1(link.toolTip));
        label->adjustSize();
        label->setVisible(false);
        // The handler name is the label's name plus "_Click", for example "lblFaq_Click"; name and
        // number are captured by value for the slot.
        const QString handler = QString::fromLatin1(link.name) + QStringLiteral("_Click");
        const int16_t number = link.link;
        label->Clicked = [this, handler, number] {
            runHandler(m_err, kClass, handler,
                       [&] { m_program.Module().BuildHttpQueryAndExecute(number); });
        };
    }
}

void frmQuestion::BuildButtonBar(QWidget& bottom)
{
    auto* line = makeControl<QFrame>(bottom, QStringLiteral("Line2"), {0, 0, kBarWidth, 15});
    line->setFrameShape(QFrame::HLine);

    // Makes one button and connects its click to the given handler under runHandler, named after
    // the button plus "_Click", so "btnNext_Click" for Next.
    const auto button = [&](const char* name, const Twips::Rect& place, const char* caption,
                            bool visible, std::function<void()> handler) {
        auto* b = makeButton(bottom, QString::fromLatin1(name), place, QString::fromUtf8(caption),
                             visible);
        const QString handlerName = QString::fromLatin1(name) + QStringLiteral("_Click");
        QObject::connect(b, &QPushButton::clicked, b,
                         [this, handlerName, handler = std::move(handler)] {
                             runHandler(m_err, kClass, handlerName, handler);
                         });
        return b;
    };
    frmMain& main = m_program.Main();
    // A button calls the same command of the main window as its menu entry.
    button("btnPrevious", {180, 615, 1065, 315}, "<< Pre&vious", true,
           [&main] { main.NavigatePrevious(); });
    button("btnNext", {1320, 615, 1065, 315}, "Ne&xt >>", true, [&main] { main.NavigateNext(); });
    button("btnJumpToGraphic", {2465, 615, 1065, 315}, "Show Ex&hibit", true, [this] {
        btnJumpToGraphic_Click();
    })->setEnabled(false);
    button("btnCaseStudy", {6300, 615, 1065, 315}, "&Case Study", true,
           [this] { m_program.CaseStudyDisplay(); });
    // End Test starts hidden; EnableButtons shows it with the caption of the score menu entry.
    button("btnEndTest", {7440, 615, 1080, 315}, "&End Test", false,
           [&main] { main.TestScoreTest(); });
    // Not made through the helper: its click runs btnCalculator_Click without runHandler.
    auto* calculator = makeButton(bottom, QStringLiteral("btnCalculator"), {180, 1080, 1065, 330},
                                  QStringLiteral("Calculator"), true);
    QObject::connect(calculator, &QPushButton::clicked, calculator,
                     [this] { btnCalculator_Click(); });
    button("btnExplanation", {1320, 1080, 1065, 330}, "Expl&anation", true,
           [&main] { main.NavigateAnswer(); });
    button("btnInstructions", {2465, 1080, 1065, 330}, "&Instructions", true,
           [this] { m_instructions.Display(int16_t(m_shownQuestionType)); });
    button("btnOptions", {6300, 1095, 1080, 330}, "&Options", false,
           [&main] { main.OptionsTestOptions(); });
    button("btnQuestionList", {7440, 1095, 1080, 330}, "&Question List", false,
           [&main] { main.NavigateQuestionList(); });
    button("btnPrint", {7440, 1560, 1080, 330}, "&Print", false,
           [&main] { main.MenuPrint(true, false, false); });
    // Go To stays hidden outside debug mode; EnableButtons shows it only there.
    button("btnGoTo", {2465, 270, 1065, 330}, "&Go To", false, [&main] { main.NavigateGoTo(); });
    // PlaceExitTest sets the visibility and place of Exit Test on each display.
    button("btnEnd", {3540, 360, 1080, 330}, "&Exit Test", true,
           [&main] { main.TestStartNewTest(); });

    auto* frame = makeControl<QGroupBox>(bottom, QStringLiteral("framTimer"),
                                         {3885, 480, 1995, 975}, QStringLiteral("Time Remaining"));
    // UpdateTimer fills lblTimer and prbTimer.
    auto* timer = makeLabel(*frame, QStringLiteral("lblTimer"), {90, 240, 1815, 255},
                            QStringLiteral("lblTimer"));
    timer->setAlignment(Qt::AlignCenter);
    auto* bar = makeControl<QProgressBar>(*frame, QStringLiteral("prbTimer"), {90, 540, 1815, 255});
    bar->setTextVisible(false);

    auto* caseStudy =
        makeLabel(bottom, QStringLiteral("lblCaseStudyID"), {5040, 330, 3480, 240}, QString());
    caseStudy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* questionID =
        makeLabel(bottom, QStringLiteral("lblQuestionID"), {90, 330, 3480, 240}, QString());
    questionID->setVisible(false);
    // The ID labels reach under the Go To button: a label lies beneath the buttons, so that a
    // click on the button is the button's.
    caseStudy->lower();
    questionID->lower();
}

// The mark check box is looked up through this too, since it is a button.
QAbstractButton* frmQuestion::Button(const QString& psName) const
{
    return Control<QAbstractButton>(psName);
}

QLabel* frmQuestion::Label(const QString& psName) const
{
    return Control<QLabel>(psName);
}

// vsTop is the question area's inner widget; every control made at run time is a child of it.
QWidget& frmQuestion::Top() const
{
    return *Control<QWidget>(QStringLiteral("vsTop"));
}

// Sizes the child window in the workspace, shows ObjReviewLogo for test categories 1 and 2 and
// PracticeLogo for the others, and sets the timer bar's range in seconds.
void frmQuestion::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        QWidget& window = *Window();
        if (qobject_cast<QMdiSubWindow*>(&window))
            m_program.Main().SizeChildForm(window);
        if (const CPrivateLabel* label = m_program.PrivateLabel.get())
            Label(QStringLiteral("imgPrivateLabel"))
                ->setPixmap(m_program.TestCategory == 1 || m_program.TestCategory == 2
                                ? label->ObjReviewLogo()
                                : label->PracticeLogo());
        auto* bar = Control<QProgressBar>(QStringLiteral("prbTimer"));
        bar->setMinimum(0);
        // Minutes become seconds in 64 bits before they are narrowed to 16: a 90-minute timer
        // gives 5400.
        bar->setMaximum(m_program.CurrentTest
                            ? Vb::checkedInt16(int64_t(m_program.CurrentTest->TimerLength()) * 60)
                            : 0);
    });
}

void frmQuestion::Form_Event(QEvent& event)
{
    // The areas take their new sizes from the layout after this event: the window follows once
    // they have.
    if (event.type() == QEvent::Resize && !m_shownQuestionID.isEmpty())
        QTimer::singleShot(0, Window(), [this] { Form_Resize(); });
}

// Runs only with the window loaded and a test present. The scroll area is sized again and Line1
// spans the new viewport width at its recorded top.
void frmQuestion::Form_Resize()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] {
        if (!IsLoaded() || !m_program.CurrentTest)
            return;
        InitScrollBars();
        auto& line = *Control<QFrame>(QStringLiteral("Line1"));
        Twips::Rect place = PlaceOf(&line);
        place.width = WindowWidth();
        Place(line, place);
        // The mode label is centred again in the new width.
        DisplayModeLabel();
    });
}

// The widgets go with the window, so every pointer and recorded place is dropped to outlive none
// of them, and m_controls forgets its loaded elements.
void frmQuestion::Form_Unload()
{
    m_controls.Forget();
    m_places.clear();
    m_question = nullptr;
    m_explanation = nullptr;
    m_lblEnhancedAnswer.clear();
    m_imgAnswer.clear();
    m_chkAnswer.clear();
    m_optAnswer.clear();
    m_lblAnswer.clear();
    m_lblReference.clear();
}

// ---------------------------------------------------------------------------------------------
// Placement.

void frmQuestion::Place(QWidget& poControl, const Twips::Rect& place)
{
    // Keeps the place in twips, so later reads through PlaceOf get the exact value and not one
    // rounded through pixels. The pixels are converted for the parent, whose coordinates
    // setGeometry uses.
    m_places[&poControl] = place;
    poControl.setGeometry(Twips::toPixels(*poControl.parentWidget(), place));
}

void frmQuestion::Move(QWidget& poControl, double left, double top)
{
    // Keeps the recorded width and height and changes only the corner.
    Twips::Rect place = PlaceOf(&poControl);
    place.left = left;
    place.top = top;
    m_places[&poControl] = place;
    poControl.move(Twips::toPixels(poControl, left), Twips::toPixels(poControl, top));
}

Twips::Rect frmQuestion::PlaceOf(const QWidget* poControl) const
{
    // A recorded place wins over the widget's geometry, which can differ from it by rounding.
    const auto found = m_places.constFind(poControl);
    if (found != m_places.constEnd())
        return *found;
    // A control that only its design placed: read back once.
    const QRect pixels = poControl->geometry();
    return {Twips::fromPixels(*poControl, pixels.x()), Twips::fromPixels(*poControl, pixels.y()),
            Twips::fromPixels(*poControl, pixels.width()),
            Twips::fromPixels(*poControl, pixels.height())};
}

double frmQuestion::Bottom(const QWidget* poControl) const
{
    const Twips::Rect place = PlaceOf(poControl);
    return place.top + place.height;
}

// The viewport's width, which leaves out a vertical scroll bar when it shows.
double frmQuestion::WindowWidth() const
{
    const auto* scroll = Control<QScrollArea>(QStringLiteral("scrTop"));
    return Twips::fromPixels(*scroll, scroll->viewport()->width());
}

double frmQuestion::VisibleHeight() const
{
    const auto* scroll = Control<QScrollArea>(QStringLiteral("scrTop"));
    return Twips::fromPixels(*scroll, scroll->viewport()->height());
}

// 350 twips per 120 characters, never less than 350: 100 characters give 350 and 300 give 875. It
// reports through its own CError, not the form's.
int16_t frmQuestion::CalculateRowHeight(const QString& psText)
{
    CError err;
    return passApplicationErrors(err, kClass, QStringLiteral("CalculateRowHeight"), [&] {
        if (psText.size() <= 120)
            return int16_t(350);
        return Vb::toInt16(double(psText.size()) / 120 * 350);
    });
}

// ---------------------------------------------------------------------------------------------
// Display.

void frmQuestion::Display(bool pbGraphicsMode, bool pbShowCorrect, const QVariant& pvQuestionID,
                          bool pbInitializeAdaptiveQuestNumOrder, bool pbDisplayQuestionListButton)
{
    // Builds the whole display in an order where each part is placed below the one before it.
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // The previous question's exhibit closes before anything else; a failure there does not
        // stop the display.
        UnloadQueGraphicForm();
        Load();
        // Shown before it is filled: a rich-text box lays out its scroll bars only once it is on
        // screen. Nothing is painted before the display returns.
        Window()->showMaximized();
        CTest& test = Test();
        CQuestions& questions = *test.Questions();
        const bool over = test.TestOver();
        // Exit Test is placed first: the button bar may grow, and the question area's height,
        // measured next, depends on it.
        PlaceExitTest(over);
        // The area's height starts at the viewport's; each part placed below raises it through
        // LengthenTopFrameSize.
        m_topHeight = VisibleHeight();
        Control<QScrollArea>(QStringLiteral("scrTop"))->verticalScrollBar()->setValue(0);
        if (pbInitializeAdaptiveQuestNumOrder)
            m_adaptiveQuestionNumber = 0;

        // With no ID given the engine's current question is shown.
        m_shownQuestionID = pvQuestionID.isValid() ? pvQuestionID.toString()
                                                   : questions.GetCurrentQuestionID(QString());
        QLabel& questionID = *Label(QStringLiteral("lblQuestionID"));
        questionID.setText(QStringLiteral("Question ID: ") + m_shownQuestionID);
        questionID.setVisible(DebugMode());

        const auto question = ShownQuestion();
        // Kept to compare with the new question's case study at the end.
        const QString previousCaseStudyID = m_caseStudyID;
        m_caseStudyID = question->CaseStudyID();
        QLabel& caseStudy = *Label(QStringLiteral("lblCaseStudyID"));
        caseStudy.setText(m_caseStudyID.isEmpty()
                              ? QString()
                              : QStringLiteral("Case Study ID: ") + m_caseStudyID);
        caseStudy.setVisible(!m_caseStudyID.isEmpty() && DebugMode());

        m_shownQuestionType = question->QuestionType();
        // Graphics mode shows the status icon beside the question and marks the correct answers.
        m_answersShown = pbGraphicsMode;

        QLabel& header = *Label(QStringLiteral("lblQuestionHeader"));
        // Adaptive mode numbers the questions by how often Display ran since the count was reset,
        // as in "Question 3"; the other modes show the question's original position of all, as in
        // "Question 4 / 50".
        if (test.TestingMode() == tstAdaptive) {
            // Counted on every display, a redisplay of the same question included.
            m_adaptiveQuestionNumber = int16_t(m_adaptiveQuestionNumber + 1);
            header.setText(QStringLiteral("Question ") + QString::number(m_adaptiveQuestionNumber));
        } else {
            header.setText(QStringLiteral("Question ") +
                           QString::number(question->OriginalNavPosition()) +
                           QStringLiteral(" / ") + QString::number(questions.Count()));
        }
        header.adjustSize();

        // The question text comes before the picture, which is placed under Line1 as
        // DisplayQuestionText sets it; the answers go below the picture and the explanation below
        // the answers.
        DisplaySortLabel();
        DisplayModeLabel();
        DisplayMarked(question->IsMarked());
        DisplayQuestionText();
        DisplayQuestionGraphic();
        DisplayAnswers();
        if (pbShowCorrect)
            DisplayExplanation();
        else
            HideExplanation();

        // Sized once every part is placed.
        InitScrollBars();
        // The timer box shows only while the test goes on with its timer on.
        Control<QWidget>(QStringLiteral("framTimer"))
            ->setVisible(!over && test.TimerMode() != timrOff);
        // EnableButtons comes first; the steps below override what it sets for Previous and Next.
        EnableButtons();

        QAbstractButton& previous = *Button(QStringLiteral("btnPrevious"));
        QAbstractButton& next = *Button(QStringLiteral("btnNext"));
        // Outside a running adaptive test, Previous is enabled only when the engine has a previous
        // question, Next always; the menu entries follow.
        if (over || test.TestingMode() != tstAdaptive) {
            const bool hasPrevious = !questions.PreviewPreviousQuestionID(QString()).isEmpty();
            previous.setEnabled(hasPrevious);
            SetMenuEntry(QStringLiteral("mnuPrevious"), hasPrevious, true);
            next.setEnabled(true);
            SetMenuEntry(QStringLiteral("mnuNext"), true, true);
        } else {
            // In a running adaptive test Previous is hidden, and Next takes its place.
            next.move(previous.pos());
        }
        QAbstractButton& explanation = *Button(QStringLiteral("btnExplanation"));
        if (pbShowCorrect)
            explanation.setEnabled(false);
        // In certification and adaptive modes Instructions takes the Explanation button's place.
        if (test.TestingMode() == tstCert || test.TestingMode() == tstAdaptive)
            Button(QStringLiteral("btnInstructions"))->move(explanation.pos());
        if (pbDisplayQuestionListButton) {
            QAbstractButton& list = *Button(QStringLiteral("btnQuestionList"));
            list.setVisible(true);
            list.setEnabled(true);
        }
        SetMenuEntry(QStringLiteral("mnuQuestionList"), pbDisplayQuestionListButton,
                     pbDisplayQuestionListButton);

        Window()->raise();
        if (next.isEnabled())
            next.setFocus();
        else
            previous.setFocus();
        // A hosted kind that takes the focus when shown gets it ahead of Next or Previous.
        const QuestionControlKind* kind = QuestionControlKindOf(m_shownQuestionType);
        QuestionControl* candidate = CandidateControl();
        if (kind && kind->focusedWhenShown && candidate && candidate->isVisible() &&
            candidate->Enabled().toBool()) {
            candidate->setFocus();
            // The window may not be the active one yet, and then no focus change is reported:
            // the control that has the keyboard is the one whose answer Next collects.
            m_focusedControlType = m_shownQuestionType;
        }
        // The case study follows the question: a new one replaces the old one, in front.
        if (m_caseStudyID != previousCaseStudyID) {
            m_program.CaseStudyUnload();
            if (!m_caseStudyID.isEmpty())
                m_program.CaseStudyDisplay();
        }
    });
}

void frmQuestion::PlaceExitTest(bool pbTestOver)
{
    QAbstractButton& exitTest = *Button(QStringLiteral("btnEnd"));
    if (pbTestOver)
        // Once the test is over, Exit Test stands in the question-list column at the print row,
        // where the candidate who reviews the answers finds the way to another test.
        exitTest.move(Button(QStringLiteral("btnQuestionList"))->x(),
                      Button(QStringLiteral("btnPrint"))->y());
    exitTest.setVisible(pbTestOver);
    // The bar is fitted after the move, since Exit Test may now be its lowest button.
    FitButtonBar();
}

void frmQuestion::FitButtonBar()
{
    // The bar never scrolls and stands at the foot of the window, so a button below its design
    // height would run off the bottom of the screen: the bar grows to hold its lowest button,
    // and the question area above it, which scrolls, gives up the room.
    auto& bar = *Control<QWidget>(QStringLiteral("vsBottom"));
    // Example: at 15 twips a pixel, Print stands at 104 with a height of 22, so lowest is 126 and
    // the bar takes 134 pixels, more than the design's 114.
    int lowest = 0;
    for (const QAbstractButton* button : bar.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&bar))
            lowest = std::max(lowest, button->geometry().bottom() + 1);
    const int height =
        std::max(Twips::toPixels(bar, kBarHeight), lowest + Twips::toPixels(bar, kBarRoomBelow));
    // Unchanged sizes skip the relayout below.
    if (bar.height() == height && bar.minimumHeight() == height)
        return;
    bar.setFixedHeight(height);
    // The question area takes its new height at once: the display measures it next.
    if (QLayout* layout = bar.parentWidget()->layout())
        layout->activate();
}

void frmQuestion::UnloadQueGraphicForm()
{
    try {
        m_kvGraphic.Unload();
    } catch (...) {
        // Nothing stands in the way of the next question.
    }
}

// Only the objective and marked orders have a caption, which offers the way back to the default
// order; any other order hides the label.
void frmQuestion::DisplaySortLabel()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplaySortLabel"), [&] {
        auto& sort = *Label(QStringLiteral("lblSort"));
        QString caption;
        switch (Test().Questions()->NavOrderTypeInUse()) {
        case enuObjective:
            caption = QStringLiteral(" Sorted by Objective - Use Default Order ");
            break;
        case enuMarked:
            caption = QStringLiteral(" Review Marked - Use Default Order ");
            break;
        default:
            sort.setVisible(false);
            return;
        }
        // The underline makes the label read as a link.
        QFont font = sort.font();
        font.setUnderline(true);
        sort.setFont(font);
        sort.setText(caption);
        sort.adjustSize();
        sort.setVisible(true);
    });
}

void frmQuestion::DisplayModeLabel()
{
    // Picks the caption by mode; certification counts only while the test goes on.
    CTest& test = Test();
    QString caption;
    if (!test.TestOver() && test.TestingMode() == tstCert)
        caption = QStringLiteral("Certification Mode");
    else if (test.TestingMode() == tstAdaptive)
        caption = QStringLiteral("Adaptive Mode");
    else if (test.TestingMode() == tstStudy)
        caption = QStringLiteral("Study Mode");
    else if (test.TestingMode() == tstCustom)
        caption = QStringLiteral("Custom Mode");
    QLabel& mode = *Label(QStringLiteral("lblMode"));
    // A finished certification test and any other mode have no mode of their own to name: the
    // label goes rather than show a stale text.
    if (caption.isEmpty()) {
        mode.setVisible(false);
        return;
    }
    mode.setText(caption);
    QPalette red = mode.palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    mode.setPalette(red);
    mode.adjustSize();
    const double width = Twips::fromPixels(mode, mode.width());
    const double half = WindowWidth() / 2;
    // chkMark has no recorded place, so its place is read back from its geometry.
    const Twips::Rect mark = PlaceOf(Button(QStringLiteral("chkMark")));
    // Centred, but never over the mark box in a narrow window (beside an exhibit).
    const double left = width / 2 < half ? half - width / 2 : PlaceOf(&mode).left;
    Move(mode, std::max(left, mark.left + mark.width + 120), mark.top);
    mode.setVisible(true);
}

// Adaptive mode hides the mark box; the other modes show the engine's mark.
void frmQuestion::DisplayMarked(bool pbMarked)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayMarked"), [&] {
        QAbstractButton& mark = *Button(QStringLiteral("chkMark"));
        if (Test().TestingMode() == tstAdaptive) {
            mark.setVisible(false);
            return;
        }
        mark.setVisible(true);
        mark.setChecked(pbMarked);
    });
}

// Places the question text 830 twips below the header's top, 1910 with the design header, and
// Line1 below the text.
void frmQuestion::DisplayQuestionText()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayQuestionText"), [&] {
        const auto question = ShownQuestion();
        QLabel& icon = *Label(QStringLiteral("imgQuestion"));
        const double top = PlaceOf(Label(QStringLiteral("lblQuestionHeader"))).top + 830;
        Twips::Rect iconPlace = PlaceOf(&icon);
        iconPlace.top = top;
        double textLeft = iconPlace.left;
        // With answers shown, the status icon stands at the text's top, 450 by 470, and the text
        // starts 50 twips right of it.
        if (m_answersShown) {
            iconPlace.height = 470;
            iconPlace.width = 450;
            Place(icon, iconPlace);
            icon.setVisible(true);
            textLeft = iconPlace.left + iconPlace.width + 50;
            // The picture number depends on whether the question is answered and correct, answered
            // and wrong, unanswered after the test is over, or none of these.
            int32_t picture = 11;
            if (question->IsAnswered())
                picture = question->IsCorrect() ? 17 : 15;
            else if (Test().TestOver())
                picture = 13;
            // The status picture only decorates the question: without it the candidate still
            // sees the correct answer and the explanation.
            icon.setPixmap(m_program.Module().StatusPicture(picture));
        } else {
            Place(icon, iconPlace);
            icon.setVisible(false);
        }

        QLabel& logo = *Label(QStringLiteral("imgPrivateLabel"));
        // The text wraps at the logo's width less 1000; a loaded logo picture gives that width.
        const double logoWidth = logo.pixmap().isNull()
                                     ? kLogoDesignWidth
                                     : Twips::fromPixels(logo, logo.pixmap().width());
        m_question->setVisible(true);
        m_question->Fill(question->Question(), int32_t(logoWidth - 1000));
        // The control's place is the size it reports after Fill.
        Place(*m_question, {textLeft, top, double(m_question->ActualUserControlWidth()),
                            double(m_question->ActualUserControlHeight())});

        const double textBottom = Bottom(m_question);
        const double iconBottom = iconPlace.top + iconPlace.height;
        // Example: text ending at 2600 and an icon at 2380 put Line1 at 2750, spanning the
        // viewport.
        const double lineTop = (textBottom > iconBottom ? textBottom : iconBottom) + 150;
        Place(*Control<QFrame>(QStringLiteral("Line1")), {0, lineTop, WindowWidth(), 15});
    });
}

void frmQuestion::DisplayQuestionGraphic()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayQuestionGraphic"), [&] {
        QLabel& graphic = *Label(QStringLiteral("imgQuestionGraphic"));
        QAbstractButton& exhibit = *Button(QStringLiteral("btnJumpToGraphic"));
        // Reset first, so that the previous question's picture and exhibit button do not remain.
        graphic.setVisible(false);
        exhibit.setEnabled(false);

        const auto question = ShownQuestion();
        switch (question->QuestionType()) {
        case enuQuesMarlix:
        case enuQuesSelectAndPlace:
        case enuQuesConsole:
        case enuQuesGarrow:
        case enuQuesMultipleMarlix:
            // These kinds show their picture inside their own control, or have none.
            return;
        default:
            break;
        }
        const QString file = question->GraphicFileName();
        // With graphics not inline the picture opens as an exhibit: the button is enabled when the
        // question names a file.
        if (!Vb::toBool(Test().GraphicsInline())) {
            exhibit.setEnabled(!file.isEmpty());
            return;
        }
        if (file.isEmpty())
            return;

        // The file named by the test content is resolved through TestsPicture under the program
        // folder.
        const QString path = TestsPicture::PathOf(Service<ProgramFolder>::get().path(),
                                                  Test().GraphicsLocation(), file);
        graphic.setPixmap(Module1::LoadPictureOrMissing(path));
        // The cap on the stored size: the picture fits the panel's visible part.
        const Twips::Rect shown =
            PictureFit::Within({0, 0, storedSize(graphic, question->GraphicWidth()),
                                storedSize(graphic, question->GraphicHeight())},
                               WindowWidth() - 240, VisibleHeight());
        // Centred in the viewport; a picture as wide as the viewport or wider starts at 2000.
        // Example: a 9000-twip viewport and a 4000-twip picture give 2500; the picture stands 100
        // below Line1.
        const double half = WindowWidth() / 2 - shown.width / 2;
        Place(graphic,
              {half > 0 ? half : 2000, PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top + 100,
               shown.width, shown.height});
        graphic.setVisible(true);
    });
}

void frmQuestion::DisplayAnswers()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayAnswers"), [&] {
        // The choice rows of the previous question are removed before any kind is shown.
        ClearAnswers();
        // No control of an earlier question stays loaded, whatever the kind of this one.
        UnloadAllNewQuestControls();
        const auto question = ShownQuestion();
        const QuestionControlKind* hosted = QuestionControlKindOf(m_shownQuestionType);
        TableArray rows;
        // Each kind reads its answer rows from the engine and lays them out below Line1 or the
        // picture.
        switch (m_shownQuestionType) {
        case enuQuesSingle:
        case enuQuesMultiple:
            question->GetAnswerText(rows, std::nullopt, kProgramCallerMarker);
            DisplayAnswerQuesChoice(rows);
            break;
        case enuQuesBlank:
            question->GetAnswerText(rows, std::nullopt, kProgramCallerMarker);
            DisplayQuesBlank(rows);
            break;
        case enuQuesMarlix:
            // The answer rows are read as the kind's own area will read them, which also has
            // the engine hold the question's answers for the hand-over.
            question->GetAnswerText(rows, std::nullopt, kProgramCallerMarker);
            if (hosted)
                DisplayAnswerQuesMarlix(rows);
            else
                DisplayUnavailableKind();
            break;
        // These kinds read XML answer texts; a kind without a hosted control shows the unavailable
        // text.
        case enuQuesDropAndConnect:
        case enuQuesCreateTree:
        case enuQuesSelectAndPlace:
        case enuQuesHesket:
        case enuQuesJorvel:
        case enuQuesBuildAndReorder:
        case enuQuesConsole:
        case enuQuesGarrow:
        case enuQuesMultipleMarlix:
            // A failure while reading the XML answers makes the question count as faulty, rather
            // than the display as failed.
            try {
                const QVariantList texts = question->GetXMLAnswerText(true, kProgramCallerMarker);
                if (hosted)
                    DisplayAnswerQuesChoiceXml(texts);
                else
                    DisplayUnavailableKind();
            } catch (...) {
                DisplayFaultyQuestion(QStringLiteral("DisplayAnswers"));
            }
            break;
        // A kind the program does not know shows the unavailable text.
        default:
            DisplayUnavailableKind();
            break;
        }
    });
}

void frmQuestion::ClearAnswers()
{
    // Removes every answer element made at run time, with its recorded place, keeping element 0,
    // and forgets the collected answer.
    passApplicationErrors(m_err, kClass, QStringLiteral("ClearAnswers"), [&] {
        Label(QStringLiteral("lblCorrectAnswerHeader"))->setVisible(false);
        Label(QStringLiteral("lblUnavailableKind"))->setVisible(false);
        m_userAnswerArray = QVariant();
        // A generic lambda serves every array, whatever its element type.
        const auto unload = [this](auto& elements) {
            for (size_t i = 1; i < elements.size(); ++i) {
                m_places.remove(elements[i]);
                delete elements[i];
            }
            elements.resize(1);
        };
        unload(m_lblEnhancedAnswer);
        unload(m_lblAnswer);
        unload(m_imgAnswer);
        unload(m_chkAnswer);
        unload(m_optAnswer);
        // The fill-in note stays while the candidate types, since txtAnswer_Change calls this on
        // each edit.
        if (m_shownQuestionType != enuQuesBlank)
            Label(QStringLiteral("lblFIB"))->setVisible(false);
    });
}

void frmQuestion::DisplayUnavailableKind()
{
    // Shows the unavailable text 200 twips below Line1, hides the fill-in box and lets the
    // question area reach past the text.
    Control<QLineEdit>(QStringLiteral("txtAnswer"))->setVisible(false);
    QLabel& unavailable = *Label(QStringLiteral("lblUnavailableKind"));
    // The text is set again here because DisplayFaultyQuestion replaces it after this call.
    unavailable.setText(kUnavailableKind);
    const double top = PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top + 200;
    Place(unavailable, {kAnswerLeft, top, 8595, 255});
    unavailable.setVisible(true);
    LengthenTopFrameSize(int32_t(Bottom(&unavailable)));
}

void frmQuestion::DisplayFaultyQuestion(const QString& psProcedure)
{
    // The log keeps what the content got wrong for the support desk; the candidate sees no parser
    // internals, only that this question cannot be answered, and goes on past it.
    m_err.LogErrorMessage(AppError::current(), kClass, psProcedure, QString(), false);
    // Any hosted control already loaded goes, with the collected answer, so nothing of this
    // question is handed over.
    UnloadAllNewQuestControls();
    m_userAnswerArray = QVariant();
    DisplayUnavailableKind();
    Label(QStringLiteral("lblUnavailableKind"))
        ->setText(QStringLiteral("This question is faulty and cannot be answered."));
    TellFaultyQuestion();
}

void frmQuestion::TellFaultyQuestion()
{
    // Told once per test and question: revisits say nothing.
    if (m_faultNotices.FirstTime(m_program.CurrentTest, m_shownQuestionID))
        Service<MessageBox>::get().Show(kFaultyQuestion, 48, QStringLiteral("Faulty Question"));
}

// ---------------------------------------------------------------------------------------------
// The hosted question controls.

QString frmQuestion::PictureFolder() const
{
    // The test's graphics location with its backslashes turned into slashes, prepared with the
    // Module1 helpers before TestsPicture resolves the folder.
    QString location = Module1::ReplaceCharacter(Test().GraphicsLocation(), QStringLiteral("\\"),
                                                 QStringLiteral("/"));
    Module1::AddLeadingBackslash(location);
    return TestsPicture::FolderOf(Service<ProgramFolder>::get().path(), location);
}

void frmQuestion::InitNewQuestControl()
{
    // Loads the candidate's control as element 1 of the kind's array under vsTop; element 2, the
    // copy that shows the correct answer, is loaded only when the test is over or answers are
    // shown. A kind that is not hosted loads nothing.
    passApplicationErrors(m_err, kClass, QStringLiteral("InitNewQuestControl"), [&] {
        const QuestionControlKind* kind = QuestionControlKindOf(ShownQuestion()->QuestionType());
        if (!kind)
            return;
        m_controls.Load(*kind, Top(), 1);
        if (!Test().TestOver() && !m_answersShown)
            return;
        m_controls.Load(*kind, Top(), 2);
    });
}

void frmQuestion::UnloadAllNewQuestControls()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("UnloadAllNewQuestControls"), [&] {
        // The kind last focused belongs to the controls that go now. A control that takes the
        // focus when it is shown (the command line) must not make a question shown after it
        // without a hand-over commit its own, untouched control.
        m_focusedControlType = 0;
        for (const QString& array : QuestionControlArrayNames()) {
            // An array holding only its template has nothing loaded.
            if (m_controls.Count(array) == 1)
                continue;
            // The places of elements 1 and up are dropped before the unload, so that m_places
            // keeps no pointer to a deleted control.
            for (int index = 1; index < m_controls.Count(array); ++index)
                m_places.remove(m_controls.Element(array, index));
            m_controls.UnloadTheControl(array);
        }
    });
}

void frmQuestion::DisplayCorrectAnswerHeader(double plLeft, double plTop)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayCorrectAnswerHeader"), [&] {
        // Puts the yellow heading at the given twips, as wide as its text and 255 high.
        QLabel& header = *Label(QStringLiteral("lblCorrectAnswerHeader"));
        header.setAutoFillBackground(true);
        QPalette yellow = header.palette();
        yellow.setColor(QPalette::Window, QColor(255, 255, 0));
        header.setPalette(yellow);
        header.adjustSize();
        Place(header, {plLeft, plTop, Twips::fromPixels(header, header.width()), 255});
        header.setVisible(true);
    });
}

QuestionControl* frmQuestion::CandidateControl() const
{
    // The kind's element 1; null for a kind that is not hosted or when no element is loaded.
    const QuestionControlKind* kind = QuestionControlKindOf(m_shownQuestionType);
    return kind ? m_controls.Element(QString::fromLatin1(kind->arrayName), 1) : nullptr;
}

void frmQuestion::DisplayAnswerQuesChoiceXml(const QVariantList& pvAnswerArray)
{
    // Sets up the kind's control from its XML answer texts, restores an earlier answer, and below
    // it shows a locked copy with the correct answer when answers are shown.
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayAnswerQuesChoiceXml"), [&] {
        Control<QLineEdit>(QStringLiteral("txtAnswer"))->setVisible(false);
        ClearAnswers();
        UnloadAllNewQuestControls();
        InitNewQuestControl();

        const auto question = ShownQuestion();
        const QuestionControlKind* kind = QuestionControlKindOf(question->QuestionType());
        // Kinds with their own answer area are loaded above and need nothing more here.
        if (!kind || kind->ownAnswerArea)
            return;
        const QString array = QString::fromLatin1(kind->arrayName);
        QuestionControl& candidate = *m_controls.Element(array, 1);

        const QLabel& graphic = *Label(QStringLiteral("imgQuestionGraphic"));
        double top = PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top + 120;
        // Starts 120 below Line1; a kind placed below the picture moves down by the picture's
        // height plus 150 when the picture shows.
        if (kind->top == QuestionControlKind::Top::BelowPicture && graphic.isVisible())
            top += PlaceOf(&graphic).height + 150;
        // A control sized by its picture takes the stored picture size plus 300 each way: 400 by
        // 300 stored pixels give 6300 by 4800 twips at 15 twips a pixel.
        const double height = kind->sizedByPicture
                                  ? storedSize(candidate, question->GraphicHeight()) + 300
                                  : kind->height;
        const double width = kind->sizedByPicture
                                 ? storedSize(candidate, question->GraphicWidth()) + 300
                                 : kind->width;
        Place(candidate, {kind->left, top, width, height});
        m_answerControlWidth = std::round(width);

        const bool answered = question->IsAnswered();
        QuestionControlValues values{pvAnswerArray, kind->valueCount, PictureFolder(),
                                     question->GraphicFileName()};
        // A picture kind whose picture is named only in its XML reads it from there.
        if (values.pictureFile.isEmpty())
            values.pictureFile = values.Part(1);
        const QStringList initValues = kind->values ? kind->values(values) : values.Parts();
        // What of the question's content cannot be shown is told once per question and session,
        // not on every visit nor by the locked copy.
        candidate.SetTellsProblems(
            m_contentNotices.FirstTime(m_program.CurrentTest, m_shownQuestionID));
        // An earlier answer is shown and also recorded, so that the array holds it and
        // ProcessQuestion hands it back even when the candidate changes nothing.
        if (answered) {
            candidate.ShowAnswer(initValues, values.CandidateAnswer());
            RecordXmlAnswer();
        } else {
            candidate.Init(initValues);
        }
        // A control may size itself while it is filled: its place is read back from now on.
        m_places.remove(&candidate);

        CTest& test = Test();
        // The control is enabled unless the test is over or an answered question may not change.
        candidate.SetEnabled((test.AllowAnswerChanges() || !answered) && !test.TestOver());
        candidate.setVisible(true);
        // A control that nothing can change holds its one answer as shown: it goes to the engine
        // when the candidate leaves the question, as a changed one does.
        if (!answered && candidate.Enabled().toBool() && candidate.HoldsOnlyAnswer())
            RecordXmlAnswer();

        const Twips::Rect filled = PlaceOf(&candidate);
        // The heading stands 300 below the candidate's control, and the copy 300 below the
        // heading, at the control's left and size.
        if (test.TestOver() || m_answersShown) {
            DisplayCorrectAnswerHeader(120, std::round(filled.top + filled.height + 300));
            const Twips::Rect header = PlaceOf(Label(QStringLiteral("lblCorrectAnswerHeader")));
            QuestionControl& correct = *m_controls.Element(array, 2);
            Place(correct,
                  {filled.left, header.top + header.height + 300, filled.width, filled.height});
            correct.SetTellsProblems(false);
            // A kind may show its correct answer its own way; the others get the correct answer
            // from the values.
            if (kind->showCorrect)
                kind->showCorrect(correct, values);
            else
                correct.ShowAnswer(initValues, values.CorrectAnswer());
            m_places.remove(&correct);
            correct.SetEnabled(false);
            correct.setVisible(true);
        }
        // The area is lengthened to the bottom of the candidate's control.
        LengthenTopFrameSize(int32_t(std::round(filled.top + filled.height)));
        // The hot-spot control is also focused when it reports a change of its own.
        const bool changed =
            array == QStringLiteral("MarlixCtrl") && candidate.Changed() == QStringLiteral("1");
        // The control gets the focus when it holds an answer to review or change.
        if ((answered || changed) && candidate.isVisible() && candidate.Enabled().toBool())
            candidate.setFocus();
    });
}

void frmQuestion::DisplayAnswerQuesMarlix(const TableArray& pvAnswerArray)
{
    // Sets up the hot-spot control on the question's picture: the candidate clicks a point, and
    // when answers are shown a locked copy outlines the correct area.
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayAnswerQuesMarlix"), [&] {
        Control<QLineEdit>(QStringLiteral("txtAnswer"))->setVisible(false);
        UnloadAllNewQuestControls();
        InitNewQuestControl();
        QLabel& graphic = *Label(QStringLiteral("imgQuestionGraphic"));
        // The question's own picture moves to the icon's left; this kind shows its picture inside
        // its control.
        Move(graphic, PlaceOf(Label(QStringLiteral("imgQuestion"))).left, PlaceOf(&graphic).top);
        auto* candidate = static_cast<MarlixControl*>(CandidateControl());
        if (!candidate)
            return;

        const auto question = ShownQuestion();
        const double top = PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top + 120;
        // Placed 50 from the left and 120 below Line1, at the stored picture size plus 300 each
        // way.
        Place(*candidate, {50, top, storedSize(*candidate, question->GraphicWidth()) + 300,
                           storedSize(*candidate, question->GraphicHeight()) + 300});
        const QString file = question->GraphicFileName();
        // Without a picture file there is nothing to click on, so the display fails with its own
        // error.
        if (file.isEmpty())
            throw AppError(int32_t(0x80040001), QStringLiteral("DisplayAnswerQuesMarlix"),
                           QStringLiteral("Graphic file name is missing or uninitialized for ") +
                               m_shownQuestionID);
        const QString folder = PictureFolder();
        const auto row = [&](int r) {
            // Column 1 holds the candidate's point in row 1 and the correct rectangle in row 2; a
            // missing row reads as empty.
            return pvAnswerArray.upperBound(2) >= r ? pvAnswerArray(1, r).toString() : QString();
        };

        const bool answered = question->IsAnswered();
        candidate->Init(folder, file, folder, false, 6, 5);
        if (answered) {
            // An earlier point is shown and compiled again, and the array then holds only it.
            const HotSpotRows::Point point = HotSpotRows::ParsePoint(row(1));
            candidate->ShowUserAnswer(point.x, point.y);
            const QString compiled = candidate->CompileAnswer();
            m_userAnswerArray = QVariant();
            AnswerArray::RecordAnswer(m_userAnswerArray, QStringLiteral("ADD"), compiled);
        }
        // The control sizes itself to its picture: its place is read back from now on.
        m_places.remove(candidate);

        CTest& test = Test();
        // The same enabling rule as for the other hosted kinds.
        candidate->SetEnabled((test.AllowAnswerChanges() || !answered) && !test.TestOver());
        candidate->setVisible(true);

        const Twips::Rect filled = PlaceOf(candidate);
        if (test.TestOver() || m_answersShown) {
            const HotSpotRows::Rectangle correct = HotSpotRows::ParseRectangle(row(2));
            DisplayCorrectAnswerHeader(120, std::round(filled.top + filled.height + 300));
            const Twips::Rect header = PlaceOf(Label(QStringLiteral("lblCorrectAnswerHeader")));
            auto* copy =
                static_cast<MarlixControl*>(m_controls.Element(QStringLiteral("MarlixCtrl"), 2));
            Place(*copy,
                  {filled.left, header.top + header.height + 300, filled.width, filled.height});
            copy->ShowAnswer(folder, file, correct.left, correct.top, correct.width, correct.height,
                             folder, 6, 5);
            m_places.remove(copy);
            copy->SetEnabled(false);
            copy->setVisible(true);
        }
        LengthenTopFrameSize(int32_t(std::round(filled.top + filled.height)));
        // Focused when the control holds an answer or reports a change.
        if ((candidate->Changed() == QStringLiteral("1") || answered) && candidate->isVisible() &&
            candidate->Enabled().toBool())
            candidate->setFocus();
    });
}

void frmQuestion::RecordControlAnswer()
{
    // The question's answer follows what the candidate did in the control, never the focus: a
    // control left as it was filled leaves the question as it was (without an answer, or with
    // the one restored), and a control he emptied again leaves it without an answer, so that it
    // counts as incomplete rather than as an empty answer.
    QuestionControl* candidate = CandidateControl();
    if (!candidate || candidate->Changed() != QStringLiteral("1"))
        return;
    if (!candidate->HoldsAnswer()) {
        m_userAnswerArray = QVariant();
        return;
    }
    // Kinds other than the hot spot record through RecordXmlAnswer.
    if (ShownQuestion()->QuestionType() != enuQuesMarlix) {
        RecordXmlAnswer();
        return;
    }
    // The answer is compiled before the array changes: a control that fails leaves it as it was.
    const QString answer = candidate->CompileAnswer();
    m_userAnswerArray = QVariant();
    // The compiled answer replaces any earlier one.
    AnswerArray::RecordAnswer(m_userAnswerArray, QStringLiteral("Add"), answer);
}

void frmQuestion::RecordXmlAnswer()
{
    // Stores the compiled answer as element 1 of a two-element list, keeping element 0 of an
    // earlier list: with no earlier answer the list holds an invalid value and the answer.
    passApplicationErrors(m_err, kClass, QStringLiteral("RecordXmlAnswer"), [&] {
        const int32_t type = ShownQuestion()->QuestionType();
        const QuestionControlKind* kind = QuestionControlKindOf(type);
        // Kinds with their own answer area record nothing here.
        if (!kind || kind->ownAnswerArea)
            return;
        QuestionControl* candidate = m_controls.Element(QString::fromLatin1(kind->arrayName), 1);
        if (!candidate)
            return;
        const QString answer = candidate->CompileAnswer();
        QVariantList elements =
            m_userAnswerArray.isValid() ? m_userAnswerArray.toList() : QVariantList{{}, QString()};
        if (elements.size() < 2)
            elements.resize(2);
        elements[1] = answer;
        m_userAnswerArray = elements;
    });
}

void frmQuestion::CommitControlAnswer()
{
    // Only a hosted kind that last had the focus has an answer to commit.
    const QuestionControlKind* kind = QuestionControlKindOf(m_focusedControlType);
    if (!kind)
        return;
    try {
        RecordControlAnswer();
    } catch (...) {
        // Any failure while recording reaches the candidate as an answer that could not be
        // recorded.
        m_err.RaiseApplicationErr(
            kClass, QStringLiteral("CommitControlAnswer"), errUnanticipated,
            QStringLiteral("Your answer to this question could not be recorded. Please try "
                           "again."));
    }
}

void frmQuestion::QuestionCtrl_GotFocus(const QString&, int piIndex)
{
    // Only the candidate's control counts; the locked copy at index 2 does not.
    if (piIndex == 1)
        m_focusedControlType = m_shownQuestionType;
}

void frmQuestion::QuestionCtrl_LostFocus(const QString& psArrayName, int piIndex)
{
    if (piIndex != 1)
        return;
    // Leaving the control records its answer at once, under the array's handler name.
    runHandler(m_err, kClass, psArrayName + QStringLiteral("_LostFocus"),
               [this] { RecordControlAnswer(); });
}

QPixmap frmQuestion::AnswerPicture(const QString& psGraphicName) const
{
    QString location = Module1::ReplaceCharacter(Test().GraphicsLocation(), QStringLiteral("\\"),
                                                 QStringLiteral("/"));
    Module1::AddLeadingBackslash(location);
    const QString path =
        TestsPicture::PathOf(Service<ProgramFolder>::get().path(), location, psGraphicName);
    if (!path.isEmpty())
        return QPixmap(path);
    // A name that the Tests folder does not hold shows the missing picture, never a file
    // elsewhere.
    return Module1::LoadPictureOrMissing(QString());
}

void frmQuestion::MarkCorrectPicture(QWidget& poPicture)
{
    // Puts a yellow frame 150 twips wider on each side behind the picture, as one more element of
    // lblAnswer. Example: a picture at 600, 3000, 2000 by 1500 gets a frame at 450, 2850, 2300 by
    // 1800.
    const int index = int(m_lblAnswer.size());
    auto* frame = makeControl<QLabel>(Top(), arrayName("lblAnswer", index), {});
    frame->setAutoFillBackground(true);
    frame->setPalette(QPalette(QColor(255, 255, 0)));
    const Twips::Rect picture = PlaceOf(&poPicture);
    Place(*frame,
          {picture.left - 150, picture.top - 150, picture.width + 300, picture.height + 300});
    frame->setVisible(true);
    // Lowered, so the picture lies on top and the frame shows as a border.
    frame->lower();
    m_lblAnswer.push_back(frame);
}

void frmQuestion::DisplayAnswerQuesChoice(const TableArray& pvAnswerArray)
{
    // Lays out one row per answer: a text or a picture at kAnswerLeft, and a check box or option
    // button at kBoxLeft. Column 1 holds the text or picture description, column 2 the ID and
    // checked state, column 3 whether the answer is correct.
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayAnswerQuesChoice"), [&] {
        Control<QLineEdit>(QStringLiteral("txtAnswer"))->setVisible(false);
        ClearAnswers();

        const int rows = pvAnswerArray.upperBound(2);
        std::vector<KvCSelectAPicInfo> pictures;
        // The first row decides: when it describes a picture, every row is parsed as one.
        if (rows >= 1 && PictureAnswer::IsPictureAnswer(pvAnswerArray(1, 1).toString()))
            for (int row = 1; row <= rows; ++row)
                pictures.push_back(PictureAnswer::Parse(pvAnswerArray(1, row).toString()));
        const bool picturesShown = !pictures.empty();

        CTest& test = Test();
        // Locked when the test is over, or when an answered question may not change.
        const bool locked =
            test.TestOver() || (!test.AllowAnswerChanges() && ShownQuestion()->IsAnswered());
        const QLabel& graphic = *Label(QStringLiteral("imgQuestionGraphic"));
        // Rows stand 500 apart with pictures and 100 with texts; the first starts below the
        // question's picture, or below Line1.
        const double gap = picturesShown ? 500 : 100;
        double top = graphic.isVisible() ? Bottom(&graphic) + gap
                                         : PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top +
                                               (picturesShown ? 500 : 200);
        QLabel& logo = *Label(QStringLiteral("imgPrivateLabel"));
        const double logoWidth = logo.pixmap().isNull()
                                     ? kLogoDesignWidth
                                     : Twips::fromPixels(logo, logo.pixmap().width());

        // The answer area's bottom when there are no rows.
        double lastBottom = kAnswerTop + kAnswerTemplateHeight;
        for (int row = 1; row <= rows; ++row) {
            const bool correct = pvAnswerArray(3, row).toBool();
            QWidget* answer = nullptr;
            if (picturesShown) {
                const KvCSelectAPicInfo& info = pictures[size_t(row - 1)];
                auto* image = makeControl<ClickLabel>(Top(), arrayName("imgAnswer", row), {});
                // Placed at the size from its description, fitted to the viewport; resized when
                // the picture loads below.
                Place(*image, PictureFit::Within({kAnswerLeft, top, double(info.GraphicWidth),
                                                  double(info.GraphicHeight)},
                                                 WindowWidth() - kAnswerLeft, VisibleHeight()));
                image->Clicked = [this, row] { imgAnswer_Click(row); };
                m_imgAnswer.push_back(image);
                answer = image;
            } else {
                auto* text =
                    makeControl<OrrinControl>(Top(), arrayName("lblEnhancedAnswer", row), {});
                Place(*text, {kAnswerLeft, top, 0, 0});
                m_lblEnhancedAnswer.push_back(text);
                answer = text;
            }
            answer->setVisible(true);

            // The answer ID becomes the box's Tag, which the click handlers record.
            const QString id = AnswerArray::GetIDFromHtml(pvAnswerArray(2, row).toString());
            QAbstractButton* box = nullptr;
            // The kind decides the box: check boxes for several answers, option buttons for one.
            if (m_shownQuestionType == enuQuesMultiple) {
                auto* check = makeControl<QCheckBox>(Top(), arrayName("chkAnswer", row), {});
                m_chkAnswer.push_back(check);
                QObject::connect(check, &QCheckBox::toggled, check,
                                 [this, row](bool on) { chkAnswer_Click(row, on); });
                box = check;
            } else if (m_shownQuestionType == enuQuesSingle) {
                auto* option = makeControl<QRadioButton>(Top(), arrayName("optAnswer", row), {});
                m_optAnswer.push_back(option);
                QObject::connect(option, &QRadioButton::toggled, option,
                                 [this, row](bool on) { optAnswer_Click(row, on); });
                box = option;
            }
            if (box) {
                Place(*box, {kBoxLeft, top, kBoxSize, kBoxSize});
                box->setProperty("Tag", id);
                box->setVisible(true);
                // Ticking it runs its click handling, which records the earlier choice again.
                if (AnswerArray::IsCheckedInHtml(pvAnswerArray(2, row).toString()))
                    box->setChecked(true);
                box->setEnabled(!locked);
            }

            if (picturesShown) {
                auto* image = m_imgAnswer.back();
                // A picture that loads gives its own size, fitted again to the viewport.
                const QPixmap picture = AnswerPicture(pictures[size_t(row - 1)].GraphicName);
                if (!picture.isNull()) {
                    image->setPixmap(picture);
                    Twips::Rect place = PlaceOf(image);
                    place.width = Twips::fromPixels(*image, picture.width());
                    place.height = Twips::fromPixels(*image, picture.height());
                    Place(*image,
                          PictureFit::Within(place, WindowWidth() - kAnswerLeft, VisibleHeight()));
                }
                if (m_answersShown && correct)
                    MarkCorrectPicture(*image);
            } else {
                auto* text = m_lblEnhancedAnswer.back();
                text->Fill(pvAnswerArray(1, row).toString(), int32_t(logoWidth - 1000));
                const double width = text->ActualUserControlWidth();
                // Texts wider than kWidestAnswer are capped to it.
                Place(*text, {kAnswerLeft, top, width > kWidestAnswer ? kWidestAnswer : width,
                              double(text->ActualUserControlHeight())});
                if (m_answersShown && correct)
                    text->setActualBackcolor(kYellow);
            }
            // The next row starts gap twips below this one.
            lastBottom = Bottom(answer);
            top = lastBottom + gap;
        }
        LengthenTopFrameSize(int32_t(lastBottom));
    });
}

void frmQuestion::DisplayQuesBlank(const TableArray& pvAnswerArray)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayQuesBlank"), [&] {
        // Shows the fill-in box at the icon's left, below the picture or Line1, with its earlier
        // entry and the case note under it.
        ClearAnswers();
        auto& box = *Control<QLineEdit>(QStringLiteral("txtAnswer"));
        const QLabel& graphic = *Label(QStringLiteral("imgQuestionGraphic"));
        const double top = graphic.isVisible()
                               ? Bottom(&graphic) + 100
                               : PlaceOf(Control<QFrame>(QStringLiteral("Line1"))).top + 200;
        const double left = PlaceOf(Label(QStringLiteral("imgQuestion"))).left;
        Place(box, {left, top, 4470, 315});
        const QString earlier =
            pvAnswerArray.upperBound(2) >= 1 ? pvAnswerArray(1, 1).toString() : QString();
        // Putting the earlier entry in is not an edit by the candidate.
        box.setText(earlier.toLower());
        box.setVisible(true);

        QLabel& note = *Label(QStringLiteral("lblFIB"));
        // The note stands 75 below the 315-twip box.
        Place(note, {left, top + 315 + 75, 3615, 255});
        note.setVisible(true);
        // ClearAnswers emptied the array, so a restored entry is recorded again and handed over
        // even when it is not edited.
        if (!earlier.isEmpty())
            AnswerArray::RecordAnswer(m_userAnswerArray, QStringLiteral("ADD"), earlier);

        CTest& test = Test();
        // Editable unless the test is over or an answered question may not change.
        box.setEnabled(
            !(test.TestOver() || (!test.AllowAnswerChanges() && ShownQuestion()->IsAnswered())));
        LengthenTopFrameSize(int32_t(top + 315));
    });
}

double frmQuestion::AnswerAreaBottom() const
{
    // The explanation goes under the lowest answer part: the fill-in note, a hosted control (the
    // copy first), the unavailable text, the last picture or text row, or 2775 when there is no
    // row.
    if (m_shownQuestionType == enuQuesBlank)
        return Bottom(Label(QStringLiteral("lblFIB")));
    if (const QuestionControlKind* kind = QuestionControlKindOf(m_shownQuestionType)) {
        const QString array = QString::fromLatin1(kind->arrayName);
        // The explanation goes below the correct-answer copy when it is shown.
        for (int index : {2, 1})
            if (const QuestionControl* element = m_controls.Element(array, index);
                element && element->isVisible())
                return Bottom(element);
    }
    if (m_shownQuestionType != enuQuesSingle && m_shownQuestionType != enuQuesMultiple)
        return Bottom(Label(QStringLiteral("lblUnavailableKind")));
    if (m_imgAnswer.size() > 1)
        return Bottom(m_imgAnswer.back());
    if (m_lblEnhancedAnswer.size() > 1)
        return Bottom(m_lblEnhancedAnswer.back());
    return kAnswerTop + kAnswerTemplateHeight;
}

QString frmQuestion::ExplanationText(CQuestion& question) const
{
    // Builds, in order, a Correct Answer line for fill-in questions, the explanation, the exam
    // objective and the sub-objective when the objective holds it, each part two line breaks
    // apart.
    QString text;
    if (question.QuestionType() == enuQuesBlank) {
        // A test file may hold a fill-in question without answer rows: its explanation is shown
        // without the line of the expected answer. The engine keeps the candidate's own text as
        // an answer under its pseudo ID, which is never the expected one.
        const auto answers = question.Answers();
        // Only the first answer row is considered.
        const auto first = answers && answers->Count() > 0 ? answers->Item(1, QString()) : nullptr;
        if (first && first->Key() != kCandidatesFillInAnswerID)
            text = QStringLiteral("Correct Answer: ") + first->Answer() + kCrLf + kCrLf;
    }
    text += question.Explanation();
    const auto objective = Test().Objectives()->Item(question.ObjectiveID(), QString());
    // An objective the test lacks fails the explanation with error 91.
    if (!objective)
        throw AppError(91, kClass,
                       QStringLiteral("The objective ") + question.ObjectiveID() +
                           QStringLiteral(" is not part of this test."));
    text += kCrLf + kCrLf + QStringLiteral("Exam Objective:") + kCrLf + objective->Objective();
    const auto subObjectives = objective->SubObjectives();
    if (subObjectives && subObjectives->ItemExists(question.SubObjectiveID(), QString()))
        text += kCrLf + kCrLf + QStringLiteral("Exam SubObjective(s):") + kCrLf +
                subObjectives->Item(question.SubObjectiveID())->SubObjective();
    return text;
}

void frmQuestion::DisplayExplanation()
{
    try {
        // Places the explanation 500 below the answers, as wide as the viewport less 1000 but at
        // most 14000: a 9000-twip viewport gives 8000. Its heading stands 70 above it and the
        // references 200 below.
        const double top = AnswerAreaBottom() + 500;
        const double windowWidth = WindowWidth();
        const double width =
            windowWidth - 1000 > kWidestAnswer ? kWidestAnswer : std::round(windowWidth - 1000);
        QLabel& plain = *Label(QStringLiteral("lblExplanation"));
        plain.clear();
        plain.setVisible(false);

        m_explanation->setVisible(true);
        m_explanation->Fill(ExplanationText(*ShownQuestion()), int32_t(width));
        Place(*m_explanation, {120, top, double(m_explanation->ActualUserControlWidth()),
                               double(m_explanation->ActualUserControlHeight())});

        QLabel& header = *Label(QStringLiteral("lblExplanationHeader"));
        const Twips::Rect headerPlace = PlaceOf(&header);
        // The heading takes the plain label's left, 120 by design, and its own recorded height.
        Move(header, PlaceOf(&plain).left, top - headerPlace.height - 70);
        header.setVisible(true);

        DisplayReferences(120, int32_t(Bottom(m_explanation) + 200));
        // The area reaches the last reference when the list shows, otherwise the explanation.
        if (Label(QStringLiteral("lblReferences"))->isVisible() && m_lblReference.size() > 1)
            LengthenTopFrameSize(int32_t(Bottom(m_lblReference.back())));
        else
            LengthenTopFrameSize(int32_t(Bottom(m_explanation)));
        InitScrollBars();
        Button(QStringLiteral("btnExplanation"))->setEnabled(false);
        m_program.Busy().UnDisplay();
    } catch (...) {
        // On failure the busy display is ended by UnDisplayAfterFailure; an application error goes
        // on as it is, any other is raised under this procedure's name.
        const AppError caught = AppError::current();
        m_program.Busy().UnDisplayAfterFailure();
        if (m_err.IsApplicationError(caught))
            m_err.ReRaiseErr(caught);
        m_err.RaiseError(caught, kClass, QStringLiteral("DisplayExplanation"));
    }
}

void frmQuestion::HideExplanation()
{
    // Hides the explanation, its heading and the reference list.
    passApplicationErrors(m_err, kClass, QStringLiteral("HideExplanation"), [&] {
        m_explanation->setVisible(false);
        Label(QStringLiteral("lblExplanationHeader"))->setVisible(false);
        ClearReferences();
    });
}

void frmQuestion::ClearReferences()
{
    // Removes every reference label made at run time, with its recorded place, keeping element 0.
    passApplicationErrors(m_err, kClass, QStringLiteral("ClearReferences"), [&] {
        Label(QStringLiteral("lblReferences"))->setVisible(false);
        for (size_t i = 1; i < m_lblReference.size(); ++i) {
            m_places.remove(m_lblReference[i]);
            delete m_lblReference[i];
        }
        m_lblReference.resize(1);
    });
}

void frmQuestion::DisplayReferences(int32_t plLeft, int32_t plTop)
{
    // A failure is told here: the explanation around the list is completed all the same.
    runHandler(m_err, kClass, QStringLiteral("DisplayReferences"), [&] {
        ClearReferences();
        QVariant found;
        // An empty caller marker: the engine logs its own failure and the list stays empty.
        if (Test().GetReferences(m_shownQuestionID, QStringLiteral("QUESTION"), found, QString(),
                                 QString()) != enuSUCCESS ||
            !found.isValid())
            return;
        m_references = found.value<TableArray>();
        // No rows, no heading.
        if (m_references.upperBound(2) < 1)
            return;

        QLabel& heading = *Label(QStringLiteral("lblReferences"));
        Move(heading, plLeft, plTop);
        heading.setVisible(true);

        // The template row stands 70 below the heading, hidden.
        Twips::Rect previous{double(plLeft), double(plTop) + 70, 9255, 195};
        bool previousVisible = false;
        // Example: with the heading at 5000 the first row stands at 5070; a visible row 195 high
        // puts the next at 5365, and a title row adds 200 to that. A hidden row takes the previous
        // top, so it takes no room.
        for (int row = 1; row <= m_references.upperBound(2); ++row) {
            for (const ReferenceRow& line : ReferenceRowsOf(m_references, row)) {
                const int index = int(m_lblReference.size());
                auto* label = makeControl<ClickLabel>(Top(), arrayName("lblReference", index), {});
                label->setTextFormat(Qt::PlainText);
                label->setWordWrap(true);
                label->setText(line.text);
                label->setProperty("Tag", line.tag);
                label->setToolTip(PlainToolTip::of(line.toolTip));
                if (!line.tag.isEmpty())
                    label->ShowAsLink(true);
                // index, the label's position in m_lblReference, is what lblReference_Click looks
                // up.
                label->Clicked = [this, index] { lblReference_Click(index); };

                double top = previousVisible ? previous.top + previous.height + 100 : previous.top;
                if (line.kind == ReferenceRow::Title)
                    top += 200;
                const double left = plLeft + 250;
                // The height is what the wrapped text needs at the row width of 9255 twips.
                const int widthPixels = Twips::toPixels(*label, 9255);
                const double height = Twips::fromPixels(*label, label->heightForWidth(widthPixels));
                Place(*label, {left, top, 9255, height});
                label->setVisible(line.visible);
                m_lblReference.push_back(label);
                previous = PlaceOf(label);
                previousVisible = line.visible;
            }
        }
    });
}

void frmQuestion::LengthenTopFrameSize(int32_t plBottom)
{
    // Raises the area's height to the given bottom plus 200 when that is more; otherwise the
    // height is reset to the viewport's. Example: from 5000, a bottom of 5200 gives 5400; a bottom
    // of 3000 gives the viewport height.
    if (m_topHeight < plBottom + kRoomBelow)
        m_topHeight = plBottom + kRoomBelow;
    else
        m_topHeight = VisibleHeight();
}

void frmQuestion::InitScrollBars()
{
    // Sizes vsTop to the widest of the viewport, the question text and the picture, and to the
    // taller of m_topHeight and the viewport, then sets both bars to the start with steps of 600
    // and 400 twips.
    passApplicationErrors(m_err, kClass, QStringLiteral("InitScrollBars"), [&] {
        auto* scroll = Control<QScrollArea>(QStringLiteral("scrTop"));
        QWidget& top = Top();
        // The area is as wide as its widest part: the question text or the picture.
        double width = WindowWidth();
        for (const QWidget* part :
             {static_cast<const QWidget*>(m_question),
              static_cast<const QWidget*>(Label(QStringLiteral("imgQuestionGraphic")))}) {
            const Twips::Rect place = PlaceOf(part);
            width = std::max(width, place.left + place.width);
        }
        const double height = std::max(m_topHeight, VisibleHeight());
        top.resize(Twips::toPixels(top, width), Twips::toPixels(top, height));
        for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()}) {
            bar->setPageStep(Twips::toPixels(top, 600));
            bar->setSingleStep(Twips::toPixels(top, 400));
            bar->setValue(0);
        }
    });
}

void frmQuestion::SetMenuEntry(const QString& psName, bool pbEnabled, bool pbVisible) const
{
    // A menu entry the main window does not have is left alone.
    if (QAction* entry = m_program.Main().MenuEntry(psName)) {
        entry->setEnabled(pbEnabled);
        entry->setVisible(pbVisible);
    }
}

bool frmQuestion::MenuEntryEnabled(const QString& psName, bool pbDefault) const
{
    const QAction* entry = m_program.Main().MenuEntry(psName);
    // The default answers for a missing entry.
    return entry ? entry->isEnabled() : pbDefault;
}

void frmQuestion::EnableButtons()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("EnableButtons"), [&] {
        // The calculator follows the program's setting; Explanation shows when its menu entry is
        // enabled or missing; Previous follows its menu entry, and Go To too, but only in debug
        // mode.
        Button(QStringLiteral("btnCalculator"))->setVisible(m_program.DisplayCalculator);
        QAbstractButton& explanation = *Button(QStringLiteral("btnExplanation"));
        explanation.setVisible(MenuEntryEnabled(QStringLiteral("mnuAnswer"), true));
        explanation.setEnabled(true);
        QAbstractButton& previous = *Button(QStringLiteral("btnPrevious"));
        previous.setEnabled(MenuEntryEnabled(QStringLiteral("mnuPrevious"), previous.isEnabled()));
        QAbstractButton& goTo = *Button(QStringLiteral("btnGoTo"));
        if (DebugMode())
            goTo.setEnabled(MenuEntryEnabled(QStringLiteral("mnuGoTo"), true));

        QAbstractButton& endTest = *Button(QStringLiteral("btnEndTest"));
        if (const QAction* score = m_program.Main().MenuEntry(QStringLiteral("mnuScore")))
            endTest.setText(score->text());
        endTest.setVisible(true);

        QAbstractButton& caseStudy = *Button(QStringLiteral("btnCaseStudy"));
        // Case Study shows only for a question that belongs to one.
        caseStudy.setVisible(!m_caseStudyID.isEmpty());
        caseStudy.setEnabled(!m_caseStudyID.isEmpty());

        // Previous, and Go To in debug mode, show except in a running adaptive test.
        const bool flag = Test().TestOver() || Test().TestingMode() != tstAdaptive;
        previous.setVisible(flag);
        if (DebugMode())
            goTo.setVisible(flag);
    });
}

// ---------------------------------------------------------------------------------------------
// Answers to the engine, and moving on.

bool frmQuestion::ProcessQuestion()
{
    // Hands the collected answer and the mark to the engine and returns whether it lets the
    // candidate move on.
    return passApplicationErrors(m_err, kClass, QStringLiteral("ProcessQuestion"), [&] {
        // In a running adaptive test AdvanceQuestion has already committed the control's answer,
        // before it checks that one exists.
        if (!AdaptiveRunning())
            CommitControlAnswer();
        // The focused kind is spent once committed.
        m_focusedControlType = 0;
        const auto* mark = Button(QStringLiteral("chkMark"));
        // While the question list holds the window unloaded, the mark is the one last recorded.
        const bool marked = mark ? mark->isChecked() : ShownQuestion()->IsMarked();
        bool doNavigate = false;
        // A session that is over takes no answer and says so; any other failure has the
        // engine's log say why, and the answer stays pending on the question, which the
        // candidate does not leave.
        if (Test().ProcessLocalEngineQuestion(doNavigate, m_shownQuestionID, marked,
                                              m_userAnswerArray, QString()) != enuSUCCESS &&
            !Test().TestOver()) {
            // The engine judges a control's answer against the question's stored correct
            // answer: when it takes no answer but cannot judge this one, the question is faulty
            // and trying again cannot help. The question goes unanswered, the candidate is told
            // once and moves on.
            if (!QuestionControlKindOf(m_shownQuestionType) || !m_userAnswerArray.isValid() ||
                Test().ProcessLocalEngineQuestion(doNavigate, m_shownQuestionID, marked, QVariant(),
                                                  QString()) != enuSUCCESS)
                m_err.RaiseApplicationErr(
                    kClass, QStringLiteral("ProcessQuestion"), errUnanticipated,
                    QStringLiteral("Your answer to this question could not be recorded. Please "
                                   "try again."));
            // The retry without an answer has succeeded: the collected answer is dropped and the
            // candidate told once.
            m_userAnswerArray = QVariant();
            TellFaultyQuestion();
        }
        // The main window's menu entries are updated for the marked questions.
        m_program.Main().MenuEnable(QStringLiteral("MARKED"));
        return doNavigate;
    });
}

void frmQuestion::AdvanceQuestion(const QString& pvDirection)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("AdvanceQuestion"), [&] {
        // A running adaptive test needs an answer to go on, so the control's answer is committed
        // before the check.
        if (AdaptiveRunning())
            CommitControlAnswer();
        if (AdaptiveRunning() && !m_userAnswerArray.isValid()) {
            Service<MessageBox>::get().Show(
                QStringLiteral(
                    "You must select at least 1 answer before proceeding to the next question."),
                0, QStringLiteral("Answer required"));
            return;
        }
        const bool doNavigate = ProcessQuestion();
        // When the engine does not let the candidate move on and answers are not shown yet, the
        // same question is shown again with its answers and explanation.
        if (!doNavigate && !m_answersShown) {
            Display(true, true);
            return;
        }
        // An empty direction goes to the Go To display instead.
        if (pvDirection.isEmpty()) {
            m_program.GoToDisplay();
            return;
        }

        CTest& test = Test();
        CQuestions& questions = *test.Questions();
        const QString direction = pvDirection.toUpper();
        if (direction == QStringLiteral("NEXT")) {
            // Next moves only when the next question is not held at a case study's border;
            // Previous checks the shown question.
            if (!HeldAtCaseStudyBorder(test, questions.PreviewNextQuestionID(QString())))
                questions.GetNextQuestionID(QString());
        } else if (direction == QStringLiteral("PREVIOUS")) {
            if (!HeldAtCaseStudyBorder(test, m_shownQuestionID))
                questions.GetPreviousQuestionID(QString());
        }

        // A new current question is shown, with answers when the test is over. When the engine did
        // not move, an adaptive test is scored and any other goes to the question list.
        if (questions.GetCurrentQuestionID(QString()) != m_shownQuestionID) {
            const bool over = test.TestOver();
            Display(over, over);
        } else if (test.TestingMode() == tstAdaptive) {
            m_program.Main().TestScoreTest();
        } else {
            m_program.QuestionListDisplay(m_shownQuestionID);
            // The list has put the case study away with the question: coming back to one of its
            // questions opens it again.
            ForgetCaseStudy();
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Count-down.

void frmQuestion::UpdateTimer()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("UpdateTimer"), [&] {
        // Skipped without a test and while ExpireTimer is under way.
        if (!m_program.CurrentTest || m_expiring)
            return;
        const QTimer* timer = m_program.Main().Timer1();
        if (!timer || !timer->isActive())
            return;
        const int16_t seconds = m_program.CurrentTest->GetTimeRemaining(QString());
        // Load makes sure the labels exist before they are written.
        Load();
        auto& label = *Label(QStringLiteral("lblTimer"));
        auto& bar = *Control<QProgressBar>(QStringLiteral("prbTimer"));
        // Example: 125 seconds left set the bar to 125 and the label to CountDownText of 125.
        if (seconds > 0) {
            label.setText(CountDownText(seconds));
            bar.setValue(seconds);
            return;
        }
        bar.setValue(0);
        label.setText(QStringLiteral("0:00"));
        // Scoring under an open dialog or message box would change the test beneath code that
        // is still waiting for its answer: the test is scored at the first tick after it closed.
        if (QApplication::activeModalWidget())
            return;
        ExpireTimer();
    });
}

void frmQuestion::ExpireTimer()
{
    // The flag keeps UpdateTimer from starting a second expiry while this one waits on its
    // dialogs.
    m_expiring = true;
    const auto endExpiry = [&] { m_expiring = false; };
    onFailure(endExpiry, [&] {
        try {
            ProcessQuestion();
        } catch (...) {
            // The time is up all the same: the candidate learns that the last answer was not
            // recorded, and the test is scored with the answers that were.
            showHandlerError(m_err, kClass, QStringLiteral("UpdateTimer"));
        }
        // The results come as they come when the candidate ends the test.
        m_program.Main().ShowTestResults();
        Service<MessageBox>::get().Show(
            QStringLiteral("The test timer has expired.  Your test has been scored."), 0,
            QStringLiteral("Time Expired"));
    });
    // Cleared after a normal end too.
    m_expiring = false;
}

// ---------------------------------------------------------------------------------------------
// Event handlers.

void frmQuestion::chkAnswer_Click(int piIndex, bool pbChecked)
{
    // Checking adds the box's Tag ID to the answer, unchecking removes it.
    runHandler(m_err, kClass, QStringLiteral("chkAnswer_Click"), [&] {
        AnswerArray::RecordAnswer(m_userAnswerArray,
                                  pbChecked ? QStringLiteral("ADD") : QStringLiteral("REMOVE"),
                                  m_chkAnswer[size_t(piIndex)]->property("Tag").toString());
    });
}

void frmQuestion::optAnswer_Click(int piIndex, bool pbChecked)
{
    // Switching an option off runs nothing: the one switched on replaces the answer.
    if (!pbChecked)
        return;
    runHandler(m_err, kClass, QStringLiteral("optAnswer_Click"), [&] {
        // Example: switching from option 2 to option 3 leaves only option 3's ID in the array.
        m_userAnswerArray = QVariant();
        AnswerArray::RecordAnswer(m_userAnswerArray, QStringLiteral("ADD"),
                                  m_optAnswer[size_t(piIndex)]->property("Tag").toString());
    });
}

void frmQuestion::imgAnswer_Click(int piIndex)
{
    runHandler(m_err, kClass, QStringLiteral("imgAnswer_Click"), [&] {
        if (Test().TestOver())
            return;
        // The box of the same row, chosen by the question's kind.
        QAbstractButton* box = m_shownQuestionType == enuQuesMultiple
                                   ? static_cast<QAbstractButton*>(m_chkAnswer[size_t(piIndex)])
                                   : static_cast<QAbstractButton*>(m_optAnswer[size_t(piIndex)]);
        // A locked answer does not change, and the picture of the chosen option keeps it chosen:
        // the box shown and the answer handed over always agree.
        if (!box->isEnabled())
            return;
        // A click toggles a check box and switches an option on; clicking the chosen option
        // changes nothing.
        if (m_shownQuestionType == enuQuesMultiple)
            box->setChecked(!box->isChecked());
        else if (!box->isChecked())
            box->setChecked(true);
    });
}

void frmQuestion::txtAnswer_Change(const QString& psText)
{
    runHandler(m_err, kClass, QStringLiteral("txtAnswer_Change"), [&] {
        // The whole text replaces the answer on each edit: typing "ab" leaves "ab", not "a" and
        // "ab".
        ClearAnswers();
        // A box emptied again holds no answer, as one never typed in.
        if (!psText.trimmed().isEmpty())
            AnswerArray::RecordAnswer(m_userAnswerArray, QStringLiteral("ADD"), psText);
    });
}

void frmQuestion::lblReference_Click(int piIndex)
{
    QWidget* window = Window();
    if (window)
        window->setCursor(Qt::WaitCursor);
    // The wait cursor goes before any message.
    const auto restoreCursor = [window] {
        if (window)
            window->unsetCursor();
    };
    // On failure the clean-up restores the cursor as well.
    const HandlerFailure failure{.cleanUp = restoreCursor};
    runHandler(m_err, kClass, QStringLiteral("lblReference_Click"), failure, [&] {
        const QString tag = m_lblReference[size_t(piIndex)]->property("Tag").toString();
        // Example: the tag "RP:123" shows reference product "123"; any other non-empty tag opens
        // through OpenWithShell.
        if (tag.startsWith(QStringLiteral("RP:"))) {
            m_program.ReferenceProductDisplay(tag.mid(3));
        } else if (!tag.isEmpty()) {
            // A link from test content opens only as the link rules allow.
            m_program.Module().OpenWithShell(tag);
        }
        restoreCursor();
    });
}

void frmQuestion::lblSort_Click()
{
    // Switches the question order and shows the question again, with answers when the test is
    // over.
    runHandler(m_err, kClass, QStringLiteral("lblSort_Click"), [&] {
        m_program.Main().NavigateSortByQuestions();
        const bool over = Test().TestOver();
        Display(over, over);
    });
}

void frmQuestion::btnJumpToGraphic_Click()
{
    // The exhibit window that is open comes to the front; the case study's exhibit window has a
    // caption with "Exhibit" in it too, and must not keep the question's own from opening.
    if (m_kvGraphic.IsLoaded()) {
        m_kvGraphic.Window()->raise();
        return;
    }
    // A question without a picture file opens nothing.
    const QString file = ShownQuestion()->GraphicFileName();
    if (file.isEmpty())
        return;
    // Test content names the picture: it is read only from inside the Tests folder.
    const QString path =
        TestsPicture::PathOf(Service<ProgramFolder>::get().path(), Test().GraphicsLocation(), file);
    // A maximised question window would have the workspace show the exhibit maximised too, over
    // the question it illustrates.
    if (Window()->isMaximized())
        Window()->showNormal();
    // The exhibit shows first; FitBesideExhibit then reads its size.
    m_kvGraphic.Display(Module1::LoadPictureOrMissing(path));
    try {
        FitBesideExhibit();
    } catch (...) {
        // The exhibit is shown: how the windows share the room is no failure of the command.
    }
    m_kvGraphic.Window()->setFocus();
}

void frmQuestion::FitBesideExhibit()
{
    QMdiArea* workspace = m_program.Main().Workspace();
    QWidget* exhibit = m_kvGraphic.Window();
    QWidget& question = *Window();
    if (!workspace || !exhibit || !qobject_cast<QMdiSubWindow*>(&question))
        return;
    // The exhibit stands at the right of the main window's inner area and the question window
    // takes the room left of it, so that the candidate reads and answers beside the picture.
    const QSize inner = workspace->viewport()->size();
    exhibit->move(std::max(0, inner.width() - exhibit->width()), 0);
    // The question window keeps at least the width of its button bar: in a main window too
    // narrow for both, the exhibit lies over the question's right part rather than cut the
    // buttons off, and the candidate brings either to the front with a click.
    const int buttons = std::min(Twips::toPixels(question, kBarWidth), inner.width());
    // Example: a 1200-pixel inner width and a 657-pixel exhibit put the exhibit at 543; the bar's
    // 8880 twips are 592 pixels at 15 a pixel, so the question window is 592 wide and reaches 49
    // pixels under the exhibit.
    question.setGeometry(0, 0, std::max(exhibit->x(), buttons), inner.height());
}

void frmQuestion::btnCalculator_Click()
{
    // When no calculator comes up the candidate is told, and the button is disabled so that the
    // message does not come again.
    if (CalculatorLauncher::BringUp())
        return;
    Service<MessageBox>::get().Show(QStringLiteral("Calculator application not found."), 0,
                                    QStringLiteral("Not found error"));
    Button(QStringLiteral("btnCalculator"))->setEnabled(false);
}

} // namespace app
