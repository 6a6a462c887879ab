/*
 * The per-phase menu settings as a constant table of cells, each naming a column, a menu entry,
 * how its enabled and visible state change and an optional caption. Callers map a state name to a
 * column with ColumnOf. "STARTTEST" is the exception: IsStartTest detects it and StartTestColumn
 * picks its column from the testing mode. Entries not listed in a column are left as they are in
 * that state.
 */
#include "MenuStates.h"

#include "engine/common/EngineTypes.h"

namespace app::MenuStates {
namespace {

using enum Column;
// Short aliases so the table's rows stay readable; Unchanged stands for Visible::Keep, since Keep
// already names the enabled value.
constexpr Enabled Keep = Enabled::Keep;
constexpr Enabled Off = Enabled::Off;
constexpr Enabled On = Enabled::On;
constexpr Visible Unchanged = Visible::Keep;

// Shared by all three start-test columns: while a test runs, the Start entry becomes the cancel
// command.
constexpr const char* kCancelTest = "&Cancel Test without Scoring";

// Example: entering an adaptive test disables Previous and hides Go To, while StartTestOther turns
// both on (Go To only in debug mode). In TestOptions the About Test entry is shown with "%1"
// replaced by the test's name.
constexpr Cell kTable[] = {
    {Startup, "mnuOpen", Off, Unchanged, "&Start New Test"},
    {Startup, "mnuScore", Off, Unchanged, "Sco&re Test"},
    {Startup, "mnuPrint", Off, Unchanged, nullptr},
    {Startup, "mnuEdit", Off, Unchanged, nullptr},
    {Startup, "mnuNavigation", Off, Unchanged, nullptr},
    {Startup, "mnuOptions", Off, Unchanged, nullptr},
    {Startup, "mnuTestOptions", Off, Unchanged, nullptr},
    {Startup, "mnuAboutTest", Keep, Visible::Hidden, nullptr},

    {TestLaunch, "mnuAboutTest", Keep, Visible::Hidden, nullptr},

    {TestOptions, "mnuOpen", On, Unchanged, nullptr},
    {TestOptions, "mnuAboutTest", Keep, Visible::Shown, "A&bout %1..."},

    {StartTestCertification, "mnuOpen", Keep, Unchanged, kCancelTest},
    {StartTestCertification, "mnuScore", On, Unchanged, nullptr},
    {StartTestCertification, "mnuPrint", Off, Unchanged, nullptr},
    {StartTestCertification, "mnuEdit", Off, Unchanged, nullptr},
    {StartTestCertification, "mnuNavigation", On, Unchanged, nullptr},
    {StartTestCertification, "mnuAnswer", Off, Unchanged, nullptr},
    {StartTestCertification, "mnuReviewMarked", Off, Unchanged, nullptr},
    {StartTestCertification, "mnuOptions", Off, Unchanged, nullptr},
    {StartTestCertification, "mnuTestOptions", Off, Unchanged, nullptr},

    {StartTestAdaptive, "mnuOpen", Keep, Unchanged, kCancelTest},
    {StartTestAdaptive, "mnuScore", On, Unchanged, nullptr},
    {StartTestAdaptive, "mnuPrint", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuEdit", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuNavigation", On, Unchanged, nullptr},
    {StartTestAdaptive, "mnuPrevious", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuGoTo", Off, Visible::Hidden, nullptr},
    {StartTestAdaptive, "mnuQuestionList", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuAnswer", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuSort", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuReviewMarked", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuOptions", Off, Unchanged, nullptr},
    {StartTestAdaptive, "mnuTestOptions", Off, Unchanged, nullptr},

    {StartTestOther, "mnuOpen", Keep, Unchanged, kCancelTest},
    {StartTestOther, "mnuScore", On, Unchanged, nullptr},
    {StartTestOther, "mnuPrint", On, Unchanged, nullptr},
    {StartTestOther, "mnuEdit", Off, Unchanged, nullptr},
    {StartTestOther, "mnuNavigation", On, Unchanged, nullptr},
    {StartTestOther, "mnuPrevious", On, Unchanged, nullptr},
    {StartTestOther, "mnuGoTo", Enabled::InDebugMode, Visible::InDebugMode, nullptr},
    {StartTestOther, "mnuQuestionList", On, Unchanged, nullptr},
    {StartTestOther, "mnuAnswer", Enabled::UnlessAnswersWhenComplete, Unchanged, nullptr},
    {StartTestOther, "mnuSort", On, Unchanged, nullptr},
    {StartTestOther, "mnuReviewMarked", Off, Unchanged, nullptr},
    {StartTestOther, "mnuOptions", On, Unchanged, nullptr},
    {StartTestOther, "mnuTestOptions", On, Unchanged, nullptr},

    {EndTest, "mnuOpen", Keep, Unchanged, "&Return to Test List"},
    {EndTest, "mnuScore", Keep, Unchanged, "&Test Results"},
    {EndTest, "mnuPrint", On, Unchanged, nullptr},
    {EndTest, "mnuEdit", Off, Unchanged, nullptr},
    {EndTest, "mnuPrevious", On, Unchanged, nullptr},
    {EndTest, "mnuGoTo", Enabled::InDebugMode, Visible::InDebugMode, nullptr},
    {EndTest, "mnuQuestionList", On, Unchanged, nullptr},
    {EndTest, "mnuOptions", Off, Unchanged, nullptr},
    {EndTest, "mnuTestOptions", Off, Unchanged, nullptr},

    {Marked, "mnuReviewMarked", Enabled::WhenQuestionsMarked, Unchanged, nullptr},
};

} // namespace

std::span<const Cell> Table()
{
    return kTable;
}

// Upper-cases first, so "startup" and "Startup" both give Startup. "STARTTEST" gets nullopt here
// and must be handled through IsStartTest and StartTestColumn.
std::optional<Column> ColumnOf(const QString& psMode)
{
    const QString mode = psMode.toUpper();
    if (mode == u"STARTUP")
        return Startup;
    if (mode == u"TESTLAUNCH")
        return TestLaunch;
    if (mode == u"TESTOPTIONS")
        return TestOptions;
    if (mode == u"ENDTEST")
        return EndTest;
    if (mode == u"MARKED")
        return Marked;
    return std::nullopt;
}

bool IsStartTest(const QString& psMode)
{
    return psMode.toUpper() == u"STARTTEST";
}

// Only the certification and adaptive constants get their own columns. Every other testing mode
// value, unknown ones included, falls to StartTestOther.
Column StartTestColumn(int16_t piTestingMode)
{
    switch (piTestingMode) {
    case tstCert:
        return StartTestCertification;
    case tstAdaptive:
        return StartTestAdaptive;
    default:
        return StartTestOther;
    }
}

} // namespace app::MenuStates
