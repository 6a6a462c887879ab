/*
 * Shows a test's results, either for the session that has just ended or for a past score opened
 * from the test history, on three tabs: scores, recommendations and a learning plan. Display
 * stores which kind of report is wanted and loads the window; Form_Load then fills it through
 * LoadNonHistoricalView or LoadHistoricalView, both of which set up the grids with InitGrids
 * before any row is added. The live path ends the session, reads its scores from the test and
 * fills m_scoreHistory, m_scoreObjectives and m_learningPlan. RecordSession then saves them, and
 * OfferPendingWrites offers any unsaved write again when the report is shown again or closed. The
 * captions of the print and exit buttons are read back by their click handlers to choose between
 * the live and the historical behaviour.
 */
#include "frmScoreReport.h"

#include "PendingWrite.h"

#include "question/ClickLabel.h"
#include "shell/HistoryFileTrouble.h"
#include "shell/RunningProgram.h"

#include "engine/history/CDbAccess.h"
#include "engine/history/CRecommendation.h"
#include "engine/history/CRecommendations.h"
#include "engine/history/LearningPlanSettings.h"
#include "engine/history/RecordFileTrouble.h"
#include "engine/history/ReferenceType.h"
#include "engine/history/ScoreRules.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "DialogDecorations.h"
#include "LinkCells.h"
#include "MessageBox.h"
#include "Service.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace app {
namespace {

// Class name passed with every error this file raises or reports through m_err.
const QString kClass = QStringLiteral("frmScoreReport");
// kLivePrint and kExitTest must equal the captions given to btnPrint and btnTakeDifferentTest in
// CreateWidgets, and the other two are what LoadHistoricalView sets. The click handlers choose
// their action by comparing the caption with these strings, so a caption matching none of them
// makes the button do nothing.
const QString kLivePrint = QStringLiteral("&Print Test...");
const QString kHistoryPrint = QStringLiteral("&Print Score...");
const QString kExitTest = QStringLiteral("&Exit Test");
const QString kClose = QStringLiteral("Cl&ose");
// Colour for link cells and for the score bars.
const QColor kLinkBlue(0, 0, 255);

// The three tab panels each hold their own copy of some controls, told apart by this suffix:
// ("lblTestName", 2) gives "lblTestName2".
QString indexed(const QString& name, int index)
{
    return name + QString::number(index);
}

// Appends a row whose cells are the tab-separated parts of text. The view stays where it is, so
// that a filled grid shows its first rows.
int appendRow(QTableWidget& grid, const QString& text = {})
{
    const int row = grid.rowCount();
    grid.insertRow(row);
    // Every column gets an item, so later code can call item(row, column) with no null check.
    // Missing parts give empty cells and extra parts are dropped: "a\tb" in a four-column grid
    // fills "a", "b", "", "".
    const QStringList parts = text.split(u'\t');
    for (int column = 0; column < grid.columnCount(); ++column)
        grid.setItem(row, column, new QTableWidgetItem(column < parts.size() ? parts[column] : ""));
    return row;
}

// Rows take the heights their rules give them; a row whose wrapped text needs more grows, so that
// no advice or reference is cut (the rules count characters, the screen's font decides).
void growRowsToText(QTableWidget& grid)
{
    // Padding taken on each side of a cell, both across and down.
    constexpr int kCellMargin = 4;
    for (int row = 0; row < grid.rowCount(); ++row) {
        int needed = grid.rowHeight(row);
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QTableWidgetItem* item = grid.item(row, column);
            // Hidden columns are skipped, such as the zero-width link column of the learning plan,
            // whose text never shows.
            if (!item || item->text().isEmpty() || grid.isColumnHidden(column))
                continue;
            // The width left after padding, with unlimited height, so that boundingRect returns
            // the full height of the wrapped text.
            const QRect bounds(0, 0, grid.columnWidth(column) - 2 * kCellMargin, QWIDGETSIZE_MAX);
            const int height = QFontMetrics(item->font())
                                   .boundingRect(bounds, Qt::TextWordWrap, item->text())
                                   .height();
            needed = std::max(needed, height + 2 * kCellMargin);
        }
        // Rows only ever grow here; a height set larger by the caller is kept.
        if (needed > grid.rowHeight(row))
            grid.setRowHeight(row, needed);
    }
}

// Passing false clears bold; AddToRecommendationsGrid uses this for objective rows.
void setBold(QTableWidgetItem* item, bool bold = true)
{
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

// The underline is what isLink tests; the blue colour alone does not make a link.
void setLink(QTableWidgetItem* item)
{
    QFont font = item->font();
    font.setUnderline(true);
    item->setFont(font);
    item->setForeground(kLinkBlue);
}

// A link is recognised by its underline alone, so any other underlined cell would count as one
// too. Gives false for a missing item.
bool isLink(const QTableWidgetItem* item)
{
    return item && item->font().underline();
}

// Gives the learning-plan heading for a reference type. Types not listed keep the previous
// heading, so such a row falls under the heading above it; if it comes first, previous is empty
// and so is its heading.
QString referenceHeading(int type, const QString& previous)
{
    switch (type) {
    case enuUnspecified:
    case eunFenlowGuides:
        return QStringLiteral("Other");
    case enuCourse:
        return QStringLiteral("Course: Instructor-Led Courses");
    case enuHalvord:
        return QStringLiteral("Quillet Books");
    case enuVandrel:
        return QStringLiteral("Vandrel Articles");
    case enuOskary:
        return QStringLiteral("Oskary");
    default:
        return previous;
    }
}

// The chapter list of a course or book as the plan words it: the sorted chapters, a ", " between
// them, and ":" read as ",".
QString focusList(const QString& chapters, const QString& prefix)
{
    // Commas are widened before colons are turned into commas, so only the original commas get a
    // space: a sorted "A,B:C" comes out as "A, B,C".
    QString list = ScoreRules::SortChapterList(chapters, prefix);
    list.replace(u',', QStringLiteral(", "));
    list.replace(u':', u',');
    return list;
}

} // namespace

