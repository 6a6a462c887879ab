/*
 * Tests of the print-options dialog, run through PrintFixture. Most tests start a session over the
 * copied sample test and show the options through the spooler, which must come in that order
 * because showOptions hands the spooler the session's test. They then drive the dialog's controls
 * by object name. Results are read back from the scripted message boxes, the file dialog's answer,
 * the spooler's TestPrinterDone signals and the PDF that was written. The checks cover checking
 * the range and the selection, digit-only number boxes and the keys they let through, tab order
 * across option groups, every way a job ends, printing broken texts and pictures, caption fitting,
 * the main window's print command and the help button.
 */
#include "PrinterTestSupport.h"

#include "Program.h"
#include "RecordingShell.h"
#include "TabWalk.h"

#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// With no Initialize, the spooler raises an error that ends in the checked text. No window and no
// job in progress are left behind.
TEST_F(PrintFixture, ShowingTheOptionsBeforeInitializeFails)
{
    const AppError error = raisedBy([&] { spooler.ShowPrintUI(false, false, false, false); });
    EXPECT_TRUE(error.description.endsWith("Object not initialized."))
        << error.description.toStdString();
    EXPECT_EQ(spooler.PrintOptions().Window(), nullptr);
    EXPECT_FALSE(spooler.PrintingInProgress());
}

// The dialog is shown once and then reused for every case, because a rejected OK leaves it open.
// The bound 55 matches the ending number the dialog fills in for this session, as the main-window
// test shows.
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
        // Boxes are cleared for each case, so every click must add exactly one message.
        boxes.shown.clear();
        control<QLineEdit>("txtStartQuestion")->setText(c.start);
        control<QLineEdit>("txtEndQuestion")->setText(c.end);
        control<QPushButton>("btnPrint")->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << c.start << "-" << c.end;
        EXPECT_EQ(boxes.shown[0].prompt, c.prompt);
        EXPECT_EQ(boxes.shown[0].title, c.title);
        // Every rejection uses the same message-box style value.
        EXPECT_EQ(boxes.shown[0].style, 48);
        // The window staying visible is what lets the next case type into the same boxes without
        // calling showOptions again.
        EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
    }
    boxes.shown.clear();
    // Choosing optPrint2 with no question-type box ticked is refused by a check of its own. That
    // check runs only once the range is valid, and the job stays in progress after the refusal.
    control<QRadioButton>("optPrint2")->setChecked(true);
    control<QPushButton>("btnPrint")->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Select which types of questions to print.");
    EXPECT_EQ(boxes.shown[0].title, "Incomplete print selection");
    EXPECT_TRUE(spooler.PrintingInProgress());
}

