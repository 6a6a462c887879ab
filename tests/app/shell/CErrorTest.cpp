/*
 * Checks the program's error class against fixed texts and file layouts. A fixture fixes the clock
 * and gives each test a fresh program folder. Error numbers are mapped to messages, reports are
 * written to a daily log or to severe.log, and other errors are wrapped as errUnanticipated before
 * they are raised again. The tests read the written files back byte for byte, so any change to
 * separators, line ends or stamps shows up here.
 */
#include "shell/CError.h"

#include "ErrorCodes.h"
#include "ShellTestSupport.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// LoadString returns this text for every number that has no message of its own, and RaiseError
// starts wrapped descriptions with it.
const QString kDefault = "An unanticipated error has occurred in the application.";

// The program's error class with a fixed clock over a fresh program folder.
class ProgramErrors : public ::testing::Test {
protected:
    // Members are built in declaration order: folder, clock, scope, err. Scope must come after
    // clock because it installs that clock as the Clock service, and err is built only after the
    // fixed clock is in place.
    ProgramErrors() : clock(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))), scope(clock) {}

    // The logs are expected inside this folder, read back through folder.file().
    TempProgramFolder folder;
    FixedClock clock;
    Service<Clock>::Scoped scope;
    app::CError err;
};

} // namespace

// Only the listed numbers have their own text; the database numbers, errReserved1014 and a plain
// number such as 13 all fall back to kDefault.
TEST(ProgramMessageTable, HasTheDuplicateProfileTextAndNoDatabaseTexts)
{
    const app::CError err;
    const std::pair<int32_t, QString> cases[] = {
        {errNotInitialized,
         "Object must be initialized before any properties or methods can be accessed."},
        {errNoRecordsFound, "No Records found!"},
        {errNotAllPropertiesSet,
         "Not all properties have been set, in order to perform this operation.  Please make "
         "sure you set the correct properties before attempting this operation."},
        {errNoCenterForm, "The form could not be centered correctly."},
        {errInvalidField, "This field's value is invalid."},
        {errNullField, "This field must have value."},
        {errTransactionStarted, "A Transaction has already been started."},
        {errDuplicateProfile, "User Profile already exists."},
        {errUnanticipated, kDefault},
        {errNotRetrieved, kDefault},
        {errAbortSpellCheck, kDefault},
        {errDuplicateKey, kDefault},
        {errNoConnectToDB, kDefault},
        {errInvalidDBVersion, kDefault},
        {errReserved1014, kDefault},
        {13, kDefault},
    };
    // displayNumber labels a failing case so the report shows which number went wrong.
    for (const auto& [number, text] : cases)
        EXPECT_EQ(err.LoadString(number), text) << displayNumber(number);
}

// Both reports go to one daily log named month, day and two-digit year, so 2026-12-13 gives
// 121326.log, and they are appended in call order.
TEST_F(ProgramErrors, ReportHasTheProgramsLayoutInTheDailyLog)
{
    // The final false keeps this an application error, so severe.log is never created.
    EXPECT_TRUE(err.LogErrorMessage({13, "frmOptions.CheckTimer", "Type mismatch"}, "frmOptions",
                                    "CheckTimer", "NS0-1", false));
    EXPECT_TRUE(err.LogErrorMessage(
        {errNullField, "CUserProfile.SaveSettings", "First Name is a \"required\" field."},
        "frmProfile", "btnSave_Click", "", false));
    // Each report has a 51-character underscore rule under its header and a 51-character star rule
    // before its closing quote.
    const QString rule = QString(51, u'_');
    const QString stars = QString(51, u'*');
    EXPECT_EQ(QString::fromLatin1(readFile(folder.file("121326.log"))),
              "#2026-12-13 14:05:09#\r\n"
              "\"Application Error\tError Key: NS0-1\r\n"
              "Error Number:\t1000\r\n"
              "Error Source:\tfrmOptions.CheckTimer\r\n" +
                  rule +
                  "\r\n\r\n"
                  "errUnanticipatedCheckTimer.\r\n\r\n"
                  "[frmOptions.CheckTimer] [13] Type mismatch\r\n" +
                  stars +
                  "\"\r\n"
                  "#2026-12-13 14:05:09#\r\n"
                  "\"Application Error\tError Key: \r\n"
                  "Error Number:\t1000\r\n"
                  "Error Source:\tfrmProfile.btnSave_Click\r\n" +
                  rule +
                  "\r\n\r\n"
                  "errUnanticipatedbtnSave_Click.\r\n\r\n"
                  "[CUserProfile.SaveSettings] [1007] First Name is a \"required\" field.\r\n" +
                  stars + "\"\r\n");
    // Non-severe reports never create severe.log.
    EXPECT_FALSE(QFile::exists(folder.file("severe.log")));
}

// The clock is set to midnight, and at that time the stamp shows only the date, #2027-01-02#, with
// no time part.
TEST_F(ProgramErrors, SevereReportsAndDebugTextsGoToTheirOwnFiles)
{
    clock.set(QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
    // A true final argument sends the report to severe.log and heads it "Severe Error" instead of
    // "Application Error".
    EXPECT_TRUE(err.LogErrorMessage({91, "S", "D"}, "C", "P", "K", true));
    err.WriteDebug("x");
    const QString severe = QString::fromLatin1(readFile(folder.file("severe.log")));
    EXPECT_TRUE(severe.startsWith("#2027-01-02#\r\n\"Severe Error\tError Key: K\r\n"))
        << severe.toStdString();
    // Debug text goes to the daily log for the fixed day (010227.log) as one DEBUG line inside
    // quotes.
    EXPECT_EQ(readFile(folder.file("010227.log")), "#2027-01-02#\r\n\"DEBUG\tx\"\r\n");
}

TEST_F(ProgramErrors, UnwritableFolderLosesTheRecordQuietly)
{
    // This scope replaces the program folder service with a path that does not exist, until the
    // end of the test.
    FixedProgramFolder nowhere(folder.file("no/such/folder"));
    Service<ProgramFolder>::Scoped scope(nowhere);
    // Both kinds of report return false when the file cannot be written; WriteDebug returns
    // nothing, and the test only needs it not to raise.
    EXPECT_FALSE(err.LogErrorMessage({91, "S", "D"}, "C", "P", "K", false));
    EXPECT_FALSE(err.LogErrorMessage({91, "S", "D"}, "C", "P", "K", true));
    err.WriteDebug("x");
}

TEST_F(ProgramErrors, EventHandlersShowApplicationErrorsAloneAndWrapTheRest)
{
    // ScriptedBoxes records each message box instead of showing it.
    ScriptedBoxes boxes;
    // An application error shows its own text with the fixed title, and the style argument (1) is
    // passed through unchanged.
    err.DisplayApplicationMessage(errNullField, 1, 0, "First Name is a required field.");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "First Name is a required field.");
    EXPECT_EQ(boxes.shown[0].title, "Application Message");
    EXPECT_EQ(boxes.shown[0].style, 1);

    // Any other number is raised again as errUnanticipated. Its source is form.procedure, and its
    // description is kDefault plus the procedure name, a blank line and the original source,
    // number and text in brackets.
    const AppError wrapped = raisedBy([&] {
        err.RaiseError({13, "S", "Type mismatch"}, "frmMain", "X");
    });
    EXPECT_EQ(wrapped.number, errUnanticipated);
    EXPECT_EQ(wrapped.source, "frmMain.X");
    EXPECT_EQ(wrapped.description, kDefault + "X\r\n\r\n[S] [13] Type mismatch");
}