// Builds the window: a banner, then a tab control of three panels, each with its own test-name
// label and four buttons. The score tab also has four caption/value rows, a grid and three hidden
// links, while the other two tabs each get a grid. Positions and sizes are given in the form's
// layout units.
std::unique_ptr<QWidget> frmScoreReport::CreateWidgets()
{
    auto content = std::make_unique<QWidget>();
    content->setObjectName(QStringLiteral("frmScoreReport"));
    content->setWindowTitle(QStringLiteral("Test Results"));
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    content->setPalette(palette);
    // The window's starting size; Form_Load resizes it to the workspace when there is one.
    content->resize(Twips::toPixels(*content, 10590), Twips::toPixels(*content, 7740));

    // Its pixmap is set later by Form_Resize and PositionLogo.
    auto* banner =
        makeControl<QLabel>(*content, QStringLiteral("imgPrivatelabel3"), {0, 0, 9180, 945});
    banner->setScaledContents(false);

    auto* tabs =
        makeControl<QTabWidget>(*content, QStringLiteral("vsScoreTab"), {0, 960, 10590, 6780});
    const QStringList panels = {QStringLiteral("vsTop"), QStringLiteral("vsReccommendations"),
                                QStringLiteral("vsLearningPlan")};
    const QStringList captions = {QStringLiteral("Test S&cores"),
                                  QStringLiteral("&Recommendations"),
                                  QStringLiteral("&Learning Plan")};
    // Each control on a panel is named with the tab index, and each click handler is given that
    // index, so it can read the captions of the buttons on its own tab.
    for (int index = 0; index < 3; ++index) {
        auto* panel = new QWidget;
        panel->setObjectName(panels[index]);
        panel->setAutoFillBackground(true);
        panel->setPalette(palette);
        tabs->addTab(panel, captions[index]);

        auto* name =
            makeControl<QLabel>(*panel, indexed("lblTestName", index), {120, 120, 8700, 600});
        name->setWordWrap(true);
        name->setTextFormat(Qt::PlainText);
        QFont nameFont = name->font();
        nameFont.setBold(true);
        nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
        name->setFont(nameFont);

        const struct {
            const char* name;
            double left;
            double width;
            const char* caption;
        } buttons[] = {{"btnPrint", 315, 2160, "&Print Test..."},
                       {"btnReviewAnswers", 2880, 2160, "Review Your &Answers"},
                       {"btnRetake", 5460, 2160, "&Retake this Test"},
                       {"btnTakeDifferentTest", 7890, 2205, "&Exit Test"}};
        for (const auto& entry : buttons) {
            auto* button =
                makeControl<QPushButton>(*panel, indexed(QString::fromLatin1(entry.name), index),
                                         {entry.left, 5535, entry.width, 510});
            button->setText(QString::fromLatin1(entry.caption));
            const QString handler = QString::fromLatin1(entry.name);
            // One lambda serves all four buttons and dispatches on the captured name; any name not
            // listed goes to btnTakeDifferentTest_Click.
            QObject::connect(button, &QPushButton::clicked, button, [this, handler, index] {
                if (handler == u"btnPrint")
                    btnPrint_Click(index);
                else if (handler == u"btnReviewAnswers")
                    btnReviewAnswers_Click(index);
                else if (handler == u"btnRetake")
                    btnRetake_Click(index);
                else
                    btnTakeDifferentTest_Click(index);
            });
        }
    }

    // The score tab holds the date, elapsed time, score and mode rows, the score grid and the
    // lblSabrel links.
    QWidget& top = *tabs->widget(0);
    const struct {
        const char* caption;
        const char* value;
        double top;
    } rows[] = {{"Date:", "lblDate", 930},
                {"Elapsed:", "lblElapsed", 1200},
                {"Score:", "lblScore", 1500},
                {"Test Mode:", "lblTestMode", 1845}};
    // The caption labels are named Label3 to Label6. LoadHistoricalView looks up the date caption
    // as "Label3", so numbering has to start here.
    int labelNumber = 3;
    for (const auto& row : rows) {
        auto* caption = makeControl<QLabel>(top, QStringLiteral("Label%1").arg(labelNumber++),
                                            {315, row.top, 1300, 285});
        caption->setText(QString::fromLatin1(row.caption));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        auto* value =
            makeControl<QLabel>(top, QString::fromLatin1(row.value), {1650, row.top, 6000, 285});
        value->setTextFormat(Qt::PlainText);
        // Beside its caption also when the locale writes the value in a right-to-left script,
        // which a label would otherwise set against the far edge of its wide column.
        value->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    // Columns, widths and headers are set later by InitGrids.
    makeControl<QTableWidget>(top, QStringLiteral("grdScores"), {315, 2430, 9825, 2790});
    const char* const links[] = {"Live Tutor", "FAQs on this Topic", "Message Board"};
    // The three links are hidden when created; a click passes its index, 1 to 3, to
    // BuildHttpQueryAndExecute.
    for (int index = 1; index <= 3; ++index) {
        auto* link = makeControl<ClickLabel>(top, indexed("lblSabrel", index),
                                             {8100, 930.0 + 300 * (index - 1), 1800, 255},
                                             QString::fromLatin1(links[index - 1]));
        link->setTextFormat(Qt::PlainText);
        link->hide();
        link->Clicked = [this, index] { lblSabrel_Click(index); };
    }

    makeControl<QTableWidget>(*tabs->widget(1), QStringLiteral("grdRecommendations"),
                              {135, 825, 10050, 4500});

    QWidget& plan = *tabs->widget(2);
    auto* explanation = makeControl<QLabel>(plan, QStringLiteral("lblLearningPlanExplanation"),
                                            {135, 825, 9915, 915});
    explanation->setWordWrap(true);
    makeControl<QTableWidget>(plan, QStringLiteral("grdLearningPlan"), {135, 1920, 10050, 3225});

    // The grids were made without keeping their pointers, so they are found again by object name
    // to connect their click signals.
    auto* recommendations = content->findChild<QTableWidget*>(QStringLiteral("grdRecommendations"));
    QObject::connect(recommendations, &QTableWidget::cellClicked, recommendations,
                     [this](int row, int column) { grdRecommendations_Click(row, column); });
    auto* learningPlan = content->findChild<QTableWidget*>(QStringLiteral("grdLearningPlan"));
    QObject::connect(learningPlan, &QTableWidget::cellClicked, learningPlan,
                     [this](int row, int column) { grdLearningPlan_Click(row, column); });
    // The keyboard reaches the links of both grids and opens them as a click does.
    new LinkCells(*recommendations, isLink);
    new LinkCells(*learningPlan, isLink);

    // Inside the main window's workspace the content becomes a child window; otherwise the content
    // widget itself is the window, given only a title bar.
    if (m_program.Main().Workspace())
        return m_program.Main().CreateChildWindow(QStringLiteral("frmScoreReport"),
                                                  std::move(content));
    // Outside the workspace too the report is left through its own buttons.
    content->setWindowFlags(DialogDecorations::TitleAlone());
    return content;
}

// m_historyRequest was set by Display before Load, and it decides which view fills the window.
void frmScoreReport::Form_Load()
{
    if (m_program.Main().Workspace())
        m_program.Main().SizeChildForm(*Window());
    if (m_historyRequest)
        LoadHistoricalView();
    else
        LoadNonHistoricalView();
}

void frmScoreReport::Form_Unload()
{
    // A finished session must not be lost with the window: one more chance to record it.
    OfferPendingWrites(true, true);
    // Released only after the offers, because RecordEnd works through m_session.
    m_session.reset();
}

void frmScoreReport::Form_Event(QEvent& event)
{
    // Resize is the only event handled here; every other event type passes through unhandled.
    if (event.type() == QEvent::Resize)
        Form_Resize();
}

QTableWidget* frmScoreReport::Grid(const QString& name) const
{
    return Control<QTableWidget>(name);
}

QTabWidget* frmScoreReport::Tabs() const
{
    return Control<QTabWidget>(QStringLiteral("vsScoreTab"));
}

// A request from the history always rebuilds the window from the record given. A live request
// builds the window only when none is loaded, and otherwise just shows the live report again and
// repeats any write still pending.
void frmScoreReport::Display(bool pblnTestHistoryRequest, const ScoreHistoryRecord& pScoreHistory,
                             const std::vector<ScoreHistoryObjective>& pScoreHistoryObjs)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        // Read before it is overwritten, to tell whether the open report is a historical one.
        const bool wasHistorical = m_historyRequest;
        m_historyRequest = pblnTestHistoryRequest;
        if (pblnTestHistoryRequest) {
            if (IsLoaded())
                Unload();
            m_scoreHistory = pScoreHistory;
            m_scoreObjectives = pScoreHistoryObjs;
            // A record from the history is already saved, so nothing is offered for it.
            m_recordPending = false;
            Load();
            Tabs()->setCurrentIndex(0);
            Window()->showMaximized();
            Show();
            return;
        }
        // A past report from the test history may still be open in this window: the session
        // that has just ended gets a report of its own, and is ended and recorded by it.
        if (IsLoaded() && wasHistorical)
            Unload();
        // The report for the current session may already be open; it is then shown as it is, not
        // filled again.
        const bool building = !IsLoaded();
        if (building) {
            // Cleared so that nothing from an earlier session reaches this one's record. With
            // m_recordPending set, OfferPendingWrites below tries the save once Load has filled
            // the record.
            m_scoreHistory = ScoreHistoryRecord();
            m_scoreObjectives.clear();
            m_learningPlan = QVariant();
            m_recordID = 0;
            m_recordPending = true;
            Load();
        }
        Tabs()->setCurrentIndex(0);
        Window()->showMaximized();
        Show();
        Window()->raise();
        // On a fresh build, LoadNonHistoricalView has just ended the session and offered the end
        // only if it failed, so only the save is offered. When the report is shown again, a
        // pending end is offered too.
        OfferPendingWrites(false, !building);
    });
}

