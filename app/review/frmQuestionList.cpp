/*
 * Shows the question list between questions: a grid with one row per question (status picture,
 * mark picture, number, a text excerpt) and heading rows for objectives or case studies, beside a
 * legend of counts, a timer box and buttons that forward to the main window's commands. Display
 * unloads the question forms, loads this one, records the current question and its case-study
 * section, then refreshes the sort caption, legend, marked button, grid, buttons and Previous/Next
 * menus in that order. FillGrid walks the questions collection from position 1 and puts the
 * current pointer back afterwards. It leaves m_lastListedID and m_lastSection behind for the Next
 * Case Study button and EnableButtons. Clicking a number or pressing Enter goes to that question,
 * and the mark column toggles its mark.
 */
#include "frmQuestionList.h"

#include "CentredPictureDelegate.h"
#include "KeyPressRelay.h"
#include "ResizeRelay.h"

#include "question/CaseStudyBorder.h"
#include "question/ClickLabel.h"
#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CCaseStudy.h"
#include "engine/session/CCaseStudys.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "FormatTagStripping.h"
#include "LinkLabel.h"
#include "ObjectRef.h"
#include "TableArray.h"
#include "VbConvert.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace app {
namespace {

// The form's name in error reports and for the child window.
const QString kClass = QStringLiteral("frmQuestionList");

// Design places and sizes, in twips.
constexpr double kDesignWidth = 9645;
constexpr double kDesignHeight = 8295;
// The grid's design corner; Form_Resize measures the grid's height from kGridTop.
constexpr double kGridLeft = 3120;
constexpr double kGridTop = 1320;
constexpr double kMinRowHeight = 300;
// Column widths: status picture, mark picture, number, question text.
constexpr double kColumnWidths[] = {500, 500, 500, 5000};
// Room left to the right of and below the grid when the window resizes.
constexpr double kResizeMargin = 900;
constexpr double kButtonWidth = 1575;
constexpr double kButtonHeight = 390;
// The legend rows by index: their tops.
constexpr double kLegendTops[] = {0, 2010, 2895, 2595, 2280, 1605};
// The longest heading that one row of the grid holds.
constexpr int kOneLineHeading = 43;
// Question text is cut to 40 characters, and "..." is always added.
constexpr int kTextCharacters = 40;
// Case-study descriptions longer than 28 characters are cut to 28 and get "...".
constexpr int kCaseDescriptionCharacters = 28;

// Colours of the design (&H00BBGGRR): blue numbers and selection, the yellow current question.
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

// A control or menu entry that may be missing fails as an object that is not set.
QString indexed(const char* name, int index)
{
    // Builds names such as picLegend1 for controls made in loops; creation and lookup must use the
    // same base name and index.
    return QString::fromLatin1(name) + QString::number(index);
}

QLabel* makeLabel(QWidget& parent, const QString& name, const Twips::Rect& place,
                  const QString& text = {})
{
    auto* label = makeControl<QLabel>(parent, name, place, text);
    // Plain text, so captions and counts show literally, never as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* whiteLabel(QWidget& parent, const QString& name, const Twips::Rect& place,
                   const QString& text = {})
{
    QLabel* label = makeLabel(parent, name, place, text);
    label->setAutoFillBackground(true);
    // Black text on a filled white background.
    label->setPalette(QPalette(Qt::black, Qt::white));
    return label;
}

// A rectangle of the design: a plain line frame.
QFrame* makeShape(QWidget& parent, const QString& name, const Twips::Rect& place)
{
    auto* shape = makeControl<QFrame>(parent, name, place);
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    shape->setPalette(QPalette(Qt::black, Qt::white));
    return shape;
}

// One listed row of a fill: a heading, or a question with its cells.
struct ListRow {
    QString heading;
    // A heading longer than kOneLineHeading gets a row of twice the minimum height.
    bool tallHeading = false;
    // Null for a heading row; FillGrid tells the two kinds apart by this.
    std::shared_ptr<CQuestion> question;
};

} // namespace

frmQuestionList::frmQuestionList(RunningProgram& program) : m_program(program) {}

frmQuestionList::~frmQuestionList() = default;

// These accessors look up afresh on each call, so they follow whichever test is current.
CTest& frmQuestionList::Test() const
{
    return objectRef(m_program.CurrentTest);
}

CQuestions& frmQuestionList::Questions() const
{
    return objectRef(Test().Questions());
}

QTableWidget& frmQuestionList::Grid() const
{
    return requiredObject(Control<QTableWidget>(QStringLiteral("grdQuestionList")));
}

// Caches each status picture by number; FillGrid clears the cache, so each fill fetches every
// picture from the module at most once.
QPixmap frmQuestionList::Picture(int32_t plPicture)
{
    auto found = m_pictures.constFind(plPicture);
    if (found == m_pictures.constEnd())
        found = m_pictures.insert(plPicture, m_program.Module().StatusPicture(plPicture));
    return *found;
}

// A template cell per picture, which keeps ownership; callers hand the grid a clone. The picture
// number goes in UserRole.
const QTableWidgetItem& frmQuestionList::PictureCell(int32_t plPicture)
{
    auto& cell = m_pictureCells[plPicture];
    if (!cell) {
        cell = std::make_unique<QTableWidgetItem>();
        cell->setData(Qt::DecorationRole, Picture(plPicture));
        cell->setData(Qt::UserRole, plPicture);
    }
    return *cell;
}

