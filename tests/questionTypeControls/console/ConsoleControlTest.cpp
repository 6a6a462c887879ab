/*
 * Tests for ConsoleControl, which builds a tabbed dialog from question XML and writes the
 * candidate's settings back as answer XML. Each test calls Init, or ShowAnswer with a stored
 * answer, using the three-entry list from values(). It then works the live widgets found by object
 * name, presses the dialog's OK or Apply, and checks CompileAnswer, Changed, Problems or the
 * messages the scripted box recorded. The fixture supplies a fresh picture folder and message box
 * for each test, so no state carries over between tests.
 */
#include "ConsoleControl.h"
#include "EngineTypes.h"
#include "SampleQuestion.h"
#include "TestDoubles.h"
#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A dialog of two tabs in one row: a text box, a combo box, a check box and OK on the first; a list
// box, two option buttons and Apply on the second.
const QString kQuestion = QStringLiteral(
    "<console><tabsperrow>2</tabsperrow>"
    "<control><type>TabStrip</type><name>TabStrip1</name><items><value>General</value></items>"
    "<items><value>Options</value></items><tabindex></tabindex></control>"
    "<control><type>ImageBox</type><name>ImageBox1</name><height>3000</height><width>4500</width>"
    "<imageurl>one.png</imageurl><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ImageBox</type><name>ImageBox2</name><height>3000</height><width>4500</width>"
    "<imageurl>two.png</imageurl><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>Textbox</type><name>txtName</name><height>300</height><width>2000</width>"
    "<top>300</top><left>300</left><text>srv</text><nav>1</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ComboBox</type><name>cboMode</name><height>300</height><width>2000</width>"
    "<top>900</top><left>300</left><items><value>Thick</value><isselected>1</isselected></items>"
    "<items><value>Thin</value></items><nav>2</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>CheckBox</type><name>chkOn</name><height>300</height><width>2000</width>"
    "<top>1500</top><left>300</left><text>On</text><nav>3</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>Button</type><name>btnOK</name><height>375</height><width>1000</width>"
    "<top>2400</top><left>3300</left><text>OK</text><nav>4</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ListBox</type><name>lstLevel</name><height>900</height><width>2000</width>"
    "<top>300</top><left>300</left><items><value>Low</value></items><items><value>High</value>"
    "<isselected>1</isselected></items><nav>1</nav><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>RadioButton</type><name>optA</name><height>300</height><width>1500</width>"
    "<top>1500</top><left>300</left><text>A</text><selected>1</selected><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>RadioButton</type><name>optB</name><height>300</height><width>1500</width>"
    "<top>1900</top><left>300</left><text>B</text><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>Button</type><name>btnApply</name><height>375</height><width>1000</width>"
    "<top>2400</top><left>3300</left><text>Apply</text><tabindex>Row1Tab2</tabindex></control>"
    "</console>");

