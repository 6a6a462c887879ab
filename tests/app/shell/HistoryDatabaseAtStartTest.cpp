// The history database as the program may find it at start: missing and impossible to make,
// not a database at all, cut short, empty, without its tables or with tables of another layout,
// left with the journal of a crashed write, or held by another copy. History is never thrown away,
// the candidate is told once and plainly, and tests can still be taken.
#include "HistoryAtStartSupport.h"
#include "MainWindowSupport.h"

#include "launcher/frmKvOpen.h"
#include "launcher/frmKvTestOptions.h"
#include "shell/HistoryDatabaseStart.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/ErrorCodes.h"
#include "engine/history/CDbAccess.h"
#include "engine/history/HistoryDatabaseFile.h"
#include "engine/session/CTest.h"

#include "DatabaseHeldElsewhere.h"
#include "FailingFileCalls.h"
#include "PermissionsEnforced.h"
#include "SmallDisk.h"
#include "TableArray.h"
#include "TestDoubles.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using app::HistoryDatabaseStart;
using Outcome = HistoryDatabaseStart::Outcome;

const QString kStillUsable =
    " You can take tests, but their results cannot be saved in your test history.";

// What the candidate is told at start, from the file, the cause found and where a file set aside
// went.
QString toldAtStart(Outcome outcome, const QString& path, const QString& cause,
                    const QString& aside = {})
{
    const QString file = "The test history file \"" + QDir::toNativeSeparators(path) + "\" ";
    switch (outcome) {
    case Outcome::Replaced:
        return file + cause +
               ", so a new, empty test history was started. The old file was kept "
               "as \"" +
               QDir::toNativeSeparators(aside) + "\".";
    case Outcome::Locked:
        return file + cause + "." + kStillUsable +
               " Close that program and start this one again to save them.";
    default:
        return file + cause + "." + kStillUsable;
    }
}

// The start tells what it found wrong with the history file in the words that the save of a
// session uses: the cause that the failed call answered, not a guess at one.
TEST_F(HistoryAtStart, EachCauseIsToldInTheWordsOfTheSave)
{
    const QString program = folder.file("program");
    const QString file = QDir(program).filePath("KvLocal.mdb");
    const auto writable = QFile::ReadOwner | QFile::WriteOwner;
    const auto openFolder = writable | QFile::ExeOwner;
    std::optional<DatabaseHeldElsewhere> other;
    const QByteArray sound = soundDatabase(folder);
    struct Case {
        const char* name;
        std::function<void()> make;
        Outcome outcome;
        const char* cause;
    };
    const Case cases[] = {
        {"held by another program",
         [&] {
             writeFile(file, sound);
             other.emplace(file, "BEGIN EXCLUSIVE");
         },
         Outcome::Locked, "is in use by another program"},
        {"empty", [&] { writeFile(file, {}); }, Outcome::Replaced, "is empty"},
        {"a database without the tables", [&] { writeFile(file, otherDatabase(folder)); },
         Outcome::Replaced, "is not a test history file"},
        {"garbage", [&] { writeFile(file, QByteArray("no database ").repeated(400)); },
         Outcome::Replaced, "is not a test history file"},
        {"read-only",
         [&] {
             writeFile(file, sound);
             QFile::setPermissions(file, QFile::ReadOwner);
         },
         Outcome::Unusable, "is read-only"},
        {"in a read-only folder",
         [&] {
             writeFile(file, sound);
             QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
         },
         Outcome::Unusable, "cannot be written: its folder is read-only"},
        {"a folder in its place", [&] { QDir().mkpath(file); }, Outcome::Unusable,
         "is a folder, not a file"},
        {"none, in a read-only folder",
         [&] { QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner); },
         Outcome::Unusable, "cannot be written: its folder is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(program).removeRecursively();
        QDir().mkpath(program);
        HistoryDatabaseStart::Result result;
        {
            PermissionsEnforced asAnAccount;
            c.make();
            result = HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(program), 0);
            other.reset();
        }
        QFile::setPermissions(program, openFolder);
        QFile::setPermissions(file, writable);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message,
                  toldAtStart(c.outcome, file, QString::fromUtf8(c.cause), result.setAsideAs));
    }
}

