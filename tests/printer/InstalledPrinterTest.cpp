#include "PrinterTestSupport.h"

#include "PrinterList.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <cups/cups.h>

// Jobs printed through an installed printer: a queue of the system's print service whose driver
// writes what it prints as a PDF file into a known folder (KV_TEST_PRINTER names the queue and
// KV_TEST_PRINTER_OUTPUT the folder; scripts/test sets both up). What the queue prints reads the
// same as the job printed to a PDF file directly.
class InstalledPrinterTest : public PrintFixture {
protected:
    void SetUp() override
    {
        queue = qEnvironmentVariable("KV_TEST_PRINTER");
        outputFolder = qEnvironmentVariable("KV_TEST_PRINTER_OUTPUT");
        if (queue.isEmpty())
            GTEST_SKIP() << "No printer queue to print on: KV_TEST_PRINTER names one, and "
                            "scripts/test sets one up with the system's print service";
        // A queue that was named must be there: the run that set it up means it to print.
        ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(queue))
            << queue.toStdString() << " is not an installed printer";
        ASSERT_FALSE(outputFolder.isEmpty());
        QDir output(outputFolder);
        for (const QString& file : output.entryList({"*.pdf"}, QDir::Files))
            output.remove(file);
        startSession();
        for (int n = 1; n <= 10; ++n)
            answer(n, n % 3 ? u'r' : u'w');
        endSession(600);
        test->GetLearningPlan(plan);
    }

    // The questions 1 to 3, the score report and the learning plan: the options chosen as a
    // candidate would, the printer picked from the window's list.
    void chooseJob(const QString& printer)
    {
        showOptions(false, plan);
        auto* printers = control<QComboBox>("cboPrinters");
        ASSERT_GE(printers->findText(printer), 0) << printer.toStdString();
        printers->setCurrentIndex(printers->findText(printer));
        control<QLineEdit>("txtEndQuestion")->setText("3");
        control<QCheckBox>("chkScoreReport")->setChecked(true);
        control<QCheckBox>("chkLearningPlan")->setChecked(true);
    }

    // Presses OK: the job goes to the printer chosen in the window without a further question. A
    // dialog that OK opens all the same is noted and confirmed, so that the job still goes.
    void printOnQueue()
    {
        // A timer of the call's own: it fires only inside a dialog's event loop.
        QTimer inDialog;
        inDialog.setSingleShot(true);
        bool dialogShown = false;
        QObject::connect(&inDialog, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogShown = true;
            dialog->accept();
        });
        inDialog.start(0);
        control<QPushButton>("btnPrint")->click();
        EXPECT_FALSE(dialogShown) << "OK asked again in the system's print dialog";
    }

    // The highest job number the queue has seen so far.
    int lastJob() const
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                       CUPS_WHICHJOBS_ALL);
        int last = 0;
        for (int i = 0; i < count; ++i)
            last = std::max(last, jobs[i].id);
        cupsFreeJobs(count, jobs);
        return last;
    }

    // Waits, a bounded time, for the queue to finish the job after `since`, and returns the PDF
    // file its driver wrote.
    QString printedFile(int since) const
    {
        const QDeadlineTimer deadline(120000);
        ipp_jstate_t state = IPP_JSTATE_PENDING;
        while (!deadline.hasExpired()) {
            cups_job_t* jobs = nullptr;
            const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                           CUPS_WHICHJOBS_ALL);
            for (int i = 0; i < count; ++i)
                if (jobs[i].id > since)
                    state = jobs[i].state;
            cupsFreeJobs(count, jobs);
            if (state >= IPP_JSTATE_STOPPED)
                break;
            QThread::msleep(20);
        }
        EXPECT_EQ(state, IPP_JSTATE_COMPLETED) << "the queue did not finish the job";
        const QStringList files = QDir(outputFolder).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(files.size(), 1) << files.join(", ").toStdString();
        return files.isEmpty() ? QString() : QDir(outputFolder).filePath(files.first());
    }

    QString queue;
    QString outputFolder;
    QVariant plan;
};

TEST_F(InstalledPrinterTest, AQuestionRangeScoreReportAndLearningPlanPrintAsTheyDoToAPdfFile)
{
    const int before = lastJob();
    chooseJob(queue);
    printOnQueue();
    EXPECT_TRUE(boxes.shown.empty())
        << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
    EXPECT_FALSE(spooler.PrintingInProgress());
    const QString printed = printedFile(before);
    ASSERT_FALSE(printed.isEmpty());

    chooseJob(PrinterList::PdfName());
    const QString direct = printToPdf("direct.pdf");
    EXPECT_EQ(pdfInfo(printed, "Page size"), pdfInfo(direct, "Page size"));
    // Both read on the 9-point font's grid of characters, page by page, line by line.
    const auto expected = pdfPages(direct);
    const auto pages = pdfPages(printed);
    ASSERT_EQ(pages.size(), expected.size());
    ASSERT_EQ(expected.size(), 6u);
    for (size_t page = 0; page < pages.size(); ++page)
        EXPECT_EQ(pages[page].join(u'\n'), expected[page].join(u'\n')) << "page " << page + 1;
}

// A queue that is stopped or turns jobs away says so, and the job changes nothing: the candidate
// stays on the question and in the order they were at.
TEST_F(InstalledPrinterTest, AQueueThatWillNotPrintSaysWhyAndLeavesTheCandidatesPlace)
{
    const struct {
        const char* name;
        const char* refuse;
        const char* restore;
        const char* reason;
    } cases[] = {
        {"stopped", "cupsdisable", "cupsenable", "the printer is stopped"},
        {"refusing jobs", "cupsreject", "cupsaccept", "the printer is not accepting jobs"},
    };
    QVariant current = questions().GetIDForQuestionNumber(30, true);
    questions().JumpToQuestionID(current);
    const int16_t orderType = questions().NavOrderTypeInUse();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runTool(c.refuse, {queue});
        struct Restore {
            const char* command;
            const QString& queue;
            ~Restore() { runTool(command, {queue}); }
        } restore{c.restore, queue};
        const int before = lastJob();
        boxes.shown.clear();
        QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);

        chooseJob(queue);
        control<QRadioButton>("optSort1")->setChecked(true);
        printOnQueue();

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].prompt, QStringLiteral("The document could not be printed: ") +
                                             c.reason +
                                             ".  Please check the printer, or choose another "
                                             "one.");
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
        EXPECT_EQ(lastJob(), before);
        EXPECT_TRUE(QDir(outputFolder).entryList({"*.pdf"}, QDir::Files).isEmpty());
        EXPECT_EQ(questions().GetCurrentQuestionID(), current.toString());
        EXPECT_EQ(questions().NavOrderTypeInUse(), orderType);
    }
}
