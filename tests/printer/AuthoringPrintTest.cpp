/*
 * Prints the session's test through CKvTestPrinter and CKvPrintSpooler into PDF files, then checks
 * the text read back page by page. The tests cover the whole authoring document, one question's
 * page, range handling, the options dialog, and the errors raised before Initialize. Each fixture
 * test calls startSession first. authoringJob then initializes the fixture's job on a PDF printer
 * that writes to a named file, and the done spy records each TestPrinterDone signal with its
 * completion code. PrintedDocument keeps the extracted pages both separately and flattened, so a
 * check can find a page by its first line or a section by its index across pages.
 */
#include "PrinterTestSupport.h"

#include "PrinterList.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The lines of every page, page by page and as one list, for finding sections in order.
struct PrintedDocument {
    explicit PrintedDocument(std::vector<QStringList> printed) : pages(std::move(printed))
    {
        // Pages are appended in order, so an index in lines follows reading order across page
        // breaks.
        for (const QStringList& page : pages)
            lines << page;
    }
    // The first page whose first line is the text; -1 when none is.
    int pageStartingWith(const QString& text) const
    {
        // value(0) gives an empty string for an empty page, so a blank page matches no heading and
        // nothing is read out of range.
        for (size_t page = 0; page < pages.size(); ++page)
            if (pages[page].value(0) == text)
                return int(page);
        return -1;
    }

    std::vector<QStringList> pages;
    QStringList lines;
};

// The question ID a question page shows in its number line; empty on other pages.
QString questionIDOf(const QStringList& page)
{
    // value(1) is empty on a page of fewer than two lines, and the prefix check then rejects it.
    const QString line = page.value(1);
    if (!line.startsWith("Question Number  (ID) :"))
        return {};
    // section takes what follows the last "(", and chopped drops the closing ")": a number line
    // ending "(42)" yields "42".
    return line.section(u'(', -1).chopped(1);
}

} // namespace

class AuthoringPrint : public PrintFixture {
protected:
    // A test printer over the session in the authoring layout, writing to a PDF file of the name.
    CKvTestPrinter& authoringJob(const QString& name)
    {
        pdf = output.filePath(name);
        // The printer is looked up by the PDF entry's name, so the job writes the file set on the
        // next line rather than going to a device.
        auto printer = PrinterList::Make(PrinterList::PdfName());
        printer->setOutputFileName(pdf);
        // Binds the job to the session's test and folder and to this printer; without it, both
        // print calls raise from IsInitialized, as the last test shows.
        job.Initialize(test, 2, folder.path(), printer, "Ada", "Lovelace", std::nullopt, {},
                       QVariant());
        return job;
    }

    CKvTestPrinter job;
    // The spy exists for the whole test and counts every signal from job, so the range test clears
    // it before each case.
    QSignalSpy done{&job, &CKvTestPrinter::TestPrinterDone};
    QString pdf;
};