// The answer the dialog writes as it first stands.
const QString kFirstAnswer = QStringLiteral(
    "<answer><tabsperrow>2</tabsperrow>"
    "<control><type>TabStrip</type><name>TabStrip1</name><group></group><height></height><width></width>"
    "<top></top><left></left><text></text><selected></selected>"
    "<items><value>General</value><isselected></isselected></items>"
    "<items><value>Options</value><isselected></isselected></items>"
    "<imageurl></imageurl><nav></nav><tabindex></tabindex></control>"
    "<control><type>ImageBox</type><name>ImageBox1</name><group></group><height>3000</height>"
    "<width>4500</width><top></top><left></left><text></text><selected></selected><items></items>"
    "<imageurl>one.png</imageurl><nav></nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ImageBox</type><name>ImageBox2</name><group></group><height>3000</height>"
    "<width>4500</width><top></top><left></left><text></text><selected></selected><items></items>"
    "<imageurl>two.png</imageurl><nav></nav><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>Textbox</type><name>txtName</name><group></group><height>300</height>"
    "<width>2000</width><top>300</top><left>300</left><text>srv</text><selected></selected>"
    "<items></items><imageurl></imageurl><nav>1</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ComboBox</type><name>cboMode</name><group></group><height>300</height>"
    "<width>2000</width><top>900</top><left>300</left><text></text><selected></selected>"
    "<items><value>Thick</value><isselected>1</isselected></items>"
    "<items><value>Thin</value><isselected></isselected></items>"
    "<imageurl></imageurl><nav>2</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>CheckBox</type><name>chkOn</name><group></group><height>300</height>"
    "<width>2000</width><top>1500</top><left>300</left><text>On</text><selected></selected>"
    "<items></items><imageurl></imageurl><nav>3</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>Button</type><name>btnOK</name><group></group><height>375</height>"
    "<width>1000</width><top>2400</top><left>3300</left><text>OK</text><selected></selected>"
    "<items></items><imageurl></imageurl><nav>4</nav><tabindex>Row1Tab1</tabindex></control>"
    "<control><type>ListBox</type><name>lstLevel</name><group></group><height>900</height>"
    "<width>2000</width><top>300</top><left>300</left><text></text><selected></selected>"
    "<items><value>Low</value><isselected></isselected></items>"
    "<items><value>High</value><isselected>1</isselected></items>"
    "<imageurl></imageurl><nav>1</nav><tabindex>Row1Tab2</tabindex></control>"
    "<control><type>RadioButton</type><name>optA</name><group>RadioButtonList1</group>"
    "<height>300</height><width>1500</width><top>1500</top><left>300</left><text>A</text>"
    "<selected>1</selected><items></items><imageurl></imageurl><nav>0</nav>"
    "<tabindex>Row1Tab2</tabindex></control>"
    "<control><type>RadioButton</type><name>optB</name><group>RadioButtonList1</group>"
    "<height>300</height><width>1500</width><top>1900</top><left>300</left><text>B</text>"
    "<selected></selected><items></items><imageurl></imageurl><nav>0</nav>"
    "<tabindex>Row1Tab2</tabindex></control>"
    "<control><type>Button</type><name>btnApply</name><group></group><height>375</height>"
    "<width>1000</width><top>2400</top><left>3300</left><text>Apply</text><selected></selected>"
    "<items></items><imageurl></imageurl><nav>0</nav><tabindex>Row1Tab2</tabindex></control>"
    "</answer>");

// Each test gets a temporary folder holding the two pictures kQuestion's image boxes name, and a
// scripted message box installed as the MessageBox service. Messages the control raises are
// therefore recorded in m_box.shown rather than shown on screen.
class ConsoleControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both pictures are plain 300x200 gray images; an ASSERT failing here in SetUp stops the
        // test before its body runs.
        for (const char* name : {"one.png", "two.png"}) {
            QImage picture(300, 200, QImage::Format_RGB32);
            picture.fill(Qt::lightGray);
            ASSERT_TRUE(picture.save(m_pictures.filePath(QString::fromLatin1(name))));
        }
    }

    // Init and ShowAnswer both take this list in this order: the question XML, the string "False",
    // then the folder the image boxes' names are resolved against.
    QStringList values(const QString& xml) const { return {xml, QStringLiteral("False"), m_pictures.path()}; }

    // A widget not found is recorded as a failure naming it, and null is returned. EXPECT is used
    // because ASSERT cannot appear in a function that returns a value.
    template <class W> W* live(ConsoleControl& control, const char* name)
    {
        W* widget = control.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The dialog's own OK and Apply buttons are found under the object names "OkButton" and
    // "ApplyButton", not under the btnOK or btnApply names the question gives them.
    QPushButton* button(ConsoleControl& control, const char* kind)
    {
        return live<QPushButton>(control, kind);
    }

    // Tabs are numbered from 1 and switched the way a candidate would, by clicking the tool button
    // named Tab1, Tab2 and so on.
    void showTab(ConsoleControl& control, int tab)
    {
        QTest::mouseClick(control.findChild<QToolButton*>(QStringLiteral("Tab%1").arg(tab)),
                          Qt::LeftButton);
    }

    // The box is declared before its scope, so it is built first and destroyed last; the service
    // is never left pointing at a destroyed box.
    ScriptedMessageBox m_box;
    Service<MessageBox>::Scoped m_boxScope{m_box};
    // QTemporaryDir removes the folder and the pictures written into it when the fixture is
    // destroyed.
    QTemporaryDir m_pictures;
};