// A disk without room is told by what it lacks, whether the file is to be made, set aside and
// made again, or checked for a change.
TEST_F(HistoryAtStart, AFullDiskIsToldByWhatItLacks)
{
    const QString small = folder.file("small");
    const QString file = QDir(small).filePath("KvLocal.mdb");
    const QByteArray sound = soundDatabase(folder);
    const QByteArray garbage = QByteArray("no database ").repeated(40);
    const struct {
        const char* name;
        const QByteArray* content;
        void (SmallDisk::*fill)();
        std::string told;
    } cases[] = {
        {"none, no room for its bytes", nullptr, &SmallDisk::fillBytes,
         "\" could not be written whole: the disk is full." + kStillUsable.toStdString()},
        {"none, no room for a new file", nullptr, &SmallDisk::fillFiles,
         "\" cannot be written: the disk has no room for a new file." + kStillUsable.toStdString()},
        {"sound, no room for its journal", &sound, &SmallDisk::fillFiles,
         "\" cannot be written: the disk has no room for a new file." + kStillUsable.toStdString()},
        {"garbage, no room for a new one", &garbage, &SmallDisk::fillFiles,
         "\" is not a test history file and was kept as \"@\", but a new one cannot be "
         "written: the disk has no room for a new file." +
             kStillUsable.toStdString()},
    };
    QDir().mkpath(small);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(small, 256 * 1024, 16);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        if (c.content)
            writeFile(file, *c.content);
        (disk.*c.fill)();
        const HistoryDatabaseStart::Result result =
            HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(small), 0);
        EXPECT_EQ(result.outcome, Outcome::Unusable);
        EXPECT_EQ(result.message, "The test history file \"" + QDir::toNativeSeparators(file) +
                                      QString::fromStdString(c.told).replace(
                                          "@", QDir::toNativeSeparators(result.setAsideAs)));
    }
}

TEST_F(HistoryAtStart, AFileThatIsNoHistoryDatabaseIsSetAsideAndANewOneMade)
{
    const QByteArray sound = soundDatabase(folder);
    struct Case {
        const char* name;
        QByteArray content;
        const char* cause;
    };
    const Case cases[] = {
        {"garbage", QByteArray("This is not a database at all.\n").repeated(300),
         "is not a test history file"},
        {"cut short", sound.left(sound.size() / 2), "is damaged"},
        {"a page of garbage", sound.left(4096) + QByteArray(4096, '\xff') + sound.mid(8192),
         "is damaged"},
        {"empty", QByteArray(), "is empty"},
        {"without the tables", otherDatabase(folder), "is not a test history file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(database(), c.content);
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Replaced);
        EXPECT_EQ(QFileInfo(result.setAsideAs).dir(), QFileInfo(database()).dir());
        EXPECT_TRUE(QFileInfo(result.setAsideAs).fileName().startsWith("KvLocal-20260314-093005"))
            << result.setAsideAs.toStdString();
        EXPECT_EQ(readFile(result.setAsideAs), c.content);
        EXPECT_EQ(tables(), kHistoryTables);
        EXPECT_EQ(result.message, toldAtStart(Outcome::Replaced, database(),
                                              QString::fromUtf8(c.cause), result.setAsideAs));
        ASSERT_TRUE(QFile::remove(database()));
    }
    // Five files set aside in the same second kept five names.
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*.mdb"}).size(), 5);
}

TEST_F(HistoryAtStart, ASoundDatabaseIsUsedAsItIs)
{
    const QByteArray sound = soundDatabase(folder);
    writeFile(database(), sound);
    const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
    EXPECT_EQ(result.outcome, Outcome::Ready);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(readFile(database()), sound);
}

// A history database left by a crash in the middle of a write, with its rollback journal beside
// it: the journal is what SQLite replays to bring the file back to its last committed state.
// Such a database is used, with the half-written change undone; nothing is set aside.
TEST_F(HistoryAtStart, ADatabaseWithTheJournalOfACrashedWriteIsRecoveredAndUsed)
{
    writeFile(database(), soundDatabase(folder));
    leaveHotJournal(database());
    ASSERT_GT(QFileInfo(database() + "-journal").size(), 0);

    const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
    EXPECT_EQ(result.outcome, Outcome::Ready);
    EXPECT_TRUE(result.message.isEmpty()) << result.message.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*"}), QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal.mdb*"}), QStringList{"KvLocal.mdb"});
    EXPECT_EQ(tables(), kHistoryTables);
    EXPECT_EQ(userNames(), QStringList{"someone"});
    EXPECT_FALSE(QFileInfo(database() + "-journal").size() > 0);
}