TEST_F(AuthoringPrint, TheWholeTestPrintsItsHeaderObjectivesQuestionsProductsAndRecommendations)
{
    startSession();
    authoringJob("whole.pdf").PrintTest();
    // PrintTest has already emitted its done signal once by the time it returns, carrying the
    // whole-test code.
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneAuthoringTest);
    const PrintedDocument printed{pdfPages(pdf)};
    ASSERT_FALSE(printed.pages.empty());

    expectLines(printed.pages[0],
                {"Name :                  Network Storage Administration Practice Test",
                 "Short Name :",
                 "Version :               1",
                 "Description :           Practice test for the Aldermoor Certification "
                 "Council's Network Storage",
                 "                        Administration exam: storage planning, storage "
                 "networking, provisioning and",
                 "                        access control, data protection, monitoring and "
                 "troubleshooting.",
                 "",
                 "Randomize Questions :   False",
                 "Category :",
                 "Vendor Test :           ACC-NSA1",
                 "",
                 "Timer Length :          45",
                 "Default Questions :     55",
                 "Passing Score :         700",
                 "",
                 "Graphics Location :     StorageAdmin",
                 "Test Offline :",
                 "Free List :",
                 "Beta Test :             False",
                 "GeneralList :"});

    // The separator stands at the top of the next page, the objectives under it.
    ASSERT_GT(printed.pages.size(), 1u);
    // Only the first 37 lines are pinned: the 103-underscore separator, the heading, and the first
    // objective with its sub objectives and references.
    expectLines(printed.pages[1].mid(0, 37),
                {QString(103, u'_'),
                 "",
                 "OBJECTIVES :",
                 "",
                 "Objective ID :          1       Plan storage architecture and capacity",
                 "",
                 "Description :           Select storage media, RAID levels and storage types, "
                 "and plan capacity for",
                 "                        growth.",
                 "Further Info Link :     https://www.example.com/aldermoor/nsa/objective-1",
                 "Further Info Description :      Objective 1 study guide",
                 "Sub Objectives :",
                 "",
                 "                1.1             Select storage media and RAID levels",
                 "",
                 "                1.2             Plan capacity and growth",
                 "",
                 "                1.3             Compare block, file and object storage",
                 "",
                 "",
                 "",
                 "References :",
                 "RAID levels and their trade-offs",
                 "Storage Networking Fundamentals, Halvord Press",
                 "Chapter:   Chapter 3     Pages: 41 - 67",
                 "                Further Info Description",
                 "                Further Info Link",
                 "",
                 "Block, file and object storage compared",
                 "Storage Networking Fundamentals, Halvord Press",
                 "Chapter:   Chapter 2     Pages: 12 - 40",
                 "                Further Info Description",
                 "                Further Info Link",
                 "",
                 "Capacity planning and growth",
                 "Network Storage Administration Official Course, Aldermoor Certification Council",
                 "Module 2",
                 "                Further Info Description"});
    // Counted over all lines, so objectives that run onto later pages still count: five in all.
    EXPECT_EQ(printed.lines.filter(QRegularExpression("^Objective ID :")).size(), 5);

    // Every question of the collection, in its order, on a page of its own.
    QStringList expectedIDs;
    // The expected order is the collection's own enumeration. Only pages with a number line count,
    // so continuation pages are skipped, and lastQuestionPage ends on the last page that has one.
    for (const auto& question : questions().NewEnum())
        expectedIDs << question->QuestionID();
    QStringList printedIDs;
    int lastQuestionPage = -1;
    for (int page = 0; page < int(printed.pages.size()); ++page) {
        const QString id = questionIDOf(printed.pages[size_t(page)]);
        if (!id.isEmpty()) {
            printedIDs << id;
            lastQuestionPage = page;
        }
    }
    EXPECT_EQ(printedIDs, expectedIDs);

    const int products = printed.pageStartingWith("REFERENCE PRODUCTS :");
    // Reference products begin on a page of their own, after every question page.
    ASSERT_GT(products, lastQuestionPage);
    expectLines(printed.pages[size_t(products)].mid(0, 16),
                {"REFERENCE PRODUCTS :", "",
                 "Reference Prod. ID :    1               Storage Networking Fundamentals",
                 "Publisher :                     Halvord Press",
                 "Cost :                          49", "ISBN :", "Abbreviation :          HP-SNF",
                 "Reference Type :        12", "Copyright Year :        2023",
                 "Description :           A practical introduction to storage media, RAID, "
                 "storage types and storage",
                 "                        networks.", "Graphic File :          nsa-book-snf.png",
                 "Height :                160", "Width :                 120",
                 "Further Info Link :             "
                 "https://www.example.com/halvord/storage-networking-fundamentals",
                 "Further Info Description :      Halvord Press catalogue page"});
    // The product's picture stands on a page of its own under its title; the next product
    // follows it.
    ASSERT_GT(printed.pages.size(), size_t(products) + 1);
    // simplified() collapses runs of spaces and line breaks, so a wrapped or padded title still
    // matches at its start.
    EXPECT_TRUE(printed.pages[size_t(products) + 1].value(0).simplified().startsWith(
        "Graphic file for Reference Product: Storage Networking"));
    EXPECT_EQ(printed.lines.filter(QRegularExpression("^Reference Prod. ID :")).size(), 6);

    // The recommendations close the document, one block for each of the file, in objective
    // order.
    const qsizetype recommendations = printed.lines.indexOf("RECOMMENDATIONS :");
    // Indexes in the flat list, so the check holds on whichever page each section starts;
    // recommendations must come after products.
    ASSERT_GT(recommendations, printed.lines.indexOf("REFERENCE PRODUCTS :"));
    expectLines(
        printed.lines.mid(recommendations - 2, 8),
        {QString(103, u'_'), "", "RECOMMENDATIONS :", "", "",
         "                Applies to:                     Plan storage architecture and "
         "capacity",
         "                Range:                          0 - 69",
         "                Further Info Description        Storage Networking Fundamentals"});
    // Each block has one "Applies to:" line: 14 blocks, 4 for the overall test, and the last block
    // is one of those.
    const QStringList blocks = printed.lines.mid(recommendations).filter("Applies to:");
    EXPECT_EQ(blocks.size(), 14);
    EXPECT_EQ(blocks.filter("Overall Test").size(), 4);
    EXPECT_TRUE(blocks.last().endsWith("Overall Test"));
}