// The end of the test is offered before the results are saved. lastOffer is passed to each
// PendingWrite::Offer, and it is true only when called from Form_Unload.
void frmScoreReport::OfferPendingWrites(bool lastOffer, bool endToo)
{
    if (endToo)
        RecordEnd(lastOffer);
    if (m_recordPending)
        RecordSession(lastOffer);
}

void frmScoreReport::RecordEnd(bool lastOffer, std::exception_ptr failed)
{
    // Nothing happens without a session. Without a failure from EndSession, it goes ahead only
    // while the session still reports an unrecorded end; with a failure, the offer is made either
    // way.
    if (!m_session || (!failed && !m_session->EndPending()))
        return;
    // The PendingWrite gets a title, the write to try, a builder for the message shown when it
    // fails, and two texts for Cancel.
    const PendingWrite end{
        QStringLiteral("End Test"), [&] { m_session->RecordEnd(kProgramCallerMarker); },
        [](const std::exception_ptr& failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const RecordFileTrouble& trouble) {
                // Only RecordFileTrouble is caught here; any other kind of failure leaves the
                // message builder as an exception.
                return trouble.Sentence(QStringLiteral("The end of this test could not be "
                                                       "recorded because the record file"));
            }
        },
        QStringLiteral("Cancel offers to record it again when the report is shown or closed."),
        QStringLiteral("Cancel leaves the end of this test unrecorded.")};
    // A failure of the offer itself is reported and swallowed, so Display and Form_Unload carry
    // on.
    try {
        end.Offer(lastOffer, failed);
    } catch (...) {
        // The session is over and its scores are read all the same.
        showHandlerError(m_err, kClass, QStringLiteral("EndSession"));
    }
}

void frmScoreReport::RecordSession(bool lastOffer)
{
    // The candidate was told at start that results cannot be saved: without a profile the
    // session is recorded under no user at all.
    if (!m_program.UserProfile || !m_program.UserProfile->UniqueID().isValid()) {
        // Cleared so that the save is not offered again on the next show or on close.
        m_recordPending = false;
        return;
    }
    const PendingWrite save{
        QStringLiteral("Save Test Results"),
        [&] {
            // The check sits inside the write, so a closed database goes through the
            // PendingWrite's failure message and retry offer like any other failure.
            if (!m_program.HistoryDb)
                m_err.RaiseApplicationErr(kClass, QStringLiteral("RecordSession"), -1,
                                          QStringLiteral("The history database is not open."));
            const int32_t userID = Vb::toInt32(m_program.UserProfile->UniqueID());
            // The score and its plan in one transaction: a session is never kept without its
            // plan.
            m_recordID = HistoryFileTrouble::Run(
                m_err, kClass, QStringLiteral("RecordSession"), m_program.DbConnectString,
                PathTrouble::Use::Update, [&] {
                    return m_program.HistoryDb->InsertScoreHistoryWithPlan(
                        userID, m_scoreHistory.toRow(),
                        QVariant::fromValue(ScoreHistoryObjective::toRows(m_scoreObjectives)),
                        m_learningPlan);
                });
        },
        [](const std::exception_ptr& failure) {
            // One sentence of what stands in the way; the engine's chain is in the log.
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                // The fixed sentence is followed by the description of the current application
                // error.
                return QStringLiteral("The results of this test could not be saved in your test "
                                      "history.\n\n") +
                       AppError::current().description;
            }
        },
        QStringLiteral("Cancel keeps the results and offers to save them again when the report is "
                       "shown or closed."),
        QStringLiteral("Cancel leaves the results of this test unsaved.")};
    // While Offer returns false the save stays pending, and the next OfferPendingWrites offers it
    // again.
    m_recordPending = !save.Offer(lastOffer);
}

// Ends the test, and hands any failure to RecordEnd so that the user is offered the write at once.
// On success nothing more is done here.
void frmScoreReport::EndSession(CTest& test)
{
    std::exception_ptr failed;
    try {
        test.EndTest(false, kProgramCallerMarker);
    } catch (...) {
        failed = std::current_exception();
    }
    if (failed)
        RecordEnd(false, failed);
}