// On a fresh dialog the answer stays empty and Changed reads "0", even after typing. A valid
// question raises no message.
TEST_F(ConsoleControlTest, AnswerStaysEmptyUntilApplyOrOk)
{
    ConsoleControl control;
    control.Init(values(kQuestion));
    control.show();
    EXPECT_EQ(control.CompileAnswer(), QString());
    EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    // Typing changes only the widget; nothing reaches the answer until OK or Apply is pressed.
    QTest::keyClicks(live<QLineEdit>(control, "txtName"), QStringLiteral("x"));
    EXPECT_EQ(control.CompileAnswer(), QString());
    EXPECT_TRUE(m_box.shown.empty());
}

// An answer shown again holds and compiles the given answer, unchanged: only Apply or OK changes
// it, as on a fresh dialog.
TEST_F(ConsoleControlTest, AnAnswerShownIsUnchangedUntilApplyOrOk)
{
    // ShowAnswer loads the dialog from a stored answer, and CompileAnswer returns that answer
    // verbatim until OK or Apply is pressed.
    ConsoleControl control;
    control.ShowAnswer(values(kQuestion), kFirstAnswer);
    control.show();
    EXPECT_EQ(control.CompileAnswer(), kFirstAnswer);
    EXPECT_TRUE(control.HoldsAnswer());
    EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    // The typed x alone leaves Changed at "0". Only the OK press flips it to "1" and brings the
    // edited text into a different answer.
    QTest::keyClicks(live<QLineEdit>(control, "txtName"), QStringLiteral("x"));
    EXPECT_EQ(control.Changed(), QStringLiteral("0"));
    QTest::mouseClick(button(control, "OkButton"), Qt::LeftButton);
    EXPECT_EQ(control.Changed(), QStringLiteral("1"));
    EXPECT_NE(control.CompileAnswer(), kFirstAnswer);
}

