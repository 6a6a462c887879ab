/*
 * Prints a practice-test session to PDF files through the print fixture and checks the pages'
 * extracted text line by line: the current question, landscape layout, the live and past score
 * reports, the learning plan, ranges and status selections, objective-order printing and long test
 * names. Each test starts a session, or gives the spooler a score record, sets the options
 * dialog's controls by object name, prints, and reads the result back through pdfInfo and
 * pdfPages. Answers given with an upper-case letter are the ones a marked selection later picks,
 * as the range test shows.
 */
#include "PrinterTestSupport.h"

#include <QLocale>

namespace {

// The expected date line is built in the system locale's short format, so the expectation follows
// whatever locale the tests run under.
QString today()
{
    return QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
}

} // namespace

// Question 1 is answered so that the page marks the candidate's choice with >> and the right
// answer with <Correct>, followed by the explanation, objective and references, all on one letter
// page.
TEST_F(PrintFixture, TheCurrentQuestionPrintsOnePageWithAnswersExplanationObjectiveAndReferences)
{
    startSession();
    answer(1, u'w');
    frmPrintOptions& options = showOptions(true);
    ASSERT_TRUE(options.Window() && options.Window()->isVisible());
    // The dialog opens with optPrint0 selected, which prints the current question.
    EXPECT_TRUE(control<QRadioButton>("optPrint0")->isChecked());
    const QString pdf = printToPdf();

    // The save dialog is offered the test name with the .pdf suffix.
    EXPECT_TRUE(files.offeredPath.endsWith("/Network Storage Administration Practice Test.pdf"))
        << files.offeredPath.toStdString();
    EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(pdfInfo(pdf, "Page size"), "612 x 792 pts (letter)");
    const auto pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // The separator is 103 underscores, the portrait width CharactersPerLine gives a printer whose
    // name lacks "generic", and long text wraps between words within it.
    expectLines(pages[0],
                {"~Network Storage Administration Practice Test",
                 "Question Number  (ID) :   1  (1)",
                 "",
                 QString(103, u'_'),
                 "",
                 "Which RAID level stripes data across all member disks without any mirroring or "
                 "parity?",
                 "",
                 "",
                 "1.  >>RAID 1",
                 "",
                 "2.  RAID 0      <Correct>",
                 "",
                 "3.  RAID 6",
                 "",
                 "4.  RAID 5",
                 "",
                 "Explanation :",
                 "RAID 0 spreads blocks across every disk for speed but keeps no redundant copy, so "
                 "the loss of any",
                 "one disk loses the whole set. RAID 1 mirrors, and RAID 5 and RAID 6 add parity.",
                 "",
                 "Objective:",
                 "Plan storage architecture and capacity",
                 "",
                 "Sub Objective(s):",
                 "Select storage media and RAID levels",
                 "",
                 "References :",
                 "RAID levels and their trade-offs",
                 "Storage Networking Fundamentals, Halvord Press",
                 "Chapter:   Chapter 3     Pages: 41 - 67",
                 "",
                 "Storage tiering and hierarchical storage management",
                 "Storage Networking Fundamentals, Halvord Press",
                 "Chapter:   Chapter 12     Pages: 301 - 330"});
    // A successful print shows no message box and leaves no job in progress.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(spooler.PrintingInProgress());
}

TEST_F(PrintFixture, LandscapeTurnsThePage)
{
    startSession();
    showOptions(true);
    control<QRadioButton>("optLandscape")->setChecked(true);
    const QString pdf = printToPdf();
    // Landscape swaps the letter page's width and height.
    EXPECT_EQ(pdfInfo(pdf, "Page size"), "792 x 612 pts (letter)");
    const auto pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // 129 characters a line in landscape: the separator is as long.
    EXPECT_EQ(pages[0][3], QString(129, u'_'));
}

TEST_F(PrintFixture, TheLiveScoreReportFollowsTheSessionAndALongSessionPrintsItsTime)
{
    startSession();
    // Every third answer (questions 3, 6 and 9) is given with 'w', the rest with 'r'.
    for (int n = 1; n <= 10; ++n)
        answer(n, n % 3 ? u'r' : u'w');
    // More than 32,767 seconds.
    endSession(40000);
    showOptions();
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QCheckBox>("chkMarked")->setChecked(true);
    control<QCheckBox>("chkScoreReport")->setChecked(true);
    const auto pages = pdfPages(printToPdf());
    ASSERT_FALSE(pages.empty());
    // Derived figures: 40000 seconds is 666 minutes 40 seconds; 5/55 rounds to 9% and 39/55 to
    // 71%; objective percentages print as two digits, so 4/11 gives 36, 1/11 gives 09 and 0/12
    // gives 00.
    const QStringList heading = {
        "~Score Report",
        "",
        "",
        "Test Name:      Network Storage Administration Practice Test",
        "Date:                   " + today(),
        "Elapsed Time:   666:40",
        "Testing Mode:   Study",
        "",
        "Overall Score:   9%     (5/55)",
        "Passing Score:  71%     (39/55)",
        "",
        "",
        QString(103, u'_'),
        "",
        "",
        "        Percentage (%)       Correct / Total            Objective Name",
        "",
        "                36              4 / 11                  Plan storage architecture and "
        "capacity",
        "                09              1 / 11                  Configure storage networking",
        "                00              0 / 12                  Provision storage and control "
        "access",
        "                00              0 / 10                  Protect data",
        "                00              0 / 11                  Monitor and troubleshoot storage",
        "",
        QString(103, u'_'),
        "",
        "",
        "                Applies to:                     Overall Test",
        "                Range:                          0 - 49",
        "                Further Info Description        Course outline",
        "                Further Info Link               https://www.example.com/aldermoor/nsa/course",
        "                Recommendation:                 Your score shows gaps across several "
        "objectives.",
        "                                                Work through the official course from "
        "the start,"};
    // Only the report's opening lines are compared, and the report starts the first page.
    expectLines(pages[0].mid(0, heading.size()), heading);
}

