// The sample's command-line question answered with the candidate's keys in the question window,
// the console's prompt typed in front of the commands as it reads on screen.
#include "QuestionWindowSupport.h"

#include "CandidateTyping.h"

#include "GarrowControl.h"

#include <QPlainTextEdit>

namespace {

const QString kCreate = QStringLiteral("volume create vol_logs -pool pool1 -size 500GB -thin");
const QString kMap = QStringLiteral("lun map vol_logs -igroup ig_db01 -lun 3");

class CommandLinePromptTypedTest : public QuestionWindowFixture {
protected:
    CommandLinePromptTypedTest()
    {
        copyShipped(folder, kSampleTest);
        copyShipped(folder, QStringLiteral("Tests/StorageAdmin/nsa-cli.png"));
    }

    // The candidate's copy of the command-line question on screen.
    GarrowControl* shownCommandLine()
    {
        for (GarrowControl* control : window->Window()->findChildren<GarrowControl*>())
            if (control->isVisible() && control->Enabled().toBool())
                return control;
        ADD_FAILURE() << "no command line on screen";
        return nullptr;
    }

    // Shows question 54 afresh, types the lines into its console after the prompt it shows, moves
    // on with Next, and checks what the console shows and what the engine judged. Returns the
    // answer the control compiled.
    QString answerWithKeys(const QString& prompt, const QStringList& lines, bool right)
    {
        // Each case answers afresh, not on top of the answer recorded before.
        if (questions().Item(QStringLiteral("54"))->IsAnswered())
            questions().Item(QStringLiteral("54"))->ClearAnswer();
        showQuestion(QStringLiteral("54"));
        GarrowControl* commandLine = shownCommandLine();
        if (!commandLine)
            return {};
        auto* console = commandLine->findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"));
        EXPECT_EQ(console->toPlainText(), prompt);
        QTest::mouseClick(console->viewport(), Qt::LeftButton);
        for (const QString& line : lines) {
            typeAsCandidate(console, line);
            QTest::keyClick(console, Qt::Key_Return);
        }
        // The console shows the lines as typed; the answer logs the commands without the prompt.
        for (const QString& line : lines)
            EXPECT_TRUE(console->toPlainText().contains(prompt + line + u'\n'));
        const QString answer = commandLine->CompileAnswer();
        EXPECT_EQ(
            answer.contains(QStringLiteral("<command>") + kMap + QStringLiteral("</command>")),
            right);
        click(QStringLiteral("btnNext"));
        EXPECT_TRUE(boxes.shown.empty())
            << (boxes.shown.empty() ? "" : boxes.shown[0].prompt.toStdString());
        const auto question = questions().Item(QStringLiteral("54"));
        EXPECT_TRUE(question->IsAnswered());
        EXPECT_EQ(question->IsCorrect(), right);
        return answer;
    }
};

TEST_F(CommandLinePromptTypedTest, CommandsTypedAfterTheShownPromptAreJudgedByTheEngine)
{
    // A certification session of the sample's objective 3, which holds the question.
    startSession(tstCert, ansrWhenComplete, timrText, true, kSampleTest, QStringList{"3"}, 0);
    // The window collects an answer when its control loses the focus, which needs an active
    // window.
    window->Window()->window()->show();
    QApplication::setActiveWindow(window->Window()->window());

    const QString prompt = QStringLiteral("array01> ");
    struct Case {
        const char* name;
        QStringList lines;
        bool right;
    };
    const Case cases[] = {
        {"the second command after the prompt", {kCreate, prompt + kMap}, true},
        {"both commands after the prompt", {prompt + kCreate, prompt + kMap}, true},
        {"the prompt twice, without blanks",
         {prompt + prompt + kCreate, QStringLiteral("array01>") + kMap},
         true},
        {"a wrong command after the prompt",
         {prompt + kCreate, prompt + QStringLiteral("lun map vol_logs")},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString answer = answerWithKeys(prompt, c.lines, c.right);
        EXPECT_FALSE(answer.contains(QStringLiteral("<command>array01")));
    }
}

// The prompt as the question stores it, with the lines the candidate types after the prompt shown
// and whether the engine judges them right: blanks stored around the prompt are no part of it, a
// tab after it parts it from the command as a blank does, and a prompt that ends as a command word
// may begin is the prompt only where a blank follows it.
TEST_F(CommandLinePromptTypedTest, ThePromptsEdgesAreJudgedByTheEngine)
{
    struct Case {
        const char* name;
        const char* stored;
        QString shown;
        QStringList lines;
        bool right;
    };
    const Case cases[] = {
        {"a tab after the prompt",
         "array01&gt;",
         QStringLiteral("array01> "),
         {kCreate, QStringLiteral("array01>\t") + kMap},
         true},
        {"stored with blanks around it",
         " array01&gt; ",
         QStringLiteral("array01> "),
         {kCreate, QStringLiteral("array01> ") + kMap},
         true},
        {"a prompt ending in a letter, then a blank",
         "router",
         QStringLiteral("router "),
         {kCreate, QStringLiteral("router ") + kMap},
         true},
        {"a prompt ending in a letter run into the command",
         "router",
         QStringLiteral("router "),
         {kCreate, QStringLiteral("router") + kMap},
         false},
    };
    const QString file = folder.file(kSampleTest);
    const QByteArray shipped = readFile(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray content = shipped;
        content.replace("prompt>array01&gt;</", QByteArray("prompt>") + c.stored + "</");
        writeFile(file, content);
        startSession(tstCert, ansrWhenComplete, timrText, true, kSampleTest, QStringList{"3"}, 0);
        window->Window()->window()->show();
        QApplication::setActiveWindow(window->Window()->window());
        answerWithKeys(c.shown, c.lines, c.right);
    }
}

} // namespace