void frmScoreReport::InitGrids()
{
    wrapErrors(m_err, kClass, QStringLiteral("InitGrids"), [&] {
        const auto setUp = [](QTableWidget& grid, int rows, int fixedRows,
                              const std::vector<double>& widths, bool rowSelect, bool lines) {
            // Removes earlier items and header labels, so a window filled again starts from empty
            // grids.
            grid.clear();
            grid.setColumnCount(int(widths.size()));
            grid.setRowCount(rows);
            // A grid given fixed rows shows an empty header row; the others show none.
            grid.horizontalHeader()->setVisible(fixedRows > 0);
            grid.verticalHeader()->setVisible(false);
            grid.setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows
                                                : QAbstractItemView::SelectItems);
            grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
            grid.setFocusPolicy(Qt::NoFocus);
            grid.setShowGrid(lines);
            grid.setWordWrap(true);
            // Empty header labels, so that a shown header carries no column numbers.
            grid.setHorizontalHeaderLabels(QStringList(int(widths.size()), QString()));
            for (int column = 0; column < int(widths.size()); ++column)
                grid.setColumnWidth(column, Twips::toPixels(grid, widths[size_t(column)]));
            // A last width of zero hides that column; the learning plan keeps each row's link text
            // there for grdLearningPlan_Click.
            if (widths.back() == 0)
                grid.setColumnHidden(int(widths.size()) - 1, true);
            // Selected cells keep their look: the grids show no highlight.
            QPalette palette = grid.palette();
            palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
            palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
            grid.setPalette(palette);
            grid.setTextElideMode(Qt::ElideNone);
            // Default row height is the font's line height plus 6 pixels; the recommendations grid
            // sets its own below.
            grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
        };
        // The empty top row of the score and plan grids is their header.
        setUp(*Grid(QStringLiteral("grdScores")), 0, 1, {5000, 3390, 690, 750}, true, true);
        // The counts column takes what the frame and a scroll bar leave of the grid's width, so
        // that "(21/30)" is never cut behind a horizontal scroll bar.
        Grid(QStringLiteral("grdScores"))->horizontalHeader()->setStretchLastSection(true);
        Grid(QStringLiteral("grdScores"))->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUp(*Grid(QStringLiteral("grdRecommendations")), 0, 0, {3500, 5100}, false, false);
        QTableWidget& recommendations = *Grid(QStringLiteral("grdRecommendations"));
        // Recommendation rows are at least 245 layout units or one line of the font, whichever is
        // taller.
        recommendations.verticalHeader()->setDefaultSectionSize(std::max(
            Twips::toPixels(recommendations, 245), recommendations.fontMetrics().height()));
        // The bar of a full score, 80 bullets, fits its column.
        QTableWidget& scores = *Grid(QStringLiteral("grdScores"));
        // The font shrinks until a 100% bar fits the bar column less 6 pixels of padding. Each
        // step sets a pixel size one below the current line height, never under 4, and the loop
        // stops once the bar fits or the size reaches 4. A font sized in points reports a pixel
        // size of -1, so the first test always passes.
        m_barFont = scores.font();
        const int barWidth = scores.columnWidth(1) - 6;
        while (m_barFont.pixelSize() != 4 &&
               QFontMetrics(m_barFont).horizontalAdvance(ScoreRules::BulletBar(100)) > barWidth)
            m_barFont.setPixelSize(std::max(4, QFontMetrics(m_barFont).height() - 1));
        // Plan columns are heading, text, percentage and the hidden link.
        setUp(*Grid(QStringLiteral("grdLearningPlan")), 0, 1, {3000, 7890, 700, 0}, false, true);
    });
}

// The caption is "(code) name", or just the name when the vendor code is empty. For TestCategory 1
// or 2, an "OR-" or "OR_" prefix of any case is dropped: "or-123" with "Net" gives "(123) Net",
// while in other categories the code is kept whole.
void frmScoreReport::SetTestNames(const QString& testName, const QString& vendorCode)
{
    QString caption = testName;
    if (!vendorCode.isEmpty()) {
        QString code = vendorCode;
        const QString start = vendorCode.left(3).toUpper();
        if ((m_program.TestCategory == 1 || m_program.TestCategory == 2) &&
            (start == u"OR-" || start == u"OR_"))
            code = vendorCode.mid(3);
        caption = u'(' + code + QStringLiteral(") ") + testName;
    }
    for (int index = 0; index < 3; ++index)
        Control<QLabel>(indexed("lblTestName", index))->setText(caption);
}

void frmScoreReport::SwitchTab(int index, bool on)
{
    // Hidden and disabled together, so neither a click nor the tab's mnemonic can reach a tab with
    // no content.
    Tabs()->setTabVisible(index, on);
    Tabs()->setTabEnabled(index, on);
}

void frmScoreReport::LoadNonHistoricalView()
{
    runHandler(m_err, kClass, QStringLiteral("LoadNonHistoricalView"), [&] {
        // Painting is held off while the grids fill, and turned back on after the handler.
        Window()->setUpdatesEnabled(false);
        InitGrids();
        if (QTimer* timer = m_program.Main().Timer1())
            timer->stop();
        // m_session keeps the test for RecordEnd and for the offers repeated until Form_Unload
        // releases it.
        m_session = m_program.CurrentTest;
        CTest* test = m_session.get();
        if (!test)
            m_err.RaiseApplicationErr(kClass, QStringLiteral("LoadNonHistoricalView"), -1,
                                      QStringLiteral("No test is loaded."));
        // A test still running is ended here; if ending fails, the user is offered to record the
        // end again.
        if (!test->TestOver())
            EndSession(*test);
        TableArray scoreArray;
        QVariant percentScore;
        test->GetScoreByTest(scoreArray, percentScore, false, kProgramCallerMarker);
        // A missing percentage counts as 0.
        const int percent = Vb::toInt16(percentScore.isValid() ? percentScore : QVariant(0));

        // Row 2 of column 1 of the test-level score table holds the test name.
        SetTestNames(scoreArray(2, 1).toString(), test->VendorTest());
        Control<QLabel>(QStringLiteral("lblDate"))
            ->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        const QString elapsed = GetElapsedTime();
        Control<QLabel>(QStringLiteral("lblElapsed"))->setText(elapsed);

        // A user ID of 0 when there is no profile; RecordSession then saves nothing.
        m_scoreHistory.userID =
            m_program.UserProfile ? Vb::toInt32(m_program.UserProfile->UniqueID()) : 0;
        m_scoreHistory.testName = scoreArray(2, 1).toString();
        m_scoreHistory.dateStarted = test->TestStartTime();
        m_scoreHistory.dateEnded = test->TestEndTime();
        m_scoreHistory.elapsedTime = elapsed;
        const QString mode = ScoreRules::TestModeName(test->TestingMode());
        Control<QLabel>(QStringLiteral("lblTestMode"))->setText(mode);
        m_scoreHistory.testMode = mode;
        m_scoreHistory.vendorTest = test->VendorTest();

        // Adaptive tests hide Print and Review on all three tabs.
        const bool adaptive = test->TestingMode() == tstAdaptive;
        for (int index = 0; index < 3; ++index) {
            Control<QPushButton>(indexed("btnPrint", index))->setVisible(!adaptive);
            Control<QPushButton>(indexed("btnReviewAnswers", index))->setVisible(!adaptive);
        }
        // The overall recommendation is chosen by the adaptive percentage from the engine, or by
        // the percentage LoadScores has just stored, so LoadScores must run before this.
        int16_t recommendationScore = 0;
        if (adaptive) {
            LoadAdaptiveScores(scoreArray, percent);
            recommendationScore = int16_t(percent);
        } else {
            LoadScores(scoreArray);
            recommendationScore = int16_t(m_scoreHistory.percentage);
        }
        LoadRecommendations(recommendationScore);
        LoadLearningPlan();
        Tabs()->setCurrentIndex(0);
    });
    Window()->setUpdatesEnabled(true);
}

