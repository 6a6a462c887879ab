#pragma once

#include <QString>
#include <optional>
#include <span>

namespace app {

// The menu states as data: for each phase of the run, the menu entries it sets. MenuEnable reads
// this table and nothing else decides which entries a state changes.
namespace MenuStates {

// The columns of the table. "STARTTEST" has one per testing mode: certification (2), adaptive
// (4) and every other mode.
enum class Column {
    Startup,
    TestLaunch,
    TestOptions,
    StartTestCertification,
    StartTestAdaptive,
    StartTestOther,
    EndTest,
    Marked
};

// The enabled value a cell gives its entry.
enum class Enabled {
    Keep,
    Off,
    On,
    // On exactly in the private label's debug mode.
    InDebugMode,
    // Off when the test shows its answers only once it is complete (display-answer mode 1).
    UnlessAnswersWhenComplete,
    // On exactly when at least one question is marked.
    WhenQuestionsMarked
};

// The visible value a cell gives its entry.
enum class Visible { Keep, Hidden, Shown, InDebugMode };

struct Cell {
    Column column;
    const char* entry;
    Enabled enabled;
    Visible visible;
    // nullptr keeps the caption; "%1" stands for the loaded test's name.
    const char* caption;
};

// The cells of every column, each column's in menu order.
std::span<const Cell> Table();

// The column of a state name (any letter case) other than "STARTTEST", whose column follows the
// testing mode; none for "COPYCELL" and any name that is not a state.
std::optional<Column> ColumnOf(const QString& psMode);
bool IsStartTest(const QString& psMode);
Column StartTestColumn(int16_t piTestingMode);

} // namespace MenuStates
} // namespace app
