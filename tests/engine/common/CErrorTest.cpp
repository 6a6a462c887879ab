/*
 * Tests CError, which turns any caught error into the application's unanticipated error, shows
 * error and message boxes, and writes log files and event-log entries. Also tests CEvent, which
 * validates event-log entries before forwarding them. Each test puts fakes in place through
 * Service<...>::Scoped: a scripted message box, a fixed clock, a temporary or missing program
 * folder, and a recording event log. Errors are caught with raisedBy and checked by number,
 * Class.Procedure source and description, and log files are read back byte for byte.
 * CErrorLogTest's members are built in declaration order, so the clock exists before its scope
 * installs it.
 */
#include "CError.h"
#include "CEvent.h"
#include "ErrorCodes.h"
#include "EventLog.h"
#include "TestDoubles.h"
#include "Trap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every unanticipated error description opens with this text, and the procedure name follows it
// directly with no space.
const QString kDefault = QStringLiteral("An unanticipated error has occurred in the application.");

AppError wrapped(const AppError& inner, const QString& cls, const QString& proc)
{
    CError err;
    // Each wrap uses a new CError, so no cached error carries over between cases.
    return raisedBy([&] { err.RaiseError(inner, cls, proc); });
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing file reads as empty, so a test expecting no file fails on content instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(CErrorRaise, WrapsAnyErrorIntoUnanticipatedWithClassProcedureSourceAndDetail)
{
    struct Case {
        AppError inner;
        QString detail;
    };
    // The bracketed detail shows application codes relative to kApplicationErrorBase: errNullField
    // appears as 1007 and base + 1 as 1. A runtime 91 appears unchanged, and a platform code below
    // the base comes out negative.
    const Case cases[] = {
        {{91, "S", "D"}, "[S] [91] D"},
        {{errNullField, "CFileAccess.Initialize", "File not found."},
         "[CFileAccess.Initialize] [1007] File not found."},
        {{kApplicationErrorBase + 1, "Event Log Component", "x"}, "[Event Log Component] [1] x"},
        {{int32_t(0x80000005), "P", "below base"}, "[P] [-262139] below base"},
    };
    for (const Case& c : cases) {
        const AppError e = wrapped(c.inner, "CQuestions", "Item");
        // Whatever the inner number, the result carries the unanticipated code; the next test
        // shows this equals errUnanticipated.
        EXPECT_EQ(e.number, int32_t(0x800403E8));
        EXPECT_EQ(e.source, "CQuestions.Item");
        EXPECT_EQ(e.description, kDefault + "Item\r\n\r\n" + c.detail);
    }
}

TEST(CErrorRaise, EveryTrapWrapsAgainSoTheChainStaysReadable)
{
    // Wrapping an already wrapped error nests the inner description after [CAnswers.Retrieve]
    // [1000], so each level's source stays readable in one text.
    const AppError inner = wrapped({91, "S", "D"}, "CAnswers", "Retrieve");
    const AppError outer = wrapped(inner, "CQuestion", "RetrieveAnswers");
    EXPECT_EQ(outer.number, errUnanticipated);
    EXPECT_EQ(outer.description,
              kDefault + "RetrieveAnswers\r\n\r\n[CAnswers.Retrieve] [1000] " + inner.description);
}

TEST(CErrorRaise, ApplicationErrorsAndReRaise)
{
    CError err;
    // errNullField and base + 1 count as application errors; 0 and 91 do not.
    EXPECT_TRUE(err.IsApplicationError({errNullField, "", ""}));
    EXPECT_TRUE(err.IsApplicationError({kApplicationErrorBase + 1, "", ""}));
    EXPECT_FALSE(err.IsApplicationError({0, "", ""}));
    EXPECT_FALSE(err.IsApplicationError({91, "", ""}));

    const AppError original(errNoRecordsFound, "CDbAccess.Open", "none");
    // ReRaiseErr must keep all three fields unchanged rather than wrapping them.
    const AppError again = raisedBy([&] { err.ReRaiseErr(original); });
    EXPECT_EQ(again.number, original.number);
    EXPECT_EQ(again.source, original.source);
    EXPECT_EQ(again.description, original.description);

    const AppError app = raisedBy(
        [&] { err.RaiseApplicationErr("CRecommendations", "Validate", errInvalidField, ""); });
    // The class and procedure are joined into the source, and an empty description stays empty
    // instead of getting the default text.
    EXPECT_EQ(app.number, int32_t(0x800403EE));
    EXPECT_EQ(app.source, "CRecommendations.Validate");
    EXPECT_TRUE(app.description.isEmpty());
}

TEST(CErrorRaise, ApplicationErrorsPassThroughTrapsThatAskForThem)
{
    CError err;
    const AppError passed = raisedBy([&] {
        // An application error raised inside passes out unchanged, with its own source, while a
        // runtime error is wrapped under the trap's class and procedure.
        passApplicationErrors(err, "CDbAccess", "Open", [&]() -> void {
            err.RaiseApplicationErr("CDbAccess", "Connect", errNoConnectToDB, "down");
        });
    });
    EXPECT_EQ(passed.number, errNoConnectToDB);
    EXPECT_EQ(passed.source, "CDbAccess.Connect");
    const AppError wrappedRuntime = raisedBy([&] {
        passApplicationErrors(err, "CDbAccess", "Open",
                              []() -> void { RuntimeError::raise(RuntimeError::Overflow); });
    });
    EXPECT_EQ(wrappedRuntime.number, errUnanticipated);
    EXPECT_EQ(wrappedRuntime.source, "CDbAccess.Open");
}

TEST(CErrorMessages, MessageTable)
{
    CError err;
    // These codes, plain 5 included, have no message of their own and fall back to the default
    // text.
    for (uint32_t n :
         {0x800403E8u, 0x800403EAu, 0x800403F0u, 0x800403F1u, 0x800403F3u, 0x800403F6u, 5u})
        EXPECT_EQ(err.LoadString(int32_t(n)), kDefault) << n;
    EXPECT_EQ(err.LoadString(errNotInitialized),
              "Object must be initialized before any properties or methods can be accessed.");
    EXPECT_EQ(err.LoadString(errNotAllPropertiesSet),
              "Not all properties have been set, in order to perform this operation.  Please make "
              "sure you set the correct properties before attempting this operation.");
    EXPECT_EQ(err.LoadString(errInvalidDBVersion),
              "This Database version is out of date.\r\nPlease use the migration tool "
              "[Mervick.exe] to convert this database.");
}

TEST(CErrorMessages, ErrorBoxShowsTheFixedLayout)
{
    ScriptedMessageBox box;
    Service<MessageBox>::Scoped scope(box);
    CError err;
    // The prompt holds the display number 1000, the Class.Procedure source, a rule of 51
    // underscores, the procedure name with a period, and the bracketed detail. The style of 64 and
    // the title are fixed.
    err.DisplayErrMessage({91, "S", "D"}, "CCommon", "SortArray");
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].title, "Application Error");
    EXPECT_EQ(box.shown[0].style, 64);
    EXPECT_EQ(box.shown[0].prompt, "Error Number:\t1000\r\nError Source:\tCCommon.SortArray\r\n" +
                                       QString(51, u'_') + "\r\n\r\nSortArray.\r\n\r\n[S] [91] D");
}