// Rebuilds the number and text templates from the grid's current font at each fill. The current
// question's text template is the white one with a yellow background.
void frmQuestionList::BuildRowCells(const QTableWidget& poGrid)
{
    m_numberCell = std::make_unique<QTableWidgetItem>();
    m_numberCell->setTextAlignment(Qt::AlignCenter);
    m_numberCell->setForeground(kBlue);
    QFont underlined = poGrid.font();
    underlined.setUnderline(true);
    m_numberCell->setFont(underlined);

    m_textCell = std::make_unique<QTableWidgetItem>();
    m_textCell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textCell->setBackground(Qt::white);
    m_currentTextCell.reset(m_textCell->clone());
    m_currentTextCell->setBackground(kYellow);
}

// ---------------------------------------------------------------------------------------------
// The widgets.

std::unique_ptr<QWidget> frmQuestionList::CreateWidgets()
{
    // Every control sits on this panel; with a workspace it is wrapped in a child window, and
    // without one the panel itself is the window, a case Form_Resize checks for.
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(QStringLiteral("vsElastic1"));
    panel->resize(Twips::toPixels(*panel, kDesignWidth), Twips::toPixels(*panel, kDesignHeight));
    QWidget& p = *panel;

    makeControl<QLabel>(p, QStringLiteral("imgPrivateLabel"), {0, 0, 9390, 945})
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption keeps its whole width in any desktop font.
    makeLabel(p, QStringLiteral("Label1"), {kGridLeft, 1080, 5220, 240},
              QStringLiteral("Click on the question number to move to a specific question."))
        ->adjustSize();

    auto* grid = makeControl<QTableWidget>(p, QStringLiteral("grdQuestionList"),
                                           {kGridLeft, kGridTop, 6060, 5010});
    // Cell clicks go to grdQuestionList_Click with row and column; a double click anywhere in a
    // row goes to the question.
    QObject::connect(grid, &QTableWidget::cellClicked, grid, [this](int row, int column) {
        runHandler(m_err, kClass, QStringLiteral("grdQuestionList_Click"),
                   [&] { grdQuestionList_Click(row, column); });
    });
    QObject::connect(grid, &QTableWidget::cellDoubleClicked, grid, [this](int row, int) {
        runHandler(m_err, kClass, QStringLiteral("grdQuestionList_DblClick"),
                   [&] { grdQuestionList_DblClick(row); });
    });

    // The legend.
    makeShape(p, QStringLiteral("Shape1"), {90, 1245, 2715, 1965});
    // lblSort draws no background of its own; the white shape behind it shows through.
    makeLabel(p, QStringLiteral("lblSort"), {225, 1290, 2400, 255})->setAutoFillBackground(false);
    // The legend rows 1 to 4 are made empty here; DisplayLegend sets their pictures, captions and
    // counts.
    for (int index = 1; index <= 4; ++index) {
        const double top = kLegendTops[index];
        auto* picture = makeControl<QLabel>(p, indexed("picLegend", index), {225, top, 240, 240});
        picture->setAlignment(Qt::AlignCenter);
        whiteLabel(p, indexed("lblLegend", index), {555, top, 1800, 255});
        whiteLabel(p, indexed("lblLegendNumber", index), {2355, top, 390, 255});
    }
    // Row 5, "Current Question", is yellow and clickable, by mouse or keys, and shows the current
    // question again.
    auto* current =
        makeControl<ClickLabel>(p, QStringLiteral("lblLegend5"), {225, kLegendTops[5], 2520, 255});
    current->setTextFormat(Qt::PlainText);
    current->setAutoFillBackground(true);
    current->setPalette(QPalette(Qt::black, kYellow));
    current->setCursor(Qt::PointingHandCursor);
    const auto showCurrent = [this] {
        runHandler(m_err, kClass, QStringLiteral("lblLegend_Click"), [&] { lblLegend_Click(); });
    };
    current->Clicked = showCurrent;
    clickByKeys(*current, showCurrent);

    // The timer box.
    makeShape(p, QStringLiteral("shpTimer"), {90, 3435, 2715, 915});
    whiteLabel(p, QStringLiteral("lblTimerHeading"), {480, 3480, 1995, 240},
               QStringLiteral("Time Remaining"))
        ->setAlignment(Qt::AlignCenter);
    whiteLabel(p, QStringLiteral("lblTimer"), {480, 3720, 1875, 270})
        ->setAlignment(Qt::AlignCenter);
    auto* bar = makeControl<QProgressBar>(p, QStringLiteral("prbTimer"), {390, 3990, 2055, 300});
    bar->setTextVisible(false);

    // Each button's handler name for error reports is derived from its control name, such as
    // btnEndTest_Click.
    const auto button = [&](const char* name, double top, const char* caption, bool visible,
                            void (frmQuestionList::*handler)()) {
        const QString handlerName = QString::fromLatin1(name) + QStringLiteral("_Click");
        auto* b = makeControl<QPushButton>(p, QString::fromLatin1(name),
                                           {240, top, kButtonWidth, kButtonHeight},
                                           QString::fromUtf8(caption));
        b->setVisible(visible);
        // A caption in a larger desktop font keeps all its letters.
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
        QObject::connect(b, &QPushButton::clicked, b, [this, handlerName, handler] {
            runHandler(m_err, kClass, handlerName, [this, handler] { (this->*handler)(); });
        });
    };
    button("btnSortBy", 4665, "&Sort By Objective", false, &frmQuestionList::btnSortBy_Click);
    button("btnReviewMarked", 5145, "&Review Marked", true,
           &frmQuestionList::btnReviewMarked_Click);
    button("btnEndTest", 5760, "&End Test", true, &frmQuestionList::btnEndTest_Click);
    button("btnPrint", 6480, "&Print...", false, &frmQuestionList::btnPrint_Click);
    button("btnOptions", 6960, "&Options", false, &frmQuestionList::btnOptions_Click);
    // Next Case Study is made hidden; EnableButtons moves it to Exit Test's place when it shows.
    button("btnNextCase", 7350, "&Next Case Study >>", false, &frmQuestionList::btnNextCase_Click);
    button("btnEnd", 7440, "&Exit Test", true, &frmQuestionList::btnEnd_Click);

    // The three links sit at 4200, 5900 and 7600 twips across; InitSabrelLinks hides them on load.
    const char* const links[] = {"Live Tutor", "FAQs on this Topic", "Message Board"};
    for (int index = 1; index <= 3; ++index) {
        auto* link = makeControl<ClickLabel>(p, indexed("lblSabrel", index),
                                             {4200.0 + 1700 * (index - 1), 120, 1600, 255},
                                             QString::fromLatin1(links[index - 1]));
        link->Clicked = [this, index] {
            runHandler(m_err, kClass, QStringLiteral("lblSabrel_Click"),
                       [&] { lblSabrel_Click(index); });
        };
    }

    // Any resize of the panel, including the maximize in Display, refits the grid.
    new ResizeRelay(p, [this] {
        runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] { Form_Resize(); });
    });
    if (!m_program.Main().Workspace())
        return panel;
    auto child = m_program.Main().CreateChildWindow(kClass, std::move(panel));
    child->setWindowTitle(QStringLiteral("Question List"));
    return child;
}