QString frmScoreReport::GetElapsedTime() const
{
    // The const_cast is needed only because wrapErrors takes a non-const CError. The times are
    // read from CurrentTest, not from m_session.
    return wrapErrors(const_cast<CError&>(m_err), kClass, QStringLiteral("GetElapsedTime"), [&] {
        const CTest& test = *m_program.CurrentTest;
        return ScoreRules::SessionElapsedText(test.TimerStartTime(), test.TestEndTime(),
                                              test.TimerLength(), test.TimerMode());
    });
}

void frmScoreReport::LoadScores(TableArray& scoreArray)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadScores"), [&] {
        CTest& test = *m_program.CurrentTest;
        // Rows 4 and 5 of the test-level column hold the correct and counted questions.
        const int counted = Vb::toInt16(scoreArray(5, 1));
        const int correct = Vb::toInt16(scoreArray(4, 1));
        const int needed = ScoreRules::NeededToPass(test.PassingScore(), counted);
        const int shown = ScoreRules::SessionPercent(correct, counted);
        // Nothing asked is nothing passed, even though no answer was needed.
        const bool passed = counted > 0 && correct >= needed;
        Control<QLabel>(QStringLiteral("lblScore"))
            ->setText(QString::number(shown) + QStringLiteral("% ") +
                      (passed ? QStringLiteral("(PASS)") : QStringLiteral("(FAIL)")));
        m_scoreHistory.percentage = shown;
        m_scoreHistory.passingMinCorrect = needed;
        m_scoreHistory.passed = passed;

        // The overall row shows the session percentage; the passing row below passes none, so its
        // value comes from needed and counted alone.
        AddToGrid(QStringLiteral("Overall Score (All Objectives):"), true, correct, counted, shown);
        m_scoreHistory.totalQuestions = counted;
        m_scoreHistory.correctQuestions = correct;
        AddToGrid(QStringLiteral("Passing Score:"), true, needed, counted);
        m_scoreHistory.passingPercentage = ScoreRules::PassingPercentage(needed, counted);
        // Both counts zero give a row with an empty label and nothing else: a blank separator.
        AddToGrid(QString(), false, 0, 0);

        // The caller's table is reused for the objective scores, so the caller no longer sees the
        // test-level scores in it.
        scoreArray = TableArray();
        test.GetScoreByObjective(scoreArray, kProgramCallerMarker);
        const int rows = scoreArray.upperBound(2);
        m_scoreObjectives.clear();
        // Each objective t (1 to upperBound of dimension 2) uses row 1 as its ID, row 2 as its
        // name, and rows 4 and 5 as its correct and total counts. It is stored with t as its
        // order.
        for (int t = 1; t <= rows; ++t) {
            const int objectiveCorrect = Vb::toInt16(scoreArray(4, t));
            const int objectiveTotal = Vb::toInt16(scoreArray(5, t));
            AddToGrid(scoreArray(2, t).toString(), false, objectiveCorrect, objectiveTotal);
            m_scoreObjectives.push_back({scoreArray(2, t).toString(), objectiveTotal,
                                         objectiveCorrect,
                                         ScoreRules::WholePercent(objectiveCorrect, objectiveTotal),
                                         t, scoreArray(1, t).toString()});
        }
    });
}

void frmScoreReport::LoadAdaptiveScores(TableArray& scoreArray, int percent)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadAdaptiveScores"), [&] {
        CTest& test = *m_program.CurrentTest;
        // The percentage is compared with a tenth of PassingScore: a passing score of 700 passes
        // at 70 or more. Adaptive tests get no passing row, so passingMinCorrect and
        // passingPercentage are left unset.
        const bool passed = percent >= test.PassingScore() / 10.0;
        Control<QLabel>(QStringLiteral("lblScore"))
            ->setText(QString::number(percent) + QStringLiteral("% ") +
                      (passed ? QStringLiteral("(PASS)") : QStringLiteral("(FAIL)")));
        m_scoreHistory.percentage = percent;
        m_scoreHistory.passed = passed;
        const int correct = Vb::toInt16(scoreArray(4, 1));
        const int answered = Vb::toInt16(scoreArray(5, 1));
        AddToGrid(QStringLiteral("Overall Score (All Objectives):"), true, correct, answered,
                  percent);
        m_scoreHistory.totalQuestions = answered;
        m_scoreHistory.correctQuestions = correct;
        AddToGrid(QString(), false, 0, 0);

        scoreArray = TableArray();
        test.GetScoreByObjective(scoreArray, kProgramCallerMarker);
        const int rows = scoreArray.upperBound(2);
        m_scoreObjectives.clear();
        for (int t = 1; t <= rows; ++t) {
            // Row 6 holds the objective's average, which sets its bar and percentage.
            const double average = Vb::toDouble(scoreArray(6, t));
            const int objectiveCorrect = Vb::toInt16(scoreArray(4, t));
            const int objectiveTotal = Vb::toInt16(scoreArray(5, t));
            AddToGrid(scoreArray(2, t).toString(), false, objectiveCorrect, objectiveTotal,
                      average);
            // Stored as a whole percent: averages below 1 become 0, others are rounded half to
            // even, so 72.5 gives 72 and 73.5 gives 74.
            m_scoreObjectives.push_back({scoreArray(2, t).toString(), objectiveTotal,
                                         objectiveCorrect,
                                         average < 1 ? 0 : int(Vb::roundHalfEven(average)), t,
                                         scoreArray(1, t).toString()});
        }
    });
}

// Appends one score row as "label<TAB>bar<TAB>v%<TAB>(correct/total)", where v comes from
// ScoreRules::GetScoreValue, given percentage when there is one. Counts 21 and 30 end the row with
// "(21/30)".
void frmScoreReport::AddToGrid(const QString& label, bool bold, int correct, int total,
                               std::optional<double> percentage, bool growLongRows)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("AddToGrid"), [&] {
        QTableWidget& grid = *Grid(QStringLiteral("grdScores"));
        QString text = label;
        // With both counts zero only the label is written, which is how blank separator rows are
        // made.
        if (correct != 0 || total != 0) {
            const int value = ScoreRules::GetScoreValue(correct, total, percentage);
            text += u'\t' + ScoreRules::BulletBar(value) + u'\t' + QString::number(value) +
                    QStringLiteral("%\t(") + QString::number(correct) + u'/' +
                    QString::number(total) + u')';
        }
        const int row = appendRow(grid, text);
        // A label over 70 characters gets a double-height row, unless the caller turns this off.
        if (growLongRows && label.size() > 70)
            grid.setRowHeight(row, grid.rowHeight(row) * 2);
        // The bar column uses m_barFont, which InitGrids fits to the column, so InitGrids must run
        // before any row is added.
        grid.item(row, 1)->setForeground(kLinkBlue);
        grid.item(row, 1)->setFont(m_barFont);
        if (bold)
            setBold(grid.item(row, 0));
    });
}

