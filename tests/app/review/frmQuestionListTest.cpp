// The question list over the shipped sample tests: its rows, status pictures, marks and legend
// before and after scoring, its sections and headings, and the jumps back to the question window.
#include "ReviewTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>

namespace {

class QuestionList : public ReviewFixture {
protected:
    // Moves on from the shown question: a second Next when the first showed the answer.
    void next()
    {
        const QString shown = question()->ShownQuestionID();
        for (int i = 0; i < 2 && showing(question()) && question()->ShownQuestionID() == shown; ++i)
            click(question(), QStringLiteral("btnNext"));
    }
    int picture(int row, int column)
    {
        return grid().item(row, column) ? grid().item(row, column)->data(Qt::UserRole).toInt() : 0;
    }
    std::shared_ptr<CQuestion> rowQuestion(int row)
    {
        const QString number = listedNumbers().at(row);
        if (number.isEmpty())
            return nullptr;
        return questions().Item(
            questions().GetIDForQuestionNumber(int16_t(number.chopped(1).toInt()), true));
    }
    QStringList headings()
    {
        QStringList texts;
        for (int row = 0; row < grid().rowCount(); ++row)
            if (listedNumbers().at(row).isEmpty())
                texts << grid().item(row, 3)->text();
        return texts;
    }
    void openList() { main().NavigateQuestionList(); }
    void score()
    {
        entry(QStringLiteral("mnuScore"))->trigger();
        ASSERT_TRUE(test().TestOver());
    }
};

TEST_F(QuestionList, ShowsTheSectionWithItsCountsPicturesAndMarksWhileTheTestRuns)
{
    // Every question of this test is drawn, its case study's among them.
    startTest(kUpgradeTest, tstCustom);
    ASSERT_TRUE(questions().IncludesCaseStudyQuestions());
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        answered += answerShown() ? 1 : 0;
        next();
    }
    in<QCheckBox>(question(), QStringLiteral("chkMark"))->click();
    const QString current = question()->ShownQuestionID();
    const int currentNumber = questions().Item(current)->OriginalNavPosition();
    openList();
    ASSERT_TRUE(showing(list()));
    EXPECT_EQ(list()->Window()->windowTitle(), "Question List");

    // The section of questions outside the case study, without headings.
    int outside = 0;
    for (const auto& q : questions().NewEnum())
        outside += q->CaseStudyID().isEmpty() ? 1 : 0;
    EXPECT_EQ(grid().rowCount(), outside);
    EXPECT_TRUE(headings().isEmpty());
    EXPECT_TRUE(in<QPushButton>(list(), QStringLiteral("btnNextCase"))->isVisible());
    EXPECT_FALSE(in<QPushButton>(list(), QStringLiteral("btnEnd"))->isVisible());
    EXPECT_EQ(in<QPushButton>(list(), QStringLiteral("btnEndTest"))->text(), "Sco&re Test");
    EXPECT_EQ(in<QLabel>(list(), QStringLiteral("lblSort"))->text(), "Sorted by: Question");

    EXPECT_EQ(legend(1), QString::number(answered));
    EXPECT_EQ(legend(3), QString::number(questions().Count() - answered));
    EXPECT_EQ(legend(4), "1");
    EXPECT_FALSE(in<QLabel>(list(), QStringLiteral("lblLegend2"))->isVisible());
    EXPECT_EQ(in<QLabel>(list(), QStringLiteral("lblLegend5"))->text(),
              QStringLiteral("Current Question  (%1)").arg(currentNumber));
    EXPECT_TRUE(in<QPushButton>(list(), QStringLiteral("btnReviewMarked"))->isEnabled());

    int answeredRows = 0;
    for (int row = 0; row < grid().rowCount(); ++row) {
        const auto q = rowQuestion(row);
        answeredRows += q->IsAnswered() ? 1 : 0;
        EXPECT_EQ(picture(row, 0), q->IsAnswered() ? 9 : 10);
        EXPECT_EQ(picture(row, 1), q->QuestionID() == current ? 1 : 2);
        EXPECT_TRUE(grid().item(row, 3)->text().endsWith(u"..."));
        EXPECT_EQ(grid().item(row, 3)->background().color() == QColor(255, 255, 0),
                  q->QuestionID() == current);
    }
    EXPECT_EQ(answeredRows, answered);

