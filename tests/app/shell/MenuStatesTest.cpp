// The main window's menu bar and menu states, held against the design's tables: every entry's
// caption, access key and visibility at start, and what each state sets.
#include "MainWindowSupport.h"

#include "shell/CPrivateLabel.h"
#include "shell/MainMenuTree.h"

#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Trap.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Checks the built menu tree against a design table. A depth-first walk over the menu bar must
// meet the entries in exactly the table's order, then each entry is looked up by object name, and
// its caption, visibility, empty shortcut and parent menu are compared with its row.
TEST(MainMenuTree, EveryEntryStandsInItsMenuWithItsCaptionAndVisibility)
{
    struct Design {
        const char* entry;
        const char* menu; // "" for the menu bar
        const char* caption;
        bool shown;
    };
    const Design design[] = {
        {"mnuTest", "", "&Test", true},
        {"mnuOpen", "mnuTest", "&Start New Test", true},
        {"mnuScore", "mnuTest", "&Score Test", true},
        {"mnuPrint", "mnuTest", "&Print...", true},
        {"mnuSep2", "mnuTest", "", true},
        {"mnuLogoff", "mnuTest", "&Logoff", false},
        {"mnuExit", "mnuTest", "E&xit", true},
        {"mnuEdit", "", "E&dit", false},
        {"mnuCopyCell", "mnuEdit", "&Copy Cell", true},
        {"mnuNavigation", "", "&Navigation", true},
        {"mnuPrevious", "mnuNavigation", "&Previous", true},
        {"mnuNext", "mnuNavigation", "&Next", true},
        {"mnuGoTo", "mnuNavigation", "&Go To...", false},
        {"mnuQuestionList", "mnuNavigation", "Display Question &List", false},
        {"mnuAnswer", "mnuNavigation", "Display &Answer", true},
        {"mnuSort", "mnuNavigation", "&Sort", false},
        {"mnuSortQuestions", "mnuSort", "by Questions", true},
        {"mnuSortObjectives", "mnuSort", "by Objectives", true},
        {"mnuReviewMarked", "mnuNavigation", "&Review Marked Questions", true},
        {"mnuOptions", "", "Option&s", false},
        {"mnuTestOptions", "mnuOptions", "&Test Options...", true},
        {"mnuUserProfile", "mnuOptions", "&User Profile...", false},
        {"mnuHelp", "", "&Help", true},
        {"mnuContents", "mnuHelp", "&Contents...", true},
        {"mnuSep3", "mnuHelp", "", true},
        {"mnuAbout", "mnuHelp", "", true},
        {"mnuAboutTest", "mnuHelp", "About Current &Test", false},
        {"mnuSep4", "mnuHelp", "", false},
        {"mnuMsgBoardPolicy", "mnuHelp", "&Tolvane Message Board and Chat Room Policy", false},
    };
    QMainWindow window;
    app::MainMenuTree::Build(window);

    QStringList order;
    // The lambda takes itself as an argument so it can recurse without std::function; each action
    // is recorded before the actions of its submenu, giving mnuTest, mnuOpen, … mnuExit, mnuEdit,
    // and so on.
    const auto walk = [&](const QList<QAction*>& actions, auto& self) -> void {
        for (QAction* action : actions) {
            order << action->objectName();
            if (action->menu())
                self(action->menu()->actions(), self);
        }
    };
    walk(window.menuBar()->actions(), walk);
    QStringList designOrder;
    for (const Design& d : design)
        designOrder << d.entry;
    // Comparing whole lists catches a missing, extra or misplaced entry in one assertion.
    EXPECT_EQ(order, designOrder);

    for (const Design& d : design) {
        SCOPED_TRACE(d.entry);
        const auto* action = window.findChild<QAction*>(d.entry);
        // A missing entry ends the test here, before its action is used.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), d.caption);
        EXPECT_EQ(action->isVisible(), d.shown);
        // No entry has a keyboard shortcut; the only keys are the ampersand access keys in the
        // captions.
        EXPECT_TRUE(action->shortcut().isEmpty());
        const QString menu = d.menu;
        if (menu.isEmpty()) {
            EXPECT_TRUE(window.menuBar()->actions().contains(action));
        } else {
            const auto* parent = window.findChild<QAction*>(menu);
            // The parent is found by object name, so the entry must sit directly in that parent's
            // own submenu and not merely somewhere below it.
            EXPECT_TRUE(parent->menu()->actions().contains(action));
        }
    }
    // Only these two flags are checked beyond the table: the questions sort entry is checkable and
    // mnuSep2 is a separator.
    EXPECT_TRUE(window.findChild<QAction*>("mnuSortQuestions")->isCheckable());
    EXPECT_TRUE(window.findChild<QAction*>("mnuSep2")->isSeparator());
}