void frmQuestionList::Form_Load()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Load"), [&] {
        InitGrid();
        InitSabrelLinks();
        // Only a child window of the workspace is sized by the main window.
        if (qobject_cast<QMdiSubWindow*>(Window()))
            m_program.Main().SizeChildForm(*Window());
    });
}

void frmQuestionList::Form_Resize()
{
    // The window is either the panel itself or a child window that holds it.
    QWidget* window = Window();
    QWidget& panel = window->objectName() == u"vsElastic1"
                         ? *window
                         : requiredObject(Control<QWidget>(QStringLiteral("vsElastic1")));
    auto& logo = requiredObject(Control<QLabel>(QStringLiteral("imgPrivateLabel")));
    // Test categories 1 and 2 take one logo and every other category the other; with no private
    // label the logo is left as it is.
    if (const CPrivateLabel* label = m_program.PrivateLabel.get())
        logo.setPixmap(m_program.TestCategory == 1 || m_program.TestCategory == 2
                           ? label->ObjReviewLogo()
                           : label->PracticeLogo());
    auto& bar = requiredObject(Control<QProgressBar>(QStringLiteral("prbTimer")));
    bar.resize(bar.width(), Twips::toPixels(bar, 315));

    // The grid takes what the window leaves it.
    QTableWidget& grid = Grid();
    const double innerWidth = Twips::fromPixels(panel, panel.width());
    const double innerHeight = Twips::fromPixels(panel, panel.height());
    // At the design size, 9645 - 3120 - 900 gives a grid width of 5625 twips, and 8295 - 1320 -
    // 900 a height of 6075. A result of zero or less keeps the grid's current size.
    const double width = innerWidth - Twips::fromPixels(grid, grid.x()) - kResizeMargin;
    const double height = innerHeight - kGridTop - kResizeMargin;
    grid.resize(width > 0 ? Twips::toPixels(grid, width) : grid.width(),
                height > 0 ? Twips::toPixels(grid, height) : grid.height());
}

void frmQuestionList::InitGrid()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitGrid"), [&] {
        QTableWidget& grid = Grid();
        // Four read-only columns with no headers and a single selected cell.
        grid.setColumnCount(4);
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.setShowGrid(false);
        grid.setWordWrap(true);
        grid.setSelectionMode(QAbstractItemView::SingleSelection);
        grid.setSelectionBehavior(QAbstractItemView::SelectItems);
        grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Tab leaves the grid for the buttons; the arrow keys move from cell to cell.
        grid.setTabKeyNavigation(false);
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid.setFrameShape(QFrame::Box);
        grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Rows never drop below 300 twips.
        grid.verticalHeader()->setMinimumSectionSize(Twips::toPixels(grid, kMinRowHeight));
        grid.verticalHeader()->setDefaultSectionSize(Twips::toPixels(grid, kMinRowHeight));
        for (int column = 0; column < 4; ++column)
            grid.setColumnWidth(column, Twips::toPixels(grid, kColumnWidths[column]));
        // The status and mark pictures stand in the middle of their cells.
        auto* pictures = new CentredPictureDelegate(&grid);
        grid.setItemDelegateForColumn(0, pictures);
        grid.setItemDelegateForColumn(1, pictures);
        // The selected cell shows white on blue.
        QPalette palette = grid.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Highlight, kBlue);
        palette.setColor(QPalette::HighlightedText, Qt::white);
        grid.setPalette(palette);
        // Character keys and Enter reach the grid's handler before the view acts on them.
        new KeyPressRelay(grid, [this](int16_t& key) {
            runHandler(m_err, kClass, QStringLiteral("grdQuestionList_KeyPress"),
                       [&] { grdQuestionList_KeyPress(key); });
            // The view takes no key that the list handled: Enter would move the current cell.
            if (key == 13 || Grid().currentColumn() == 1)
                key = 0;
        });
    });
}