// A file with the four tables but columns other than those the program writes (an older or a
// foreign layout) would refuse every session: it is set aside like a file without the tables.
TEST_F(HistoryAtStart, ADatabaseWhoseTablesLackTheProgramsColumnsIsSetAside)
{
    struct Case {
        QString name;
        QString table;
        QString layout;
    };
    std::vector<Case> cases = {
        {"score history without its user", "ScoreHistory",
         "CREATE TABLE ScoreHistory (RecordID INTEGER PRIMARY KEY, TestName TEXT)"},
        {"objective rows of another layout", "ScoreHistoryObjectives",
         "CREATE TABLE ScoreHistoryObjectives (ID INTEGER, Name TEXT, Score INTEGER)"},
        {"accounts without passwords", "UserAccts",
         "CREATE TABLE UserAccts (ID INTEGER PRIMARY KEY, UserName TEXT)"},
        {"plans without their position", "LearningPlans",
         "CREATE TABLE LearningPlans (RecordID INTEGER PRIMARY KEY, ScoreHistoryID INTEGER)"},
    };
    // A view shows every column but takes no row.
    for (const auto& [table, columns] : HistoryDatabaseFile::tableColumns()) {
        QStringList named;
        for (const QString& column : columns)
            named << "NULL AS " + column;
        cases.push_back({table + " as a view with its columns", table,
                         "CREATE VIEW " + table + " AS SELECT " + named.join(", ")});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        writeFile(database(), soundDatabase(folder));
        runOn(database(), {"DROP TABLE " + c.table, c.layout});
        const QByteArray before = readFile(database());
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Replaced);
        EXPECT_EQ(readFile(result.setAsideAs), before);
        EXPECT_TRUE(result.message.contains("is not a test history file, so a new, empty test "
                                            "history was started"))
            << result.message.toStdString();
        // The new file takes a session.
        CDbAccess history;
        history.Initialize(connect());
        QVariantList score(14);
        score[2] = "A test";
        score[3] = score[4] = QDateTime(QDate(2026, 3, 14), QTime(9, 0));
        EXPECT_NO_THROW(
            EXPECT_GT(history.InsertScoreHistory(1, score, QVariant::fromValue(TableArray())), 0));
        ASSERT_TRUE(QFile::remove(database()));
    }
}

// A history this account cannot write would take a whole test before it said so, when the results
// cannot be saved and no retry helps: it is named at start, as a file that cannot be made is, and
// left as it is.
TEST_F(HistoryAtStart, AHistoryThatCannotBeWrittenIsNamedAtStartAndLeftAsItIs)
{
    const QString program = folder.file("program");
    const QString file = QDir(program).filePath("KvLocal.mdb");
    const auto writable = QFile::ReadOwner | QFile::WriteOwner;
    const auto openFolder = writable | QFile::ExeOwner;
    struct Case {
        const char* name;
        QFile::Permissions file;
        QFile::Permissions folder;
        Outcome outcome;
        QString message;
    };
    const Case cases[] = {
        {"file read-only", QFile::ReadOwner, openFolder, Outcome::Unusable,
         toldAtStart(Outcome::Unusable, file, "is read-only")},
        {"folder read-only with the file present", writable, QFile::ReadOwner | QFile::ExeOwner,
         Outcome::Unusable,
         toldAtStart(Outcome::Unusable, file, "cannot be written: its folder is read-only")},
        {"both writable", writable, openFolder, Outcome::Ready, QString()},
    };
    QDir().mkpath(program);
    writeFile(file, soundDatabase(folder));
    const QByteArray before = readFile(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryDatabaseStart::Result result;
        {
            PermissionsEnforced asAnAccount;
            QFile::setPermissions(file, c.file);
            QFile::setPermissions(program, c.folder);
            result = HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(program), 0);
        }
        QFile::setPermissions(program, openFolder);
        QFile::setPermissions(file, writable);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.message, c.message);
        EXPECT_TRUE(readFile(file) == before);
        EXPECT_EQ(QDir(program).entryList(QDir::Files), QStringList{"KvLocal.mdb"});
    }
}