// showOptions(true) opens the dialog for the current question. Typing into the start box then
// switches the choice to optPrint1, and the score-report and learning-plan boxes are disabled
// while it holds.
TEST_F(PrintFixture, TypingANumberChoosesQuestionsAndLetsOnlyDigitsIn)
{
    startSession();
    showOptions(true);
    QLineEdit* start = control<QLineEdit>("txtStartQuestion");
    start->clear();
    // QTest::keyClicks sends '1', 'a' and '2' one at a time. The box drops the letter, so the text
    // is "12".
    QTest::keyClicks(start, "1a2");
    EXPECT_EQ(start->text(), "12");
    EXPECT_TRUE(control<QRadioButton>("optPrint1")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkScoreReport")->isEnabled());
    EXPECT_FALSE(control<QCheckBox>("chkLearningPlan")->isEnabled());
}

// This test walks through four job endings in order: the Cancel button, closing the window, a PDF
// print after a cancelled file dialog, and a PDF file that cannot be written. The signal spy then
// sees them in that order.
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
    // An empty answer makes the scripted file dialog act as cancelled. No done signal follows, so
    // the spy ends with four signals, not five.
    files.answer.clear();
    control<QPushButton>("btnPrint")->click();
    EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
    printToPdf();
    EXPECT_FALSE(spooler.PrintingInProgress());

    // A file that cannot be written fails the job with a message, and the job is over.
    showOptions(true);
    // The no-such-folder subfolder is never created in the output directory, so writing the file
    // fails.
    files.answer = output.filePath("no-such-folder/out.pdf");
    control<QPushButton>("btnPrint")->click();
    // No earlier step in this test raised a box, so this failure's message is the only one.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_EQ(boxes.shown[0].prompt, "The PDF file \"" + output.filePath("no-such-folder/out.pdf") +
                                         "\" cannot be written: its folder is missing.");
    EXPECT_FALSE(spooler.PrintingInProgress());

    ASSERT_EQ(done.size(), 4);
    EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
    EXPECT_EQ(done[1][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
    EXPECT_EQ(done[2][0].value<int16_t>(), CKvTestPrinter::kDoneTestEngineJob);
    EXPECT_EQ(done[3][0].value<int16_t>(), CKvTestPrinter::kDoneFailed);
}

// With optPrint2 and only the marked-questions box ticked, nothing matches, because no question
// was answered or marked. No PDF file is created, and a single message says so.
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
    // corrupt.png starts with the PNG signature but holds no valid image, so loading it fails.
    QFile corrupt(folder.file("Tests/StorageAdmin/corrupt.png"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("\x89PNG not really");
    corrupt.close();
    // secret.png sits at the root of the program folder. Question 3 reaches it with "../../" from
    // the picture folder Tests/StorageAdmin, and the expected text reports it as not found even
    // though the file exists.
    QFile outside(folder.file("secret.png"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("x");
    outside.close();

    auto question = [&](int n) {
        return questions().Item(questions().GetIDForQuestionNumber(n, true));
    };
    // After the tags and a non-ASCII character comes a run of 1 << 20 = 1,048,576 'w' characters.
    // This tests wrapping a single word far longer than a line.
    question(1)->setQuestion("[bold]Tagged[/bold] <b>markup</b> \xe2\x98\x83 " +
                             QString(1 << 20, u'w'));
    question(1)->setGraphicFileName("missing.png");
    question(2)->setGraphicFileName("corrupt.png");
    question(3)->setGraphicFileName("../../secret.png");
    // This is one of the pictures copied from the shipped data, so question 4 prints a real image.
    question(4)->setGraphicFileName("nsa-shelf.png");
    showOptions();
    control<QLineEdit>("txtStartQuestion")->setText("1");
    control<QLineEdit>("txtEndQuestion")->setText("4");
    const QString pdf = printToPdf();
    // Every failure here is reported inside the printout, never in a message box.
    EXPECT_TRUE(boxes.shown.empty());
    const auto pages = pdfPages(pdf);
    QStringList all;
    for (const auto& page : pages)
        all << page;
    // Tags go, markup stays as text, and the megabyte goes on in lines of the width.
    const qsizetype text = all.indexOf(QString::fromUtf8("Tagged <b>markup</b> \xe2\x98\x83"));
    ASSERT_GE(text, 0);
    // The line after the tagged text starts the run of 'w's, broken at 101 characters per line.
    EXPECT_EQ(all.value(text + 1), QString(101, u'w'));
    EXPECT_TRUE(all.contains("Graphic file not found: missing.png"));
    EXPECT_TRUE(all.contains("Graphic file not found: ../../secret.png"));
    EXPECT_TRUE(all.contains("Error Printing graphic file."));
    EXPECT_TRUE(all.contains("Graphic File Name: corrupt.png"));
    // The shelf picture stands on a page of its own under its title.
    const auto titled = std::find_if(pages.begin(), pages.end(), [](const QStringList& page) {
        // The picture page is found by a first line equal to the title. It has exactly one line of
        // text, so the picture stands alone under its title.
        return page.value(0).simplified() == "Graphic file for Question: 4";
    });
    ASSERT_NE(titled, pages.end());
    EXPECT_EQ(titled->size(), 1);
}

TEST_F(PrintFixture, ThePrintCommandOfTheMainWindowShowsTheOptionsForTheLoadedTest)
{
    startSession();
    // A Program with default edition settings is handed the session's test. MenuPrint(true, ...)
    // opens the options for the current question.
    app::Program program(app::EditionSettings{}, QString());
    program.CurrentTest = test;
    program.Main().MenuPrint(true, false, false);
    // The dialog is located among the top-level widgets by its object name and visibility, then
    // checked for its title, the current-question choice and an ending number of 55.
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

// The number boxes take digits and nothing else, but the keys that move through or close the
// dialog keep their work, and only a digit chooses "Questions": tabbing past the boxes of a
// dialog opened for the current question must still print that one question.
TEST_F(PrintFixture, KeysThatTypeNoDigitLeaveTheChoiceAndDoTheirUsualWork)
{
    // Each key has an outcome. Printed and Cancelled close the dialog. The other outcomes leave it
    // open and are checked through focus, the box's text and the radio choice.
    enum Outcome { FocusMoved, Printed, Cancelled, Typed, Erased, Refused };
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Outcome outcome;
    } cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, FocusMoved},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, FocusMoved},
        {"Enter", Qt::Key_Return, Qt::NoModifier, Printed},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, Printed},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, Cancelled},
        {"a digit", Qt::Key_7, Qt::NoModifier, Typed},
        {"a letter", Qt::Key_X, Qt::NoModifier, Refused},
        {"a blank", Qt::Key_Space, Qt::NoModifier, Refused},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, Erased},
    };
    startSession();
    QSignalSpy done(&spooler, &CKvPrintSpooler::TestPrinterDone);
    // Every key is tried in both number boxes, and each case reopens the dialog for the current
    // question, so optPrint0 is checked before the key.
    for (const char* boxName : {"txtStartQuestion", "txtEndQuestion"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(boxName) + ": " + c.name);
            done.clear();
            showOptions(true);
            QDialog* window = spooler.PrintOptions().Window();
            QApplication::setActiveWindow(window);
            QLineEdit* box = control<QLineEdit>(boxName);
            box->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), box);
            const QString before = box->text();
            // The target file is removed first, so for Printed the page count comes from this
            // press alone.
            files.answer = output.filePath(QStringLiteral("current.pdf"));
            QFile::remove(files.answer);

            QTest::keyClick(box, c.key, c.modifiers);

            const bool typed = c.outcome == Typed;
            if (c.outcome == Printed) {
                ASSERT_EQ(done.size(), 1);
                EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneTestEngineJob);
                // A single page is expected, because the dialog was opened for one question and
                // Enter must not have switched the choice.
                EXPECT_EQ(pdfInfo(files.answer, "Pages"), "1");
                continue;
            }
            if (c.outcome == Cancelled) {
                ASSERT_EQ(done.size(), 1);
                EXPECT_EQ(done[0][0].value<int16_t>(), CKvTestPrinter::kDoneCancelled);
                continue;
            }
            EXPECT_TRUE(done.isEmpty());
            // The focus leaves the box only for Tab and Shift+Tab.
            EXPECT_EQ(QApplication::focusWidget() == box, c.outcome != FocusMoved);
            // The box holds the prefilled number. A digit appends to it, Backspace removes its
            // last character, and the refused keys leave it unchanged.
            EXPECT_EQ(box->text(), typed                 ? before + "7"
                                   : c.outcome == Erased ? before.chopped(1)
                                                         : before);
            // Only a typed digit moves the choice from optPrint0 to optPrint1.
            EXPECT_EQ(control<QRadioButton>("optPrint1")->isChecked(), typed);
            EXPECT_EQ(control<QRadioButton>("optPrint0")->isChecked(), !typed);
            // Cases that stay open are cancelled here, so the next case starts from a fresh
            // dialog.
            control<QPushButton>("btnCancel")->click();
        }
    }
}

