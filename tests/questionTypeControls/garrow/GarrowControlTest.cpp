#include "EngineTypes.h"
#include "GarrowControl.h"
#include "SampleQuestion.h"
#include "TestDoubles.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSampleId = QStringLiteral("54");
const QString kCreate = QStringLiteral("volume create vol_logs -pool pool1 -size 500GB -thin");
const QString kMap = QStringLiteral("lun map vol_logs -igroup ig_db01 -lun 3");

QString step(const QString& command, const QString& response, const QString& prompt, int n)
{
    return QStringLiteral("<step><command>%1</command><response>%2</response><prompt>%3</prompt>"
                          "<thisstep>%4</thisstep></step>")
        .arg(command, response, prompt)
        .arg(n);
}

const QString kCreated = step(kCreate, QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."),
                              QStringLiteral("array01&gt;"), 1);
const QString kMapped = step(kMap, QStringLiteral("vol_logs mapped to ig_db01 as LUN 3."),
                             QStringLiteral("array01&gt;"), 2);

class GarrowControlTest : public ::testing::Test {
protected:
    // The question values as the engine reads them from the sample, then the pictures folder.
    QStringList sampleValues()
    {
        auto question = SampleQuestion::load(kSampleId, enuQuesGarrow);
        m_texts = SampleQuestion::answerTexts(*question);
        EXPECT_EQ(m_texts.size(), 8);
        return m_texts.mid(0, 6) << SampleQuestion::pictureFolder();
    }

    static QPlainTextEdit* console(GarrowControl& control)
    {
        return control.findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"));
    }