void frmScoreReport::LoadRecommendations(int16_t overallPercent)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadRecommendations"), [&] {
        CTest& test = *m_program.CurrentTest;
        // When the test has no recommendations the tab is hidden and left empty.
        test.RetrieveRecomendations(0);
        const auto recommendations = test.Recommendations();
        if (!recommendations || recommendations->Count() == 0) {
            SwitchTab(1, false);
            return;
        }
        SwitchTab(1, true);
        // The whole-test advice is looked up under the objective "None" with the overall
        // percentage, and a blank row follows it.
        if (const auto overall = recommendations->GetSpecificRecommendation(
                test.ID(), QStringLiteral("None"), 0, overallPercent)) {
            AddToRecommendationsGrid(QStringLiteral("Overall Test"), true,
                                     overall->Recommendation(), overall->FurtherInfoDescription(),
                                     overall->FurtherInfoLink());
            appendRow(*Grid(QStringLiteral("grdRecommendations")));
        }
        TableArray scores;
        test.GetScoreByObjective(scores, kProgramCallerMarker);
        // Each objective's percentage is worked out again from its correct and total counts, with
        // no average given.
        for (int row = 1; row <= scores.upperBound(2); ++row) {
            const int16_t percent = int16_t(ScoreRules::GetScoreValue(Vb::toInt16(scores(4, row)),
                                                                      Vb::toInt16(scores(5, row))));
            if (const auto found = recommendations->GetSpecificRecommendation(
                    test.ID(), scores(1, row).toString(), 0, percent))
                AddToRecommendationsGrid(scores(2, row).toString(), false, found->Recommendation(),
                                         found->FurtherInfoDescription(), found->FurtherInfoLink());
        }
        // Run once all rows are in, so each row fits its wrapped advice at the column widths set
        // by InitGrids.
        growRowsToText(*Grid(QStringLiteral("grdRecommendations")));
    });
}

// Adds an advice row (name, advice), then either a blank row, or a description drawn as a link. A
// non-empty link follows the description on a row of its own. grdRecommendations_Click depends on
// this order of rows.
void frmScoreReport::AddToRecommendationsGrid(const QString& name, bool bold, const QString& advice,
                                              const QString& description, const QString& link)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("AddToRecommendationsGrid"), [&] {
        QTableWidget& grid = *Grid(QStringLiteral("grdRecommendations"));
        const int row = appendRow(grid, name + u'\t' + advice);
        setBold(grid.item(row, 0), bold);
        grid.item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid.item(row, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid.setRowHeight(row, std::max(grid.rowHeight(row), Twips::toPixels(grid, 245)));
        // Long advice gets one 240-unit line per 72 characters, rounded up: 200 characters give
        // 200 / 72 + 1 = 3 lines, or 720 units. growRowsToText may grow the row further.
        if (advice.size() > 72) {
            grid.setRowHeight(row, Twips::toPixels(grid, (advice.size() / 72 + 1) * 240.0));
            grid.item(row, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (description.isEmpty()) {
            appendRow(grid);
            return;
        }
        const int descriptionRow = appendRow(grid, u'\t' + description);
        setLink(grid.item(descriptionRow, 1));
        if (link.isEmpty())
            return;
        const int linkRow = appendRow(grid, u'\t' + link);
        // The link text is drawn in the background colour, so it stays out of sight while the
        // click handler can still read it. It is not underlined, so isLink does not treat it as a
        // link.
        grid.item(linkRow, 1)->setForeground(grid.palette().color(QPalette::Base));
    });
}

void frmScoreReport::grdRecommendations_Click(int row, int column)
{
    runHandler(m_err, kClass, QStringLiteral("grdRecommendations_Click"), [&] {
        QTableWidget& grid = *Grid(QStringLiteral("grdRecommendations"));
        // Only a description with a row below it can open anything.
        if (!isLink(grid.item(row, column)) || row + 1 >= grid.rowCount())
            return;
        // The link row below is read, not made current: the description stays the current cell,
        // with its focus frame, for the keys to open it again.
        const QTableWidgetItem* linkItem = grid.item(row + 1, column);
        // A description with no link below it is followed by an advice or a blank row.
        if (linkItem && !isLink(linkItem) && !linkItem->text().isEmpty() &&
            grid.item(row + 1, 0)->text().isEmpty())
            m_program.Module().OpenWithShell(linkItem->text());
    });
}

// Builds the plan grid from the test's plan, or for a history record from the database.
// m_learningPlan ends up holding a plan with rows or nothing, and that value is what RecordSession
// saves and what printing is given.
void frmScoreReport::LoadLearningPlan()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadLearningPlan"), [&] {
        m_learningPlan = QVariant();
        Control<QLabel>(QStringLiteral("lblLearningPlanExplanation"))
            ->setText(LearningPlanSettings::LearningPlanExplanation() + u' ');
        if (m_historyRequest) {
            if (!m_program.HistoryDb)
                m_err.RaiseApplicationErr(kClass, QStringLiteral("LoadLearningPlan"), -1,
                                          QStringLiteral("The history database is not open."));
            QVariant plan;
            HistoryFileTrouble::Run(
                m_err, kClass, QStringLiteral("LoadLearningPlan"), m_program.DbConnectString,
                PathTrouble::Use::Read,
                [&] { m_program.HistoryDb->RetrieveLearningPlan(m_scoreHistory.recordID, plan); });
            // Kept only when it has at least one row.
            if (plan.value<TableArray>().upperBound(2) >= 1)
                m_learningPlan = plan;
        } else {
            m_program.CurrentTest->GetLearningPlan(m_learningPlan, kProgramCallerMarker);
        }
        const TableArray plan = m_learningPlan.value<TableArray>();
        // Without rows the plan is cleared and its tab hidden, so printing and saving see no plan
        // at all.
        if (!m_learningPlan.isValid() || plan.upperBound(2) < 1) {
            m_learningPlan = QVariant();
            SwitchTab(2, false);
            return;
        }
        QTableWidget& grid = *Grid(QStringLiteral("grdLearningPlan"));
        QString objective;
        QString heading;
        // Plan row i uses row 1 as its objective ID, 2 as its name, 3 as its percentage, 6 as the
        // reference type, 7 as the reference, 8 as the description, 9 as the link, 10 as the title
        // and 11 as the chapters.
        for (int i = 1; i <= plan.upperBound(2); ++i) {
            int row = appendRow(grid);
            const int baseHeight = grid.rowHeight(row);
            // A new objective gets a header row, double height, with its bold name and percentage;
            // a reference row follows. Plan rows A, A, B give: A header, reference, reference,
            // blank row, B header, reference. The blank is the row appended at the top of the
            // loop, left empty.
            if (plan(1, i).toString() != objective || i == 1) {
                if (i > 1)
                    row = appendRow(grid);
                objective = plan(1, i).toString();
                grid.item(row, 1)->setText(plan(2, i).toString());
                setBold(grid.item(row, 1));
                grid.setRowHeight(row, baseHeight * 2);
                const QString percent = plan(3, i).toString();
                // An empty percentage shows as "0%".
                grid.item(row, 2)->setText((percent.isEmpty() ? QStringLiteral("0") : percent) +
                                           u'%');
                setBold(grid.item(row, 2));
                row = appendRow(grid);
            }
            const int type = Vb::toInt16(plan(6, i));
            // Unknown types keep the heading of the row before them.
            heading = referenceHeading(type, heading);
            grid.item(row, 0)->setText(heading);
            setBold(grid.item(row, 0));

            const QString title = plan(10, i).toString();
            const QString reference = plan(7, i).toString();
            const QString description = plan(8, i).toString();
            const QString link = plan(9, i).toString();
            const QString chapters = plan(11, i).toString();
            QString text;
            bool drawAsLink = false;
            bool writeLink = false;
            if (type == enuUnspecified) {
                if (!LearningPlanSettings::ListsUnspecifiedProduct(title)) {
                    // Only the reference row is removed; the objective's header row stays.
                    grid.removeRow(row);
                    continue;
                }
                text = u' ' + title + (chapters.isEmpty() ? QString() : ": " + chapters);
            } else if (type == enuCourse) {
                text = u' ' + title;
                if (!chapters.isEmpty()) {
                    const QString list = focusList(chapters, QStringLiteral("Module "));
                    // A list beginning with "module" in any case has that word written as
                    // "Module": "MODULE 3" reads ", with a focus on Module 3".
                    text += list.left(6).toUpper() == u"MODULE"
                                ? QStringLiteral(", with a focus on Module") + list.mid(6)
                                : QStringLiteral(", with a focus on ") + list;
                }
                // Courses and books show as links only when they have one.
                drawAsLink = writeLink = !link.isEmpty();
            } else if (type == enuHalvord) {
                text = u' ' + title;
                if (!chapters.isEmpty())
                    text += QStringLiteral(", with a focus on ") +
                            ScoreRules::ProperCase(focusList(chapters, QStringLiteral("Chapter ")));
                drawAsLink = writeLink = !link.isEmpty();
            } else {
                text = u' ' + (reference.isEmpty() ? description : reference);
                if ((type == enuVandrel || type == enuOskary) && !chapters.isEmpty())
                    text += QStringLiteral(":  ") + chapters;
                // Other types are always drawn as links, even when the link is empty; a click then
                // opens nothing.
                drawAsLink = writeLink = true;
            }
            grid.item(row, 1)->setText(text);
            if (drawAsLink)
                setLink(grid.item(row, 1));
            if (writeLink)
                grid.item(row, 3)->setText(link);
            // Rows of 95 to 150 characters are twice the base height, and longer rows seven times;
            // growRowsToText can still make any row taller.
            if (text.size() > 150)
                grid.setRowHeight(row, baseHeight * 7);
            else if (text.size() >= 95)
                grid.setRowHeight(row, baseHeight * 2);
        }
        growRowsToText(grid);
        grid.scrollToTop();
    });
}