void frmQuestionList::InitSabrelLinks()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("InitSabrelLinks"), [&] {
        // All three links are hidden on load.
        for (int index = 1; index <= 3; ++index)
            requiredObject(Control<QLabel>(indexed("lblSabrel", index))).setVisible(false);
    });
}

// ---------------------------------------------------------------------------------------------
// Display.

void frmQuestionList::Display(const QString& psCurrentQuestion)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Any loaded question, case-study or exhibit form is unloaded so the list replaces it.
        for (const char* name : {"frmQuestion", "frmCaseStudy", "frmExhibit"})
            if (Form* form = Form::LoadedForm(QString::fromLatin1(name)))
                form->Unload();
        m_program.CaseStudyUnload();
        Load();

        m_currentQuestionID = psCurrentQuestion;
        // An empty ID keeps the section recorded by the previous display.
        if (!psCurrentQuestion.isEmpty())
            m_sectionCaseStudyID = objectRef(Questions().Item(psCurrentQuestion)).CaseStudyID();

        // ResetSortButton may switch the order from marked to default, which FillGrid reads;
        // FillGrid sets m_lastSection, which EnableButtons reads. This order therefore matters.
        ResetSortButton();
        DisplayLegend();
        ShowMarkedButton();
        FillGrid();
        EnableButtons();
        EnableMoves();

        QWidget& window = *Window();
        // The window is maximized, brought to the front and, inside a workspace, made the active
        // child before the grid takes focus.
        window.showMaximized();
        window.raise();
        if (auto* child = qobject_cast<QMdiSubWindow*>(&window))
            if (QMdiArea* area = child->mdiArea())
                area->setActiveSubWindow(child);
        Grid().setFocus();
    });
}

// After a change of order, the legend and buttons stay as they were.
void frmQuestionList::ReDisplayAfterSort()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ReDisplayAfterSort"), [&] {
        ResetSortButton();
        FillGrid();
        EnableMoves();
    });
}

void frmQuestionList::ResetSortButton()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ResetSortButton"), [&] {
        CQuestions& questions = Questions();
        // The list never shows the marked-only order.
        if (questions.NavOrderTypeInUse() == enuMarked) {
            questions.setUseOriginalNavOrder(true);
            questions.setNavOrderTypeInUse(enuDefault);
        }
        // The button offers the other order and lblSort names the one in use; adjustSize fits the
        // label to its new text.
        const bool byQuestion = questions.NavOrderTypeInUse() == enuDefault;
        requiredObject(Control<QPushButton>(QStringLiteral("btnSortBy")))
            .setText(byQuestion ? QStringLiteral("&Sort By Objective")
                                : QStringLiteral("&Sort By Question"));
        QLabel& sort = requiredObject(Control<QLabel>(QStringLiteral("lblSort")));
        sort.setText(byQuestion ? QStringLiteral("Sorted by: Question")
                                : QStringLiteral(" Sorted by: Objective"));
        sort.adjustSize();
    });
}

void frmQuestionList::ShowMarkedButton()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ShowMarkedButton"), [&] {
        // Enabled only while the marked count is non-zero.
        requiredObject(Control<QPushButton>(QStringLiteral("btnReviewMarked")))
            .setEnabled(Questions().MarkedQuestions() != 0);
    });
}

