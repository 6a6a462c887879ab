#include "PrinterTestSupport.h"

#include "shell/Program.h"

#include <QSignalSpy>
#include <QTest>

TEST_F(PrintFixture, ShowingTheOptionsBeforeInitializeFails)
{
    const AppError error = raisedBy([&] { spooler.ShowPrintUI(false, false, false, false); });
    EXPECT_TRUE(error.description.endsWith("Object not initialized."))
        << error.description.toStdString();
    EXPECT_EQ(spooler.PrintOptions().Window(), nullptr);
    EXPECT_FALSE(spooler.PrintingInProgress());
}

TEST_F(PrintFixture, TheRangeAndTheSelectionAreCheckedBeforeAnythingPrints)
{
    startSession();
    const struct {
        const char* start;
        const char* end;
        const char* prompt;
        const char* title;
    } cases[] = {
        {"", "5", "Starting question number is required.", "Missing value"},
        {"1", "", "Ending question number is required.", "Missing value"},
        {"0", "5", "Starting question number must be between 1 and 55.", "Invalid value"},
        {"1", "56", "Ending question number must be between 1 and 55.", "Invalid value"},
        {"99999", "5", "Starting question number must be between 1 and 55.", "Invalid value"},
        {"x1", "5", "Starting question number must be between 1 and 55.", "Invalid value"},
        {"5", "3",
         "Ending question number must be greater than or equal to the Starting question number.",
         "Invalid value"},
    };
    showOptions();
    for (const auto& c : cases) {
        boxes.shown.clear();
        control<QLineEdit>("txtStartQuestion")->setText(c.start);
        control<QLineEdit>("txtEndQuestion")->setText(c.end);
        control<QPushButton>("btnPrint")->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.start << "-" << c.end;
        EXPECT_EQ(boxes.shown[0].prompt, c.prompt);
        EXPECT_EQ(boxes.shown[0].title, c.title);
        EXPECT_EQ(boxes.shown[0].style, 48);
        EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
    }
    boxes.shown.clear();
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QPushButton>("btnPrint")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Select which types of questions to print.");
    EXPECT_EQ(boxes.shown[0].title, "Incomplete print selection");
    EXPECT_TRUE(spooler.PrintingInProgress());
}

TEST_F(PrintFixture, TypingANumberChoosesQuestionsAndLetsOnlyDigitsIn)
{
    startSession();
    showOptions(true);
    QLineEdit* start = control<QLineEdit>("txtStartQuestion");
    start->clear();
    QTest::keyClicks(start, "1a2");
    EXPECT_EQ(start->text(), "12");
    EXPECT_TRUE(control<QRadioButton>("optPrint1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkScoreReport")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("chkLearningPlan")->isEnabled());
}

TEST_F(PrintFixture, EveryEndOfAJobIsToldAndLeavesNothingInProgress)
{
    startSession();
    QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);

    showOptions();
    EXPECT_TRUE(spooler.PrintingInProgress());
    control<QPushButton>("btnCancel")->click();
    EXPECT_FALSE(spooler.PrintingInProgress());
    EXPECT_EQ(spooler.PrintOptions().Window(), nullptr);

    showOptions();
    spooler.PrintOptions().Window()->close();
    EXPECT_FALSE(spooler.PrintingInProgress());

    // Cancelling the file dialog keeps the options open.
    showOptions(true);
    files.answer.clear();
    control<QPushButton>("btnPrint")->click();
    EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
    printToPdf();
    EXPECT_FALSE(spooler.PrintingInProgress());

    // A file that cannot be written fails the job with a message, and the job is over.
    showOptions(true);
    files.answer = output.filePath("no-such-folder/out.pdf");
    control<QPushButton>("btnPrint")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_EQ(boxes.shown[0].prompt, "The document could not be printed.  Please check the "
                                     "printer, or choose a folder where the PDF file can be "
                                     "written.");
    EXPECT_FALSE(spooler.PrintingInProgress());

    ASSERT_EQ(done.size(), 4);
    EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
    EXPECT_EQ(done[1][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
    EXPECT_EQ(done[2][0].value<int16_t>(), CKvTestPrinter::kDoneTestEngineJob);
    EXPECT_EQ(done[3][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
}

TEST_F(PrintFixture, AJobThatPrintsNothingSaysSo)
{
    startSession();
    showOptions();
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QCheckBox>("chkMarked")->setChecked(true);
    const QString pdf = printToPdf();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Nothing was printed: no question, score report or learning "
                                     "plan matches the selection.");
}

TEST_F(PrintFixture, BadTextsAndPicturesPrintWhatTheyCanAndSayWhatIsMissing)
{
    startSession();
    QFile corrupt(folder.file("Tests/StorageAdmin/corrupt.png"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\x89PNG not really");
    corrupt.close();
    QFile outside(folder.file("secret.png"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("x");
    outside.close();

    auto question = [&](int n) { return questions().Item(questions().GetIDForQuestionNumber(n, true)); };
    question(1)->setQuestion("[bold]Tagged[/bold] <b>markup</b> \xe2\x98\x83 " +
                             QString(1 << 20, u'w'));
    question(1)->setGraphicFileName("missing.png");
    question(2)->setGraphicFileName("corrupt.png");
    question(3)->setGraphicFileName("../../secret.png");
    question(4)->setGraphicFileName("nsa-shelf.png");
    showOptions();
    control<QLineEdit>("txtStartQuestion")->setText("1");
    control<QLineEdit>("txtEndQuestion")->setText("4");
    const QString pdf = printToPdf();
    EXPECT_TRUE(boxes.shown.empty());
    const auto pages = pdfPages(pdf);
    QStringList all;
    for (const auto& page : pages)
        all << page;
    // Tags go, markup stays as text, and the megabyte goes on in lines of the width.
    const qsizetype text = all.indexOf(QString::fromUtf8("Tagged <b>markup</b> \xe2\x98\x83"));
    ASSERT_GE(text, 0);
    EXPECT_EQ(all.value(text + 1), QString(101, u'w'));
    EXPECT_TRUE(all.contains("Graphic file not found: missing.png"));
    EXPECT_TRUE(all.contains("Graphic file not found: ../../secret.png"));
    EXPECT_TRUE(all.contains("Error Printing graphic file."));
    EXPECT_TRUE(all.contains("Graphic File Name: corrupt.png"));
    // The shelf picture stands on a page of its own under its title.
    const auto titled = std::find_if(pages.begin(), pages.end(), [](const QStringList& page) {
        return page.value(0).simplified() == "Graphic file for Question: 4";
    });
    ASSERT_NE(titled, pages.end());
    EXPECT_EQ(titled->size(), 1);
}

TEST_F(PrintFixture, ThePrintCommandOfTheMainWindowShowsTheOptionsForTheLoadedTest)
{
    startSession();
    app::Program program(app::EditionSettings{}, QString());
    program.CurrentTest = test;
    program.Main().MenuPrint(true, false, false);
    QDialog* options = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "frmPrintOptions" && widget->isVisible())
            options = qobject_cast<QDialog*>(widget);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->windowTitle(), "Select Print Options");
    EXPECT_TRUE(options->findChild<QRadioButton*>("optPrint0")->isChecked());
    EXPECT_EQ(options->findChild<QLineEdit*>("txtEndQuestion")->text(), "55");
    options->findChild<QPushButton*>("btnCancel")->click();
}