void frmScoreReport::grdLearningPlan_Click(int row, int column)
{
    runHandler(m_err, kClass, QStringLiteral("grdLearningPlan_Click"), [&] {
        QTableWidget& grid = *Grid(QStringLiteral("grdLearningPlan"));
        if (!isLink(grid.item(row, column)))
            return;
        // The link comes from the hidden fourth column of the same row.
        const QString link = grid.item(row, 3)->text();
        if (!link.isEmpty())
            m_program.Module().OpenWithShell(link);
        // The text cell becomes current, which is the cell CopyGridCellContents copies.
        grid.setCurrentCell(row, 1);
    });
}

void frmScoreReport::CopyGridCellContents()
{
    QClipboard& clipboard = *QApplication::clipboard();
    // Cleared first, so a copy on any other tab leaves the clipboard empty.
    clipboard.clear();
    if (!IsLoaded() || Tabs()->currentIndex() != 2)
        return;
    const QTableWidgetItem* item = Grid(QStringLiteral("grdLearningPlan"))->currentItem();
    clipboard.setText(item ? item->text() : QString());
}

void frmScoreReport::LoadHistoricalView()
{
    runHandler(m_err, kClass, QStringLiteral("LoadHistoricalView"), [&] {
        // The captions are changed first, since btnPrint_Click and btnTakeDifferentTest_Click act
        // on them. Print takes the place of the hidden Retake button.
        for (int index = 0; index < 3; ++index) {
            auto* print = Control<QPushButton>(indexed("btnPrint", index));
            print->setText(kHistoryPrint);
            print->move(Control<QPushButton>(indexed("btnRetake", index))->x(), print->y());
            Control<QPushButton>(indexed("btnRetake", index))->hide();
            Control<QPushButton>(indexed("btnReviewAnswers", index))->hide();
            Control<QPushButton>(indexed("btnTakeDifferentTest", index))->setText(kClose);
        }
        Window()->setUpdatesEnabled(false);
        InitGrids();
        if (QTimer* timer = m_program.Main().Timer1())
            timer->stop();
        SetTestNames(m_scoreHistory.testName, m_scoreHistory.vendorTest);
        QLabel& dateCaption = *Control<QLabel>(QStringLiteral("Label3"));
        dateCaption.setText(QStringLiteral("Date Started:"));
        // The longer caption may not fit the caption column in the screen's font: it widens, and
        // the four values move right together so that they stay in one column.
        dateCaption.resize(std::max(dateCaption.width(), dateCaption.sizeHint().width()),
                           dateCaption.height());
        const int valuesLeft =
            dateCaption.x() + dateCaption.width() + Twips::toPixels(dateCaption, 60);
        for (const char* value : {"lblDate", "lblElapsed", "lblScore", "lblTestMode"}) {
            QLabel& label = *Control<QLabel>(QString::fromLatin1(value));
            label.move(std::max(label.x(), valuesLeft), label.y());
        }
        // The stored start time is shown in place of today's date.
        Control<QLabel>(QStringLiteral("lblDate"))
            ->setText(Vb::textForm(m_scoreHistory.dateStarted));
        Control<QLabel>(QStringLiteral("lblElapsed"))->setText(m_scoreHistory.elapsedTime);
        Control<QLabel>(QStringLiteral("lblTestMode"))->setText(m_scoreHistory.testMode);
        LoadScoresFromHistory();
        LoadLearningPlan();
        // Recommendations are never shown for a past score.
        SwitchTab(1, false);
        Tabs()->setCurrentIndex(0);
    });
    Window()->setUpdatesEnabled(true);
}