void frmQuestionList::DisplayLegend()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("DisplayLegend"), [&] {
        CTest& test = Test();
        CQuestions& questions = Questions();
        const bool over = test.TestOver();
        // Each row call sets a row's picture, caption and count, then shows it, so a row hidden
        // before scoring reappears afterwards.
        const auto row = [&](int index, int32_t picture, const QString& caption, int count) {
            requiredObject(Control<QLabel>(indexed("picLegend", index)))
                .setPixmap(Picture(picture));
            requiredObject(Control<QLabel>(indexed("lblLegend", index))).setText(caption);
            requiredObject(Control<QLabel>(indexed("lblLegendNumber", index)))
                .setText(QString::number(count));
            for (const char* name : {"picLegend", "lblLegend", "lblLegendNumber"})
                requiredObject(Control<QWidget>(indexed(name, index))).setVisible(true);
        };
        const int marked = questions.MarkedQuestions();
        if (over) {
            TableArray score;
            QVariant percent;
            // The score table's column 1 holds the answered count in row 3, the correct count in
            // row 4 and the total in row 5. Forty questions with 30 answered and 25 correct give
            // Correct 25, Incorrect 5 and Incorrect (incomplete) 10.
            test.GetScoreByTest(score, percent);
            const int answered = Vb::toInt32(score(3, 1));
            const int correct = Vb::toInt32(score(4, 1));
            const int total = Vb::toInt32(score(5, 1));
            row(1, picCorrect, QStringLiteral("Correct"), correct);
            row(2, picIncorrect, QStringLiteral("Incorrect"), answered - correct);
            row(3, picIncorrectUnanswered, QStringLiteral("Incorrect (incomplete)"),
                total - answered);
            row(4, picMarked, QStringLiteral("Marked"), marked);
        } else {
            // Before scoring, row 2 is hidden and rows 1, 3 and 4 show answered, incomplete and
            // marked counts.
            const int unanswered = questions.UnansweredQuestions();
            row(1, picAnswered, QStringLiteral("Answered"),
                questions.TotalQuestions() - unanswered);
            row(3, picUnanswered, QStringLiteral("Incomplete"), unanswered);
            row(4, picMarked, QStringLiteral("Marked"), marked);
            for (const char* name : {"picLegend", "lblLegend", "lblLegendNumber"})
                requiredObject(Control<QWidget>(indexed(name, 2))).setVisible(false);
        }
        const bool timerShown = !over && test.TimerMode() != timrOff;
        for (const char* name : {"lblTimer", "prbTimer", "lblTimerHeading", "shpTimer"})
            requiredObject(Control<QWidget>(QString::fromLatin1(name))).setVisible(timerShown);

        const auto current = questions.Item(questions.GetCurrentQuestionID());
        // The number shown is the original position whatever the order; before scoring the caption
        // has two spaces before the bracket.
        requiredObject(Control<QLabel>(QStringLiteral("lblLegend5")))
            .setText(QStringLiteral("Current Question") +
                     (over ? QStringLiteral(" (") : QStringLiteral("  (")) +
                     QString::number(objectRef(current).OriginalNavPosition()) +
                     QStringLiteral(")"));
        // The fit comes last so it measures the captions just set.
        FitLegend();
    });
}

void frmQuestionList::FitLegend()
{
    // The legend keeps every letter in any desktop font: the captions widen to the longest, their
    // numbers follow them, and the legend's box and the grid beside it make room.
    const auto label = [this](const char* name, int index) -> QLabel& {
        return requiredObject(Control<QLabel>(indexed(name, index)));
    };
    // Starts from row 1's design width, so the captions never narrow.
    int captionWidth = label("lblLegend", 1).width();
    for (int index = 1; index <= 4; ++index)
        captionWidth = std::max(captionWidth, label("lblLegend", index).sizeHint().width());
    QLabel& current = label("lblLegend", 5);
    current.resize(std::max(current.width(), current.sizeHint().width()), current.height());
    int right = current.geometry().right() + 1;
    for (int index = 1; index <= 4; ++index) {
        QLabel& caption = label("lblLegend", index);
        QLabel& number = label("lblLegendNumber", index);
        caption.resize(captionWidth, caption.height());
        // A caption wider than the design's pushes its number aside, a small gap after it.
        number.setGeometry(
            std::max(number.x(), caption.x() + captionWidth + Twips::toPixels(number, 60)),
            number.y(), std::max(number.width(), number.sizeHint().width()), number.height());
        right = std::max(right, number.geometry().right() + 1);
    }
    QWidget& box = requiredObject(Control<QWidget>(QStringLiteral("Shape1")));
    // The box keeps 135 twips past the rightmost number, and never shrinks.
    box.resize(std::max(box.width(), right + Twips::toPixels(box, 135) - box.x()), box.height());

    QTableWidget& grid = Grid();
    // The grid keeps a 315 twip gap to the legend box; it and its caption only move right.
    const int gridLeft =
        std::max(grid.x(), box.geometry().right() + 1 + Twips::toPixels(grid, 315));
    if (gridLeft == grid.x())
        return;
    QWidget& heading = requiredObject(Control<QLabel>(QStringLiteral("Label1")));
    heading.move(gridLeft, heading.y());
    grid.move(gridLeft, grid.y());
    // A new grid left changes the width the grid can take.
    Form_Resize();
}

void frmQuestionList::EnableMoves()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("EnableMoves"), [&] {
        // A move held at a case study's border would only show the list again.
        CTest& test = Test();
        CQuestions& questions = Questions();
        // Previous is enabled when a previous question exists and the current question is not held
        // at a case-study border; Next when a next question exists and that question is not held.
        const bool previous = !questions.PreviewPreviousQuestionID(QString()).isEmpty() &&
                              !HeldAtCaseStudyBorder(test, m_currentQuestionID);
        const QString nextID = questions.PreviewNextQuestionID(QString());
        const bool nextMoves = !nextID.isEmpty() && !HeldAtCaseStudyBorder(test, nextID);
        frmMain& main = m_program.Main();
        main.SetMenuEnabled(QStringLiteral("mnuPrevious"), previous);
        main.SetMenuEnabled(QStringLiteral("mnuNext"), nextMoves);
    });
}