// Each case starts from kFirstAnswer, the answer a press on an untouched dialog writes, and lists
// the substrings that the settings must change.
TEST_F(ConsoleControlTest, SettingsGiveTheExactAnswerXml)
{
    struct Case {
        const char* name;
        std::function<void(ConsoleControl&)> set;
        // The press: the OK button of tab 1 or the Apply button of tab 2.
        const char* press;
        std::vector<std::pair<QString, QString>> changes;
    };
    const std::vector<Case> cases = {
        {"nothing set, OK", [](ConsoleControl&) {}, "OkButton", {}},
        {"nothing set, Apply", [](ConsoleControl&) {}, "ApplyButton", {}},
        {"text typed, with markup characters",
         [this](ConsoleControl& c) {
             // The box is cleared first so the typed text replaces "srv" rather than adding to it.
             // The expected answer escapes <, >, & and " as entities.
             QLineEdit* box = live<QLineEdit>(c, "txtName");
             box->clear();
             QTest::keyClicks(box, QStringLiteral("a<b>&\"c\""));
         },
         "OkButton",
         {{"<text>srv</text>", "<text>a&lt;b&gt;&amp;&quot;c&quot;</text>"}}},
        {"combo entry chosen",
         [this](ConsoleControl& c) { live<QComboBox>(c, "cboMode")->setCurrentIndex(1); },
         "ApplyButton",
         {{"<value>Thick</value><isselected>1</isselected>", "<value>Thick</value><isselected></isselected>"},
          {"<value>Thin</value><isselected></isselected>", "<value>Thin</value><isselected>1</isselected>"}}},
        {"combo text matching no entry",
         [this](ConsoleControl& c) { live<QComboBox>(c, "cboMode")->setEditText(QStringLiteral("thin")); },
         "OkButton",
         {{"<value>Thick</value><isselected>1</isselected>", "<value>Thick</value><isselected></isselected>"}}},
        {"check box ticked",
         [this](ConsoleControl& c) { QTest::mouseClick(live<QCheckBox>(c, "chkOn"), Qt::LeftButton, {}, QPoint(5, 5)); },
         "OkButton",
         {{"<text>On</text><selected></selected>", "<text>On</text><selected>1</selected>"}}},
        {"list entry and option chosen on the second tab",
         [this](ConsoleControl& c) {
             // The second tab is shown first so its list and option buttons are visible to the
             // clicks. Choosing optB clears optA, so both option buttons change in the answer.
             showTab(c, 2);
             live<QListWidget>(c, "lstLevel")->setCurrentRow(0);
             QTest::mouseClick(live<QRadioButton>(c, "optB"), Qt::LeftButton, {}, QPoint(5, 5));
         },
         "ApplyButton",
         {{"<value>Low</value><isselected></isselected>", "<value>Low</value><isselected>1</isselected>"},
          {"<value>High</value><isselected>1</isselected>", "<value>High</value><isselected></isselected>"},
          {"<text>A</text><selected>1</selected>", "<text>A</text><selected></selected>"},
          {"<text>B</text><selected></selected>", "<text>B</text><selected>1</selected>"}}},
    };
    // Every case builds its own dialog. The two "nothing set" cases have no changes, so pressing
    // alone must give kFirstAnswer exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleControl control;
        control.Init(values(kQuestion));
        control.show();
        c.set(control);
        // The button is looked up before its tab is shown. OK lives on tab 1 and Apply on tab 2,
        // so the matching tab is brought forward before the click.
        QPushButton* press = button(control, c.press);
        showTab(control, QString::fromLatin1(c.press) == QStringLiteral("OkButton") ? 1 : 2);
        QTest::mouseClick(press, Qt::LeftButton);
        QString expected = kFirstAnswer;
        // Example: for "combo entry chosen", Thick's isselected goes from 1 to empty and Thin's
        // from empty to 1; no other part of kFirstAnswer changes.
        for (const auto& [from, to] : c.changes) {
            ASSERT_TRUE(expected.contains(from)) << from.toStdString();
            expected.replace(from, to);
        }
        EXPECT_EQ(control.CompileAnswer(), expected);
        EXPECT_EQ(control.Changed(), QStringLiteral("1"));
        // The answer reads back as the same dialog.
        ConsoleControl shown;
        shown.ShowAnswer(values(kQuestion), control.CompileAnswer());
        EXPECT_EQ(shown.CompileAnswer(), expected);
    }
}