TEST_F(AuthoringPrint, AQuestionPrintsItsOwnReferencesAndNoChoiceOfTheCandidate)
{
    startSession();
    // The first question gets an answer, so its page must still show none of the candidate's
    // choices.
    answer(1, u'w');
    // Sorted by question ID, the first position holds the question with ID 1.
    CKvTestPrinter& printer = authoringJob("question.pdf");
    printer.SortQuestions(1);
    // Start and end are both position "1". This call reports the range code, not the whole-test
    // code.
    printer.PrintAuthoringTest("1", "1", false);
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneAuthoringRange);
    const PrintedDocument printed{pdfPages(pdf)};
    // The page is searched by its question ID, because header and objective pages come before it.
    const auto first =
        std::find_if(printed.pages.begin(), printed.pages.end(),
                     [](const QStringList& page) { return questionIDOf(page) == "1"; });
    ASSERT_NE(first, printed.pages.end());
    const QStringList page = *first;
    const qsizetype answers = page.indexOf("Explanation :");
    ASSERT_GT(answers, 0);
    // No line above the explanation carries ">>", while the correct choice still shows its marker.
    EXPECT_TRUE(page.mid(0, answers).filter(">>").isEmpty());
    EXPECT_TRUE(page.contains("2.  RAID 0      <Correct>"));
    const qsizetype references = page.indexOf("References :");
    ASSERT_GT(references, answers);
    const QStringList expected = {
        "",
        "References :",
        "RAID levels and their trade-offs",
        "Storage Networking Fundamentals, Halvord Press",
        "Chapter:   Chapter 3     Pages: 41 - 67",
        "                Further Info Description",
        "                Further Info Link",
        "",
        "Storage tiering and hierarchical storage management",
        "Storage Networking Fundamentals, Halvord Press",
        "Chapter:   Chapter 12     Pages: 301 - 330",
        "                Further Info Description",
        "                Further Info Link",
    };
    // One line before the heading takes in its blank line; both references are the question's own.
    expectLines(page.mid(references - 1), expected);
}