// What a state sets on one entry: "" leaves it, "on"/"off" the enabled state, "shown"/"hidden"
// the visibility, and a caption.
struct Cell {
    const char* entry;
    const char* enabled;
    const char* visible;
    // nullptr leaves the caption unchanged, which is different from an empty string, since an
    // empty string would be expected as a real caption.
    const char* caption;
};

struct Scenario {
    const char* name;
    // Passed to MenuEnable as written; rows such as "starttest", "marked" and "TestOptions" expect
    // the same cells as their upper-case forms, so state names must match regardless of case.
    const char* state;
    // The other fields describe the test and label loaded before the state is applied.
    int16_t testingMode; // 0: no test is started
    int16_t displayAnswerMode;
    bool debugMode;
    bool oneMarked;
    // Entries the state must set; any entry not listed must keep its baseline.
    std::vector<Cell> cells;
};

// The caption that Start New Test takes in every STARTTEST column.
constexpr const char* kCancel = "&Cancel Test without Scoring";

// The design's table, column by column, with the conditional cells resolved for the scenario.
const Scenario kScenarios[] = {
    {"STARTUP",
     "STARTUP",
     0,
     0,
     false,
     false,
     {{"mnuOpen", "off", "", "&Start New Test"},
      {"mnuScore", "off", "", "Sco&re Test"},
      {"mnuPrint", "off", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuNavigation", "off", "", nullptr},
      {"mnuOptions", "off", "", nullptr},
      {"mnuTestOptions", "off", "", nullptr},
      {"mnuAboutTest", "", "hidden", nullptr}}},
    {"TESTLAUNCH", "TESTLAUNCH", 0, 0, false, false, {{"mnuAboutTest", "", "hidden", nullptr}}},
    {"TESTOPTIONS",
     "TestOptions",
     0,
     0,
     false,
     false,
     {{"mnuOpen", "on", "", nullptr},
      {"mnuAboutTest", "", "shown", "A&bout Network Storage Administration Practice Test..."}}},
    {"STARTTEST, certification",
     "STARTTEST",
     2,
     1,
     true,
     false,
     {{"mnuOpen", "", "", kCancel},
      {"mnuScore", "on", "", nullptr},
      {"mnuPrint", "off", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuNavigation", "on", "", nullptr},
      {"mnuAnswer", "off", "", nullptr},
      {"mnuReviewMarked", "off", "", nullptr},
      {"mnuOptions", "off", "", nullptr},
      {"mnuTestOptions", "off", "", nullptr}}},
    {"STARTTEST, adaptive",
     "starttest",
     4,
     1,
     true,
     false,
     {{"mnuOpen", "", "", kCancel},
      {"mnuScore", "on", "", nullptr},
      {"mnuPrint", "off", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuNavigation", "on", "", nullptr},
      {"mnuPrevious", "off", "", nullptr},
      {"mnuGoTo", "off", "hidden", nullptr},
      {"mnuQuestionList", "off", "", nullptr},
      {"mnuAnswer", "off", "", nullptr},
      {"mnuSort", "off", "", nullptr},
      {"mnuReviewMarked", "off", "", nullptr},
      {"mnuOptions", "off", "", nullptr},
      {"mnuTestOptions", "off", "", nullptr}}},
    {"STARTTEST, study, answers when prompted",
     "STARTTEST",
     1,
     2,
     false,
     false,
     {{"mnuOpen", "", "", kCancel},
      {"mnuScore", "on", "", nullptr},
      {"mnuPrint", "on", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuNavigation", "on", "", nullptr},
      {"mnuPrevious", "on", "", nullptr},
      {"mnuGoTo", "off", "hidden", nullptr},
      {"mnuQuestionList", "on", "", nullptr},
      {"mnuAnswer", "on", "", nullptr},
      {"mnuSort", "on", "", nullptr},
      {"mnuReviewMarked", "off", "", nullptr},
      {"mnuOptions", "on", "", nullptr},
      {"mnuTestOptions", "on", "", nullptr}}},
    {"STARTTEST, custom, answers when complete, debug mode",
     "STARTTEST",
     3,
     1,
     true,
     false,
     {{"mnuOpen", "", "", kCancel},
      {"mnuScore", "on", "", nullptr},
      {"mnuPrint", "on", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuNavigation", "on", "", nullptr},
      {"mnuPrevious", "on", "", nullptr},
      {"mnuGoTo", "on", "shown", nullptr},
      {"mnuQuestionList", "on", "", nullptr},
      {"mnuAnswer", "off", "", nullptr},
      {"mnuSort", "on", "", nullptr},
      {"mnuReviewMarked", "off", "", nullptr},
      {"mnuOptions", "on", "", nullptr},
      {"mnuTestOptions", "on", "", nullptr}}},
    {"ENDTEST",
     "ENDTEST",
     1,
     2,
     false,
     false,
     {{"mnuOpen", "", "", "&Return to Test List"},
      {"mnuScore", "", "", "&Test Results"},
      {"mnuPrint", "on", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuPrevious", "on", "", nullptr},
      {"mnuGoTo", "off", "hidden", nullptr},
      {"mnuQuestionList", "on", "", nullptr},
      {"mnuOptions", "off", "", nullptr},
      {"mnuTestOptions", "off", "", nullptr}}},
    {"ENDTEST, debug mode",
     "ENDTEST",
     4,
     2,
     true,
     false,
     {{"mnuOpen", "", "", "&Return to Test List"},
      {"mnuScore", "", "", "&Test Results"},
      {"mnuPrint", "on", "", nullptr},
      {"mnuEdit", "off", "", nullptr},
      {"mnuPrevious", "on", "", nullptr},
      {"mnuGoTo", "on", "shown", nullptr},
      {"mnuQuestionList", "on", "", nullptr},
      {"mnuOptions", "off", "", nullptr},
      {"mnuTestOptions", "off", "", nullptr}}},
    {"MARKED, none marked",
     "MARKED",
     1,
     2,
     false,
     false,
     {{"mnuReviewMarked", "off", "", nullptr}}},
    {"MARKED, one marked", "marked", 1, 2, false, true, {{"mnuReviewMarked", "on", "", nullptr}}},
    {"COPYCELL", "COPYCELL", 1, 2, false, false, {}},
    {"not a state", "NOSUCHSTATE", 0, 0, false, false, {}},
};

// Runs the real main window, then for each scenario swaps a freshly loaded test and private label
// straight onto the program object before the state is applied.
class MenuStates : public MainWindowFixture {
protected:
    // The loaded sample test, started in the mode unless it is 0.
    void loadTest(const Scenario& s)
    {
        // A new test for each scenario, so no scenario inherits another's progress or marks.
        auto test = std::make_shared<CTest>();
        // A failed ASSERT here returns from loadTest only, and the calling test goes on to check
        // menus against whatever was set up before.
        ASSERT_EQ(test->Initialize(path(kSampleTest), "LocalIface", 3), enuSUCCESS);
        ASSERT_EQ(test->Retrieve("1", false, kProgramCallerMarker), enuSUCCESS);
        if (s.testingMode != 0) {
            ASSERT_EQ(test->StartTest(s.testingMode, true, s.displayAnswerMode, "False", QString(),
                                      QVariant(QStringList{"1", "2", "3", "4", "5"}), 10, 0, 1, 1,
                                      0, false),
                      enuSUCCESS);
            test->setDisplayAnswerMode(s.displayAnswerMode);
        }
        if (s.oneMarked) {
            // moveOn is an output flag the call may set and is not read here; passing true with
            // the current question's ID leaves the test with one marked question, which the MARKED
            // state reads.
            bool moveOn = false;
            test->ProcessLocalEngineQuestion(moveOn, test->Questions()->GetCurrentQuestionID(),
                                             true, QVariant());
        }
        program->CurrentTest = test;
        // A non-debug row writes an empty file rather than removing it, so Retrieve always reads
        // an existing file; only the Debug=1 line turns debug mode on.
        writeFile(path("debug.plf"), s.debugMode ? "[General]\r\nDebug=1\r\n" : "");
        // A fresh private label, so the previous row's debug setting cannot carry over.
        program->PrivateLabel = std::make_unique<app::CPrivateLabel>();
        program->PrivateLabel->Retrieve(path("debug.plf"), true);
        // Confirms the label read the file as intended before any menu check relies on debug mode.
        ASSERT_EQ(program->PrivateLabel->InDebugMode(), s.debugMode);
    }

    // Every design entry to one baseline: enabled and shown, or neither, with a caption of its
    // own.
    void setBaseline(bool on)
    {
        // Putting every entry at a known baseline with a sentinel caption shows which cells a
        // state touched: anything the state leaves alone still reads as the baseline afterwards.
        for (const auto& design : app::MainMenuTree::Entries()) {
            QAction* action = entry(design.name);
            // The enabled state goes through the window's SetMenuEnabled so that MenuEnabled reads
            // back the same value, since a hidden entry keeps its enabled state there.
            main().SetMenuEnabled(design.name, on);
            action->setVisible(on);
            action->setText(QStringLiteral("baseline"));
        }
    }
};

// Each state is applied twice, over an all-on and then an all-off baseline, because a cell shows
// its effect only where it differs from the baseline. For example, STARTUP's "off" on mnuOpen must
// read disabled after both runs, while an unlisted entry such as mnuExit reads enabled and then
// disabled.
TEST_F(MenuStates, EachStateSetsExactlyTheCellsOfItsColumn)
{
    start();
    for (const Scenario& s : kScenarios) {
        loadTest(s);
        for (const bool baseline : {true, false}) {
            SCOPED_TRACE(testing::Message() << s.name << ", baseline " << baseline);
            setBaseline(baseline);
            main().MenuEnable(s.state);
            for (const auto& design : app::MainMenuTree::Entries()) {
                const QAction* action = entry(design.name);
                const Cell* cell = nullptr;
                // If a column listed an entry twice, the last cell would win.
                for (const Cell& c : s.cells)
                    if (QString(c.entry) == design.name)
                        cell = &c;
                // A missing cell or an empty field means the entry must equal the baseline.
                const QString enabled = cell ? cell->enabled : "";
                const QString visible = cell ? cell->visible : "";
                const QString caption = cell && cell->caption ? cell->caption : "baseline";
                EXPECT_EQ(main().MenuEnabled(design.name),
                          enabled.isEmpty() ? baseline : enabled == "on")
                    << design.name;
                EXPECT_EQ(action->isVisible(), visible.isEmpty() ? baseline : visible == "shown")
                    << design.name;
                EXPECT_EQ(action->text(), caption) << design.name;
            }
        }
    }
}

// With no current test, each state that reads the test raises an error sourced to
// frmMain.MenuEnable, and anything it set before reaching the test stays set.
TEST_F(MenuStates, StatesThatReadTheTestFailWithoutOneAndKeepTheEntriesReached)
{
    start();
    program->CurrentTest.reset();
    for (const char* state : {"STARTTEST", "MARKED", "TESTOPTIONS"}) {
        SCOPED_TRACE(state);
        const AppError raised = raisedBy([&] { main().MenuEnable(state); });
        EXPECT_EQ(raised.source, "frmMain.MenuEnable");
    }
    // "TESTOPTIONS" enabled Start New Test before it reached the test's name.
    EXPECT_TRUE(main().MenuEnabled("mnuOpen"));
}

TEST_F(MenuStates, AHiddenEntryKeepsItsEnabledStateForTheWindowsThatCopyIt)
{
    start();
    // Scenario 5 is the study test with answers when prompted, where the state enables mnuSort,
    // which the design keeps hidden from start.
    loadTest(kScenarios[5]);
    main().MenuEnable("STARTTEST");
    // The sort entry is never shown, yet the question list offers sorting as it is enabled.
    EXPECT_FALSE(entry("mnuSort")->isVisible());
    EXPECT_TRUE(main().MenuEnabled("mnuSort"));
    // STARTUP disables Start New Test, and the action's own enabled flag follows, not just the
    // value MenuEnabled reports.
    main().MenuEnable("STARTUP");
    EXPECT_FALSE(entry("mnuOpen")->isEnabled());
}

} // namespace