// The stored sample question is loaded and judged by the engine. Its first answer text is the
// question XML, and its second is the key shown at the end.
TEST_F(ConsoleControlTest, TheEngineJudgesTheSampleDialog)
{
    const QString id = QStringLiteral("53");
    auto question = SampleQuestion::load(id, enuQuesConsole);
    const QStringList texts = SampleQuestion::answerTexts(*question);
    ASSERT_EQ(texts.size(), 3);
    const QString folder = SampleQuestion::pictureFolder();
    const QStringList sample{texts[0], QStringLiteral("False"), folder};

    struct Case {
        const char* name;
        bool snapshotsSet;
        const char* retain;
        const char* press;
        bool right;
    };
    // Only the case with the snapshot settings made and 14 typed into the retain box is right.
    // Apply must be judged the same as OK, and 7 or an untouched snapshot tab must be judged
    // wrong.
    const std::vector<Case> cases = {
        {"everything set, OK", true, "14", "OkButton", true},
        {"everything set, Apply", true, "14", "ApplyButton", true},
        {"snapshots kept too few", true, "7", "OkButton", false},
        {"snapshot tab left alone", false, "14", "OkButton", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleControl control;
        control.Init(sample);
        control.show();
        // Any message raised while loading the sample is reported with its prompt, so a sample
        // that fails to load shows why.
        EXPECT_TRUE(m_box.shown.empty()) << (m_box.shown.empty() ? "" : m_box.shown[0].prompt.toStdString());
        live<QComboBox>(control, "cboProvisioning")->setCurrentIndex(1);
        live<QCheckBox>(control, "chkDeduplication")->setChecked(true);
        showTab(control, 2);
        if (c.snapshotsSet) {
            live<QCheckBox>(control, "chkScheduled")->setChecked(true);
            live<QComboBox>(control, "cboFrequency")->setCurrentIndex(1);
        }
        QLineEdit* retain = live<QLineEdit>(control, "txtRetain");
        // Selecting the whole text first makes the typed digits replace the box's existing value.
        retain->selectAll();
        QTest::keyClicks(retain, QString::fromLatin1(c.retain));
        // OK is on the first tab only; Apply is pressed on the second.
        const bool ok = QString::fromLatin1(c.press) == QStringLiteral("OkButton");
        showTab(control, ok ? 1 : 2);
        // Several push buttons can share the name, so the one visible once its tab is shown is
        // pressed. If more than one is visible, the last one found wins.
        QPushButton* press = nullptr;
        for (QPushButton* b : control.findChildren<QPushButton*>(QString::fromLatin1(c.press)))
            if (b->isVisible())
                press = b;
        ASSERT_NE(press, nullptr);
        QTest::mouseClick(press, Qt::LeftButton);
        EXPECT_EQ(SampleQuestion::judgedRight(id, enuQuesConsole, control.CompileAnswer()), c.right);
    }
    // The stored key itself, shown in the locked copy, is right.
    ConsoleControl correct;
    correct.ShowAnswer(sample, texts[1]);
    EXPECT_TRUE(SampleQuestion::judgedRight(id, enuQuesConsole, correct.CompileAnswer()));
}

// A disabled dialog disables its OK and Apply buttons while other controls, such as the text box,
// stay enabled. A click on OK then records nothing, so the answer stays empty.
TEST_F(ConsoleControlTest, DisabledDialogRecordsNothingNew)
{
    ConsoleControl control;
    control.Init(values(kQuestion));
    control.SetEnabled(false);
    control.show();
    for (QPushButton* b : control.findChildren<QPushButton*>()) {
        if (b->objectName() == QStringLiteral("ApplyButton") || b->objectName() == QStringLiteral("OkButton")) {
            EXPECT_FALSE(b->isEnabled());
        }
    }
    EXPECT_TRUE(live<QLineEdit>(control, "txtName")->isEnabled());
    QTest::mouseClick(button(control, "OkButton"), Qt::LeftButton);
    EXPECT_EQ(control.CompileAnswer(), QString());
}

// Each faulty question must still build the controls it can, raise exactly one message under
// kMessageTitle, and name the fault in the prompt.
TEST_F(ConsoleControlTest, BadQuestionsShowWhatTheyCanAndSaySoOnce)
{
    struct Case {
        const char* name;
        QString xml;
        // A control that must still be shown, and a phrase of the message.
        const char* shown;
        const char* told;
    };
    // The tab strip has a single tab, so any tabindex past Row1Tab1 points at a tab the dialog
    // lacks.
    const QString head = QStringLiteral(
        "<console><tabsperrow>2</tabsperrow><control><type>TabStrip</type><items><value>General</value>"
        "</items></control>");
    const QString box = QStringLiteral(
        "<control><type>Textbox</type><name>txtName</name><height>300</height><width>900</width>"
        "<top>100</top><left>100</left><text>a</text><tabindex>Row1Tab1</tabindex></control>");
    // Item values repeat with i % 20000, so item 20000 is "v0" again. From there on every item is
    // a duplicate, and the expected message is about a repeated item.
    QString manyItems = QStringLiteral("<control><type>ListBox</type><name>lstMany</name><height>900</height>"
                                       "<width>900</width><top>500</top><left>100</left>");
    for (int i = 0; i < 30000; ++i)
        manyItems += QStringLiteral("<items><value>v%1</value></items>").arg(i % 20000);
    manyItems += QStringLiteral("<tabindex>Row1Tab1</tabindex></control>");
    // Missing tab, worked: Row3Tab1 at two tabs per row is tab (3-1)*2+1 = 5, while only tab 1
    // exists.
    const std::vector<Case> cases = {
        {"unknown control type",
         head + box + QStringLiteral("<control><type>Slider</type><name>sld</name><tabindex>Row1Tab1</tabindex></control></console>"),
         "txtName", "kind the dialog cannot show: \"Slider\""},
        {"missing tab",
         head + box + QStringLiteral("<control><type>CheckBox</type><name>chk</name><tabindex>Row3Tab1</tabindex></control></console>"),
         "txtName", "belongs to tab 5, which the dialog does not have"},
        {"duplicate names", head + box + box + QStringLiteral("</console>"), "txtName",
         "A control with the same name already exists in the console collection."},
        {"control far outside its picture",
         head + box + QStringLiteral("<control><type>CheckBox</type><name>chkFar</name><height>300</height>"
                                     "<width>300</width><top>2000000000</top><left>-2000000000</left>"
                                     "<tabindex>Row1Tab1</tabindex></control></console>"),
         "txtName", "\"chkFar\" lies outside its tab's picture"},
        {"tens of thousands of list items", head + box + manyItems + QStringLiteral("</console>"),
         "lstMany", "A item with the same name already exists in the console collection."},
        {"broken XML", head + box + QStringLiteral("<control><type>Textbox</type"), "txtName",
         "Incorrect XML -- Parser Error:"},
        {"no tabs per row", QString(head).remove(QStringLiteral("<tabsperrow>2</tabsperrow>")) + box +
                                QStringLiteral("</console>"),
         "txtName", "no number of tabs per row"},
    };
    // The box is emptied before each case, so the count of one applies to that case's dialog
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_box.shown.clear();
        ConsoleControl control;
        control.Init(values(c.xml));
        control.show();
        ASSERT_NE(control.findChild<QWidget*>(QString::fromLatin1(c.shown)), nullptr);
        ASSERT_EQ(m_box.shown.size(), 1u);
        EXPECT_TRUE(m_box.shown[0].prompt.contains(QString::fromLatin1(c.told)))
            << m_box.shown[0].prompt.toStdString();
        EXPECT_EQ(m_box.shown[0].title, ConsoleControl::kMessageTitle);
    }
}