// A journal beside a file that is no history database is not that file's own (another database
// left it, or it was copied in with the file), and SQLite would play it into the file as it reads
// it. The file is set aside as it was found, byte for byte, with the journal beside it, and the new
// history takes nothing of the journal.
TEST_F(HistoryAtStart, AFileSetAsideIsKeptAsFoundWhateverJournalStandsBesideIt)
{
    const QString foreign = folder.file("foreign.db");
    writeFile(foreign, soundDatabase(folder));
    leaveHotJournal(foreign);
    const QByteArray journal = readFile(foreign + "-journal");
    ASSERT_GT(journal.size(), 0);
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"garbage", QByteArray("This is not a database at all.\n").repeated(300)},
        {"garbage shorter than a page", "garbage"},
        {"empty", QByteArray()},
        {"another program's database", otherDatabase(folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(database(), c.content);
        writeFile(database() + "-journal", journal);
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Replaced);
        EXPECT_TRUE(readFile(result.setAsideAs) == c.content);
        EXPECT_TRUE(readFile(result.setAsideAs + "-journal") == journal);
        EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal.mdb*"}), QStringList{"KvLocal.mdb"});
        EXPECT_EQ(tables(), kHistoryTables);
        EXPECT_EQ(userNames(), QStringList());
        for (const QString& file : {database(), result.setAsideAs, result.setAsideAs + "-journal"})
            QFile::remove(file);
    }
}

TEST_F(HistoryAtStart, AFileHeldByAnotherCopyIsLeftAloneAndNamed)
{
    writeFile(database(), soundDatabase(folder));
    const QByteArray before = readFile(database());
    {
        const DatabaseHeldElsewhere other(database(), "BEGIN EXCLUSIVE");
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Locked);
        EXPECT_TRUE(result.message.startsWith("The test history file \"" +
                                              QDir::toNativeSeparators(database()) +
                                              "\" is in use by another program."))
            << result.message.toStdString();
        EXPECT_TRUE(result.message.contains("You can take tests"));
    }
    EXPECT_EQ(readFile(database()), before);
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*"}), QStringList());
}

// On a share whose locks fail the history cannot be read: the start says that locking it failed,
// not that a write failed, nor that another program holds a file that nobody holds (no locks to be
// had, which SQLite answers as it answers a held file), and leaves the file as it was.
TEST_F(HistoryAtStart, AFileWhoseLocksFailIsToldSo)
{
    writeFile(database(), soundDatabase(folder));
    const QByteArray before = readFile(database());
    for (const int error : {EIO, EOPNOTSUPP, ENOLCK}) {
        SCOPED_TRACE(error);
        HistoryDatabaseStart::Result result;
        {
            const FailingFileCalls locks(FailingFileCalls::Call::Lock, error);
            result = HistoryDatabaseStart::Prepare(connect(), 0);
        }
        EXPECT_EQ(result.outcome, Outcome::Unusable);
        EXPECT_EQ(result.message, toldAtStart(Outcome::Unusable, database(),
                                              "cannot be read: locking it on the disk failed"));
        EXPECT_EQ(readFile(database()), before);
    }
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*"}), QStringList());
}

// The first start, with no history yet, in a folder whose locks or reads fail: the file that is
// being made is told by the call that failed on it, as SQLite answered, not by a guess from the
// folder, which has room; nothing is left of it.
TEST_F(HistoryAtStart, AFirstStartWhoseCallsFailIsToldByTheCallThatFailed)
{
    using Call = FailingFileCalls::Call;
    const struct {
        const char* name;
        Call call;
        int error;
        const char* cause;
    } cases[] = {
        {"locks that fail", Call::Lock, EIO, "cannot be written: locking it on the disk failed"},
        {"no locks to be had", Call::Lock, ENOLCK,
         "cannot be written: locking it on the disk failed"},
        {"reads that fail", Call::Read, EIO, "cannot be read: reading from the disk failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryDatabaseStart::Result result;
        {
            const FailingFileCalls failing(c.call, c.error);
            result = HistoryDatabaseStart::Prepare(connect(), 0);
        }
        EXPECT_EQ(result.outcome, Outcome::Unusable);
        EXPECT_EQ(result.message,
                  toldAtStart(Outcome::Unusable, database(), QString::fromUtf8(c.cause)));
        EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}), QStringList());
    }
}

