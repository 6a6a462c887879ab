// The console and command-line questions of the shipped sample test, answered in the question
// window and reviewed with the locked correct-answer copy.
#include "QuestionWindowSupport.h"

#include "ConsoleControl.h"
#include "GarrowControl.h"
#include "SampleRightAnswers.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <set>

namespace {

class ConsoleAndCommandLineWindowTest : public QuestionWindowFixture {
protected:
    ConsoleAndCommandLineWindowTest()
    {
        copyShipped(folder, kSampleTest);
        for (const char* picture :
             {"nsa-volume-general.png", "nsa-volume-snapshots.png", "nsa-cli.png"})
            copyShipped(folder,
                        QStringLiteral("Tests/StorageAdmin/") + QString::fromLatin1(picture));
    }

    // A certification session of the sample's objective 3, which holds both questions.
    void startSample()
    {
        startSession(tstCert, ansrWhenComplete, timrText, true, kSampleTest, QStringList{"3"}, 0);
        // The window collects an answer when its control loses the focus, which needs an
        // active window.
        window->Window()->window()->show();
        QApplication::setActiveWindow(window->Window()->window());
    }

    template <class C> std::vector<C*> shownControls()
    {
        std::vector<C*> shown;
        for (C* c : window->Window()->findChildren<C*>())
            if (c->isVisible())
                shown.push_back(c);
        std::sort(shown.begin(), shown.end(), [](C* a, C* b) { return a->y() < b->y(); });
        return shown;
    }