// A picture named by a relative path that climbs out of the folder, or by an absolute path, is
// refused with one "cannot be shown" message. The answer still keeps the name as written.
TEST_F(ConsoleControlTest, PicturesOnlyFromInsideTheirFolder)
{
    QTemporaryDir outside;
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outside.filePath(QStringLiteral("secret.png"))));
    // Both temporary folders sit in the same system temp location, so "../" plus the other
    // folder's name reaches secret.png from the picture folder.
    for (const QString& name : {QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/secret.png"),
                                outside.filePath(QStringLiteral("secret.png"))}) {
        SCOPED_TRACE(name.toStdString());
        m_box.shown.clear();
        QString xml = kQuestion;
        xml.replace(QStringLiteral("one.png"), name);
        ConsoleControl control;
        control.Init(values(xml));
        ASSERT_EQ(m_box.shown.size(), 1u);
        EXPECT_TRUE(m_box.shown[0].prompt.contains(QStringLiteral("cannot be shown")));
        // The answer still names the picture as the question did.
        QTest::mouseClick(button(control, "OkButton"), Qt::LeftButton);
        // The answer writes the name with markup escaping, so the expected text is escaped the
        // same way.
        EXPECT_TRUE(control.CompileAnswer().contains(QStringLiteral("<imageurl>") + name.toHtmlEscaped()));
    }
}

// A tabindex is read with spaces and letter case ignored, as " Row 2 Tab 1 " and "row3tab1" show,
// and written back as Row2Tab1. Row2Tab1 at two a row is tab 3; row3tab1 is tab 5.
TEST_F(ConsoleControlTest, RowsOfTabsAndTabIndexes)
{
    // Five tabs at two a row: three tab strips; the third tab's controls are on Row2Tab1.
    QString xml = QStringLiteral("<console><tabsperrow>2</tabsperrow><control><type>TabStrip</type><items>");
    for (const char* tab : {"T1", "T2", "T3", "T4", "T5"})
        xml += QStringLiteral("<value>%1</value>").arg(QString::fromLatin1(tab));
    xml += QStringLiteral("</items></control><control><type>CheckBox</type><name>c3</name>"
                          "<tabindex> Row 2 Tab 1 </tabindex></control>"
                          "<control><type>Button</type><name>ok</name><text>Book</text>"
                          "<height>300</height><width>900</width><tabindex>row3tab1</tabindex></control></console>");
    ConsoleControl control;
    control.Init(values(xml));
    ASSERT_EQ(control.Model().Count(), 5);
    EXPECT_EQ(control.Model().at(3).ConsoleControls.Count(), 1);
    // "Book" holds "ok": the fifth tab's OK button.
    QTest::mouseClick(button(control, "OkButton"), Qt::LeftButton);
    const QString answer = control.CompileAnswer();
    // Five tabs at two a row need ceil(5/2) = 3 strips, so names run from TabStrip1 to TabStrip3
    // and go no higher.
    EXPECT_TRUE(answer.contains(QStringLiteral("<name>TabStrip3</name>")));
    EXPECT_FALSE(answer.contains(QStringLiteral("<name>TabStrip4</name>")));
    EXPECT_TRUE(answer.contains(QStringLiteral("<name>c3</name>")));
    // The c3 check box's control is written back with its tidied tabindex, followed directly by
    // the Button control.
    EXPECT_TRUE(answer.contains(QStringLiteral("<tabindex>Row2Tab1</tabindex></control><control><type>Button</type>")));
}

