/*
 * Drives GarrowControl, a console-style question, through Qt key and mouse events and checks the
 * answer XML it compiles. An entered line becomes a step element holding the command, the
 * response, the prompt in force and the count of expected steps reached so far. A line that
 * matches the next expected step advances the count and shows that step's response. The match
 * ignores letter case and outer blanks and comes after any typed prompt is taken off. Any other
 * line logs "Invalid command." and leaves the count as it was. Question values come as a list
 * whose step fields are joined by "|^", and recorded answers join their steps by "/s"; Init starts
 * a fresh console, while ShowAnswer replays a recording into the log.
 */
#include "GarrowControl.h"
#include "CandidateTyping.h"
#include "EngineTypes.h"
#include "SampleQuestion.h"
#include "TestDoubles.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

// The sample question read through SampleQuestion; its two expected steps are the two commands
// below, in this order.
const QString kSampleId = QStringLiteral("54");
const QString kCreate = QStringLiteral("volume create vol_logs -pool pool1 -size 500GB -thin");
const QString kMap = QStringLiteral("lun map vol_logs -igroup ig_db01 -lun 3");
// The response that is logged and shown for any line that is not the next expected command.
const QString kInvalid = QStringLiteral("Invalid command.");

// One step of the answer XML. The strings go in as they are, so callers pass them already escaped,
// and n is the number of expected steps reached once this line was entered.
QString step(const QString& command, const QString& response, const QString& prompt, int n)
{
    return QStringLiteral("<step><command>%1</command><response>%2</response><prompt>%3</prompt>"
                          "<thisstep>%4</thisstep></step>")
        .arg(command, response, prompt)
        .arg(n);
}

// The log of the first command typed exactly, which reaches step 1; the prompt is written escaped,
// as the XML carries it.
const QString kCreated =
    step(kCreate, QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."),
         QStringLiteral("array01&gt;"), 1);
// The second command entered after the first, which reaches step 2.
const QString kMapped = step(kMap, QStringLiteral("vol_logs mapped to ig_db01 as LUN 3."),
                             QStringLiteral("array01&gt;"), 2);

// Every test installs the scripted message box through m_boxScope, so any message the control
// raises is recorded in m_box.shown and is not displayed.
class GarrowControlTest : public ::testing::Test {
protected:
    // The question values as the engine reads them from the sample, then the pictures folder.
    QStringList sampleValues()
    {
        // The sample is loaded anew on each call. Its eight answer texts are kept in m_texts for
        // the tests that need element 6, the correct answer in recorded form.
        auto question = SampleQuestion::load(kSampleId, enuQuesGarrow);
        m_texts = SampleQuestion::answerTexts(*question);
        EXPECT_EQ(m_texts.size(), 8);
        // Init takes the first six texts followed by the pictures folder.
        return m_texts.mid(0, 6) << SampleQuestion::pictureFolder();
    }

    static QPlainTextEdit* console(GarrowControl& control)
    {
        return control.findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"));
    }

    // Types a command at the caret and enters it with the Enter key or the "Enter" button.
    static void enter(GarrowControl& control, const QString& command, bool byKey)
    {
        // The command is typed at the caret as a candidate would type it, then entered by the
        // Return key or by a click on the Command1 button.
        typeAsCandidate(console(control), command);
        if (byKey)
            QTest::keyClick(console(control), Qt::Key_Return);
        else
            QTest::mouseClick(control.findChild<QPushButton*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
    }

    // Declared before the scope that installs it, so it is built first and destroyed after the
    // scope is gone.
    ScriptedMessageBox m_box;
    Service<MessageBox>::Scoped m_boxScope{m_box};
    QStringList m_texts;
};

TEST_F(GarrowControlTest, TypedSessionsGiveTheExactAnswerXmlAndTheEngineJudgesThem)
{
    struct Typed {
        QString command;
        bool byKey;
    };
    struct Case {
        const char* name;
        std::vector<Typed> typed;
        QString answer;
        bool right;
    };
    const QString invalid = QStringLiteral("Invalid command.");
    // A wrong line between the steps logs Invalid command. with the count still at 1. kMap entered
    // first logs 0, since no step was reached; kCreate then reaches 1 and the session is judged
    // wrong. A line is logged trimmed but in its own letter case, and an extra inner blank makes
    // it wrong.
    const std::vector<Case> cases = {
        {"both steps by key", {{kCreate, true}, {kMap, true}}, kCreated + kMapped, true},
        {"both steps by button, in other case and with blanks",
         {{QStringLiteral("  VOLUME create vol_logs -pool pool1 -size 500GB -thin "), false},
          {kMap, false}},
         step(QStringLiteral("VOLUME create vol_logs -pool pool1 -size 500GB -thin"),
              QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."),
              QStringLiteral("array01&gt;"), 1) +
             kMapped,
         true},
        {"a wrong command between the steps",
         {{kCreate, true}, {QStringLiteral("lun show"), false}, {kMap, true}},
         kCreated + step(QStringLiteral("lun show"), invalid, QStringLiteral("array01&gt;"), 1) +
             kMapped,
         true},
        {"second step first",
         {{kMap, true}, {kCreate, true}},
         step(kMap, invalid, QStringLiteral("array01&gt;"), 0) +
             step(kCreate, QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."),
                  QStringLiteral("array01&gt;"), 1),
         false},
        {"an inner blank too many",
         {{kCreate, true}, {QStringLiteral("lun  map vol_logs -igroup ig_db01 -lun 3"), true}},
         kCreated + step(QStringLiteral("lun  map vol_logs -igroup ig_db01 -lun 3"), invalid,
                         QStringLiteral("array01&gt;"), 1),
         false},
        {"markup characters typed",
         {{QStringLiteral("echo <a> & \"b\""), true}},
         step(QStringLiteral("echo &lt;a&gt; &amp; &quot;b&quot;"), invalid,
              QStringLiteral("array01&gt;"), 0),
         false},
        {"nothing entered", {}, QString(), false},
    };
    // A new control for each case, so each session starts from the question's initial state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl control;
        control.Init(sampleValues());
        control.show();
        // The sample is well formed, so filling it raises no message.
        EXPECT_TRUE(m_box.shown.empty());
        for (const Typed& t : c.typed)
            enter(control, t.command, t.byKey);
        const QString expected =
            QStringLiteral("<answer>") + c.answer + QStringLiteral("</answer>");
        EXPECT_EQ(control.CompileAnswer(), expected);
        // Changed turns to "1" after any entered line, wrong lines included, and stays "0" when
        // nothing was entered.
        EXPECT_EQ(control.Changed(), c.typed.empty() ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()),
                  c.right);
    }
}