TEST_F(AuthoringPrint, TheRangeDefaultsWhereItIsNoNumberAndFailsOutsideTheQuestions)
{
    startSession();
    // IDs in enumeration order; the cases use 0-based indexes, so position n is ids[n-1].
    const QStringList ids = [&] {
        QStringList all;
        for (const auto& question : questions().NewEnum())
            all << question->QuestionID();
        return all;
    }();
    const struct {
        QVariant start;
        QVariant end;
        QStringList printed;
        bool fails;
    } cases[] = {
        {"2", "3", {ids[1], ids[2]}, false},
        {"abc", "2", {ids[0], ids[1]}, false},
        {QVariant(), "1", {ids[0]}, false},
        {"54", QVariant(), {ids[53], ids[54]}, false},
        {"55", "x", {ids[54]}, false},
        {"3", "2", {}, false},
        {"0", "1", {}, true},
        {"55", "56", {}, true},
    };
    for (const auto& c : cases) {
        // Each bound is shown in text form, so a failure names its case.
        SCOPED_TRACE(Vb::textForm(c.start).toStdString() + "-" + Vb::textForm(c.end).toStdString());
        // Each case counts only its own signal.
        done.clear();
        // A failed job leaves what stood under that name: each case starts without a file.
        QFile::remove(pdf);
        CKvTestPrinter& printer = authoringJob("range.pdf");
        if (c.fails) {
            const AppError error =
                raisedBy([&] { printer.PrintAuthoringTest(c.start, c.end, false); });
            EXPECT_EQ(error.source, "CKvTestPrinter.PrintAuthoringTest");
            EXPECT_TRUE(error.description.contains("Subscript out of range"))
                << error.description.toStdString();
            EXPECT_TRUE(done.isEmpty());
            EXPECT_FALSE(QFile::exists(pdf));
            continue;
        }
        printer.PrintAuthoringTest(c.start, c.end, false);
        ASSERT_EQ(done.size(), 1);
        QStringList printed;
        const auto pages = pdfPages(pdf);
        for (const auto& page : pages)
            if (!questionIDOf(page).isEmpty())
                printed << questionIDOf(page);
        EXPECT_EQ(printed, c.printed);
        // The header page comes first.
        EXPECT_EQ(pages.front().value(0).left(6), "Name :");
    }
}