TEST(CErrorMessages, AFailingErrorBoxFallsBackToTheInternalErrorBox)
{
    // Fails the first box it is asked to show, then answers as the scripted box does.
    class FailingOnceBox : public ScriptedMessageBox {
    public:
        // Throws before recording, so only the fallback box appears in shown.
        int16_t Show(const QString& prompt, int16_t style, const QString& title) override
        {
            if (!failed) {
                failed = true;
                throw AppError(7, "Box", "no window");
            }
            return ScriptedMessageBox::Show(prompt, style, title);
        }
        bool failed = false;
    } box;
    box.answers = {MessageBox::Ok};
    Service<MessageBox>::Scoped scope(box);
    CError err;
    // DisplayErrMessage returns the fallback box's button.
    EXPECT_EQ(err.DisplayErrMessage({91, "S", "D"}, "CCommon", "SortArray"), MessageBox::Ok);
    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_EQ(box.shown[0].title, "Internal Error");
    EXPECT_EQ(box.shown[0].style, 16);
    // The fallback writes its failing error as [source][number] without spaces, unlike the wrapped
    // detail.
    EXPECT_EQ(box.shown[0].prompt,
              "Unexpected error in procedure DisplayErrorMessage\r\n\r\n[Box][7] no window");
}

TEST(CErrorMessages, ApplicationMessageReturnsTheButtonAndClearsTheKeptError)
{
    ScriptedMessageBox box;
    box.answers = {MessageBox::No};
    Service<MessageBox>::Scoped scope(box);
    CError err;
    err.CacheErr(5, "src", "desc");
    // The returned button comes from the box, and the style passed on is 52, built from 48 and 4.
    EXPECT_EQ(err.DisplayApplicationMessage(123, 48, 4, "Continue?"), MessageBox::No);
    EXPECT_EQ(box.shown.at(0).style, 52);
    EXPECT_EQ(box.shown.at(0).title, "Application Message");
    // Showing the message clears the error kept by CacheErr.
    EXPECT_EQ(err.ErrorNumber(), 0);
    EXPECT_TRUE(err.ErrorSource().isEmpty());
    EXPECT_TRUE(err.ErrorDescription().isEmpty());

    const AppError overflow =
        raisedBy([&] { err.DisplayApplicationMessage(0, 32767, 1, "too big a style"); });
    EXPECT_EQ(overflow.source, "CError.DisplayApplicationMessage");
}