void frmQuestionList::EnableButtons()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("EnableButtons"), [&] {
        frmMain& main = m_program.Main();
        const auto button = [&](const char* name) -> QPushButton& {
            return requiredObject(Control<QPushButton>(QString::fromLatin1(name)));
        };
        // End Test takes the caption of the Score menu entry, and Print and Sort follow their menu
        // entries' enabled state.
        button("btnEndTest")
            .setText(requiredObject(main.MenuEntry(QStringLiteral("mnuScore"))).text());
        button("btnPrint").setEnabled(main.MenuEnabled(QStringLiteral("mnuPrint")));
        button("btnSortBy").setEnabled(main.MenuEnabled(QStringLiteral("mnuSort")));

        const bool over = Test().TestOver();
        const bool caseStudies = Questions().IncludesCaseStudyQuestions();
        QPushButton& nextCase = button("btnNextCase");
        QPushButton& end = button("btnEnd");
        // After scoring only Exit Test shows. Before scoring in a case-study test, Next Case Study
        // takes Exit Test's place unless this is the last section. Without case studies, Next Case
        // Study is left as it was.
        if (over) {
            nextCase.setVisible(false);
            end.setVisible(true);
        } else {
            end.setVisible(false);
            if (caseStudies) {
                if (m_lastSection) {
                    nextCase.setVisible(false);
                } else {
                    nextCase.move(end.pos());
                    nextCase.setVisible(true);
                    nextCase.setEnabled(true);
                }
            }
        }
        // Sorting is off in a case-study test until it is scored.
        if (caseStudies && !over)
            button("btnSortBy").setEnabled(false);
    });
}

// ---------------------------------------------------------------------------------------------
// The grid.

void frmQuestionList::FillGrid()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillGrid"), [&] {
        CTest& test = Test();
        CQuestions& questions = Questions();
        const bool over = test.TestOver();
        const bool byObjective = questions.NavOrderTypeInUse() == enuObjective;
        const bool caseStudies = questions.IncludesCaseStudyQuestions();
        const bool adaptive = test.TestingMode() == tstAdaptive;
        QTableWidget& grid = Grid();

        // The last-section flag and both picture caches start afresh at each fill.
        m_lastSection = false;
        m_pictures.clear();
        m_pictureCells.clear();
        BuildRowCells(grid);
        grid.clearContents();
        m_program.Busy().Display(caseStudies && !over
                                     ? QStringLiteral("Loading Question List for this Section")
                                     : QStringLiteral("Loading Complete Question List"));
        // The please-wait box never stays open; the failure is the one to report.
        const auto endWait = [&] {
            grid.setUpdatesEnabled(true);
            m_program.Busy().UnDisplayAfterFailure();
        };
        onFailure(endWait, [&] {
            // The walk collects the rows; the grid takes them in one pass.
            QVariant first = questions.GetIDForQuestionNumber(1);
            questions.JumpToQuestionID(first);
            // The walk stops at an empty ID or when the pointer stays on the question just listed;
            // otherwise Count bounds it.
            m_lastListedID.clear();
            // Starts at "0", so the first objective gets a heading unless its ID is "0".
            QString lastObjective = QStringLiteral("0");
            QString lastCaseStudy;
            std::vector<ListRow> rows;
            int currentRow = 0;
            const int32_t count = questions.Count();
            for (int32_t step = 0; step < count; ++step) {
                const QString id = questions.GetCurrentQuestionID();
                if (id.isEmpty() || id == m_lastListedID)
                    break;
                auto question = questions.Item(id);
                CQuestion& listed = objectRef(question);
                // Before scoring, only questions whose case-study ID equals the section's are
                // listed; an empty section matches questions with an empty ID.
                if (over || listed.CaseStudyID() == m_sectionCaseStudyID) {
                    if (byObjective && listed.ObjectiveID() != lastObjective) {
                        lastObjective = listed.ObjectiveID();
                        const QString heading = GetObjectiveText(lastObjective);
                        rows.push_back({heading, heading.size() > kOneLineHeading, nullptr});
                    } else if (!byObjective && !listed.CaseStudyID().isEmpty() &&
                               listed.CaseStudyID() != lastCaseStudy) {
                        lastCaseStudy = listed.CaseStudyID();
                        const QString heading = GetCaseStudyText(lastCaseStudy);
                        rows.push_back({heading, heading.size() > kOneLineHeading, nullptr});
                    }
                    // Counted after any heading is pushed: a current first question under a
                    // heading lands in row 1.
                    if (id == m_currentQuestionID)
                        currentRow = int(rows.size());
                    rows.push_back({QString(), false, question});
                    m_lastListedID = id;
                    // Listing the question whose original position is the last in a case-study
                    // test marks this section as the last.
                    if (listed.OriginalNavPosition() == count && caseStudies)
                        m_lastSection = true;
                }
                questions.GetNextQuestionID();
            }

            // Repaints are held while the rows are filled in one pass.
            grid.setUpdatesEnabled(false);
            grid.setRowCount(int(rows.size()));
            const int minimum = Twips::toPixels(grid, kMinRowHeight);
            QFont bold = grid.font();
            bold.setBold(true);
            for (int r = 0; r < int(rows.size()); ++r) {
                const ListRow& row = rows[size_t(r)];
                if (!row.question) {
                    auto* heading = new QTableWidgetItem(row.heading);
                    heading->setFont(bold);
                    grid.setItem(r, 3, heading);
                    // A tall heading gets twice the minimum height; any other heading row is set
                    // back to the minimum if an earlier fill left it different.
                    if (row.tallHeading || grid.rowHeight(r) != minimum)
                        grid.setRowHeight(r, row.tallHeading ? 2 * minimum : minimum);
                    continue;
                }
                if (!byObjective && grid.rowHeight(r) != minimum)
                    grid.setRowHeight(r, minimum);
                SetGridGraphic(grid, r, *row.question, over);
                SetGridRowMarked(grid, r, *row.question, adaptive);
                SetGridRowQuestionNumber(grid, r, *row.question);
                // The current question's text cell is yellow and every other one white.
                QTableWidgetItem* text =
                    (row.question->QuestionID() == m_currentQuestionID ? m_currentTextCell
                                                                       : m_textCell)
                        ->clone();
                // Format tags are removed before the cut, so the 40 characters count only visible
                // text.
                text->setText(
                    RemoveSpecialZuvFormatTags(row.question->Question()).left(kTextCharacters) +
                    QStringLiteral("..."));
                grid.setItem(r, 3, text);
            }
            grid.setUpdatesEnabled(true);

            // The walk moved the pointer; this makes the displayed question current again.
            QVariant current = m_currentQuestionID;
            questions.JumpToQuestionID(current);
            // If the current question was not listed, the first row is selected. The column
            // already current is kept, or column 0 when there is none.
            if (!rows.empty())
                grid.setCurrentCell(currentRow, std::max(grid.currentColumn(), 0));
        });
        m_program.Busy().UnDisplay();
    });
}

