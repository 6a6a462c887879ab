// The score report of a scored session: its grids and labels, what it records in the history
// database, the historical view of that record, and the failures a candidate must be told about.
#include "ScoreFixture.h"

#include "DatabaseHeldElsewhere.h"
#include "FailingFileCalls.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PermissionsEnforced.h"
#include "TabWalk.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QString kBullet = QString(QChar(0x2022));

QString bar(int count)
{
    return kBullet.repeated(count);
}

// Rows in a table of the history database.
int countRows(const QString& connect, const QString& table)
{
    const QString name = QStringLiteral("count-") + table;
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(HistoryDatabaseFile::databasePath(connect));
        db.open();
        QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM ") + table, db);
        if (query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

// What SQLite says of the database as a whole.
QString integrityOf(const QString& connect)
{
    const QString name = QStringLiteral("integrity");
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(HistoryDatabaseFile::databasePath(connect));
        db.open();
        QSqlQuery query(QStringLiteral("PRAGMA integrity_check"), db);
        if (query.next())
            answer = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return answer;
}

// Answers from its script, having first put right what stood in the way.
class PuttingRightBox : public ScriptedMessageBox {
public:
    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        if (putRight)
            std::exchange(putRight, {})();
        return ScriptedMessageBox::Show(prompt, style, title);
    }

    std::function<void()> putRight;
};

class LiveReport : public ScoreReportTest {
protected:
    QString databasePath() const { return HistoryDatabaseFile::databasePath(connect()); }
    QString savePrompt(const QString& cause) const
    {
        return "The results of this test could not be saved in your test history.\n\nThe test "
               "history file \"" +
               databasePath() + "\" " + cause +
               ".\n\nRetry now?  Cancel keeps the results and offers to save them again when the "
               "report is shown or closed.";
    }
    // A wins every question of objective A and b11 to b13 of objective B: 12 of 18, 67%, one
    // answer short of the 13 needed.
    void scoreSession()
    {
        startSession(scoredFixtureContent());
        for (const QString id :
             {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33", "b11", "b12", "b13"})
            answer(id, u'R');
        for (const QString id : {"b21", "b22", "b23", "b31", "b32", "b33"})
            answer(id, u'W');
        clock.set(clock.now().addSecs(125));
    }
    QString connect() const { return HistoryDatabaseFile::connectString(folder.path()); }
    // Opens the session's stored record as a past report, as the test history does.
    void showStoredReport()
    {
        QVariant stored;
        program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(program.UserProfile->UniqueID()),
                                                program.CurrentTest->TestStartTime(), stored);
        QVariant objectives;
        program.HistoryDb->RetrieveScoreHistoryObjs(stored.toList().value(0).toInt(), objectives);
        report().Display(true, ScoreHistoryRecord::fromRow(stored.toList()),
                         ScoreHistoryObjective::fromRows(objectives.value<TableArray>()));
    }
};

const QStringList kScoreRows = {
    "Overall Score (All Objectives):|" + bar(54) + "|67%|(12/18)",
    "Passing Score:|" + bar(58) + "|72%|(13/18)",
    "|||",
    "Plan the layout|" + bar(80) + "|100%|(9/9)",
    "Configure access|" + bar(26) + "|33%|(3/9)",
};

TEST_F(LiveReport, ShowsScoresRecommendationsAndPlanAndRecordsTheSessionOnce)
{
    scoreSession();
    report().Display(false);
    ASSERT_TRUE(report().IsLoaded());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();

    EXPECT_EQ(label("lblTestName0"), "(FX-100) Session Fixture Test");
    EXPECT_EQ(label("lblTestName2"), "(FX-100) Session Fixture Test");
    EXPECT_EQ(label("lblElapsed"), "2:05");
    EXPECT_EQ(label("lblScore"), "67% (FAIL)");
    EXPECT_EQ(label("lblTestMode"), "Study");
    EXPECT_EQ(rowsOf("grdScores"), kScoreRows);
    EXPECT_TRUE(grid("grdScores").item(0, 0)->font().bold());
    EXPECT_FALSE(grid("grdScores").item(3, 0)->font().bold());

    // Each recommendation is the one whose range starts or ends at the score: 67 overall, 100
    // for A (its objective written in small letters), 33 for B.
    EXPECT_EQ(rowsOf("grdRecommendations"),
              (QStringList{"Overall Test|Overall high", "|", "|", "Plan the layout|A at the top",
                           "|More on A", "|https://advice.test/a", "Configure access|B from 33",
                           "|No link here"}));
    const QVariantList record = report().ScoreHistoryArray();
    EXPECT_EQ(record.mid(5, 9), (QVariantList{"2:05", "Study", 18, 12, 67, 13, 72, 0, "FX-100"}));

    // The objective rows of the plan in objective order; book chapters sorted and worded.
    const QStringList plan = rowsOf("grdLearningPlan");
    ASSERT_GE(plan.size(), 4) << plan.join("\n").toStdString();
    EXPECT_EQ(plan[0], "|Plan the layout|100%|");
    EXPECT_EQ(plan[1], "Quillet Books| Halvord Storage Handbook, with a focus on Chapter 3, "
                       "Chapter 12||https://books.test/handbook");
    EXPECT_EQ(plan.mid(2), (QStringList{"|||", "|Configure access|33%|",
                                        "Vandrel Articles| Access and backups:  4||"
                                        "https://articles.test/backup"}));

    // Shown again after reviewing the answers: nothing is written a second time.
    report().Window()->hide();
    report().Display(false);
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
    EXPECT_EQ(countRows(connect(), "ScoreHistoryObjectives"), 2);
    EXPECT_EQ(countRows(connect(), "LearningPlans"),
              report().LearningPlanArray().value<TableArray>().upperBound(2));
    EXPECT_FALSE(report().RecordPending());

    QVariant stored;
    program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(program.UserProfile->UniqueID()),
                                            program.CurrentTest->TestStartTime(), stored);
    const QVariantList storedRecord = stored.toList();
    ASSERT_EQ(storedRecord.size(), 14);
    EXPECT_EQ(storedRecord[2].toString(), "Session Fixture Test");
    EXPECT_EQ(Vb::toInt16(storedRecord[9]), 67);
    QVariant objectives;
    program.HistoryDb->RetrieveScoreHistoryObjs(storedRecord[0].toInt(), objectives);
    const TableArray objectiveRows = objectives.value<TableArray>();
    ASSERT_EQ(objectiveRows.upperBound(2), 2);
    EXPECT_EQ(objectiveRows(1, 2).toString(), "Configure access");
    EXPECT_EQ(Vb::toInt16(objectiveRows(2, 2)), 9);
    EXPECT_EQ(Vb::toInt16(objectiveRows(3, 2)), 3);
    EXPECT_EQ(Vb::toInt16(objectiveRows(4, 2)), 33);

    // The historical view of that record shows the same figures and writes nothing.
    report().Display(true, ScoreHistoryRecord::fromRow(stored.toList()),
                     ScoreHistoryObjective::fromRows(objectives.value<TableArray>()));
    EXPECT_EQ(label("lblScore"), "67% (FAIL)");
    EXPECT_EQ(label("lblElapsed"), "2:05");
    EXPECT_EQ(label("Label3"), "Date Started:");
    EXPECT_EQ(rowsOf("grdScores"), kScoreRows);
    EXPECT_EQ(rowsOf("grdLearningPlan"), plan);
    EXPECT_FALSE(report().Control<QTabWidget>("vsScoreTab")->isTabVisible(1));
    EXPECT_EQ(report().Control<QPushButton>("btnPrint0")->text(), "&Print Score...");
    EXPECT_EQ(report().Control<QPushButton>("btnTakeDifferentTest1")->text(), "Cl&ose");
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
}

// A score is one figure wherever the report shows it, rounded once from the answers: the label,
// the overall row, the saved history and the past report agree, also where the score on the
// 1000-point scale lies at a half (5 of 11 is 454.5 tenths, 6 of 11 is 545.5).
TEST_F(LiveReport, TheScoreIsOneFigureRoundedOnceWhereverItIsShown)
{
    const struct {
        int right;
        const char* figure;
    } cases[] = {{5, "45"}, {6, "55"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        clock.set(clock.now().addSecs(600));
        startSession(scoredFixtureContent(), "fixture.zuv", tstStudy, timrText, 11);
        CQuestions& questions = *program.CurrentTest->Questions();
        ASSERT_EQ(questions.Count(), 11);
        for (int position = 1; position <= questions.Count(); ++position)
            answer(questions.Item(position)->QuestionID(), position <= c.right ? u'R' : u'W');
        report().Display(false);
        const QString figure = QString::fromUtf8(c.figure);
        EXPECT_EQ(label("lblScore"), figure + "% (FAIL)");
        EXPECT_TRUE(rowsOf("grdScores")
                        .value(0)
                        .endsWith("|" + figure + "%|(" + QString::number(c.right) + "/11)"));
        EXPECT_EQ(Vb::toInt16(report().ScoreHistoryArray().value(9)), figure.toInt());
        showStoredReport();
        EXPECT_EQ(label("lblScore"), figure + "% (FAIL)");
        report().Unload();
        program.CurrentTest.reset();
    }
}

// The values of the past report read from the left edge of their column, beside their captions,
// also where the locale writes a date and time in a right-to-left script.
TEST_F(LiveReport, ThePastReportsValuesStandBesideTheirCaptions)
{
    scoreSession();
    report().Display(false);
    showStoredReport();
    const QLabel& caption = *report().Control<QLabel>("Label3");
    for (const char* name : {"lblDate", "lblElapsed", "lblScore", "lblTestMode"}) {
        SCOPED_TRACE(name);
        const QLabel& value = *report().Control<QLabel>(name);
        ASSERT_FALSE(value.text().isEmpty());
        const Qt::LayoutDirection direction =
            value.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_TRUE(QStyle::visualAlignment(direction, value.alignment()) & Qt::AlignLeft)
            << value.text().toStdString();
        EXPECT_GT(value.x(), caption.x() + caption.width() - 1);
    }
}

TEST_F(LiveReport, LinksOpenOnlyFromTheirCells)
{
    scoreSession();
    report().Display(false);
    QTableWidget& recommendations = grid("grdRecommendations");
    emit recommendations.cellClicked(4, 1); // "More on A"
    emit recommendations.cellClicked(7, 1); // a description without a link
    emit recommendations.cellClicked(3, 1); // advice
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], QUrl("https://advice.test/a"));

    emit grid("grdLearningPlan").cellClicked(1, 1);
    ASSERT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(desktop.opened[1], QUrl("https://books.test/handbook"));

    // A link that leaves the web and the Tests folder is refused, and the candidate is told.
    grid("grdLearningPlan").item(4, 3)->setText("/bin/sh");
    emit grid("grdLearningPlan").cellClicked(4, 1);
    EXPECT_EQ(desktop.opened.size(), 2u);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// The links of both grids are on the keyboard's way: Tab goes from link to link, each shows its
// focus, and Return, Enter or Space open it as a click does, as often as they are pressed: the
// link opened stays current with its focus, by key and by click, and nothing else shows.
TEST_F(LiveReport, TheKeyboardReachesEveryLinkAndOpensItAsAClickDoes)
{
    scoreSession();
    report().Display(false);
    auto& tabs = *report().Control<QTabWidget>("vsScoreTab");
    report().Window()->window()->show();
    QApplication::setActiveWindow(report().Window()->window());
    const struct {
        int tab;
        const char* grid;
        std::vector<QUrl> opened; // what each link opens, in Tab order; an empty one nothing
    } cases[] = {
        {1, "grdRecommendations", {QUrl("https://advice.test/a"), QUrl()}},
        {2,
         "grdLearningPlan",
         {QUrl("https://books.test/handbook"), QUrl("https://articles.test/backup")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        tabs.setCurrentIndex(c.tab);
        QTableWidget& links = grid(c.grid);
        int linkCells = 0;
        for (int row = 0; row < links.rowCount(); ++row)
            for (int column = 0; column < links.columnCount(); ++column)
                linkCells += links.item(row, column)->font().underline() ? 1 : 0;
        ASSERT_EQ(size_t(linkCells), c.opened.size());
        const std::vector<TabStop> stops = walkWithTab(*tabs.tabBar());
        SCOPED_TRACE(chainOf(stops).toStdString());
        EXPECT_EQ(std::count_if(stops.begin(), stops.end(),
                                [&](const TabStop& stop) { return stop.widget == &links; }),
                  linkCells);
        expectEveryStopShowsItsFocus(stops);
        expectShiftTabWalksBack(stops);

        // Tab comes into the grid on its first link, and goes on to the next.
        tabs.tabBar()->setFocus();
        links.setFocus(Qt::TabFocusReason);
        for (size_t index = 0; index < c.opened.size(); ++index) {
            SCOPED_TRACE(index);
            if (index > 0)
                QTest::keyClick(&links, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), &links);
            const QTableWidgetItem* link = links.currentItem();
            ASSERT_NE(link, nullptr);
            ASSERT_TRUE(link->font().underline());
            const QImage focused = links.grab().toImage();
            const std::vector<QUrl> once = c.opened[index].isEmpty()
                                               ? std::vector<QUrl>{}
                                               : std::vector<QUrl>{c.opened[index]};
            const auto press = [&](const QByteArray& how, const std::function<void()>& open) {
                SCOPED_TRACE(how.constData());
                desktop.opened.clear();
                open();
                EXPECT_EQ(desktop.opened, once);
                EXPECT_EQ(QApplication::focusWidget(), &links);
                EXPECT_EQ(links.currentItem(), link);
                EXPECT_TRUE(links.grab().toImage() == focused) << "the grid changed its look";
            };
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                press(QKeySequence(key).toString().toUtf8(), [&] { QTest::keyClick(&links, key); });
            press("a click", [&] {
                QTest::mouseClick(links.viewport(), Qt::LeftButton, {},
                                  links.visualItemRect(link).center());
            });
            press("Return after the click", [&] { QTest::keyClick(&links, Qt::Key_Return); });
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(LiveReport, CopiesTheCurrentLearningPlanCellOnly)
{
    scoreSession();
    report().Display(false);
    QTableWidget& plan = grid("grdLearningPlan");
    plan.setCurrentCell(1, 0);
    report().CopyGridCellContents();
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    report().Control<QTabWidget>("vsScoreTab")->setCurrentIndex(2);
    report().CopyGridCellContents();
    EXPECT_EQ(QApplication::clipboard()->text(), "Quillet Books");
    EXPECT_FALSE(report().EnableCopyCellMenu());
}

TEST_F(LiveReport, MentoringLinksStayHiddenAndTheirHandlerBuildsTheQuery)
{
    scoreSession();
    report().Display(false);
    const QStringList captions = {"Live Tutor", "FAQs on this Topic", "Message Board"};
    for (int index = 1; index <= 3; ++index) {
        const QLabel* link = report().Control<QLabel>("lblSabrel" + QString::number(index));
        ASSERT_NE(link, nullptr) << index;
        EXPECT_EQ(link->text(), captions[index - 1]);
        EXPECT_TRUE(link->isHidden()) << index;
    }
    // This edition has no knowledge-pool page: the query cannot be built, and the candidate is
    // told so.
    report().lblSabrel_Click(2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "URL not properly configured.");
    EXPECT_EQ(boxes.shown[0].title, "URL error");
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(LiveReport, PositionLogoPutsTheSmallLogoAtTheRightOfTheScoresPanel)
{
    QDir().mkpath(folder.file("Images"));
    for (const QString name : {"korsa.plf", "Images/korsa-small.png"})
        ASSERT_TRUE(QFile::copy(KV_SHIPPED_DATA_DIR "/" + name, folder.file(name)));
    program.PrivateLabel = std::make_unique<app::CPrivateLabel>();
    program.PrivateLabel->Retrieve(folder.file("korsa.plf"), false);
    ASSERT_FALSE(program.PrivateLabel->SmallLogo().isNull());
    scoreSession();
    report().Display(false);

    report().PositionLogo();
    const QLabel& logo = *report().Control<QLabel>("imgPrivatelabel3");
    EXPECT_EQ(logo.pixmap().cacheKey(), program.PrivateLabel->SmallLogo().cacheKey());
    EXPECT_EQ(logo.width(), Twips::toPixels(logo, 2700));
    const QWidget& panel = *report().Control<QWidget>("vsTop");
    EXPECT_EQ(logo.x(), panel.width() - logo.width() - Twips::toPixels(logo, 300));
}

TEST_F(LiveReport, RetakeAsksFirstAndKeepsTheReportOnNo)
{
    scoreSession();
    report().Display(false);
    boxes.answers = {MessageBox::No};
    report().Control<QPushButton>("btnRetake1")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Are you sure you want to close this test?\nYou will no "
                                     "longer be able to review your answers.");
    EXPECT_EQ(boxes.shown[0].title, "Cancel Test?");
    EXPECT_EQ(boxes.shown[0].style, 3 + 32);
    EXPECT_TRUE(report().IsLoaded());
    EXPECT_TRUE(program.CurrentTest);
}

TEST_F(LiveReport, NothingAnsweredScoresZeroAndStoresAWholeRow)
{
    startSession(scoredFixtureContent());
    report().Display(false);
    EXPECT_EQ(label("lblScore"), "0% (FAIL)");
    EXPECT_EQ(rowsOf("grdScores").first(), "Overall Score (All Objectives):||0%|(0/18)");
    EXPECT_EQ(report().ScoreHistoryArray().mid(7, 6), (QVariantList{18, 0, 0, 13, 72, 0}));
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
    EXPECT_EQ(countRows(connect(), "ScoreHistoryObjectives"), 2);
}

TEST_F(LiveReport, AnAdaptiveSessionWithNothingAnsweredScoresZeroWithoutAPassingRow)
{
    startSession(scoredFixtureContent(), "fixture.zuv", tstAdaptive);
    report().Display(false);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(label("lblTestMode"), "Adaptive");
    EXPECT_EQ(label("lblScore"), "0% (FAIL)");
    const QStringList rows = rowsOf("grdScores");
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], "Overall Score (All Objectives):|||");
    EXPECT_EQ(rows[1], "|||");
    EXPECT_FALSE(rows.join(u'\n').contains("Passing Score:"));
    EXPECT_FALSE(report().Control<QPushButton>("btnPrint2")->isVisibleTo(report().Window()));
    EXPECT_FALSE(
        report().Control<QPushButton>("btnReviewAnswers0")->isVisibleTo(report().Window()));
    EXPECT_TRUE(report().Control<QPushButton>("btnRetake0")->isVisibleTo(report().Window()));
    const QVariantList record = report().ScoreHistoryArray();
    EXPECT_EQ(record.mid(7, 3), (QVariantList{0, 0, 0}));
    EXPECT_FALSE(record[10].isValid());
    EXPECT_FALSE(record[11].isValid());
    EXPECT_EQ(record[12], 0);
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
}

TEST_F(LiveReport, AnUntimedSessionShowsTheTimeItTook)
{
    startSession(scoredFixtureContent(), "fixture.zuv", tstStudy, timrOff);
    program.CurrentTest->setTimerLength(1);
    clock.set(clock.now().addSecs(3725));
    report().Display(false);
    EXPECT_EQ(label("lblElapsed"), "62:05");
}

TEST_F(LiveReport, AFailedHistoryWriteIsOfferedAgainUntilItIsStored)
{
    scoreSession();
    // The database file is missing: the write fails and the candidate keeps the results.
    ASSERT_TRUE(QFile::rename(databasePath(), databasePath() + ".aside"));
    boxes.answers = {MessageBox::Retry, MessageBox::Cancel};
    report().Display(false);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, "Save Test Results");
    EXPECT_EQ(boxes.shown[0].style, 5 + 48);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith("The results of this test could not be saved"));
    EXPECT_TRUE(report().RecordPending());

    // Shown again once the database is back: the record is stored, once.
    ASSERT_TRUE(QFile::rename(databasePath() + ".aside", databasePath()));
    report().Window()->hide();
    report().Display(false);
    EXPECT_FALSE(report().RecordPending());
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(LiveReport, AFailedHistoryWriteIsOfferedOnceMoreWhenTheReportCloses)
{
    scoreSession();
    ASSERT_TRUE(QFile::rename(databasePath(), databasePath() + ".aside"));
    boxes.answers = {MessageBox::Cancel};
    report().Display(false);
    ASSERT_TRUE(QFile::rename(databasePath() + ".aside", databasePath()));
    boxes.answers = {MessageBox::Retry};
    report().Unload();
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 1);
}

// What stands in the way of saving is told in one sentence that names the file, a call that the
// disk failed by that call, as the start tells it; the file keeps its bytes, the report stays
// usable, and a Retry once the cause is gone saves the session, once.
TEST_F(LiveReport, WhatStandsInTheWayOfTheSaveIsToldAndARetrySavesTheResults)
{
    using Call = FailingFileCalls::Call;
    const QString db = databasePath();
    const QString aside = db + ".aside";
    const auto setMode = [](const QString& path, QFileDevice::Permissions mode) {
        ASSERT_TRUE(QFile::setPermissions(path, mode));
    };
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    std::optional<DatabaseHeldElsewhere> other;
    std::optional<FailingFileCalls> failing;
    const auto failed = [&](Call call, int error, int fromCall = 1, int calls = INT_MAX) {
        return [&failing, call, error, fromCall, calls] {
            failing.emplace(call, error, fromCall, QString(), calls);
        };
    };
    const struct {
        const char* name;
        std::function<void()> layOut;
        std::function<void()> putRight;
        const char* cause;
    } cases[] = {
        {"removed", [&] { QFile::rename(db, aside); }, [&] { QFile::rename(aside, db); },
         "is missing"},
        {"a folder in its place",
         [&] {
             QFile::rename(db, aside);
             QDir().mkdir(db);
         },
         [&] {
             QDir().rmdir(db);
             QFile::rename(aside, db);
         },
         "is a folder, not a file"},
        {"read-only", [&] { setMode(db, QFileDevice::ReadOwner); }, [&] { setMode(db, rw); },
         "is read-only"},
        {"in a read-only folder",
         [&] { setMode(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner); },
         [&] { setMode(folder.path(), rw | QFileDevice::ExeOwner); },
         "cannot be written: its folder is read-only"},
        {"held by another program that only reads it",
         [&] { other.emplace(db, "BEGIN", "SELECT count(*) FROM ScoreHistory"); },
         [&] { other.reset(); }, "is in use by another program"},
        {"held by another program that writes to it", [&] { other.emplace(db, "BEGIN IMMEDIATE"); },
         [&] { other.reset(); }, "is in use by another program"},
        {"held by another program that commits to it",
         [&] { other.emplace(db, "BEGIN EXCLUSIVE"); }, [&] { other.reset(); },
         "is in use by another program"},
        {"on a share whose locks fail", failed(Call::Lock, EIO), [&] { failing.reset(); },
         "cannot be written: locking it on the disk failed"},
        // Answered as a held file is, though no program holds it.
        {"on a share without locks to be had", failed(Call::Lock, ENOLCK), [&] { failing.reset(); },
         "cannot be written: locking it on the disk failed"},
        // The opening's own question about the file passes: SQLite tells its failure as a read.
        {"on a disk that fails a question about the file", failed(Call::Status, EIO, 2),
         [&] { failing.reset(); }, "cannot be written: asking the disk about it failed"},
        {"on a disk whose reads fail", failed(Call::Read, EIO), [&] { failing.reset(); },
         "cannot be read: reading from the disk failed"},
        // The opening's reads pass: SQLite answers a later read that the disk failed as it answers
        // a damaged page, though the file is sound.
        {"on a disk that fails one read", failed(Call::Read, EIO, 3, 1), [&] { failing.reset(); },
         "cannot be read: reading from the disk failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scoreSession();
        const int saved = countRows(connect(), "ScoreHistory");
        PuttingRightBox box;
        const Service<MessageBox>::Scoped boxScope(box);
        box.answers = {MessageBox::Retry};
        QByteArray whileTold;
        box.putRight = [&] {
            whileTold = readAll(db);
            c.putRight();
        };
        c.layOut();
        const QByteArray before = readAll(db);
        {
            PermissionsEnforced asAnAccount;
            report().Display(false);
        }
        ASSERT_EQ(box.shown.size(), 1u);
        EXPECT_EQ(box.shown[0].prompt, savePrompt(c.cause));
        EXPECT_TRUE(whileTold == before);
        EXPECT_EQ(box.shown[0].title, "Save Test Results");
        EXPECT_EQ(box.shown[0].style, 5 + 48);
        EXPECT_EQ(label("lblScore"), "67% (FAIL)");
        EXPECT_FALSE(report().RecordPending());
        EXPECT_EQ(countRows(connect(), "ScoreHistory"), saved + 1);
        report().Unload();
    }
}

// A write refused at any point of the save (a limit on the size of files, which the database
// answers as a failed write): the database keeps its earlier rows whole, the candidate is told,
// and a Retry once the limit is gone saves the session once.
TEST_F(LiveReport, AWriteRefusedAtAnyPointOfTheSaveIsToldAndARetrySavesTheResults)
{
    const qint64 before = QFileInfo(databasePath()).size();
    bool failed = false;
    bool savedAtOnce = false;
    for (qint64 bytes = 0; bytes <= before + 8192; bytes += 2048) {
        SCOPED_TRACE(bytes);
        scoreSession();
        // The session's own record is written before the disk fills.
        program.CurrentTest->EndTest(false, kProgramCallerMarker);
        const int saved = countRows(connect(), "ScoreHistory");
        std::optional<FileSizeLimit> full;
        PuttingRightBox box;
        const Service<MessageBox>::Scoped boxScope(box);
        box.answers = {MessageBox::Retry};
        box.putRight = [&] { full.reset(); };
        full.emplace(bytes);
        report().Display(false);
        full.reset();
        if (box.shown.empty()) {
            savedAtOnce = true;
        } else {
            failed = true;
            ASSERT_EQ(box.shown.size(), 1u);
            EXPECT_EQ(box.shown[0].prompt,
                      savePrompt("could not be written whole: writing to the disk failed"));
        }
        EXPECT_FALSE(report().RecordPending());
        EXPECT_EQ(countRows(connect(), "ScoreHistory"), saved + 1);
        EXPECT_EQ(integrityOf(connect()), "ok");
        report().Unload();
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(savedAtOnce);
}

// A past report whose learning plan cannot be read names the history file and still shows its
// scores.
TEST_F(LiveReport, APastReportWhosePlanCannotBeReadNamesTheHistoryFile)
{
    scoreSession();
    report().Display(false);
    report().Unload();
    QVariant stored;
    program.HistoryDb->RetrieveScoreHistory(Vb::toInt32(program.UserProfile->UniqueID()),
                                            program.CurrentTest->TestStartTime(), stored);
    QVariant objectives;
    program.HistoryDb->RetrieveScoreHistoryObjs(stored.toList().value(0).toInt(), objectives);
    ASSERT_TRUE(QFile::rename(databasePath(), databasePath() + ".aside"));

    report().Display(true, ScoreHistoryRecord::fromRow(stored.toList()),
                     ScoreHistoryObjective::fromRows(objectives.value<TableArray>()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "The test history file \"" + databasePath() + "\" is missing.");
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_TRUE(report().IsLoaded());
    EXPECT_TRUE(label("lblScore").startsWith("67%")) << label("lblScore").toStdString();
}

// A start that found no usable history told the candidate that results cannot be saved, and
// left the program without a profile: the report shows the session and records it nowhere, not
// under a profile that does not exist, and asks nothing about it.
TEST_F(LiveReport, ASessionWithoutAProfileIsShownAndRecordedNowhere)
{
    scoreSession();
    program.UserProfile = std::make_unique<app::CUserProfile>();
    program.UserProfile->Initialize(connect());
    report().Display(false);
    ASSERT_TRUE(report().IsLoaded());
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    EXPECT_EQ(label("lblTestName0"), "(FX-100) Session Fixture Test");
    EXPECT_FALSE(report().RecordPending());
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 0);
    report().Unload();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 0);
}

TEST_F(LiveReport, ASessionThatCannotBeEndedIsReportedToTheCandidate)
{
    scoreSession();
    // The record file turns into a folder: ending the session cannot complete its row.
    const QString records = program.CurrentTestFile + ".tst";
    QFile::remove(records);
    QDir().mkpath(records);
    report().Display(false);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(report().IsLoaded());
}

} // namespace

TEST_F(LiveReport, AWrappedAdviceIsShownWholeInAWindowWithoutControlBox)
{
    // 70 characters keep the row height the character count gives, but not on one line of the
    // advice column.
    const QByteArray advice =
        "Work through every lesson again and retake the test in study mode now.";
    startSession(scoredFixtureContent().replace("Overall high", advice));
    for (const QString id :
         {"a11", "a12", "a13", "a21", "a22", "a23", "a31", "a32", "a33", "b11", "b12", "b13"})
        answer(id, u'R');
    report().Display(false);

    QTableWidget& recommendations = grid("grdRecommendations");
    ASSERT_EQ(recommendations.item(0, 1)->text(), QString::fromUtf8(advice));
    const QFontMetrics metrics(recommendations.item(0, 1)->font());
    ASSERT_GT(metrics.horizontalAdvance(advice), recommendations.columnWidth(1));
    EXPECT_GE(recommendations.rowHeight(0), 2 * metrics.lineSpacing());
    EXPECT_FALSE(report().Window()->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(report().Window()->windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// A past report opened from the test history stays in the report window until the next session
// ends: that session is still ended, scored and recorded, and the window shows its own report.
TEST_F(LiveReport, ASessionEndedWhileAPastReportIsOpenGetsAndRecordsItsOwnReport)
{
    scoreSession();
    report().Display(false);
    showStoredReport();
    ASSERT_EQ(label("Label3"), "Date Started:");

    startSession(scoredFixtureContent(), "second.zuv");
    for (const QString id : {"a11", "a12", "a13"})
        answer(id, u'R');
    report().Display(false);
    EXPECT_TRUE(program.CurrentTest->TestOver());
    EXPECT_NE(label("Label3"), "Date Started:");
    EXPECT_TRUE(rowsOf("grdScores").value(0).endsWith("(3/18)"));
    EXPECT_EQ(countRows(connect(), "ScoreHistory"), 2);
    EXPECT_FALSE(report().RecordPending());
    EXPECT_EQ(report().Control<QPushButton>("btnPrint0")->text(), "&Print Test...");
}