// Tabbing once round the whole dialog, through both number boxes, and pressing OK prints the
// question that the dialog was opened for.
TEST_F(PrintFixture, TabbingRoundTheDialogKeepsTheCurrentQuestion)
{
    startSession();
    showOptions(true);
    QDialog* window = spooler.PrintOptions().Window();
    QApplication::setActiveWindow(window);
    QPushButton* ok = control<QPushButton>("btnPrint");
    ok->setFocus();
    QSet<QWidget*> visited;
    // Tab is pressed from the focused widget until the focus comes back to OK after at least one
    // step. The cap of 40 stops a chain that never returns.
    for (int step = 0; step < 40 && !(step > 0 && QApplication::focusWidget() == ok); ++step) {
        visited.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_TRUE(visited.contains(control<QLineEdit>("txtStartQuestion")));
    EXPECT_TRUE(visited.contains(control<QLineEdit>("txtEndQuestion")));
    EXPECT_TRUE(control<QRadioButton>("optPrint0")->isChecked());
    // This confirms the walk went all the way round, so Space below presses OK and not some other
    // widget.
    ASSERT_EQ(QApplication::focusWidget(), ok);
    files.answer = output.filePath("current.pdf");
    // Space presses the focused button, printing the current question on one page.
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_EQ(pdfInfo(files.answer, "Pages"), "1");
}

// Tab and Shift+Tab come into each group of options on the one chosen: the questions the dialog
// was opened for, and the orientation and sort order chosen since, though Tab came into each group
// on another option before.
TEST_F(PrintFixture, TabComesIntoEachGroupOfOptionsOnTheOneChosen)
{
    startSession();
    // Each case opens the dialog one way, then picks an orientation and sort order away from the
    // case's questions choice. When not opened for the current question, the questions choice is
    // optPrint1.
    const struct {
        bool current;
        const char* orientation;
        const char* questions;
        const char* sort;
    } cases[] = {
        {false, "optLandscape", "optPrint1", "optSort1"},
        {true, "optPortrait", "optPrint0", "optSort0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questions);
        showOptions(c.current);
        QDialog* window = spooler.PrintOptions().Window();
        QApplication::setActiveWindow(window);
        // The choices are changed after the dialog is shown, so the tab order must follow the
        // chosen option, not the first one in each group.
        control<QRadioButton>(c.orientation)->setChecked(true);
        control<QRadioButton>(c.sort)->setChecked(true);
        ASSERT_TRUE(control<QRadioButton>(c.questions)->isChecked());
        // The walk starts at the printer list. Of the stops it records, only the radio buttons are
        // kept.
        const std::vector<TabStop> stops = walkWithTab(*control<QComboBox>("cboPrinters"));
        SCOPED_TRACE(chainOf(stops).toStdString());
        QStringList options;
        for (const TabStop& stop : stops)
            if (qobject_cast<QRadioButton*>(stop.widget))
                options << stop.widget->objectName();
        // Exactly one radio button per group must be a stop, namely the checked one, in the order
        // orientation, questions, sort.
        EXPECT_EQ(options, QStringList({c.orientation, c.questions, c.sort}));
        // Shift+Tab must visit the same stops in reverse.
        expectShiftTabWalksBack(stops);
        control<QPushButton>("btnCancel")->click();
    }
}

// Every caption shows whole, in the desktop's font and on a screen of more dots per inch: no
// button, label or option is narrower than its text, and none reaches past its frame or the
// window.
TEST_F(PrintFixture, EveryCaptionOfTheOptionsFitsItsPlace)
{
    startSession();
    const struct {
        const char* name;
        bool history;
    } cases[] = {{"the test's print", false}, {"a past session's report", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The history case initializes the spooler with no test and a ScoreHistoryRecord, then
        // shows the options with the second and third flags set.
        if (c.history) {
            spooler.Initialize(nullptr, 1, folder.path(), nullptr, "Ada", "Lovelace",
                               ScoreHistoryRecord(), {}, QVariant());
            spooler.ShowPrintUI(false, true, true, false);
        } else {
            showOptions();
        }
        QDialog* window = spooler.PrintOptions().Window();
        ASSERT_TRUE(window && window->isVisible());
        // Every visible child with a caption is checked: buttons and labels against their size
        // hint, group boxes against their minimum size hint.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window))
                continue;
            const std::string name = control->objectName().toStdString();
            QString caption;
            int wanted = 0;
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                caption = button->text();
                wanted = button->sizeHint().width();
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                caption = label->text();
                wanted = label->sizeHint().width();
            } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
                caption = frame->title();
                // A group box with no title gets no required width, and the empty-caption check
                // below then skips it.
                wanted = caption.isEmpty() ? 0 : frame->minimumSizeHint().width();
            }
            if (caption.isEmpty())
                continue;
            EXPECT_GE(control->width(), wanted) << name << " \"" << caption.toStdString() << '"';
            // Each captioned control must lie inside its parent's rectangle.
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
                << name << " reaches past its frame";
        }
        control<QPushButton>("btnCancel")->click();
    }
}