// A read that the disk fails during the start's check of a sound history, which SQLite may answer
// as it answers a damaged page: the file is looked at again before anything is said of it. A read
// that failed once and read well again leaves the history used; reads that go on failing are told
// as failed reads. Either way the history stays where it is with every past row.
TEST_F(HistoryAtStart, AReadThatTheDiskFailsSetsNoHistoryAside)
{
    using Call = FailingFileCalls::Call;
    const QByteArray sound = soundDatabase(folder);
    writeFile(database(), sound);
    int checked = 0;
    {
        const FailingFileCalls counting(Call::Read, EIO, INT_MAX, database());
        ASSERT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Ready);
        checked = counting.calls();
    }
    const struct {
        const char* name;
        int failing;
    } cases[] = {{"once", 1}, {"from then on", INT_MAX}};
    for (const auto& c : cases) {
        for (int read = 1; read <= checked; ++read) {
            SCOPED_TRACE(std::string(c.name) + ", from read " + std::to_string(read));
            for (const QString& file : QDir(folder.path()).entryList({"KvLocal*"}))
                QFile::remove(folder.file(file));
            writeFile(database(), sound);
            HistoryDatabaseStart::Result result;
            {
                const FailingFileCalls failing(Call::Read, EIO, read, database(), c.failing);
                result = HistoryDatabaseStart::Prepare(connect(), 0);
            }
            // SQLite answers a failed read of the file's header or of its first page, which the
            // opening reads, as a failed read; a later one as a damaged page.
            const bool used = c.failing == 1 && read > 2;
            EXPECT_EQ(result.outcome, used ? Outcome::Ready : Outcome::Unusable);
            EXPECT_EQ(result.message,
                      used ? QString()
                           : toldAtStart(Outcome::Unusable, database(),
                                         "cannot be read: reading from the disk failed"));
            EXPECT_TRUE(readFile(database()) == sound);
            EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}), QStringList{"KvLocal.mdb"});
            EXPECT_EQ(userNames(), QStringList{"someone"});
        }
    }
}

// Another copy of the program, or another connection, in the middle of its own work on the
// history: it still lets the file be read, so the file is checked and used. The change that shows
// whether the file can be written waits for it in vain, which says nothing of a file that only
// saving a session later writes; the candidate is not told.
TEST_F(HistoryAtStart, AHistoryThatAnotherConnectionWritesIsUsed)
{
    writeFile(database(), soundDatabase(folder));
    const QByteArray before = readFile(database());
    struct Case {
        const char* name;
        const char* begin;
        const char* read;
    };
    const Case cases[] = {
        {"a write transaction begun", "BEGIN IMMEDIATE", ""},
        {"a change not yet committed", "BEGIN; INSERT INTO UserAccts (UserName) VALUES ('another')",
         ""},
        {"a read under way", "BEGIN", "SELECT COUNT(*) FROM UserAccts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const DatabaseHeldElsewhere other(database(), c.begin, c.read);
            const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
            EXPECT_EQ(result.outcome, Outcome::Ready);
            EXPECT_EQ(result.message, QString());
        }
        EXPECT_TRUE(readFile(database()) == before);
        EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}), QStringList{"KvLocal.mdb"});
    }
}

TEST_F(HistoryAtStart, ADatabaseThatCannotBeMadeIsNamed)
{
    const QString missing = folder.file("no/such/folder");
    const HistoryDatabaseStart::Result result =
        HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(missing), 0);
    EXPECT_EQ(result.outcome, Outcome::Unusable);
    EXPECT_EQ(result.message, toldAtStart(Outcome::Unusable, QDir(missing).filePath("KvLocal.mdb"),
                                          "cannot be written: its folder is missing"));
}