// A dialog of three tabs at the given tabs per row, each with the controls given (on the first).
QString threeTabs(const QString& tabsPerRow, const QString& controls)
{
    // The second caption arrives as &amp; so that, once the XML is read, the tab's text is
    // "Sharing & Security". The tabs-per-row value is inserted as raw text, so any string can be
    // tried.
    return QStringLiteral(
               "<console><tabsperrow>%1</tabsperrow><control><type>TabStrip</type><items>"
               "<value>General</value><value>Sharing &amp; Security</value><value>Quota</value>"
               "</items></control>")
               .arg(tabsPerRow) +
           controls + QStringLiteral("</console>");
}

// The values range from one tab per row to the largest int. In each case every tab button must be
// at least as wide as its size hint and lie inside the strip. It must also be the widget at its
// own centre, and clicking it must show the matching PageN.
TEST_F(ConsoleControlTest, EveryTabCanBeReadAndClickedWhateverTheTabsPerRow)
{
    for (const char* perRow : {"1", "2", "3", "50", "2147483647"}) {
        SCOPED_TRACE(perRow);
        ConsoleControl control;
        control.Init(values(threeTabs(QString::fromLatin1(perRow), QString())));
        control.show();
        auto* strip = control.findChild<QWidget*>(QStringLiteral("SSTab1"));
        for (int tab = 1; tab <= 3; ++tab) {
            SCOPED_TRACE(tab);
            auto* button = control.findChild<QToolButton*>(QStringLiteral("Tab%1").arg(tab));
            ASSERT_NE(button, nullptr);
            EXPECT_GE(button->width(), button->sizeHint().width());
            EXPECT_TRUE(strip->rect().contains(button->geometry()));
            // The candidate clicks where the tab shows.
            QWidget* hit = strip->childAt(button->geometry().center());
            ASSERT_EQ(hit, button);
            QTest::mouseClick(hit, Qt::LeftButton);
            EXPECT_TRUE(
                control.findChild<QWidget*>(QStringLiteral("Page%1").arg(tab))->isVisible());
        }
    }
}

// Controls with zero, empty or absent sizes must not be reported as lying outside the tab's
// picture. Each must be placed at its twip position converted to pixels and not hidden; the
// question's btnOK is found as OkButton.
TEST_F(ConsoleControlTest, AControlWithoutWidthOrHeightStandsAtItsPlace)
{
    const QString controls = QStringLiteral(
        "<control><type>CheckBox</type><name>chkFlat</name><height>0</height><width>900</width>"
        "<top>300</top><left>600</left><text>Flat</text><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>Textbox</type><name>txtThin</name><height>300</height><width></width>"
        "<top>900</top><left>600</left><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>RadioButton</type><name>optNone</name>"
        "<top>1500</top><left>600</left><text>None</text><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>Button</type><name>btnOK</name><height>0</height><width>0</width>"
        "<top>2100</top><left>600</left><text>OK</text><tabindex>Row1Tab1</tabindex></control>");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ASSERT_TRUE(picture.save(m_pictures.filePath(QStringLiteral("tab.png"))));
    const QString image = QStringLiteral(
        "<control><type>ImageBox</type><name>ImageBox1</name><imageurl>tab.png</imageurl>"
        "<tabindex>Row1Tab1</tabindex></control>");
    QString xml = threeTabs(QStringLiteral("3"), image + controls);
    ConsoleControl control;
    control.Init(values(xml));
    for (const QString& problem : control.Problems())
        EXPECT_FALSE(problem.contains(QStringLiteral("outside"))) << problem.toStdString();
    struct Case {
        const char* name;
        int top;
    };
    for (const Case& c : {Case{"chkFlat", 300}, Case{"txtThin", 900}, Case{"optNone", 1500},
                          Case{"OkButton", 2100}}) {
        SCOPED_TRACE(c.name);
        QWidget* live = control.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->pos(),
                  QPoint(Twips::toPixels(control, 600), Twips::toPixels(control, c.top)));
        EXPECT_FALSE(live->isHidden());
    }
}