TEST(CErrorMessages, CacheAndRestoreBringTheErrorBackAfterCleanUp)
{
    CError err;
    err.CacheErr(errNullField, "CTest.Load", "text");
    AppError pending;
    // RestoreError copies the cached error into pending and leaves the cache in place.
    err.RestoreError(pending);
    EXPECT_EQ(pending.number, errNullField);
    EXPECT_EQ(pending.source, "CTest.Load");
    EXPECT_EQ(pending.description, "text");
    EXPECT_EQ(err.ErrorNumber(), errNullField);
}

// Log files go to a temporary program folder, and every entry takes the fixed clock's time.
class CErrorLogTest : public ::testing::Test {
protected:
    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))};
    Service<Clock>::Scoped clockScope{clock};
    CError err;

    // Builds one report body as Latin-1: key, display number, source, a detail header, the message
    // text and procedure, the bracketed detail, and a rule of 51 underscores.
    static QByteArray report(const QString& key, const QString& detail)
    {
        return ("Error Key: " + key +
                "\r\nError Number:\t1000\r\nError Source:\tCQuestions.Item\r\n"
                "----------------Error Detail-----------------------\r\n\r\n"
                "errUnanticipatedItem.\r\n\r\n" +
                detail + "\r\n" + QString(51, u'_') + "\r\n\r\n\r\n")
            .toLatin1();
    }
};

TEST_F(CErrorLogTest, DailyAndSevereEntriesHaveTheExactLayout)
{
    // Ordinary entries go to a daily file named from the clock as month, day and two-digit year.
    // Each entry is the timestamp between # signs, followed by the kind and the report in quotes.
    ASSERT_TRUE(err.LogErrorMessage({91, "S", "D"}, "CQuestions", "Item", "K"));
    EXPECT_EQ(readAll(folder.file("121326.log")), "#2026-12-13 14:05:09#\r\n\"Application Error\t" +
                                                      report("K", "[S] [91] D") + "\"\r\n");

    // The severe flag switches the file to severe.log and the kind to Severe Error.
    ASSERT_TRUE(err.LogErrorMessage({errNullField, "S", "D"}, "CQuestions", "Item", "K", true));
    EXPECT_EQ(readAll(folder.file("severe.log")),
              "#2026-12-13 14:05:09#\r\n\"Severe Error\t" + report("K", "[S] [1007] D") + "\"\r\n");
}