TEST_F(PrintFixture, HelpOpensThePrintingHelpPageAndTheTimerNeverRuns)
{
    // RecordingShell records the URLs handed to the desktop and lets the test end those openers
    // with a chosen outcome.
    RecordingShell shell;
    startSession();
    showOptions();
    auto* help = control<QPushButton>("btnHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "&Help");
    // The help button exists but is hidden, so the test calls btnHelp_Click directly.
    EXPECT_FALSE(help->isVisible());
    // The help page is looked for at the root of the program folder. It is absent until the copy
    // below.
    const QString page = folder.path() + "/Pellicot.html";
    const QString named = "The help page \"" + page + "\"";

    // A page that is not there is named, and nothing is handed to the desktop.
    boxes.shown.clear();
    spooler.PrintOptions().btnHelp_Click();
    EXPECT_TRUE(shell.opened.empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, named + " is missing.");
    EXPECT_EQ(boxes.shown[0].title, "Help not opened");

    // The page goes to the desktop; an opener that fails is told once it has ended.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_SHIPPED_DATA_DIR "/Pellicot.html"), page));
    boxes.shown.clear();
    spooler.PrintOptions().btnHelp_Click();
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(page));
    EXPECT_TRUE(boxes.shown.empty());
    // The failure message comes only when the opener ends, not when the page is handed over.
    shell.endOpeners(DesktopShell::Outcome::Failed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              named + " could not be opened: the desktop's program for it failed.");
    // A help failure leaves the dialog open and the job in progress.
    EXPECT_TRUE(spooler.PrintOptions().Window()->isVisible());
    EXPECT_TRUE(spooler.PrintingInProgress());

    // The dialog owns a timer named Timer1, which stays inactive all along.
    auto* timer = spooler.PrintOptions().Window()->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
}