// Without a test, the spooler takes a stored session record and its objectives and prints their
// values as given, such as 73% for 33 of 45.
TEST_F(PrintFixture, APastSessionsReportPrintsFromItsRecordWithoutATest)
{
    ScoreHistoryRecord record;
    record.testName = "Network Storage Administration Practice Test";
    record.dateStarted = "3/14/2026 9:30:00 AM";
    record.elapsedTime = "44:10";
    record.testMode = "Certification";
    record.totalQuestions = 45;
    record.correctQuestions = 33;
    record.percentage = 73;
    record.passingMinCorrect = 32;
    record.passingPercentage = 71;
    std::vector<ScoreHistoryObjective> objectives(2);
    objectives[0].objectiveName = "Plan storage architecture and capacity";
    objectives[0].totalQuestions = 20;
    objectives[0].correctQuestions = 16;
    objectives[0].percentage = 80;
    objectives[1].objectiveName = "Protect data";
    objectives[1].totalQuestions = 25;
    objectives[1].correctQuestions = 17;
    objectives[1].percentage = 68;
    // Initialize receives nullptr for the test and the score record in place of std::nullopt.
    spooler.Initialize(nullptr, 1, folder.path(), nullptr, "Ada", "Lovelace", record, objectives,
                       QVariant());
    spooler.ShowPrintUI(false, true, true, false);
    // With no test, the question range and include groups are hidden.
    EXPECT_FALSE(control<QGroupBox>("fraQuestions")->isVisible());
    EXPECT_FALSE(control<QGroupBox>("fraInclude")->isVisible());
    const QString pdf = printToPdf();
    EXPECT_TRUE(files.offeredPath.endsWith("/Network Storage Administration Practice Test.pdf"));
    const auto pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    // The record's start time prints under "Date Started:" rather than "Date:", and each objective
    // row comes from the objectives vector in order.
    expectLines(pages[0],
                {"~Score Report",
                 "",
                 "",
                 "Test Name:      Network Storage Administration Practice Test",
                 "Date Started:   3/14/2026 9:30:00 AM",
                 "Elapsed Time:   44:10",
                 "Testing Mode:   Certification",
                 "",
                 "Overall Score:   73%     (33/45)",
                 "Passing Score: 71%     (32/45)",
                 "",
                 "",
                 QString(103, u'_'),
                 "",
                 "",
                 "        Percentage (%)       Correct / Total            Objective Name",
                 "",
                 "                80              16 / 20                 Plan storage architecture "
                 "and capacity",
                 "                68              17 / 25                 Protect data",
                 "",
                 QString(103, u'_')});
}

// A finished session's learning plan is passed to the options dialog; ending the range at question
// 1 gives one question page, so the plan falls on the second of two pages.
TEST_F(PrintFixture, TheLearningPlanPrintsObjectiveByObjectiveOnPagesOfItsOwn)
{
    startSession();
    for (int n = 1; n <= 10; ++n)
        answer(n, n % 3 ? u'r' : u'w');
    endSession(600);
    QVariant plan;
    test->GetLearningPlan(plan);
    showOptions(false, plan);
    ASSERT_TRUE(control<QCheckBox>("chkLearningPlan")->isEnabled());
    control<QLineEdit>("txtEndQuestion")->setText("1");
    control<QCheckBox>("chkLearningPlan")->setChecked(true);
    const auto pages = pdfPages(printToPdf());
    ASSERT_EQ(pages.size(), 2u);
    const QStringList expected = {
        "~Learning Plan",
        "",
        "",
        "Test Name:      Network Storage Administration Practice Test",
        "",
        "Find the objectives for which you need to improve your skills. The learning plan below "
        "provides",
        "recommended references to content published by Halvord Press to increase your knowledge "
        "and give you",
        "the skills you need to meet your goals.",
        "",
        QString(103, u'_'),
        "",
        "Plan storage architecture and capacity                                          36%",
        "",
        "Course                                          Network Storage Administration Official "
        "Course with",
        "                                                a focus on chapters/modules Module 2",
        "Quillet                                         Storage Networking Fundamentals with a "
        "focus on",
        "                                                chapters/modules 2,3,12",
        "Other                                           Measuring IOPS, throughput and latency",
        "",
        "",
        "",
        "",
        "Configure storage networking                                                    9%",
    };
    // Each objective heads its block with its score, here 36% and 9% as in the score report,
    // followed by its references; a long reference continues on the next line under the reference
    // column.
    expectLines(pages[1].mid(0, expected.size()), expected);
}