TEST_F(AuthoringPrint, TheOptionsOfferARangeInEitherOrderWithTheRecommendations)
{
    startSession();
    QSignalSpy spooled(&spooler, &CKvPrintSpooler::TestPrinterDone);
    QVariant place = questions().GetIDForQuestionNumber(20, true);
    questions().JumpToQuestionID(place);
    // The place and order are recorded before printing, so the test can show the print's own sort
    // leaves them as they were.
    const int16_t orderType = questions().NavOrderTypeInUse();

    spooler.Initialize(test, 2, folder.path(), nullptr, "Ada", "Lovelace", std::nullopt, {},
                       QVariant());
    // Opened for authoring, the options preselect question 1 to 55, disable the program-test
    // choices and show the recommendations box.
    spooler.ShowPrintUI(true, false, false, false);
    ASSERT_TRUE(spooler.PrintOptions().Window() && spooler.PrintOptions().Window()->isVisible());
    EXPECT_TRUE(control<QRadioButton>("optPrint1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("optSort0")->isChecked());
    EXPECT_EQ(control<QLineEdit>("txtStartQuestion")->text(), "1");
    EXPECT_EQ(control<QLineEdit>("txtEndQuestion")->text(), "55");
    for (const char* name : {"optPrint0", "optPrint2"})
        EXPECT_FALSE(control<QRadioButton>(name)->isEnabled()) << name;
    for (const char* name : {"chkScoreReport", "chkLearningPlan"})
        EXPECT_FALSE(control<QCheckBox>(name)->isEnabled()) << name;
    auto* recommendations = control<QCheckBox>("chkRecommendations");
    ASSERT_TRUE(recommendations->isVisible());

    auto click = [](QWidget* widget) {
        // A real mouse click at the centre: a disabled button ignores it, as optPrint0 does below,
        // so optPrint1 stays checked.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    click(control<QRadioButton>("optPrint0"));
    EXPECT_TRUE(control<QRadioButton>("optPrint1")->isChecked());
    click(control<QRadioButton>("optSort1"));
    click(recommendations);
    EXPECT_TRUE(recommendations->isChecked());
    for (const auto& [name, value] :
         {std::pair{"txtStartQuestion", "10"}, {"txtEndQuestion", "12"}}) {
        QLineEdit* box = control<QLineEdit>(name);
        box->selectAll();
        // The old text is selected and erased, then the new text is typed key by key, so the edit
        // goes through the line edit's input handling rather than setText.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, value);
    }
    const PrintedDocument printed{pdfPages(printToPdf("authoring.pdf"))};
    // No message box was raised during the print.
    EXPECT_TRUE(boxes.shown.empty());

    // Positions 10 to 12 of the questions sorted by objective: the last two of the eleven of the
    // first objective, then the first of the second.
    QStringList objectives;
    for (const QStringList& page : printed.pages)
        if (!questionIDOf(page).isEmpty())
            objectives << page.value(page.indexOf("Objective:") + 1);
    EXPECT_EQ(objectives, QStringList({"Plan storage architecture and capacity",
                                       "Plan storage architecture and capacity",
                                       "Configure storage networking"}));
    // Recommendations start after page 3: the header page plus at least the three question pages
    // come before them.
    EXPECT_GT(printed.pageStartingWith("RECOMMENDATIONS :"), 3);
    ASSERT_EQ(spooled.size(), 1);
    EXPECT_EQ(spooled[0][0].value<int16_t>(), CKvTestPrinter::kDoneAuthoringRange);
    EXPECT_FALSE(spooler.PrintingInProgress());
    // The order was the print's own: the session keeps its order and place.
    EXPECT_EQ(questions().NavOrderTypeInUse(), orderType);
    EXPECT_EQ(questions().GetCurrentQuestionID(), place.toString());

    // The dialog, still open for an authoring print, offers every choice again when it is shown
    // for the program's own test.
    spooler.Initialize(test, 2, folder.path(), nullptr, "Ada", "Lovelace", std::nullopt, {},
                       QVariant());
    // Shown again for the program's test, the still-open dialog keeps its authoring state until
    // showOptions refreshes it.
    spooler.ShowPrintUI(false, false, false, false);
    ASSERT_FALSE(control<QRadioButton>("optPrint0")->isEnabled());
    showOptions();
    for (const char* name : {"optPrint0", "optPrint2"})
        EXPECT_TRUE(control<QRadioButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QCheckBox>("chkRecommendations")->isVisible());
}

TEST_F(AuthoringPrint, NeitherJobRunsBeforeInitializeAndCancelEndsTheJob)
{
    // The fresh printer is never initialized: both jobs raise from IsInitialized and send no done
    // signal.
    CKvTestPrinter fresh;
    QSignalSpy freshDone(&fresh, &CKvTestPrinter::TestPrinterDone);
    const std::function<void()> jobs[] = {
        [&] { fresh.PrintTest(); },
        [&] { fresh.PrintAuthoringTest("1", "2", true); },
    };
    for (const auto& runJob : jobs) {
        const AppError error = raisedBy(runJob);
        EXPECT_EQ(error.source, "CKvTestPrinter.IsInitialized");
        EXPECT_TRUE(error.description.endsWith("Object not initialized."))
            << error.description.toStdString();
    }
    EXPECT_TRUE(freshDone.isEmpty());

    startSession();
    QSignalSpy spooled(&spooler, &CKvPrintSpooler::TestPrinterDone);
    spooler.Initialize(test, 2, folder.path(), nullptr, "Ada", "Lovelace", std::nullopt, {},
                       QVariant());
    spooler.ShowPrintUI(false, false, false, false);
    QPushButton* cancel = control<QPushButton>("btnCancel");
    // Cancel ends the job with the cancelled code, closes the options window and leaves nothing
    // printing.
    QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    ASSERT_EQ(spooled.size(), 1);
    EXPECT_EQ(spooled[0][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
    EXPECT_EQ(spooler.PrintOptions().Window(), nullptr);
    EXPECT_FALSE(spooler.PrintingInProgress());
}