QString frmQuestionList::GetObjectiveText(const QString& psObjectiveID)
{
    // Looks up the objective's row in the score table (column 1 ID, 2 name, 4 correct, 5 total).
    // Before scoring it gives "Name (total)"; afterwards "Name (correct/total) percent%", where 3
    // of 8 gives 37.5 before the half-even rounding.
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetObjectiveText"), [&] {
        TableArray scores;
        Test().GetScoreByObjective(scores);
        for (int row = 1; row <= scores.upperBound(2); ++row) {
            if (scores(1, row).toString() != psObjectiveID)
                continue;
            const QString name = scores(2, row).toString();
            const int correct = Vb::toInt32(scores(4, row));
            const int total = Vb::toInt32(scores(5, row));
            if (!Test().TestOver())
                return name + QStringLiteral(" (") + QString::number(total) + QStringLiteral(")");
            // An adaptive objective that was never reached has no questions: it scored nothing.
            const double percent =
                total > 0 ? Vb::roundHalfEven(double(correct) / total * 100) : 0.0;
            return name + QStringLiteral(" (") + QString::number(correct) + QStringLiteral("/") +
                   QString::number(total) + QStringLiteral(") ") + QString::number(percent) +
                   QStringLiteral("%");
        }
        // An objective missing from the table raises subscript out of range.
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    });
}

QString frmQuestionList::GetCaseStudyText(const QString& psCaseStudyID)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetCaseStudyText"), [&] {
        const auto caseStudy = objectRef(Test().CaseStudys()).Item(psCaseStudyID);
        QString description = objectRef(caseStudy).Description();
        // A description of exactly 28 characters is kept whole.
        if (description.size() > kCaseDescriptionCharacters)
            description = description.left(kCaseDescriptionCharacters) + QStringLiteral("...");
        return QStringLiteral("Case Study: ") + description;
    });
}

void frmQuestionList::SetGridGraphic(QTableWidget& poGrid, int piRow, const CQuestion& poQuestion,
                                     bool pbTestOver)
{
    // Before scoring: answered or unanswered. After scoring: an unanswered question is incorrect
    // (incomplete), otherwise correct or incorrect.
    int32_t picture = poQuestion.IsAnswered() ? picAnswered : picUnanswered;
    if (pbTestOver)
        picture = !poQuestion.IsAnswered() ? picIncorrectUnanswered
                  : poQuestion.IsCorrect() ? picCorrect
                                           : picIncorrect;
    poGrid.setItem(piRow, 0, PictureCell(picture).clone());
}

void frmQuestionList::SetGridRowMarked(QTableWidget& poGrid, int piRow, const CQuestion& poQuestion,
                                       bool pbAdaptive)
{
    // Adaptive tests get no mark picture; CheckMarkClicked also refuses to toggle there.
    if (pbAdaptive)
        return;
    const int32_t picture = poQuestion.IsMarked() ? picMarked : picNotMarked;
    poGrid.setItem(piRow, 1, PictureCell(picture).clone());
}

void frmQuestionList::SetGridRowQuestionNumber(QTableWidget& poGrid, int piRow,
                                               const CQuestion& poQuestion)
{
    QTableWidgetItem* item = m_numberCell->clone();
    // Shows the original position with a full stop, such as "12.", whatever the order in use;
    // RowQuestionNumber reads it back.
    item->setText(QString::number(poQuestion.OriginalNavPosition()) + QStringLiteral("."));
    poGrid.setItem(piRow, 2, item);
}