TEST_F(CErrorLogTest, EntriesAppendAndMidnightShowsOnlyTheDate)
{
    // At midnight the timestamp shows only the date.
    clock.set(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
    err.LogErrorMessage({1, "a", "b"}, "CQuestions", "Item", "K");
    // Still midnight to the second: the milliseconds the clock carries do not count.
    clock.set(QDateTime(QDate(2026, 1, 2), QTime(0, 0, 0, 400)));
    err.LogErrorMessage({1, "a", "b"}, "CQuestions", "Item", "K");
    const QByteArray log = readAll(folder.file("010226.log"));
    EXPECT_TRUE(log.startsWith("#2026-01-02#\r\n\"Application Error\t"));
    // A second entry is appended rather than replacing the file.
    EXPECT_EQ(log.count("#2026-01-02#\r\n"), 2);
}

TEST_F(CErrorLogTest, AnUnwritableFolderReturnsFalseAndRaisesNothing)
{
    // Writing into a folder that does not exist fails, and the call reports this by returning
    // false.
    FixedProgramFolder missing(folder.file("no/such/folder"));
    Service<ProgramFolder>::Scoped scope(missing);
    EXPECT_FALSE(err.LogErrorMessage({91, "S", "D"}, "CQuestions", "Item", "K"));
}

namespace {
class RecordingEventLog : public EventLog {
public:
    // Records every entry and answers with accept, so tests can make the log refuse.
    bool report(const QString& source, int16_t type, int32_t id, const QByteArray& text) override
    {
        entries.push_back({source, type, id, text});
        return accept;
    }
    int32_t lastError() const override { return 5; }

    struct Entry {
        QString source;
        int16_t type;
        int32_t id;
        QByteArray text;
    };
    std::vector<Entry> entries;
    bool accept = true;
};
} // namespace

TEST_F(CErrorLogTest, EventLogEntryCarriesTypeAndDisplayNumber)
{
    RecordingEventLog events;
    Service<EventLog>::Scoped scope(events);
    // With both the severe and event-log flags set, the entry goes to the event log as type 1,
    // with display number 1007 as its id and the application title as source. No severe.log is
    // written.
    EXPECT_TRUE(
        err.LogErrorMessage({errNullField, "S", "D"}, "CQuestions", "Item", "K", true, true));
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(events.entries[0].type, 1);
    EXPECT_EQ(events.entries[0].id, 1007);
    EXPECT_EQ(events.entries[0].source, kApplicationTitle);
    EXPECT_EQ(events.entries[0].text, report("K", "[S] [1007] D"));
    EXPECT_FALSE(QFile::exists(folder.file("severe.log")));
}

TEST_F(CErrorLogTest, RefusedEventFallsBackToTheLogFileOfTheSameSeverity)
{
    RecordingEventLog events;
    Service<EventLog>::Scoped scope(events);
    // A platform error below the application base has a negative display number: refused.
    EXPECT_TRUE(err.LogErrorMessage({int32_t(0x80000005), "S", "D"}, "CQuestions", "Item", "K",
                                    false, true));
    EXPECT_TRUE(events.entries.empty());
    const QByteArray log = readAll(folder.file("121326.log"));
    EXPECT_TRUE(
        log.contains("\"Application Error\tUnexpected error in procedure "
                     "LogErrorMessage\r\n\r\n[WriteToNTEventLog][-2147221503] Error Key: K"))
        << log.constData();

    // When the log refuses the entry, the fallback goes to severe.log because this entry is
    // severe.
    events.accept = false;
    EXPECT_TRUE(err.LogErrorMessage({91, "S", "D"}, "CQuestions", "Item", "K", true, true));
    EXPECT_TRUE(readAll(folder.file("severe.log")).contains("[WriteToNTEventLog][-2147221499]"));
}

TEST(CEvent, WritesOnlyEntriesWithAKnownTypeAPositiveIdAndTexts)
{
    struct Case {
        int16_t type;
        int32_t id;
        QString source;
        QString text;
        bool written;
    };
    // Types 1, 2, 4, 8 and 16 are accepted. Type 0 and type 3 are refused, as are a zero or
    // negative id, an empty source and an empty text.
    const Case cases[] = {
        {1, 1, "App", "t", true},  {2, 7, "App", "t", true},  {4, 7, "App", "t", true},
        {8, 7, "App", "t", true},  {16, 7, "App", "t", true}, {0, 7, "App", "t", false},
        {3, 7, "App", "t", false}, {1, 0, "App", "t", false}, {1, -5, "App", "t", false},
        {1, 7, "", "t", false},    {1, 7, "App", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.id);
        RecordingEventLog events;
        Service<EventLog>::Scoped scope(events);
        CEvent event;
        if (c.written) {
            event.WriteEvent(c.type, c.id, c.source, c.text);
            ASSERT_EQ(events.entries.size(), 1u);
            EXPECT_EQ(events.entries[0].type, c.type);
            EXPECT_EQ(events.entries[0].id, c.id);
        } else {
            const AppError e = raisedBy([&] { event.WriteEvent(c.type, c.id, c.source, c.text); });
            // Invalid input raises base + 1 from the event-log component before anything is
            // written.
            EXPECT_EQ(e.number, kApplicationErrorBase + 1);
            EXPECT_EQ(e.source, "Event Log Component");
            EXPECT_TRUE(events.entries.empty());
        }
    }

    RecordingEventLog refusing;
    refusing.accept = false;
    Service<EventLog>::Scoped scope(refusing);
    const AppError e = raisedBy([] { CEvent().WriteEvent(1, 7, "App", "t"); });
    // A refused report raises base + 5 with its own description.
    EXPECT_EQ(e.number, kApplicationErrorBase + 5);
    EXPECT_EQ(e.description, "ReportEvent() failed");
}

TEST_F(CErrorLogTest, RaiseOrLogFollowsTheCallerMarker)
{
    const TrapSite site{"CQuestions", "Item", "LocalIface", false};
    const auto failing = []() -> int { RuntimeError::raise(RuntimeError::SubscriptOutOfRange); };

    // With the program caller marker, the failure is raised as an unanticipated error under the
    // site's class and procedure, and nothing is logged.
    const AppError raised = raisedBy([&] { raiseOrLog(err, kProgramCallerMarker, site, failing); });
    EXPECT_EQ(raised.source, "CQuestions.Item");
    EXPECT_FALSE(QFile::exists(folder.file("121326.log")));

    // Any other caller has the failure logged to the daily file and gets the fallback value -7
    // back instead.
    EXPECT_EQ(raiseOrLog(err, QString(), site, failing, -7), -7);
    EXPECT_TRUE(
        readAll(folder.file("121326.log")).contains("[Corvane] [9] Subscript out of range"));
}