// Fills the score label and grid from the stored record rather than from a test.
void frmScoreReport::LoadScoresFromHistory()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadScoresFromHistory"), [&] {
        const ScoreHistoryRecord& record = m_scoreHistory;
        Control<QLabel>(QStringLiteral("lblScore"))
            ->setText(QString::number(record.percentage) + QStringLiteral("% ") +
                      (record.passed ? QStringLiteral("(PASS)") : QStringLiteral("(FAIL)")));
        AddToGrid(QStringLiteral("Overall Score (All Objectives):"), true, record.correctQuestions,
                  record.totalQuestions, record.percentage, false);
        const QString mode = record.testMode.toLower();
        // Adaptive modes, matched in any case, get no passing row, as in the live report; missing
        // values show as 0.
        if (mode != u"adaptive" && mode != u"certification/adaptive")
            AddToGrid(QStringLiteral("Passing Score:"), true, record.passingMinCorrect.value_or(0),
                      record.totalQuestions, record.passingPercentage.value_or(0), false);
        // Blank separator row between the totals and the objectives.
        AddToGrid(QString(), false, 0, 0, 0, false);
        for (const ScoreHistoryObjective& objective : m_scoreObjectives)
            AddToGrid(objective.objectiveName, false, objective.correctQuestions,
                      objective.totalQuestions, objective.percentage);
    });
}

void frmScoreReport::Form_Resize()
{
    runHandler(m_err, kClass, QStringLiteral("Form_Resize"), [&] {
        // The content widget is found as the tab control's parent; without it nothing is done.
        QWidget* content = Tabs() ? Tabs()->parentWidget() : nullptr;
        if (!content)
            return;
        // TestCategory 1 or 2 picks ObjReviewLogo, any other value PracticeLogo, and an empty
        // pixmap is used when there is no PrivateLabel.
        const bool review = m_program.TestCategory == 1 || m_program.TestCategory == 2;
        QPixmap logo;
        if (m_program.PrivateLabel)
            logo = review ? m_program.PrivateLabel->ObjReviewLogo()
                          : m_program.PrivateLabel->PracticeLogo();
        Control<QLabel>(QStringLiteral("imgPrivatelabel3"))->setPixmap(logo);
        // The tabs fill the content less this margin, across and below their top; each side is
        // changed only when what is left is positive.
        const int margin = Twips::toPixels(*content, 100);
        QTabWidget& tabs = *Tabs();
        if (content->width() > margin)
            tabs.resize(content->width() - margin, tabs.height());
        if (content->height() - tabs.y() - margin > 0)
            tabs.resize(tabs.width(), content->height() - tabs.y() - margin);
    });
}

void frmScoreReport::btnPrint_Click(int index)
{
    runHandler(m_err, kClass, QStringLiteral("btnPrint_Click"), [&] {
        const QString caption = Control<QPushButton>(indexed("btnPrint", index))->text();
        // The live caption prints the test with the plan alone; the history caption passes the
        // record, its objectives and whether a plan was loaded.
        if (caption == kLivePrint)
            m_program.Main().MenuPrint(false, false, false, {}, {}, false, m_learningPlan);
        else if (caption == kHistoryPrint)
            m_program.Main().MenuPrint(false, true, true, m_scoreHistory, m_scoreObjectives,
                                       m_learningPlan.isValid(), m_learningPlan);
    });
}

void frmScoreReport::btnReviewAnswers_Click(int)
{
    runHandler(m_err, kClass, QStringLiteral("btnReviewAnswers_Click"), [&] {
        // The report is hidden, not closed, while the question list opens at the current question,
        // or with an empty ID when there is none.
        Window()->hide();
        QString current;
        if (m_program.CurrentTest && m_program.CurrentTest->Questions())
            current =
                m_program.CurrentTest->Questions()->GetCurrentQuestionID(kProgramCallerMarker);
        m_program.QuestionListDisplay(current);
    });
}

void frmScoreReport::btnRetake_Click(int)
{
    runHandler(m_err, kClass, QStringLiteral("btnRetake_Click"), [&] {
        const int16_t answer = Service<MessageBox>::get().Show(
            QStringLiteral("Are you sure you want to close this test?\nYou will no longer be able "
                           "to review your answers."),
            3 + 32, QStringLiteral("Cancel Test?"));
        // Any answer but Yes leaves the report as it is.
        if (answer != MessageBox::Yes)
            return;
        // The file and the demo flag are read before the test is removed, and the same test is
        // then retrieved again.
        const QString file = m_program.CurrentTestFile;
        const bool demo = m_program.CurrentTestIsDemo;
        m_program.Main().RemoveExistingTest();
        m_program.Main().RetrieveTest(file, demo);
    });
}

void frmScoreReport::btnTakeDifferentTest_Click(int index)
{
    runHandler(m_err, kClass, QStringLiteral("btnTakeDifferentTest_Click"), [&] {
        const QString caption =
            Control<QPushButton>(indexed("btnTakeDifferentTest", index))->text();
        // The live caption starts a new test; the history caption closes this report.
        if (caption == kExitTest) {
            m_program.Main().TestStartNewTest();
        } else if (caption == kClose) {
            Unload();
            // The window beneath (the launcher that opened the test history) lost its maximised
            // state when this one was maximised over it; it fills the main window again.
            if (QMdiArea* workspace = m_program.Main().Workspace()) {
                const QList<QMdiSubWindow*> stacked =
                    workspace->subWindowList(QMdiArea::StackingOrder);
                // Going from the top of the stacking order down, the first visible window is the
                // one maximised.
                for (auto child = stacked.rbegin(); child != stacked.rend(); ++child)
                    if ((*child)->isVisible()) {
                        (*child)->showMaximized();
                        break;
                    }
            }
        }
    });
}

void frmScoreReport::lblSabrel_Click(int index)
{
    // index is 1 to 3, the suffix of the lblSabrel label that was clicked.
    runHandler(m_err, kClass, QStringLiteral("lblSabrel_Click"),
               [&] { m_program.Module().BuildHttpQueryAndExecute(index); });
}

void frmScoreReport::PositionLogo()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("PositionLogo"), [&] {
        // Logos are placed against the right edge of the score panel.
        const QWidget& panel = *Control<QWidget>(QStringLiteral("vsTop"));
        const QPixmap logo =
            m_program.PrivateLabel ? m_program.PrivateLabel->SmallLogo() : QPixmap();
        // Every label named imgPrivatelabel plus digits, the banner included, gets the small logo
        // and a width of 2700 layout units. It is placed 300 units in from the panel's right edge,
        // and only moved when the panel is wide enough.
        for (auto* image : Window()->findChildren<QLabel*>(
                 QRegularExpression(QStringLiteral("^imgPrivatelabel\\d+$")))) {
            image->setPixmap(logo);
            image->resize(Twips::toPixels(*image, 2700), image->height());
            const int room = image->width() + Twips::toPixels(*image, 300);
            if (panel.width() >= room)
                image->move(panel.width() - room, image->y());
        }
    });
}

} // namespace app
