// The print options stay open beside the session: the candidate goes on working in the question
// window, the job prints the session as it stands when OK is pressed, and the end of the session
// closes the options with nothing printed.
#include "QuestionWindowSupport.h"

#include "PdfText.h"
#include "ScriptedFileDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>

namespace {

class PrintBesideTheSession : public QuestionWindowFixture {
protected:
    // A click that reaches the widget as a candidate's does: through its window, which a modal
    // window elsewhere would block.
    static void clickThroughWindow(QWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        QWidget* window = widget->window();
        ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString();
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          widget->mapTo(window, widget->rect().center()));
    }
    void clickInQuestionWindow(const QString& name)
    {
        clickThroughWindow(control<QPushButton>(name));
    }
    // The main window's File > Print.
    void requestPrint() { entry(QStringLiteral("mnuPrint"))->trigger(); }

    // The print options while they are shown, else nullptr.
    static QDialog* printOptions()
    {
        QDialog* shown = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"frmPrintOptions" && widget->isVisible())
                shown = qobject_cast<QDialog*>(widget);
        return shown;
    }

    template <class T> static T* option(const char* name)
    {
        QDialog* options = printOptions();
        return options ? options->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Chooses the questions from first to last and a PDF file, and presses OK.
    void printQuestionsToPdf(int first, int last, const QString& pdf)
    {
        ASSERT_NE(printOptions(), nullptr);
        auto* printers = option<QComboBox>("cboPrinters");
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to PDF")));
        clickThroughWindow(option<QRadioButton>("optPrint1"));
        option<QLineEdit>("txtStartQuestion")->setText(QString::number(first));
        option<QLineEdit>("txtEndQuestion")->setText(QString::number(last));
        files.answer = pdf;
        clickThroughWindow(option<QPushButton>("btnPrint"));
    }

    ScriptedFileDialog files;
    QTemporaryDir output;
};

TEST_F(PrintBesideTheSession, AnAnswerGivenWhileTheOptionsAreOpenIsPrinted)
{
    startSession(tstStudy, ansrWhenPrompted, timrOff);
    showQuestion(QStringLiteral("q1"));
    const int number = shownQuestion()->OriginalNavPosition();
    requestPrint();
    ASSERT_NE(printOptions(), nullptr);

    // The candidate answers q1 in the question window and moves on, the options still open.
    clickThroughWindow(box(QStringLiteral("W1")));
    clickInQuestionWindow(QStringLiteral("btnNext"));
    EXPECT_NE(window->ShownQuestionID(), "q1");
    ASSERT_NE(printOptions(), nullptr);

    const QString pdf = output.filePath(QStringLiteral("q1.pdf"));
    printQuestionsToPdf(number, number, pdf);
    EXPECT_EQ(printOptions(), nullptr);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].prompt.toStdString();
    // The question's page, then its picture's.
    const std::vector<QStringList> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Question Number  (ID) :   ") +
                                  QString::number(number) + QStringLiteral("  (q1)")))
        << pages[0].join(u'\n').toStdString();
    const QStringList chosen = pages[0].filter(QStringLiteral(">>"));
    ASSERT_EQ(chosen.size(), 1) << pages[0].join(u'\n').toStdString();
    EXPECT_TRUE(chosen[0].endsWith(QStringLiteral(".  >>Wrong answer to q1")))
        << chosen[0].toStdString();
}

TEST_F(PrintBesideTheSession, ASecondRequestBringsTheOpenOptionsForwardWithTheirChoices)
{
    startSession(tstStudy, ansrWhenPrompted, timrOff);
    requestPrint();
    QDialog* first = printOptions();
    ASSERT_NE(first, nullptr);
    clickThroughWindow(option<QRadioButton>("optPrint2"));
    clickThroughWindow(option<QCheckBox>("chkMarked"));
    clickThroughWindow(option<QRadioButton>("optLandscape"));

    main().Window()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main().Window());
    requestPrint();
    QCoreApplication::processEvents();

    EXPECT_EQ(printOptions(), first);
    EXPECT_EQ(QApplication::activeWindow(), first);
    EXPECT_TRUE(option<QRadioButton>("optPrint2")->isChecked());
    EXPECT_TRUE(option<QCheckBox>("chkMarked")->isChecked());
    EXPECT_TRUE(option<QRadioButton>("optLandscape")->isChecked());
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->objectName() == u"frmPrintOptions" && widget->isVisible();
    EXPECT_EQ(shown, 1);
    clickThroughWindow(option<QPushButton>("btnCancel"));
    EXPECT_EQ(printOptions(), nullptr);
}

// Whatever ends or drops the session while the options are open closes them: no job runs on a
// session that is over or a test that is gone.
TEST_F(PrintBesideTheSession, TheSessionsEndClosesTheOptionsAndPrintsNothing)
{
    const struct {
        const char* name;
        std::deque<int16_t> replies;
        std::function<void()> end;
        // Whether the session did end that way.
        std::function<bool()> ended;
        bool scored; // the test stays loaded, scored, and prints afresh
    } cases[] = {
        {"End Test in the question window",
         {MessageBox::Ok},
         [&] { clickInQuestionWindow(QStringLiteral("btnEndTest")); },
         [&] { return test().TestOver(); },
         true},
        {"the count-down running out",
         {},
         [&] {
             clock.set(clock.now().addSecs(31 * 60));
             main().Timer1_Timer();
         },
         [&] { return test().TestOver(); },
         true},
        {"a new test, which drops the loaded one",
         {MessageBox::Yes},
         [&] { main().TestStartNewTest(); },
         [&] { return !program->CurrentTest; },
         false},
        {"the program closing",
         {MessageBox::Yes},
         [&] { main().Window()->close(); },
         [&] { return !main().Window() || !main().Window()->isVisible(); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startSession(tstStudy, ansrWhenPrompted, timrText);
        requestPrint();
        ASSERT_NE(printOptions(), nullptr);
        boxes.shown.clear();
        boxes.answers = c.replies;

        c.end();

        EXPECT_TRUE(c.ended());
        EXPECT_EQ(printOptions(), nullptr);
        EXPECT_EQ(files.shown, 0);
        EXPECT_TRUE(QDir(output.path()).isEmpty());
        // A print asked for afterwards is a new job with the options filled afresh.
        if (c.scored) {
            requestPrint();
            ASSERT_NE(printOptions(), nullptr);
            EXPECT_TRUE(option<QCheckBox>("chkScoreReport")->isEnabled());
            clickThroughWindow(option<QPushButton>("btnCancel"));
        }
    }
}

} // namespace