    // The mark box of the current question: a click unmarks it, any key marks it again.
    const int row = rowOfNumber(currentNumber);
    clickCell(row, 1);
    EXPECT_FALSE(questions().Item(current)->IsMarked());
    EXPECT_EQ(picture(row, 1), 2);
    EXPECT_EQ(legend(4), "0");
    EXPECT_FALSE(in<QPushButton>(list(), QStringLiteral("btnReviewMarked"))->isEnabled());
    QTest::keyClick(grid().viewport(), Qt::Key_X);
    EXPECT_TRUE(questions().Item(current)->IsMarked());
    EXPECT_EQ(picture(row, 1), 1);
    EXPECT_EQ(legend(4), "1");

    // A click on the status picture only moves to the text column; one on the number jumps.
    clickCell(0, 0);
    EXPECT_EQ(grid().currentColumn(), 3);
    EXPECT_TRUE(showing(list()));
    clickCell(1, 2);
    ASSERT_TRUE(showing(question()));
    EXPECT_FALSE(showing(list()));
    EXPECT_EQ(question()->ShownQuestionID(), rowQuestion(1)->QuestionID());
    EXPECT_TRUE(in<QPushButton>(question(), QStringLiteral("btnQuestionList"))->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(QuestionList, AfterScoringListsEveryQuestionWithItsResultAndHeadings)
{
    startTest(kUpgradeTest, tstStudy);
    answerShown();
    next();
    score();
    openList();
    ASSERT_TRUE(showing(list()));
    EXPECT_EQ(headings(), QStringList{"Case Study: Caldwick Clinic: patient rec..."});
    EXPECT_EQ(grid().rowCount(), questions().Count() + 1);
    int correct = 0, incorrect = 0, unanswered = 0;
    for (int row = 0; row < grid().rowCount(); ++row) {
        const auto q = rowQuestion(row);
        if (!q)
            continue;
        const int expected = !q->IsAnswered() ? 12 : q->IsCorrect() ? 16 : 14;
        EXPECT_EQ(picture(row, 0), expected);
        (expected == 16 ? correct : expected == 14 ? incorrect : unanswered) += 1;
    }
    EXPECT_EQ(unanswered, questions().Count() - 1);
    EXPECT_EQ(legend(1), QString::number(correct));
    EXPECT_EQ(legend(2), QString::number(incorrect));
    EXPECT_EQ(legend(3), QString::number(unanswered));
    EXPECT_EQ(in<QLabel>(list(), QStringLiteral("lblLegend3"))->text(), "Incorrect (incomplete)");
    EXPECT_TRUE(in<QLabel>(list(), QStringLiteral("lblLegend5"))->text().contains(u"Question ("));
    EXPECT_FALSE(in<QWidget>(list(), QStringLiteral("lblTimer"))->isVisible());
    EXPECT_FALSE(in<QPushButton>(list(), QStringLiteral("btnNextCase"))->isVisible());
    EXPECT_TRUE(in<QPushButton>(list(), QStringLiteral("btnEnd"))->isVisible());
    EXPECT_EQ(in<QPushButton>(list(), QStringLiteral("btnEndTest"))->text(), "&Test Results");

    // Sorted by objective: one bold heading per objective with its score.
    main().NavigateSortByObjectives();
    EXPECT_EQ(in<QLabel>(list(), QStringLiteral("lblSort"))->text(), " Sorted by: Objective");
    const QRegularExpression scored(QStringLiteral("^.+ \\(\\d+/\\d+\\) \\d+%$"));
    ASSERT_FALSE(headings().isEmpty());
    for (const QString& heading : headings())
        EXPECT_TRUE(scored.match(heading).hasMatch()) << heading.toStdString();
    EXPECT_EQ(grid().rowCount(), questions().Count() + headings().size());
}

TEST_F(QuestionList, AScoredAdaptiveTestWithoutAnswersListsItsObjectivesAtNoScore)
{
    startTest(QStringLiteral("Storage Security Practice.zuv"), tstAdaptive);
    score();
    openList();
    ASSERT_TRUE(showing(list()));
    EXPECT_EQ(legend(3), "0");
    main().NavigateSortByObjectives();
    // The objectives of the questions never reached hold no question: they score 0%, and the
    // list is filled all the same.
    ASSERT_FALSE(headings().isEmpty());
    EXPECT_FALSE(headings().filter(QStringLiteral("(0/0) 0%")).isEmpty());
    for (const QString& heading : headings())
        EXPECT_TRUE(heading.endsWith(u" 0%")) << heading.toStdString();
    // Nothing failed on the way, and the adaptive list has no mark boxes.
    EXPECT_TRUE(boxes.shown.empty());
    for (int row = 0; row < grid().rowCount(); ++row)
        EXPECT_EQ(grid().item(row, 1), nullptr);
}

TEST_F(QuestionList, OpensOnTheDefaultOrderWhenTheMarkedOrderWasInUse)
{
    startTest(kUpgradeTest, tstStudy);
    in<QCheckBox>(question(), QStringLiteral("chkMark"))->click();
    next();
    entry(QStringLiteral("mnuReviewMarked"))->trigger();
    ASSERT_EQ(questions().NavOrderTypeInUse(), enuMarked);
    openList();
    EXPECT_EQ(questions().NavOrderTypeInUse(), enuDefault);
    EXPECT_EQ(in<QLabel>(list(), QStringLiteral("lblSort"))->text(), "Sorted by: Question");
    // Review Marked shows the marked question in front of the list.
    click(list(), QStringLiteral("btnReviewMarked"));
    ASSERT_TRUE(showing(question()));
    EXPECT_TRUE(questions().Item(question()->ShownQuestionID())->IsMarked());
}

// A status picture that is missing from the Images folder, or the folder itself, is told in one
// sentence once in the run, and the list opens without the picture while the test runs and after
// scoring, as often as it is opened.
TEST_F(QuestionList, OpensWithoutAMissingStatusPictureAndTellsItOnce)
{
    enum class Trouble { Gone, Folder };
    struct Case {
        const char* place;
        Trouble trouble;
        bool scored;
        const char* told;
    };
    const Case cases[] = {
        {"Images/unanswered.bmp", Trouble::Gone, false, "The status picture \"%1\" is missing."},
        {"Images/correct.bmp", Trouble::Folder, true,
         "The status picture \"%1\" is a folder, not a file."},
        {"Images", Trouble::Gone, true, "The Images folder \"%1\" is missing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const QString place = path(QString::fromLatin1(c.place));
        ASSERT_TRUE(QFileInfo(place).isDir() ? QDir(place).removeRecursively()
                                             : QFile::remove(place));
        if (c.trouble == Trouble::Folder) {
            ASSERT_TRUE(QDir().mkdir(place));
        }
        boxes.shown.clear();
        // A new run of the program for each place: the legend wants each picture in every run.
        start();
        startTest(kUpgradeTest, tstStudy);
        if (c.scored)
            score();
        for (int opening = 0; opening < 2; ++opening) {
            openList();
            ASSERT_TRUE(showing(list()));
            EXPECT_GT(grid().rowCount(), 0);
        }
        QStringList told;
        for (const auto& box : boxes.shown)
            if (box.prompt != "Are you sure you want to end your test?")
                told << box.prompt;
        EXPECT_EQ(told, QStringList{QString::fromLatin1(c.told).arg(place)});

        QDir(place).removeRecursively();
        copyShippedFolder("Images");
    }
}

// The list is left through its own buttons, as the launcher and the score report are: a title
// alone, no control box, so that the maximised list puts no minimise, restore or close box into
// the main window's menu bar and no key closes it onto an empty workspace mid-session.
TEST_F(QuestionList, StandsWithATitleAloneAndCannotBeClosedFromTheDesktop)
{
    constexpr Qt::WindowFlags kControlBox =
        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
        Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
    startTest(kUpgradeTest, tstStudy);
    for (const bool scored : {false, true}) {
        SCOPED_TRACE(scored ? "scored" : "running");
        if (scored)
            score();
        openList();
        ASSERT_TRUE(showing(list()));
        auto* child = qobject_cast<QMdiSubWindow*>(list()->Window());
        ASSERT_NE(child, nullptr);
        ASSERT_TRUE(child->isMaximized());
        const Qt::WindowFlags flags = child->windowFlags();
        EXPECT_EQ(Qt::WindowType(int(flags & Qt::WindowType_Mask)), Qt::SubWindow);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_EQ(flags & kControlBox, Qt::WindowFlags());
        for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget* buttons = window()->menuBar()->cornerWidget(corner);
            EXPECT_TRUE(!buttons || !buttons->isVisible()) << int(corner);
        }

        // The close key of a child window leaves the list standing.
        QApplication::setActiveWindow(window());
        child->setFocus();
        QTest::keySequence(child, QKeySequence::Close);
        EXPECT_TRUE(showing(list()));
    }
}

// The main window's caption names the list while it is shown, in an untimed session and in a
// timed one, whose one-second tick updates the count-down of a question window the list has put
// away.
TEST_F(QuestionList, TheCaptionNamesTheListThroughTheTicksOfATimedSession)
{
    struct Case {
        const char* name;
        int16_t mode;
        bool timed;
    };
    const Case cases[] = {{"study, untimed", tstStudy, false},
                          {"certification, timed", tstCert, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startTest(kUpgradeTest, c.mode);
        EXPECT_EQ(test().TimerMode() != timrOff, c.timed);
        if (c.timed)
            timer()->start();
        openList();
        ASSERT_TRUE(showing(list()));
        const QString named = caption() + QStringLiteral(" - [Question List]");
        EXPECT_EQ(window()->windowTitle(), named);
        for (int tick = 0; tick < 3 && c.timed; ++tick) {
            main().Timer1_Timer();
            EXPECT_EQ(window()->windowTitle(), named) << tick;
            EXPECT_TRUE(showing(list()));
        }
        timer()->stop();
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Every caption of the legend keeps all its letters beside its number, inside the legend's box,
// and the status and mark pictures stand in the middle of their cells, before and after scoring.
TEST_F(QuestionList, LegendCaptionsFitAndPicturesStandInTheMiddleOfTheirCells)
{
    startTest(kUpgradeTest, tstStudy);
    for (const bool scored : {false, true}) {
        SCOPED_TRACE(scored ? "scored" : "running");
        if (scored)
            score();
        openList();
        ASSERT_TRUE(showing(list()));
        const QWidget* box = in<QWidget>(list(), QStringLiteral("Shape1"));
        for (int index = 1; index <= 4; ++index) {
            const auto* caption = in<QLabel>(list(), QStringLiteral("lblLegend%1").arg(index));
            const auto* number = in<QLabel>(list(), QStringLiteral("lblLegendNumber%1").arg(index));
            if (!caption->isVisible())
                continue;
            SCOPED_TRACE(caption->text().toStdString());
            EXPECT_GE(caption->width(), caption->sizeHint().width());
            EXPECT_GE(number->width(), number->sizeHint().width());
            EXPECT_GE(number->x(), caption->geometry().right() + 1);
            EXPECT_TRUE(box->geometry().contains(number->geometry()));
        }
        EXPECT_GT(grid().x(), box->geometry().right());

        // A listed question's pictures, drawn as the candidate sees them.
        const int row = rowOfNumber(1);
        ASSERT_GE(row, 0);
        const QImage shown = grid().viewport()->grab().toImage();
        for (int column : {0, 1}) {
            SCOPED_TRACE(column);
            const QPixmap picture =
                grid().item(row, column)->data(Qt::DecorationRole).value<QPixmap>();
            ASSERT_FALSE(picture.isNull());
            const QRect cell = grid().visualRect(grid().model()->index(row, column));
            const QRect middle =
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture.size(), cell);
            EXPECT_EQ(shown.copy(middle).convertToFormat(QImage::Format_RGB32),
                      picture.toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

} // namespace