// What the candidate sees at the moment of the message, and after it.
class StateAtMessage : public MessageBox {
public:
    explicit StateAtMessage(std::function<QString()> state) : m_state(std::move(state)) {}
    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        shown.push_back({prompt, style, title, m_state()});
        return Ok;
    }
    struct Shown {
        QString prompt;
        int16_t style;
        QString title;
        QString state;
    };
    std::vector<Shown> shown;

private:
    std::function<QString()> m_state;
    Service<MessageBox>::Scoped m_scope{*this};
};

class StartWithBadHistory : public MainWindowFixture {
protected:
    // The caption and whether the start-up state's entries are off.
    QString state()
    {
        return caption() + " | open " + (main().MenuEnabled("mnuOpen") ? "on" : "off") +
               " | navigation " + (main().MenuEnabled("mnuNavigation") ? "on" : "off");
    }
    StateAtMessage messages{[this] { return state(); }};
};

// The window is branded and in its start-up state when the candidate is told, once; the launcher
// opens, and a test can be loaded and its options shown.
TEST_F(StartWithBadHistory, TheCandidateIsToldOnceUnderABrandedWindowAndCanStillTakeTests)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* says;
        bool profileStored;
    };
    const Case cases[] = {
        {"garbage", [](const QString& p) { writeFile(p, "garbage"); },
         "is not a test history file, so a new, empty test history was started", true},
        {"empty", [](const QString& p) { writeFile(p, ""); },
         "is empty, so a new, empty test history was started", true},
        {"a folder in its place", [](const QString& p) { QDir().mkpath(p); },
         "is a folder, not a file", false},
        {"cannot be written",
         [](const QString& p) {
             HistoryDatabaseFile::createIfMissing(
                 HistoryDatabaseFile::connectString(QFileInfo(p).path()));
             QFile::setPermissions(p, QFile::ReadOwner);
         },
         "is read-only", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PermissionsEnforced asAnAccount;
        QDir(path("KvLocal.mdb")).removeRecursively();
        QFile::remove(path("KvLocal.mdb"));
        c.make(path("KvLocal.mdb"));
        messages.shown.clear();
        start();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.contains(c.says))
            << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(messages.shown[0].prompt.contains(
            "\"" + QDir::toNativeSeparators(path("KvLocal.mdb")) + "\""));
        EXPECT_EQ(messages.shown[0].title, "Test History");
        EXPECT_EQ(messages.shown[0].state, "KV Practice Tests | open off | navigation off");

        EXPECT_TRUE(program->KvOpen().IsLoaded());
        ASSERT_NE(program->UserProfile, nullptr);
        EXPECT_EQ(program->UserProfile->UniqueID().isValid(), c.profileStored);
        const QString records = path(kSampleTest) + ".tst";
        QFile::remove(records);
        main().RetrieveTest(path(kSampleTest), false);
        EXPECT_TRUE(program->KvTestOptions().IsLoaded());
        EXPECT_EQ(messages.shown.size(), 1u);

        // A session is recorded beside its test only under a profile the program has: after
        // "cannot be saved" nothing is, under no user at all.
        CTest& test = *program->CurrentTest;
        ASSERT_EQ(test.StartTest(tstStudy, true, ansrWhenPrompted, "False", QString(),
                                 QVariant(QStringList{"1", "2", "3", "4", "5"}), 10, 0, timrOff,
                                 program->UserProfile->UniqueID(), 0, false),
                  enuSUCCESS);
        test.WriteTestRecord();
        EXPECT_EQ(test.EndTest(), enuSUCCESS);
        EXPECT_EQ(QFile::exists(records), c.profileStored);
        program->KvTestOptions().Unload();
    }
}