int16_t frmQuestionList::RowQuestionNumber(int piRow) const
{
    const QTableWidgetItem* cell = Grid().item(piRow, 2);
    // Heading rows have no number cell and give 0, which callers treat as nothing to do.
    if (!cell || cell->text().isEmpty())
        return 0;
    // The cell holds the number followed by a full stop.
    QString number = cell->text();
    if (number.endsWith(u'.'))
        number.chop(1);
    return Vb::toInt16(number);
}

void frmQuestionList::CheckMarkClicked(int piRow)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("CheckMarkClicked"), [&] {
        if (Test().TestingMode() == tstAdaptive)
            return;
        QTableWidget& grid = Grid();
        const int16_t number = RowQuestionNumber(piRow);
        if (number == 0)
            return;
        CQuestions& questions = Questions();
        // The default order numbers its positions by original number.
        const QString id =
            questions.NavOrderTypeInUse() == enuDefault
                ? questions.GetIDForQuestionNumber(number)
                : questions.GetIDForQuestionNumber(number, true, kProgramCallerMarker);
        CQuestion& question = objectRef(questions.Item(id));
        // Selects the mark cell, flips the mark and redraws only that row's mark picture. It then
        // enables the MARKED menu and refreshes the button and the legend counts.
        grid.setCurrentCell(piRow, 1);
        question.setIsMarked(!question.IsMarked());
        SetGridRowMarked(grid, piRow, question, false);
        m_program.Main().MenuEnable(QStringLiteral("MARKED"));
        ShowMarkedButton();
        DisplayLegend();
    });
}

void frmQuestionList::GoToQuestionSelected(int piRow)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("GoToQuestionSelected"), [&] {
        const int16_t number = RowQuestionNumber(piRow);
        if (number == 0)
            return;
        CQuestions& questions = Questions();
        // The list window is hidden rather than unloaded, and the question shows with its button
        // back to the list.
        QVariant id = questions.GetIDForQuestionNumber(number, true);
        questions.JumpToQuestionID(id);
        Window()->hide();
        ShowQuestion(true);
    });
}

void frmQuestionList::ShowQuestion(bool pbDisplayQuestionListButton)
{
    // The scored state is passed for both of the first two arguments.
    const bool over = Test().TestOver();
    m_program.QuestionDisplayFull(over, over, QVariant(), false, pbDisplayQuestionListButton);
}

// ---------------------------------------------------------------------------------------------
// Event handlers.

void frmQuestionList::grdQuestionList_Click(int piRow, int piColumn)
{
    // Column 0 moves the selection to the row's text cell, column 1 toggles the mark and column 2
    // goes to the question; the text column does nothing.
    switch (piColumn) {
    case 0:
        Grid().setCurrentCell(piRow, 3);
        break;
    case 1:
        CheckMarkClicked(piRow);
        break;
    case 2:
        GoToQuestionSelected(piRow);
        break;
    default:
        break;
    }
}

void frmQuestionList::grdQuestionList_DblClick(int piRow)
{
    GoToQuestionSelected(piRow);
}

void frmQuestionList::grdQuestionList_KeyPress(int piKeyAscii)
{
    QTableWidget& grid = Grid();
    const int row = grid.currentRow();
    if (row < 0)
        return;
    // In the mark column every key toggles the mark; elsewhere only Enter goes to the question.
    if (grid.currentColumn() == 1)
        CheckMarkClicked(row);
    else if (piKeyAscii == 13)
        GoToQuestionSelected(row);
}

void frmQuestionList::btnReviewMarked_Click()
{
    m_program.Main().NavigateReviewMarked();
}

void frmQuestionList::btnEndTest_Click()
{
    m_program.Main().TestScoreTest();
}

void frmQuestionList::btnEnd_Click()
{
    m_program.Main().TestStartNewTest();
}

void frmQuestionList::btnNextCase_Click()
{
    // Jumps to the last question this section listed and steps past it, so the question after the
    // section becomes current. With nothing listed it does nothing.
    if (m_lastListedID.isEmpty())
        return;
    CQuestions& questions = Questions();
    QVariant last = m_lastListedID;
    questions.JumpToQuestionID(last);
    questions.GetNextQuestionID();
    Window()->hide();
    ShowQuestion(false);
}

void frmQuestionList::btnSortBy_Click()
{
    // Toggles between question order and objective order through the main window.
    if (Questions().NavOrderTypeInUse() == enuDefault)
        m_program.Main().NavigateSortByObjectives();
    else
        m_program.Main().NavigateSortByQuestions();
}

void frmQuestionList::btnOptions_Click()
{
    m_program.Main().OptionsTestOptions();
}

void frmQuestionList::btnPrint_Click()
{
    QVariant learningPlan;
    // A learning plan is passed only after scoring; before that the value stays empty.
    if (Test().TestOver())
        Test().GetLearningPlan(learningPlan);
    m_program.Main().MenuPrint(false, false, false, {}, {}, false, learningPlan);
}

void frmQuestionList::lblLegend_Click()
{
    // Shows the current question without moving the pointer or offering the list button.
    ShowQuestion(false);
}

void frmQuestionList::lblSabrel_Click(int piIndex)
{
    // The link's index, 1 to 3, is passed to the module.
    m_program.Module().BuildHttpQueryAndExecute(piIndex);
}

} // namespace app