    template <class W> W* child(QWidget& control, const char* name)
    {
        W* widget = control.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void answerCommandLine(GarrowControl& commandLine, bool byKey)
    {
        auto* console = child<QPlainTextEdit>(commandLine, "Textbox1");
        QTest::mouseClick(console->viewport(), Qt::LeftButton);
        for (const char* command : {"volume create vol_logs -pool pool1 -size 500GB -thin",
                                    "lun map vol_logs -igroup ig_db01 -lun 3"}) {
            QTest::keyClicks(console, QString::fromLatin1(command));
            if (byKey)
                QTest::keyClick(console, Qt::Key_Return);
            else
                QTest::mouseClick(child<QPushButton>(commandLine, "Command1"), Qt::LeftButton);
        }
    }
};

TEST_F(ConsoleAndCommandLineWindowTest, BothKindsAreAnsweredAndReviewed)
{
    startSample();

    showQuestion(QStringLiteral("53"));
    auto consoles = shownControls<ConsoleControl>();
    ASSERT_EQ(consoles.size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
    SampleRightAnswers::console(*consoles[0]);
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(boxes.shown.empty())
        << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
    const auto console = questions().Item(QStringLiteral("53"));
    EXPECT_TRUE(console->IsAnswered());
    EXPECT_TRUE(console->IsCorrect());

    showQuestion(QStringLiteral("54"));
    auto lines = shownControls<GarrowControl>();
    ASSERT_EQ(lines.size(), 1u);
    answerCommandLine(*lines[0], true);
    click(QStringLiteral("btnNext"));
    const auto commandLine = questions().Item(QStringLiteral("54"));
    EXPECT_TRUE(commandLine->IsAnswered());
    EXPECT_TRUE(commandLine->IsCorrect());

    // Review: the candidate's copy shows the recorded answer, the locked copy the correct one.
    for (const char* id : {"53", "54"}) {
        SCOPED_TRACE(id);
        QVariant key = QString::fromLatin1(id);
        questions().JumpToQuestionID(key);
        window->Display(true, true);
        EXPECT_TRUE(control<QLabel>(QStringLiteral("lblCorrectAnswerHeader"))->isVisible());
        EXPECT_EQ(text("lblCorrectAnswerHeader"), QStringLiteral("Correct answer is:"));
        std::vector<QuestionControl*> shown;
        if (QString::fromLatin1(id) == QStringLiteral("53")) {
            for (auto* c : shownControls<ConsoleControl>())
                shown.push_back(c);
        } else {
            for (auto* c : shownControls<GarrowControl>())
                shown.push_back(c);
        }
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_GT(shown[1]->y(), control<QLabel>(QStringLiteral("lblCorrectAnswerHeader"))->y());
        EXPECT_EQ(shown[1]->Enabled().toBool(), false);
        EXPECT_FALSE(shown[1]->CompileAnswer().isEmpty());
        // The candidate's copy restores the answer the engine recorded.
        EXPECT_FALSE(shown[0]->CompileAnswer().isEmpty());
    }
    auto review = shownControls<GarrowControl>();
    ASSERT_EQ(review.size(), 2u);
    EXPECT_TRUE(child<QPlainTextEdit>(*review[1], "Textbox1")
                    ->toPlainText()
                    .contains(QStringLiteral("vol_logs mapped to ig_db01 as LUN 3.")));
    EXPECT_FALSE(child<QPushButton>(*review[1], "Command1")->isEnabled());
}

TEST_F(ConsoleAndCommandLineWindowTest, WrongAnswersAndAConsoleLeftWithoutApply)
{
    startSample();

    // The dialog is changed but neither Apply nor OK is pressed: no answer is recorded.
    showQuestion(QStringLiteral("53"));
    auto consoles = shownControls<ConsoleControl>();
    ASSERT_EQ(consoles.size(), 1u);
    QTest::mouseClick(child<QWidget>(*consoles[0], "txtVolumeName"), Qt::LeftButton);
    child<QCheckBox>(*consoles[0], "chkDeduplication")->setChecked(true);
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(boxes.shown.empty())
        << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
    EXPECT_FALSE(questions().Item(QStringLiteral("53"))->IsAnswered());
    EXPECT_FALSE(questions().Item(QStringLiteral("53"))->IsCorrect());

    // The command line takes the keyboard when shown; left without a command, it records
    // nothing.
    showQuestion(QStringLiteral("54"));
    click(QStringLiteral("btnNext"));
    EXPECT_FALSE(questions().Item(QStringLiteral("54"))->IsAnswered());

    // A wrong command entered with the button.
    showQuestion(QStringLiteral("54"));
    auto lines = shownControls<GarrowControl>();
    ASSERT_EQ(lines.size(), 1u);
    auto* console = child<QPlainTextEdit>(*lines[0], "Textbox1");
    QTest::mouseClick(console->viewport(), Qt::LeftButton);
    QTest::keyClicks(console, QStringLiteral("volume create vol_logs"));
    QTest::mouseClick(child<QPushButton>(*lines[0], "Command1"), Qt::LeftButton);
    EXPECT_TRUE(
        console->toPlainText().endsWith(QStringLiteral("array01> Invalid command.\narray01> ")));
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(questions().Item(QStringLiteral("54"))->IsAnswered());
    EXPECT_FALSE(questions().Item(QStringLiteral("54"))->IsCorrect());
}

// Instructions, which Alt+I reaches from the answer area, tells how to answer both kinds, as it
// does every other kind the window shows.
TEST_F(ConsoleAndCommandLineWindowTest, InstructionsTellHowToAnswerBothKinds)
{
    startSample();
    struct Case {
        const char* id;
        const char* starts;
    };
    const Case cases[] = {
        {"53", "Set the controls of the dialog displayed"},
        {"54", "Type each command after the prompt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        showQuestion(QString::fromLatin1(c.id));
        QString shown;
        bool opened = false;
        // Reads the dialog once its modal loop runs; a dialog that never opens leaves it unread.
        QTimer reader;
        reader.setSingleShot(true);
        QObject::connect(&reader, &QTimer::timeout, [&] {
            app::Form* dialog = app::Form::LoadedForm(QStringLiteral("frmInstructions"));
            if (!dialog)
                return;
            opened = true;
            shown = dialog->Control<QTextEdit>(QStringLiteral("rtxtInstructions"))->toPlainText();
            QTest::mouseClick(dialog->Control<QPushButton>(QStringLiteral("btnClose")),
                              Qt::LeftButton);
        });
        reader.start(0);
        click(QStringLiteral("btnInstructions"));
        EXPECT_TRUE(opened);
        EXPECT_TRUE(shown.startsWith(QString::fromLatin1(c.starts))) << shown.toStdString();
        EXPECT_EQ(app::Form::LoadedForm(QStringLiteral("frmInstructions")), nullptr);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Tab and Shift+Tab leave the command line as they leave every other text box of the window, so
// that a candidate on the keyboard reaches every button and comes back to the command, which
// keeps no tab. The keys are sent as the X server sends them: Shift+Tab comes as Backtab.
TEST_F(ConsoleAndCommandLineWindowTest, TabAndShiftTabLeaveTheCommandLine)
{
    startSample();
    showQuestion(QStringLiteral("54"));
    auto lines = shownControls<GarrowControl>();
    ASSERT_EQ(lines.size(), 1u);
    auto* console = child<QPlainTextEdit>(*lines[0], "Textbox1");
    ASSERT_EQ(QApplication::focusWidget(), console);
    QTest::keyClicks(console, QStringLiteral("volume"));
    const QString typed = console->toPlainText();
    std::set<QWidget*> buttons;
    for (QAbstractButton* button : window->Window()->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith(u"btn") && button->isVisible() && button->isEnabled() &&
            (button->focusPolicy() & Qt::TabFocus))
            buttons.insert(button);
    ASSERT_FALSE(buttons.empty());

    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console->setFocus();
        std::set<QWidget*> reached;
        QWidget* at = console;
        // Round the window's focus chain, which is far shorter than this.
        for (int key = 0; key < 100; ++key) {
            QTest::keyClick(at, c.key, c.modifiers);
            at = QApplication::focusWidget();
            if (!at || at == console)
                break;
            reached.insert(at);
        }
        EXPECT_EQ(at, console);
        EXPECT_FALSE(reached.empty());
        for (QWidget* button : buttons)
            EXPECT_TRUE(reached.count(button)) << button->objectName().toStdString();
        EXPECT_EQ(console->toPlainText(), typed);
    }
    // Back in the console the command goes on where it stood.
    QTest::keyClicks(console, QStringLiteral(" create vol_logs -pool pool1 -size 500GB -thin"));
    QTest::keyClick(console, Qt::Key_Return);
    EXPECT_TRUE(console->toPlainText().contains(
        QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin).")));
}

// A question whose picture is missing says so once in the session: not again when it is shown
// again, nor for the locked copy in review.
TEST_F(ConsoleAndCommandLineWindowTest, APartThatCannotBeShownIsToldOncePerSession)
{
    struct Case {
        const char* kind;
        const char* id;
        const char* picture;
    };
    const Case cases[] = {
        {"console", "53", "nsa-volume-general.png"},
        {"command line", "54", "nsa-cli.png"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(QFile::remove(
            folder.file(QStringLiteral("Tests/StorageAdmin/") + QString::fromLatin1(c.picture))));
    startSample();
    const auto told = [&](const Case& c) {
        qsizetype count = 0;
        for (const auto& box : boxes.shown)
            count += box.prompt.startsWith(u"Part of this question cannot be shown:") &&
                     box.prompt.contains(QString::fromLatin1(c.picture));
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        showQuestion(QString::fromLatin1(c.id));
        EXPECT_EQ(told(c), 1);
        showQuestion(QString::fromLatin1(c.id));
        EXPECT_EQ(told(c), 1);
    }
    ASSERT_EQ(test().EndTest(), enuSUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QVariant key = QString::fromLatin1(c.id);
        questions().JumpToQuestionID(key);
        window->Display(true, true);
        window->Display(true, true);
        EXPECT_EQ(told(c), 1);
    }
}

} // namespace