// The history fails after the start's check found it ready, before the profile is read from it: a
// lock or a question about the file that the disk refuses from then on, or a first start on a share
// whose locks fail for the file's own name alone. The candidate is told the cause as the check
// tells it, once, and the launcher opens on a program that takes tests without a history; the
// file is left as it was.
TEST_F(StartWithBadHistory, AHistoryThatFailsAfterTheCheckIsToldAndTestsCanStillBeTaken)
{
    using Call = FailingFileCalls::Call;
    // The history with its profile, as an earlier run left it.
    start();
    ASSERT_TRUE(messages.shown.empty());
    program.reset();
    dropUnloadedWindows();
    const QString file = path("KvLocal.mdb");
    const QByteArray history = readFile(file);
    struct Case {
        const char* name;
        Call call;
        int error;
        // The calls of the kind after the check that still work: the opening of a connection
        // asks about the file before SQLite reads it, and SQLite tells that failure as a read.
        int workingAfterCheck;
        bool firstStart;
        const char* cause;
        // How many calls fail from there.
        int failing = INT_MAX;
    };
    const Case cases[] = {
        {"locks that fail", Call::Lock, EIO, 0, false,
         "cannot be read: locking it on the disk failed"},
        {"no locks to be had", Call::Lock, ENOLCK, 0, false,
         "cannot be read: locking it on the disk failed"},
        {"questions about the file that fail", Call::Status, EIO, 1, false,
         "cannot be read: asking the disk about it failed"},
        {"a first start whose locks fail for the file's own name", Call::Lock, EIO, 0, true,
         "cannot be read: locking it on the disk failed"},
        // The opening's reads pass: SQLite answers a later read that the disk failed as it
        // answers a damaged page, though a second look finds every page sound.
        {"a read that the disk fails once", Call::Read, EIO, 2, false,
         "cannot be read: reading from the disk failed", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        int checked = 0;
        if (!c.firstStart) {
            writeFile(file, history);
            // The calls that the check makes, counted on a check of the same file.
            const FailingFileCalls counting(c.call, c.error, INT_MAX);
            ASSERT_EQ(
                HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(folder.path()), 0)
                    .outcome,
                Outcome::Ready);
            checked = counting.calls();
        }
        messages.shown.clear();
        {
            const FailingFileCalls failing(c.call, c.error, checked + c.workingAfterCheck + 1,
                                           c.firstStart ? file : QString(), c.failing);
            start();
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].prompt, "The test history file \"" +
                                                QDir::toNativeSeparators(file) + "\" " + c.cause +
                                                "." + kStillUsable);
        EXPECT_EQ(messages.shown[0].title, "Test History");
        EXPECT_EQ(messages.shown[0].style, 48);
        EXPECT_EQ(messages.shown[0].state, "KV Practice Tests | open off | navigation off");
        if (c.firstStart)
            EXPECT_EQ(query("SELECT COUNT(*) FROM UserAccts"), QStringList{"0"});
        else
            EXPECT_TRUE(readFile(file) == history);

        EXPECT_TRUE(program->KvOpen().IsLoaded());
        ASSERT_NE(program->UserProfile, nullptr);
        EXPECT_FALSE(program->UserProfile->UniqueID().isValid());
        main().RetrieveTest(path(kSampleTest), false);
        EXPECT_TRUE(program->KvTestOptions().IsLoaded());
        EXPECT_EQ(messages.shown.size(), 1u);
        program->KvTestOptions().Unload();

        // A past session's Score Detail tells again what the start told, with no lookup.
        const AppError told = raisedBy([&] {
            main().RetrieveTestScoreInfo(QStringLiteral("12/01/2026 10:00:00 AM"),
                                         QStringLiteral("Sample"));
        });
        EXPECT_EQ(told.number, errNoConnectToDB);
        EXPECT_EQ(told.description, messages.shown[0].prompt);
    }
}

// The program killed while it recorded a session: its next start finds the history as it was
// before that write, says nothing, and goes on under the same profile.
TEST_F(StartWithBadHistory, AHistoryLeftByACrashedWriteIsUsedAtTheNextStartWithoutAWord)
{
    start();
    ASSERT_TRUE(messages.shown.empty());
    const QVariant profile = program->UserProfile->UniqueID();
    ASSERT_TRUE(profile.isValid());
    program.reset();
    dropUnloadedWindows();
    leaveHotJournal(path("KvLocal.mdb"));

    start();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().prompt.toStdString();
    EXPECT_EQ(program->UserProfile->UniqueID(), profile);
    EXPECT_EQ(query("SELECT COUNT(*) FROM UserAccts"), QStringList{"1"});
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*"}), QStringList());
}

} // namespace