    // Types a command at the caret and enters it with the Enter key or the "Enter" button.
    static void enter(GarrowControl& control, const QString& command, bool byKey)
    {
        QTest::keyClicks(console(control), command);
        if (byKey)
            QTest::keyClick(console(control), Qt::Key_Return);
        else
            QTest::mouseClick(control.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }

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
    const std::vector<Case> cases = {
        {"both steps by key", {{kCreate, true}, {kMap, true}}, kCreated + kMapped, true},
        {"both steps by button, in other case and with blanks",
         {{QStringLiteral("  VOLUME create vol_logs -pool pool1 -size 500GB -thin "), false}, {kMap, false}},
         step(QStringLiteral("VOLUME create vol_logs -pool pool1 -size 500GB -thin"),
              QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."), QStringLiteral("array01&gt;"), 1) +
             kMapped,
         true},
        {"a wrong command between the steps",
         {{kCreate, true}, {QStringLiteral("lun show"), false}, {kMap, true}},
         kCreated + step(QStringLiteral("lun show"), invalid, QStringLiteral("array01&gt;"), 1) + kMapped, true},
        {"second step first", {{kMap, true}, {kCreate, true}},
         step(kMap, invalid, QStringLiteral("array01&gt;"), 0) +
             step(kCreate, QStringLiteral("Volume vol_logs created in pool1 (500 GB, thin)."),
                  QStringLiteral("array01&gt;"), 1),
         false},
        {"an inner blank too many", {{kCreate, true}, {QStringLiteral("lun  map vol_logs -igroup ig_db01 -lun 3"), true}},
         kCreated + step(QStringLiteral("lun  map vol_logs -igroup ig_db01 -lun 3"), invalid, QStringLiteral("array01&gt;"), 1),
         false},
        {"markup characters typed", {{QStringLiteral("echo <a> & \"b\""), true}},
         step(QStringLiteral("echo &lt;a&gt; &amp; &quot;b&quot;"), invalid, QStringLiteral("array01&gt;"), 0), false},
        {"nothing entered", {}, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GarrowControl control;
        control.Init(sampleValues());
        control.show();
        EXPECT_TRUE(m_box.shown.empty());
        for (const Typed& t : c.typed)
            enter(control, t.command, t.byKey);
        const QString expected = QStringLiteral("<answer>") + c.answer + QStringLiteral("</answer>");
        EXPECT_EQ(control.CompileAnswer(), expected);
        EXPECT_EQ(control.Changed(), c.typed.empty() ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()), c.right);
    }
}

TEST_F(GarrowControlTest, ConsoleShowsPromptsResponsesAndInvalidCommands)
{
    GarrowControl control;
    control.Init(sampleValues());
    control.show();
    EXPECT_EQ(console(control)->toPlainText(), QStringLiteral("array01> "));
    EXPECT_FALSE(control.findChild<QLabel*>(QStringLiteral("Picture1"))->pixmap().isNull());
    enter(control, QStringLiteral("help"), true);
    enter(control, kCreate, false);
    EXPECT_EQ(console(control)->toPlainText(),
              QStringLiteral("array01> help\narray01> Invalid command.\narray01> ") + kCreate +
                  QStringLiteral("\narray01> Volume vol_logs created in pool1 (500 GB, thin).\narray01> "));
    // The output is protected: Backspace at the prompt deletes nothing, a letter is typed.
    const QString before = console(control)->toPlainText();
    QTest::keyClick(console(control), Qt::Key_Backspace);
    EXPECT_EQ(console(control)->toPlainText(), before);
    QTest::keyClick(console(control), Qt::Key_L);
    EXPECT_EQ(console(control)->toPlainText(), before + u'l');
    // A caret moved into the output types at the end instead.
    QTextCursor caret = console(control)->textCursor();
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
    control.Init(values);
    EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer></answer>"));
    EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    EXPECT_EQ(console(control)->toPlainText(), QStringLiteral("array01> "));
    // A recorded answer replays into a log of its own steps only, and the next command goes on
    // from the step it reached.
    const QString recorded = kCreate + QStringLiteral("|^Volume vol_logs created in pool1 (500 GB, thin).|^array01>");
    control.ShowAnswer(values, recorded);
    control.ShowAnswer(values, recorded);
    EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer>") + kCreated + QStringLiteral("</answer>"));
    enter(control, kMap, true);
    EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer>") + kCreated + kMapped + QStringLiteral("</answer>"));
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
}

TEST_F(GarrowControlTest, TheCorrectAnswerReplaysIntoALockedConsole)
{
    const QStringList values = sampleValues();
    GarrowControl control;
    control.ShowAnswer(values, m_texts[6]);
    control.SetEnabled(false);
    EXPECT_EQ(console(control)->toPlainText(),
              QStringLiteral("array01> ") + kCreate +
                  QStringLiteral("\narray01> Volume vol_logs created in pool1 (500 GB, thin).\narray01> ") + kMap +
                  QStringLiteral("\narray01> vol_logs mapped to ig_db01 as LUN 3.\narray01> "));
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
    EXPECT_FALSE(control.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_TRUE(console(control)->isReadOnly());
    QTest::keyClicks(console(control), QStringLiteral("x"));
    QTest::keyClick(console(control), Qt::Key_Return);
    EXPECT_TRUE(SampleQuestion::judgedRight(kSampleId, enuQuesGarrow, control.CompileAnswer()));
}

TEST_F(GarrowControlTest, BadQuestionsShowWhatTheyCan)
{
    // A megabyte: an initial text of half a megabyte and steps of one character each.
    const QString big(1 << 19, u'x');
    const QString manySteps = QStringLiteral("c|^").repeated(1 << 17) + u'c';
    struct Case {
        const char* name;
        QStringList values;
        const char* typed;
        const char* told;
        QString logged;
    };
    const std::vector<Case> cases = {
        {"no steps", {QString(), QStringLiteral("C:\\&gt;"), QString(), QString(), QString(), QString()}, "dir",
         "no steps", step(QStringLiteral("dir"), QStringLiteral("Invalid command."), QStringLiteral("C:\\&gt;"), 0)},
        {"an empty command", {QString(), QStringLiteral("$"), QString(), QStringLiteral("|^ls"), QStringLiteral("|^files"), QStringLiteral("$|^$")},
         "", "cannot be shown", step(QString(), QString(), QStringLiteral("$"), 1)},
        {"a megabyte of text", {QString(), QStringLiteral("$"), big, manySteps, manySteps, manySteps}, "x", "cannot be shown",
         QString()},
        {"fewer responses and prompts than commands",
         {QString(), QStringLiteral("$"), QString(), QStringLiteral("a|^b"), QStringLiteral("ra"), QString()}, "a",
         "cannot be shown", step(QStringLiteral("a"), QStringLiteral("ra"), QStringLiteral("$"), 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.shown.clear();
        GarrowControl control;
        control.Init(c.values);
        control.show();
        ASSERT_EQ(m_box.shown.size(), 1u);
        EXPECT_TRUE(m_box.shown[0].prompt.contains(QString::fromLatin1(c.told))) << m_box.shown[0].prompt.toStdString();
        enter(control, QString::fromLatin1(c.typed), true);
        if (!c.logged.isEmpty())
            EXPECT_EQ(control.CompileAnswer(), QStringLiteral("<answer>") + c.logged + QStringLiteral("</answer>"));
        else
            EXPECT_TRUE(control.CompileAnswer().startsWith(QStringLiteral("<answer><step>")));
    }
}

} // namespace