// Questions 2 to 4 print one page each; a selection by marked status then prints only questions 1
// and 3, the two answered with an upper-case letter.
TEST_F(PrintFixture, ARangePrintsAPagePerQuestionAndASelectionOnlyTheQuestionsOfItsStatus)
{
    startSession();
    answer(1, u'R');
    answer(2, u'w');
    answer(3, u'W');
    showOptions();
    control<QLineEdit>("txtStartQuestion")->setText("2");
    control<QLineEdit>("txtEndQuestion")->setText("4");
    const QString range = printToPdf("range.pdf");
    EXPECT_EQ(pdfInfo(range, "Pages"), "3");
    const auto pages = pdfPages(range);
    ASSERT_EQ(pages.size(), 3u);
    // Each page's second line names its question, so the first and last pages show 2 and 4.
    EXPECT_EQ(pages[0][1], "Question Number  (ID) :   2  (2)");
    EXPECT_EQ(pages[2][1], "Question Number  (ID) :   4  (4)");

    showOptions();
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QCheckBox>("chkMarked")->setChecked(true);
    const auto marked = pdfPages(printToPdf("marked.pdf"));
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0][1], "Question Number  (ID) :   1  (1)");
    EXPECT_EQ(marked[1][1], "Question Number  (ID) :   3  (3)");
}

// Printing two questions in objective order (optSort1) must leave the current question, the order
// type in use, the original-order flag and the following question as they were before the print.
TEST_F(PrintFixture, PrintingInObjectiveOrderLeavesTheCandidatesPlace)
{
    startSession();
    answer(12, u'R');
    QVariant current = questions().GetIDForQuestionNumber(30, true);
    questions().JumpToQuestionID(current);
    const int16_t orderType = questions().NavOrderTypeInUse();
    const bool original = questions().UseOriginalNavOrder();

    showOptions();
    control<QRadioButton>("optSort1")->setChecked(true);
    control<QLineEdit>("txtStartQuestion")->setText("1");
    control<QLineEdit>("txtEndQuestion")->setText("2");
    ASSERT_EQ(pdfPages(printToPdf("sorted.pdf")).size(), 2u);
    EXPECT_EQ(questions().GetCurrentQuestionID(), current.toString());
    EXPECT_EQ(questions().NavOrderTypeInUse(), orderType);
    EXPECT_EQ(questions().UseOriginalNavOrder(), original);
    // The next question must still be number 31, which shows that the navigation order itself was
    // restored and not just the current question.
    EXPECT_EQ(questions().GetNextQuestionID(),
              questions().GetIDForQuestionNumber(31, true));

    // The walk of a selection by status moves through every question: it is undone as well.
    QVariant back = current;
    // The second print starts from question 30 again; a marked selection in objective order finds
    // one marked question, number 12.
    questions().JumpToQuestionID(back);
    showOptions();
    control<QRadioButton>("optSort1")->setChecked(true);
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QCheckBox>("chkMarked")->setChecked(true);
    ASSERT_EQ(pdfPages(printToPdf("walk.pdf")).size(), 1u);
    EXPECT_EQ(questions().GetCurrentQuestionID(), current.toString());
    EXPECT_EQ(questions().NavOrderTypeInUse(), orderType);
}

// A test name too long for one line of the question pages' heading goes on at the next line
// between two words, as every printed text does, whatever the name's length up to the width of
// the heading's wrap.
TEST_F(PrintFixture, ALongTestNameBreaksBetweenWordsOnTheQuestionPages)
{
    // Names of several lengths, so the break between words falls at different places.
    const char* names[] = {
        "Network Storage Administration Practice Test for the Aldermoor Council editions",
        "Network Storage Administration Practice Test for the Aldermoor Council, edition two",
        "Network Storage Administration and Data Protection Practice Test, Aldermoor edition two",
        "Network Storage Administration Practice Test for Aldermoor Certification "
        "Council edition 2",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        renameTest(name);
        startSession();
        showOptions();
        control<QLineEdit>("txtEndQuestion")->setText("2");
        const auto pages = pdfPages(printToPdf());
        ASSERT_EQ(pages.size(), 2u);
        for (int n = 1; n <= 2; ++n) {
            const QStringList& page = pages[n - 1];
            // The heading stands above the question's number.
            const qsizetype number =
                page.indexOf(QStringLiteral("Question Number  (ID) :   %1  (%1)").arg(n));
            ASSERT_GE(number, 1);
            QStringList heading;
            // Empty lines are skipped and simplified() trims and collapses spaces, so the
            // heading's pieces joined by single spaces give the name back only if no word was cut
            // in two.
            for (qsizetype line = 0; line < number; ++line)
                if (!page[line].isEmpty())
                    heading << page[line].simplified();
            EXPECT_EQ(heading.join(u' '), QString::fromLatin1(name));
        }
    }
}