TEST_F(GarrowControlTest, ConsoleShowsPromptsResponsesAndInvalidCommands)
{
    GarrowControl control;
    control.Init(sampleValues());
    control.show();
    // A fresh console holds only the initial prompt, unescaped, and a blank.
    EXPECT_EQ(console(control)->toPlainText(), QStringLiteral("array01> "));
    EXPECT_FALSE(control.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
    enter(control, QStringLiteral("help"), true);
    enter(control, kCreate, false);
    // Each reply is written on its own line behind the prompt, and a new prompt follows it. So
    // "help" shows a prompt with Invalid command. before the next prompt.
    EXPECT_EQ(console(control)->toPlainText(),
              QStringLiteral("array01> help\narray01> Invalid command.\narray01> ") + kCreate +
                  QStringLiteral(
                      "\narray01> Volume vol_logs created in pool1 (500 GB, thin).\narray01> "));
    // The output is protected: Backspace at the prompt deletes nothing, a letter is typed.
    const QString before = console(control)->toPlainText();
    // Backspace right after the prompt would cut into the protected output, so the text stays
    // unchanged, while a letter is typed after the prompt.
    QTest::keyClick(console(control), Qt::Key_Backspace);
    EXPECT_EQ(console(control)->toPlainText(), before);
    QTest::keyClick(console(control), Qt::Key_L);
    EXPECT_EQ(console(control)->toPlainText(), before + u'l');
    // A caret moved into the output types at the end instead.
    QTextCursor caret = console(control)->textCursor();
    // Position 2 lies inside the first prompt line. Delete there removes nothing, and the keys
    // typed next are appended at the end, which completes "lun".
    caret.setPosition(2);
    console(control)->setTextCursor(caret);
    QTest::keyClick(console(control), Qt::Key_Delete);
    QTest::keyClicks(console(control), QStringLiteral("un"));
    EXPECT_EQ(console(control)->toPlainText(), before + QStringLiteral("lun"));
}

TEST_F(GarrowControlTest, EachFillingStartsFromTheQuestionsOwnState)
{
    const QStringList values = sampleValues();
    GarrowControl control;
    control.Init(values);
    enter(control, kCreate, true);
    // A second Init with the same values discards the entered command: the log is empty, Changed
    // is "0" and only the initial prompt is shown.
    control.Init(values);
    EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer></answer>"));
    EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    EXPECT_EQ(console(control)->toPlainText(), QStringLiteral("array01> "));
    // A recorded answer replays into a log of its own steps only, and the next command goes on
    // from the step it reached.
    const QString recorded =
        kCreate + QStringLiteral("|^Volume vol_logs created in pool1 (500 GB, thin).|^array01>");
    control.ShowAnswer(values, recorded);
    // Showing the same recording twice leaves one step in the log, not two, because each
    // ShowAnswer starts the log over.
    control.ShowAnswer(values, recorded);
    EXPECT_EQ(control.CompileAnswer(),
              QStringLiteral("<answer>") + kCreated + QStringLiteral("</answer>"));
    // After the replay the control expects step 2, so kMap reaches it and the session is judged
    // right.
    enter(control, kMap, true);
    EXPECT_EQ(control.CompileAnswer(),
              QStringLiteral("<answer>") + kCreated + kMapped + QStringLiteral("</answer>"));
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
}

// An empty line, entered with the Enter key or the Enter button, enters nothing: the console
// shows no reply, and the answer, whether a command was entered before or not, stays as it was.
TEST_F(GarrowControlTest, AnEmptyLineEntersNothing)
{
    const QStringList values = sampleValues();
    // Twelve runs: before or after a right command, by key or by button, with an empty line, a
    // line of blanks or a tab.
    for (const bool afterACommand : {false, true})
        for (const bool byKey : {true, false})
            for (const char* line : {"", "   ", "\t"}) {
                SCOPED_TRACE(QStringLiteral("\"%1\" entered with %2%3")
                                 .arg(QString::fromLatin1(line),
                                      byKey ? "the Enter key" : "the Enter button",
                                      afterACommand ? " after a command" : "")
                                 .toStdString());
                // A real top-level window made active, so focus can be checked. The window owns
                // the control and deletes it at the end of each pass.
                QWidget window;
                auto* control = new GarrowControl(&window);
                window.show();
                QApplication::setActiveWindow(&window);
                control->Init(values);
                control->SetEnabled(true);
                if (afterACommand)
                    enter(*control, kCreate, true);
                const QString answer = control->CompileAnswer();
                const QString changed = control->Changed();
                const bool holds = control->HoldsAnswer();
                const QString shown = console(*control)->toPlainText();
                enter(*control, QString::fromLatin1(line), byKey);
                // The typed blanks stay in the console after the prompt, with no reply and no new
                // prompt.
                EXPECT_EQ(console(*control)->toPlainText(), shown + QString::fromLatin1(line));
                EXPECT_EQ(control->CompileAnswer(), answer);
                EXPECT_EQ(control->Changed(), changed);
                EXPECT_EQ(control->HoldsAnswer(), holds);
                // Focus stays in the console, also after the button was clicked.
                EXPECT_EQ(QApplication::focusWidget(), console(*control));
            }
}

// An answer shown again from what the engine recorded is the answer typed: held, compiled into
// the same text, shown alike, counted step by step as the typing counted, and the commands typed
// next go on from the step the candidate had reached.
TEST_F(GarrowControlTest, AnAnswerShownAgainIsTheAnswerTyped)
{
    // typed holds the commands entered before the answer is recorded. next holds the commands
    // entered afterwards, into both the typed control and the replayed one.
    struct Case {
        const char* name;
        QStringList typed;
        QStringList next;
    };
    // In the last case kMap is entered again after both steps, which logs the last step's response
    // once more with the count still at 2.
    const Case cases[] = {
        {"both commands", {kCreate, kMap}, {}},
        {"the second command first", {kMap}, {kCreate, kMap}},
        {"a wrong command between", {kCreate, QStringLiteral("lun map vol_logs")}, {kMap}},
        {"the last command again", {kCreate, kMap, kMap}, {kMap}},
    };
    const QStringList values = sampleValues();
    // shownForm turns a compiled answer XML into the recorded form ShowAnswer takes, and
    // judgesRight applies the engine's judgement for this sample.
    SampleQuestion sample(kSampleId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl typed;
        typed.Init(values);
        for (const QString& command : c.typed)
            enter(typed, command, true);
        const QString answer = typed.CompileAnswer();
        GarrowControl shown;
        // The round trip goes from compiled XML to recorded form, is replayed and compiled again,
        // and must give back the same text, console included.
        shown.ShowAnswer(values, sample.shownForm(answer));
        EXPECT_TRUE(shown.HoldsAnswer());
        EXPECT_EQ(shown.CompileAnswer(), answer);
        EXPECT_EQ(console(shown)->toPlainText(), console(typed)->toPlainText());
        // A second round trip, made from the replayed control, shows the conversion is stable.
        GarrowControl again;
        again.ShowAnswer(values, sample.shownForm(shown.CompileAnswer()));
        EXPECT_EQ(again.CompileAnswer(), answer);
        // Both controls take the same further commands, so the replay must resume at the same
        // expected step as the typed session.
        for (const QString& command : c.next) {
            enter(typed, command, true);
            enter(again, command, true);
        }
        EXPECT_EQ(again.CompileAnswer(), typed.CompileAnswer());
        EXPECT_EQ(console(again)->toPlainText(), console(typed)->toPlainText());
        // Every case ends with both steps reached in order, so each is judged right.
        EXPECT_TRUE(sample.judgesRight(again.CompileAnswer()));
    }
}

TEST_F(GarrowControlTest, TheCorrectAnswerReplaysIntoALockedConsole)
{
    const QStringList values = sampleValues();
    GarrowControl control;
    // m_texts[6] is the sample's correct answer in recorded form. It is replayed first, and only
    // then is the control locked.
    control.ShowAnswer(values, m_texts[6]);
    control.SetEnabled(false);
    EXPECT_EQ(console(control)->toPlainText(),
              QStringLiteral("array01> ") + kCreate +
                  QStringLiteral(
                      "\narray01> Volume vol_logs created in pool1 (500 GB, thin).\narray01> ") +
                  kMap +
                  QStringLiteral("\narray01> vol_logs mapped to ig_db01 as LUN 3.\narray01> "));
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
    EXPECT_FALSE(control.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(console(control)->isReadOnly());
    // Keys sent to the read-only console add no step, so the judgement stays right.
    QTest::keyClicks(console(control), QStringLiteral("x"));
    QTest::keyClick(console(control), Qt::Key_Return);
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
}

TEST_F(GarrowControlTest, BadQuestionsShowWhatTheyCan)
{
    // A megabyte: an initial text of half a megabyte and steps of one character each.
    const QString big(1 << 19, u'x');
    // The initial text holds 2^19 characters, and commands, responses and prompts each hold
    // 131,073 entries of one character.
    const QString manySteps = QStringLiteral("c|^").repeated(1 << 17) + u'c';
    struct Case {
        const char* name;
        QStringList values;
        const char* typed;
        const char* told;
        QString logged;
    };
    // Each question is faulty in its own way. told is a piece of the one message that filling must
    // raise, typed is a line entered afterwards, and logged is the expected log, or empty when
    // only the start of the log is checked.
    const std::vector<Case> cases = {
        {"no steps",
         {QString(), QStringLiteral("C:\\&gt;"), QString(), QString(), QString(), QString()},
         "dir",
         "no steps",
         step(QStringLiteral("dir"), QStringLiteral("Invalid command."), QStringLiteral("C:\\&gt;"),
              0)},
        {"an empty command",
         {QString(), QStringLiteral("$"), QString(), QStringLiteral("|^ls"),
          QStringLiteral("|^files"), QStringLiteral("$|^$")},
         "",
         "cannot be shown",
         step(QString(), QString(), QStringLiteral("$"), 1)},
        {"a megabyte of text",
         {QString(), QStringLiteral("$"), big, manySteps, manySteps, manySteps},
         "x",
         "cannot be shown",
         QString()},
        {"fewer responses and prompts than commands",
         {QString(), QStringLiteral("$"), QString(), QStringLiteral("a|^b"), QStringLiteral("ra"),
          QString()},
         "a",
         "cannot be shown",
         step(QStringLiteral("a"), QStringLiteral("ra"), QStringLiteral("$"), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.shown.clear();
        GarrowControl control;
        control.Init(c.values);
        control.show();
        // Exactly one message is raised per faulty question; the clear before each case makes them
        // countable.
        ASSERT_EQ(m_box.shown.size(), 1u);
        EXPECT_TRUE(m_box.shown[0].prompt.contains(QString::fromLatin1(c.told)))
            << m_box.shown[0].prompt.toStdString();
        // A faulty question still takes lines. With an empty first command, the empty line is
        // logged as step 1 with that step's empty response and the "$" prompt. With fewer
        // responses than commands, "a" logs "ra" and the initial "$" prompt, because no step
        // prompt is given.
        enter(control, QString::fromLatin1(c.typed), true);
        if (!c.logged.isEmpty())
            EXPECT_EQ(control.CompileAnswer(),
                      QStringLiteral("<answer>") + c.logged + QStringLiteral("</answer>"));
        else
            EXPECT_TRUE(control.CompileAnswer().startsWith(QStringLiteral("<answer><step>")));
    }
}

// A question of one step: no picture, the initial prompt, no initial text, then the step's command,
// response and prompt as the engine hands them ("&gt;" and "&lt;" for ">" and "<").
QStringList oneStep(const QString& prompt, const QString& command, const QString& response)
{
    // Seven values; the pictures folder comes last and is empty, so no picture is loaded.
    return {QString(), prompt, QString(), command, response, prompt, QString()};
}

TEST_F(GarrowControlTest, ARightCommandLogsItsWholeResponseEvenWhenItHoldsThePrompt)
{
    struct Case {
        const char* name;
        QString prompt;
        QString response;
        // The response as the console shows it and as the answer XML logs it.
        QString shown;
        QString logged;
    };
    // Each response contains the prompt or its last character. None of it is taken off, so the
    // console holds the whole response unescaped and the log holds it escaped.
    const std::vector<Case> cases = {
        {"the sample's prompt", QStringLiteral("array01&gt;"),
         QStringLiteral("array01&gt; lists volumes; type array01&gt; help"),
         QStringLiteral("array01> lists volumes; type array01> help"),
         QStringLiteral("array01&gt; lists volumes; type array01&gt; help")},
        {"a one-character prompt", QStringLiteral("&gt;"), QStringLiteral("2 &gt; 1"),
         QStringLiteral("2 > 1"), QStringLiteral("2 &gt; 1")},
        {"a hash prompt", QStringLiteral("#"), QStringLiteral("# 3 files"),
         QStringLiteral("# 3 files"), QStringLiteral("# 3 files")},
        {"a dollar prompt", QStringLiteral("$"), QStringLiteral("cost: $ 5 and $ 6"),
         QStringLiteral("cost: $ 5 and $ 6"), QStringLiteral("cost: $ 5 and $ 6")},
        {"only the prompt and a blank", QStringLiteral("$"), QStringLiteral("$ "),
         QStringLiteral("$ "), QStringLiteral("$ ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl control;
        control.Init(oneStep(c.prompt, QStringLiteral("show"), c.response));
        enter(control, QStringLiteral("show"), true);
        // Only "&gt;" occurs among these prompts, so this one replacement gives the prompt as the
        // console shows it.
        const QString prompt =
            QString(c.prompt).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // For the one-character prompt the console reads "> show\n> 2 > 1\n> ".
        EXPECT_EQ(console(control)->toPlainText(), prompt + QStringLiteral(" show\n") + prompt +
                                                       u' ' + c.shown + u'\n' + prompt + u' ');
        // The log carries the prompt escaped again.
        EXPECT_EQ(control.CompileAnswer(),
                  QStringLiteral("<answer>") +
                      step(QStringLiteral("show"), c.logged,
                           QString(prompt).replace(u'>', QStringLiteral("&gt;")), 1) +
                      QStringLiteral("</answer>"));
    }
}

TEST_F(GarrowControlTest, APromptTypedInFrontOfTheCommandIsNotPartOfIt)
{
    // A question of one step whose prompt stays the same. The console shows the prompt and a
    // blank; the candidate types (or pastes) the line as it reads there, the prompt included.
    struct Case {
        std::string name;
        QString prompt; // as the question writes it
        QString command;
        // The line as typed after the console's own prompt and blank; it may repeat the prompt.
        QString typed;
        // True when the line, once the leading prompt is taken off, equals the expected command,
        // ignoring letter case and outer blanks. The answer then logs "done" and count 1;
        // otherwise it logs Invalid command. and 0.
        bool right;
        // The command as the answer logs it.
        QString logged;
    };
    // The prompt is taken off only as the question stores it with outer blanks and tabs trimmed,
    // in the same letter case and only in front, as often as it repeats with blanks or tabs
    // between. A line that already equals the command keeps its prompt-like start, so "> f" stays
    // whole while ">  > f" loses one prompt. A prompt of blanks only takes off nothing.
    std::vector<Case> cases = {
        {"the sample's prompt", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("array01> ") + kMap, true, kMap},
        {"the prompt twice", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("array01> array01> ") + kMap, true, kMap},
        {"no blank after the prompt", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("array01>") + kMap, true, kMap},
        {"blanks around prompt and command", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("  array01>   array01>  ") + kMap + QStringLiteral("  "), true, kMap},
        {"in other letter case the prompt stays", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("ARRAY01> ") + kMap, false, QStringLiteral("ARRAY01> ") + kMap},
        {"a wrong command after the prompt", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("array01> lun show"), false, QStringLiteral("lun show")},
        {"the prompt alone", QStringLiteral("array01&gt;"), kMap, QStringLiteral("array01> "),
         false, QString()},
        {"the prompt behind the command stays", QStringLiteral("array01&gt;"), kMap,
         kMap + QStringLiteral(" array01>"), false, kMap + QStringLiteral(" array01>")},
        {"a one-character prompt inside the command", QStringLiteral("&gt;"),
         QStringLiteral("echo a &gt; f"), QStringLiteral("echo a > f"), true,
         QStringLiteral("echo a > f")},
        {"a one-character prompt in front and inside", QStringLiteral("&gt;"),
         QStringLiteral("echo a &gt; f"), QStringLiteral("> echo a > f"), true,
         QStringLiteral("echo a > f")},
        {"a command that begins like the prompt", QStringLiteral("&gt;"), QStringLiteral("&gt; f"),
         QStringLiteral("> f"), true, QStringLiteral("> f")},
        {"a command that begins like the prompt, the prompt in front", QStringLiteral("&gt;"),
         QStringLiteral("&gt; f"), QStringLiteral(">  > f"), true, QStringLiteral("> f")},
        {"a dollar prompt and a variable", QStringLiteral("$"), QStringLiteral("$EDITOR notes"),
         QStringLiteral("$ $EDITOR notes"), true, QStringLiteral("$EDITOR notes")},
        {"a dollar prompt and a variable typed bare", QStringLiteral("$"),
         QStringLiteral("$EDITOR notes"), QStringLiteral("$EDITOR notes"), true,
         QStringLiteral("$EDITOR notes")},
        {"a hash prompt", QStringLiteral("#"), QStringLiteral("show run"),
         QStringLiteral("# show run"), true, QStringLiteral("show run")},
        {"a prompt with a backslash", QStringLiteral("C:\\&gt;"), QStringLiteral("dir /w"),
         QStringLiteral("C:\\>dir /w"), true, QStringLiteral("dir /w")},
        {"no prompt at all", QString(), QStringLiteral("ls"), QStringLiteral(" ls "), true,
         QStringLiteral("ls")},
        {"a prompt ending in a letter, the command run into it", QStringLiteral("router"),
         QStringLiteral("show run"), QStringLiteral("routershow run"), false,
         QStringLiteral("routershow run")},
        {"a prompt ending in a letter, then a blank", QStringLiteral("router"),
         QStringLiteral("show run"), QStringLiteral("router show run"), true,
         QStringLiteral("show run")},
        {"a prompt ending in a letter, alone", QStringLiteral("router"), QStringLiteral("show run"),
         QStringLiteral("router"), false, QString()},
        {"a prompt ending in a letter, twice, the second run into the command",
         QStringLiteral("router"), QStringLiteral("show run"),
         QStringLiteral("router routershow run"), false, QStringLiteral("routershow run")},
        {"a tab after the prompt", QStringLiteral("array01&gt;"), kMap,
         QStringLiteral("array01>\t") + kMap, true, kMap},
        {"blanks and tabs after each prompt", QStringLiteral("router"), QStringLiteral("show run"),
         QStringLiteral("router \t router\tshow run"), true, QStringLiteral("show run")},
        {"a prompt stored with a trailing blank", QStringLiteral("array01&gt; "), kMap,
         QStringLiteral("array01>") + kMap, true, kMap},
        {"a prompt stored with a leading blank", QStringLiteral(" array01&gt;"), kMap,
         QStringLiteral("array01> ") + kMap, true, kMap},
        {"a prompt stored with blanks and tabs around it", QStringLiteral("\t router \t"),
         QStringLiteral("show run"), QStringLiteral("router\tshow run"), true,
         QStringLiteral("show run")},
        {"a prompt stored with a trailing blank, the command run into it",
         QStringLiteral("router "), QStringLiteral("show run"), QStringLiteral("routershow run"),
         false, QStringLiteral("routershow run")},
        {"a prompt of blanks only", QStringLiteral("  "), QStringLiteral("ls"),
         QStringLiteral("ls"), true, QStringLiteral("ls")},
    };
    // Every way a prompt may end, with the command run into it, then after a blank or a tab. A
    // prompt that ends as a command word may begin (a letter, a digit, a variable, a path) is told
    // from a command typed against it only by the blank; one ending in a mark such as ">" or "#"
    // needs none.
    const QString endsAsWord = QStringLiteral("r1_$./\\~-\u00e9");
    const QString endsInMark = QStringLiteral(">#%:])\u00bb");
    // Ten word endings, é among them, and seven mark endings, » among them, add 51 cases, three
    // for each ending.
    for (const QChar last : endsAsWord + endsInMark) {
        const QString prompt = QStringLiteral("sw") + last;
        const QString command = QStringLiteral("show run");
        const bool apart = endsInMark.contains(last);
        const std::string name = "the prompt " + prompt.toStdString();
        // When the command runs straight into the prompt, a mark ending is still taken off and the
        // line is right. A word ending instead makes the whole line the logged, wrong command.
        cases.push_back({name + ", the command run into it", prompt, command, prompt + command,
                         apart, apart ? command : prompt + command});
        cases.push_back(
            {name + ", then a blank", prompt, command, prompt + u' ' + command, true, command});
        cases.push_back(
            {name + ", then a tab", prompt, command, prompt + u'\t' + command, true, command});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl control;
        control.Init(oneStep(c.prompt, c.command, QStringLiteral("done")));
        enter(control, c.typed, true);
        // Only "&gt;" needs undoing to get the prompt the console shows.
        const QString prompt =
            QString(c.prompt).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // The console keeps the line as typed.
        EXPECT_TRUE(console(control)->toPlainText().startsWith(prompt + u' ' + c.typed + u'\n'));
        const QString escapedPrompt = QString(prompt).replace(u'>', QStringLiteral("&gt;"));
        // Only & and > occur in these logged commands, so escaping those two is enough. The
        // ampersand goes first so that the & of each &gt; is not escaped again.
        const QString logged = QString(c.logged)
                                   .replace(u'&', QStringLiteral("&amp;"))
                                   .replace(u'>', QStringLiteral("&gt;"));
        EXPECT_EQ(control.CompileAnswer(),
                  QStringLiteral("<answer>") +
                      step(logged, c.right ? QStringLiteral("done") : kInvalid, escapedPrompt,
                           c.right ? 1 : 0) +
                      QStringLiteral("</answer>"));
    }
}

TEST_F(GarrowControlTest, ThePromptTakenOffIsTheOneInForce)
{
    // "enable" moves from the prompt "router>" to "router#".
    const QStringList question = {QString(),
                                  QStringLiteral("router&gt;"),
                                  QString(),
                                  QStringLiteral("enable|^show run"),
                                  QStringLiteral("|^running"),
                                  QStringLiteral("router#|^router#")};
    GarrowControl control;
    control.Init(question);
    // enable is step 1; its empty response is logged, and the prompt "router#" comes into force.
    enter(control, QStringLiteral("router> enable"), true);
    // The prompt now in force is router#, so "router> " is not taken off. The whole line is logged
    // escaped as a wrong command, with the count still 1.
    enter(control, QStringLiteral("router> show run"), true);
    // With the prompt in force taken off, show run reaches step 2.
    enter(control, QStringLiteral("router# show run"), true);
    EXPECT_EQ(
        control.CompileAnswer(),
        QStringLiteral("<answer>") +
            step(QStringLiteral("enable"), QString(), QStringLiteral("router#"), 1) +
            step(QStringLiteral("router&gt; show run"), kInvalid, QStringLiteral("router#"), 1) +
            step(QStringLiteral("show run"), QStringLiteral("running"), QStringLiteral("router#"),
                 2) +
            QStringLiteral("</answer>"));
}

TEST_F(GarrowControlTest, TheCandidateTypesIntoTheShownConsoleWithoutClickingIt)
{
    // The candidate's copy is shown first, then the locked copy with the correct answer: the
    // keys the candidate types reach the candidate's console.
    QWidget window;
    auto* candidate = new GarrowControl(&window);
    auto* correct = new GarrowControl(&window);
    // The locked copy sits below the candidate's copy.
    correct->move(0, candidate->height());
    // Both are hidden until filled, so the test sets their showing order: the candidate's copy
    // first, then the locked one.
    for (GarrowControl* control : {candidate, correct})
        control->hide();
    window.show();
    QApplication::setActiveWindow(&window);
    const QStringList values = sampleValues();
    candidate->Init(values);
    candidate->SetEnabled(true);
    candidate->show();
    correct->ShowAnswer(values, m_texts[6]);
    correct->SetEnabled(false);
    correct->show();
    // Showing the locked copy last does not take focus from the candidate's console.
    EXPECT_EQ(QApplication::focusWidget(), console(*candidate));
    // With a null target, the keys go to the widget that has focus.
    QTest::keyClicks(nullptr, kCreate);
    // The cast picks the QWidget overload of keyClick, which a bare nullptr would leave ambiguous.
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_EQ(candidate->CompileAnswer(),
              QStringLiteral("<answer>") + kCreated + QStringLiteral("</answer>"));
}

// The Enter button takes the keys every control's buttons take: Return and Enter as well as Space.
TEST_F(GarrowControlTest, TheFocusedEnterButtonEntersTheCommandOnReturnEnterAndSpace)
{
    // Each key gets its own window and control, so focus and the log start fresh.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QWidget window;
        auto* control = new GarrowControl(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        control->Init(sampleValues());
        control->SetEnabled(true);
        typeAsCandidate(console(*control), kCreate);
        auto* button = control->findChild<QPushButton*>(QStringLiteral("Command1"));
        // Focus moves to the button as by Tab, so the key goes to the button and not to the
        // console.
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, key);
        EXPECT_EQ(control->CompileAnswer(),
                  QStringLiteral("<answer>") + kCreated + QStringLiteral("</answer>"));
    }
}

TEST_F(GarrowControlTest, TheQuestionStateChoosesWhatAFillReplays)
{
    // The question's own steps differ from the correct steps of element 7, so that each case
    // shows which of them it used.
    const QStringList question = {QString(),
                                  QStringLiteral("&gt;"),
                                  QString(),
                                  QStringLiteral("ls|^cat &lt;f&gt;"),
                                  QStringLiteral("a b|^"),
                                  QStringLiteral("&gt;|^$")};
    // Element 6, the correct steps: pwd answered by "/" and LS answered by "a b", each at the ">"
    // prompt.
    const QString correct = QStringLiteral("pwd|^/|^&gt;/sLS|^a b|^&gt;");
    // Element 7, a recording made against those correct steps: pwd right, dir wrong, then " ls "
    // with its blanks.
    const QString recorded =
        QStringLiteral("pwd|^/|^&gt;/sdir|^Invalid command.|^&gt;/s ls |^a b|^&gt;");
    struct Case {
        const char* name;
        bool showAnswer;
        // kReplaySteps replays the question's own steps, whether filled or shown. kReplayRecorded
        // replays element 7, but only when the answer is shown. Any other value gives a fresh
        // console.
        int16_t state;
        QString console;
        QString log;
    };
    const QString fresh = QStringLiteral("> ");
    // The recorded " ls " matches LS, ignoring case and blanks, and reaches step 2, yet it is
    // logged and shown with its blanks. The question's second step has an empty response, so no
    // reply line comes before the "$" prompt.
    const std::vector<Case> cases = {
        {"the question's steps, shown", true, GarrowControl::kReplaySteps,
         QStringLiteral("> ls\n> a b\n> cat <f>\n$ "),
         step(QStringLiteral("ls"), QStringLiteral("a b"), QStringLiteral("&gt;"), 1) +
             step(QStringLiteral("cat &lt;f&gt;"), QString(), QStringLiteral("$"), 2)},
        {"the question's steps, filled", false, GarrowControl::kReplaySteps,
         QStringLiteral("> ls\n> a b\n> cat <f>\n$ "),
         step(QStringLiteral("ls"), QStringLiteral("a b"), QStringLiteral("&gt;"), 1) +
             step(QStringLiteral("cat &lt;f&gt;"), QString(), QStringLiteral("$"), 2)},
        {"the recorded steps, counted against the correct ones", true,
         GarrowControl::kReplayRecorded,
         QStringLiteral("> pwd\n> /\n> dir\n> Invalid command.\n>  ls \n> a b\n> "),
         step(QStringLiteral("pwd"), QStringLiteral("/"), QStringLiteral("&gt;"), 1) +
             step(QStringLiteral("dir"), QStringLiteral("Invalid command."), QStringLiteral("&gt;"),
                  1) +
             step(QStringLiteral(" ls "), QStringLiteral("a b"), QStringLiteral("&gt;"), 2)},
        {"a recorded replay without a shown answer", false, GarrowControl::kReplayRecorded, fresh,
         QString()},
        {"any other state, shown", true, 0, fresh, QString()},
        {"any other state, filled", false, 7, fresh, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl control;
        // The six question values, then the correct steps and the recording as elements 6 and 7.
        const QStringList arrinfo = QStringList(question) << correct << recorded;
        if (c.showAnswer)
            control.ShowAnswer(arrinfo, c.state, QString());
        else
            control.Init(arrinfo, c.state, QString());
        EXPECT_EQ(console(control)->toPlainText(), c.console);
        EXPECT_EQ(control.CompileAnswer(),
                  QStringLiteral("<answer>") + c.log + QStringLiteral("</answer>"));
        // No replay counts as a change.
        EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    }
}

TEST_F(GarrowControlTest, TheSamplesCorrectAnswerIsItsOwnStepsReplayed)
{
    // The first six sample values, then the correct answer as element 6 and an empty recording as
    // element 7.
    QStringList arrinfo = sampleValues().mid(0, 6);
    arrinfo << m_texts[6] << QString();
    GarrowControl control;
    // kReplaySteps replays the question's own steps, and for the sample those are the correct
    // answer.
    control.ShowAnswer(arrinfo, GarrowControl::kReplaySteps, SampleQuestion::pictureFolder());
    EXPECT_FALSE(control.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
    EXPECT_EQ(control.CompileAnswer(),
              QStringLiteral("<answer>") + kCreated + kMapped + QStringLiteral("</answer>"));
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
    // A command entered after the replay is checked against the last step, as after a typed
    // session, and the replayed console stays as it was.
    const QString replayed = console(control)->toPlainText();
    // Entering kMap after the last step logs that step's response again, with the count still 2.
    enter(control, kMap, true);
    // The command is typed right after the replayed final prompt.
    EXPECT_TRUE(console(control)->toPlainText().startsWith(replayed + kMap + u'\n'));
    EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer>") + kCreated + kMapped + kMapped +
                                           QStringLiteral("</answer>"));
}

TEST_F(GarrowControlTest, ALongRecordedAnswerCountsEachRightCommand)
{
    // Many steps, each command written with escaped brackets and in other letter case in the
    // recording than in the correct steps; every third recorded command is a wrong one, after
    // which the candidate typed the step's command.
    const int steps = 600;
    QStringList commands;
    QStringList recorded;
    QString log;
    int counter = 0;
    // i % 3 == 2 marks 200 of the 600 lines wrong, and each right line names the step counter
    // reached so far. So i = 0, 1, 2, 3 record cmd <0>, cmd <1>, nope 2 and cmd <2>, with counts
    // 1, 2, 2 and 3.
    for (int i = 0; i < steps; ++i) {
        commands << QStringLiteral("Cmd &lt;%1&gt;").arg(i);
        const bool wrong = i % 3 == 2;
        // The recorded right commands differ from the stored ones in letter case and by a leading
        // blank. They are logged exactly as recorded, escapes included.
        const QString command = wrong ? QStringLiteral("nope %1").arg(i)
                                      : QStringLiteral(" cmd &lt;%1&gt;").arg(counter);
        recorded << QStringLiteral("%1|^r|^$").arg(command);
        counter += wrong ? 0 : 1;
        log += step(command, QStringLiteral("r"), QStringLiteral("$"), counter);
    }
    const QString joined = commands.join(QStringLiteral("|^"));
    // One response and one prompt per command, joined by "|^" like the commands.
    const QString responses = QStringLiteral("r|^").repeated(steps - 1) + u'r';
    const QString prompts = QStringLiteral("$|^").repeated(steps - 1) + u'$';
    GarrowControl control;
    // The recorded steps are joined by "/s", and the pictures folder, last, is empty.
    control.ShowAnswer(
        {QString(), QStringLiteral("$"), QString(), joined, responses, prompts, QString()},
        recorded.join(QStringLiteral("/s")));
    EXPECT_EQ(control.CompileAnswer(),
              QStringLiteral("<answer>") + log + QStringLiteral("</answer>"));
    // The replay reached step 400: the next command expected is that step's.
    enter(control, QStringLiteral("cmd <400>"), true);
    EXPECT_TRUE(control.CompileAnswer().endsWith(
        step(QStringLiteral("cmd &lt;400&gt;"), QStringLiteral("r"), QStringLiteral("$"), 401) +
        QStringLiteral("</answer>")));
}

} // namespace