// What a button, check box, option button or tab shows of its caption: a single "&" marks the
// shortcut letter and is not shown, "&&" shows one "&".
QString shownCaption(const QString& text)
{
    // Example: "Save && Apply" shows as "Save & Apply", "&All" shows as "All", and a trailing "&"
    // with nothing after it is dropped.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" with a character after it is skipped, and that next character is kept whatever it
        // is, so "&&" leaves one "&".
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        else if (text[i] == u'&')
            continue;
        shown += text[i];
    }
    return shown;
}

// Each expected caption is what the widget must show. "&All" shown literally means the widget's
// text doubles every "&" from the question, so no letter becomes a shortcut.
TEST_F(ConsoleControlTest, CaptionsShowTheirAmpersands)
{
    const QString controls = QStringLiteral(
        "<control><type>CheckBox</type><name>chkBoth</name><height>300</height><width>2000</width>"
        "<top>300</top><left>300</left><text>Read &amp; "
        "Write</text><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>RadioButton</type><name>optAll</name><height>300</height><width>2000</"
        "width>"
        "<top>700</top><left>300</left><text>&amp;All</text><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>Button</type><name>btnApply</name><height>375</height><width>1500</width>"
        "<top>1100</top><left>300</left><text>Save &amp;&amp; "
        "Apply</text><tabindex>Row1Tab1</tabindex></control>"
        "<control><type>Button</type><name>btnOK</name><height>375</height><width>1000</width>"
        "<top>1600</top><left>300</left><text>&amp;OK</text><tabindex>Row1Tab1</tabindex></"
        "control>");
    ConsoleControl control;
    control.Init(values(threeTabs(QStringLiteral("3"), controls)));
    struct Case {
        QAbstractButton* shown;
        QString caption;
    };
    // The question wrote "Save &amp;&amp; Apply", so the button must show both ampersands of "Save
    // && Apply".
    const std::vector<Case> cases = {
        {live<QCheckBox>(control, "chkBoth"), QStringLiteral("Read & Write")},
        {live<QRadioButton>(control, "optAll"), QStringLiteral("&All")},
        {button(control, "ApplyButton"), QStringLiteral("Save && Apply")},
        {button(control, "OkButton"), QStringLiteral("&OK")},
        {live<QToolButton>(control, "Tab2"), QStringLiteral("Sharing & Security")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        ASSERT_NE(c.shown, nullptr);
        // Run through shownCaption, the widget text must give back the caption as the question's
        // XML read it.
        EXPECT_EQ(shownCaption(c.shown->text()), c.caption);
        // No shortcut key comes from a caption.
        EXPECT_TRUE(QKeySequence::mnemonic(c.shown->text()).isEmpty());
    }
    // The answer keeps the captions as the question wrote them.
    QTest::mouseClick(button(control, "OkButton"), Qt::LeftButton);
    // The answer still writes the captions as the question did, escaped as &amp;, not in the
    // widget's doubled form.
    EXPECT_TRUE(control.CompileAnswer().contains(QStringLiteral("<text>Read &amp; Write</text>")));
    EXPECT_TRUE(
        control.CompileAnswer().contains(QStringLiteral("<value>Sharing &amp; Security</value>")));
}

} // namespace
