#include "PrinterTestSupport.h"

#include "PrinterList.h"

#include <QComboBox>
#include <QSignalSpy>

#include <cups/cups.h>

#include <functional>
#include <iostream>

// A printer chosen in the print options can be gone by the time OK is pressed: its queue removed,
// or the print server ended. The candidate is told that this printer cannot be reached; the job
// goes nowhere else and asks for no file. The cases with a queue need the test print server
// (KV_TEST_PRINTER names its queue; scripts/test sets it up).
TEST_F(PrintFixture, APrinterGoneWhileTheOptionsWereOpenCannotBeReached)
{
    const QString queue = qEnvironmentVariable("KV_TEST_PRINTER");
    const QString vanishing = QStringLiteral("kvtest-vanishing");
    const struct {
        const char* name;
        bool needsServer;
        // Before the options are shown.
        std::function<void()> before;
        // The entry chosen in the window's printer list.
        std::function<QString()> chosen;
        // What happens to that printer before OK.
        std::function<void()> lose;
        // Puts the print service back as it was.
        std::function<void()> restore;
    } cases[] = {
        {"a printer the print service does not know", false, [] {},
         [&] {
             control<QComboBox>("cboPrinters")->addItem(QStringLiteral("kvtest-unknown"));
             return QStringLiteral("kvtest-unknown");
         },
         [] {}, [] {}},
        {"a queue removed while the options were open", true,
         [&] {
             runTool(QStringLiteral("lpadmin"),
                     {"-p", vanishing, "-v", "socket://127.0.0.1:9", "-E"});
         },
         [&] { return vanishing; },
         [&] {
             runTool(QStringLiteral("lpadmin"), {"-x", vanishing});
         },
         [] {}},
        {"the print server ended while the options were open", true, [] {}, [&] { return queue; },
         [] { cupsSetServer("/nonexistent/kvtest/cups.sock"); }, [] { cupsSetServer(nullptr); }},
    };
    startSession();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsServer && queue.isEmpty()) {
            std::cout << "[ SKIPPED ] " << c.name << ": no test print server\n";
            continue;
        }
        boxes.shown.clear();
        files.shown = 0;
        QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);
        c.before();
        showOptions();
        const QString printer = c.chosen();
        auto* printers = control<QComboBox>("cboPrinters");
        ASSERT_GE(printers->findText(printer), 0) << printer.toStdString();
        printers->setCurrentIndex(printers->findText(printer));
        c.lose();
        control<QPushButton>("btnPrint")->click();
        c.restore();

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Application Message");
        EXPECT_EQ(boxes.shown[0].prompt,
                  QStringLiteral("The printer ") + printer +
                      QStringLiteral(" cannot be reached; please check it, or choose another "
                                     "printer."));
        EXPECT_EQ(files.shown, 0);
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
        EXPECT_EQ(spooler.PrintOptions().Window(), nullptr);
    }
}

// A queue removed between the choice of the printer and the job's first page is told the same way.
TEST_F(PrintFixture, AJobWhoseQueueWasRemovedCannotReachIt)
{
    if (qEnvironmentVariable("KV_TEST_PRINTER").isEmpty())
        GTEST_SKIP() << "No test print server: scripts/test sets one up";
    const QString vanishing = QStringLiteral("kvtest-vanishing");
    runTool(QStringLiteral("lpadmin"), {"-p", vanishing, "-v", "socket://127.0.0.1:9", "-E"});
    std::shared_ptr<QPrinter> printer = PrinterList::Make(vanishing);
    runTool(QStringLiteral("lpadmin"), {"-x", vanishing});
    ASSERT_NE(printer, nullptr);
    startSession();
    CKvTestPrinter job;
    QSignalSpy done(&job, &CKvTestPrinter::TestPrinterDone);
    job.Initialize(test, 1, folder.path(), printer, "Ada", "Lovelace", std::nullopt, {}, {});
    const AppError error = raisedBy([&] {
        job.PrintTestEngineTest(0, {}, {}, false, false, false, false, false, false, false);
    });
    EXPECT_EQ(error.description, "The printer kvtest-vanishing cannot be reached; please check "
                                 "it, or choose another printer.");
    EXPECT_TRUE(done.isEmpty());
}
