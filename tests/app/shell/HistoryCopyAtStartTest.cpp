// The copy that the start takes of a history found with a journal beside it, so that a file found
// to be no history database can be set aside as it was found: what starts that were killed during
// their check leave of it, and a disk without room for it.
#include "HistoryAtStartSupport.h"

#include "shell/HistoryDatabaseStart.h"

#include "FileSizeLimit.h"

#include <QUuid>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using app::HistoryDatabaseStart;
using Outcome = HistoryDatabaseStart::Outcome;

// Files that earlier starts set aside as no history database, kept for the candidate, and a file
// of the candidate's own beside the history.
const QStringList kKeptBeside = {"KvLocal-20260101-080000-2.mdb", "KvLocal-20260101-080000.mdb",
                                 "KvLocal-20260101-080000.mdb-journal", "KvLocal.mdb.bak"};

// What a start's copy left beside the history: copies and their journals.
QStringList copiesIn(const QString& folder)
{
    QStringList copies = QDir(folder).entryList({"KvLocal.mdb.*"}, QDir::Files | QDir::Hidden);
    for (const QString& name : kKeptBeside)
        copies.removeAll(name);
    return copies;
}

// Runs the start's check of the history in a child process and kills the child once the check is
// under way, as a crash or the candidate's kill ends a start. A writer that holds the file keeps
// the check waiting in it; the check is under way once a new copy of the journal stands whole
// beside the history.
void killStartDuringItsCheck(const QString& connect, const QString& folder, qint64 journalSize)
{
    const QStringList before = copiesIn(folder);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HistoryDatabaseStart::Prepare(connect, 60000);
        std::_Exit(0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool underWay = false;
    while (!underWay && std::chrono::steady_clock::now() < deadline) {
        for (const QFileInfo& file : QDir(folder).entryInfoList({"KvLocal.mdb.*-journal"}))
            underWay |= !before.contains(file.fileName()) && file.size() == journalSize;
        if (!underWay)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(underWay) << "the check made no copy";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the check ended before it was killed";
}

// The journal of a write on the history that crashed before it changed the file: played into the
// file, it gives back the pages the file already holds.
QByteArray journalOfACrashedWriteOn(const TempProgramFolder& folder, const QByteArray& history)
{
    const QString crashed = folder.file("crashed.mdb");
    writeFile(crashed, history);
    leaveHotJournal(crashed);
    const QByteArray journal = readFile(crashed + "-journal");
    QFile::remove(crashed);
    QFile::remove(crashed + "-journal");
    return journal;
}

void writeKeptFiles(const TempProgramFolder& folder)
{
    for (const QString& name : kKeptBeside)
        writeFile(folder.file(name), "kept for the candidate");
}

TEST_F(HistoryAtStart, StartsKilledDuringTheirCheckLeaveAtMostOneCopyThatTheNextStartRemoves)
{
    const QByteArray sound = soundDatabase(folder);
    const QByteArray journal = journalOfACrashedWriteOn(folder, sound);
    writeFile(database(), sound);
    writeKeptFiles(folder);
    {
        // The writer takes the file before the journal stands beside it, so that the journal is
        // played by no one while it holds it.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "writer");
        writer.setDatabaseName(database());
        ASSERT_TRUE(writer.open());
        QSqlQuery hold(writer);
        ASSERT_TRUE(hold.exec("BEGIN IMMEDIATE"));
        writeFile(database() + "-journal", journal);
        for (int kill = 1; kill <= 4; ++kill) {
            SCOPED_TRACE(kill);
            killStartDuringItsCheck(connect(), folder.path(), journal.size());
            EXPECT_LE(copiesIn(folder.path()).size(), 2)
                << copiesIn(folder.path()).join(u' ').toStdString();
        }
        hold.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("writer");

    const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
    EXPECT_EQ(result.outcome, Outcome::Ready);
    QStringList beside = kKeptBeside + QStringList{"KvLocal.mdb"};
    beside.sort();
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files | QDir::Hidden), beside);
    EXPECT_EQ(userNames(), QStringList{"someone"});
}

// The copies that killed starts left, whole or without the journal that the kill kept from being
// copied, are removed by the next start that finds the history sound. A start that finds a file
// that is no history database leaves them: they may be all that is left of an earlier history as
// it was found. Files set aside and the candidate's own stay whatever the start finds.
TEST_F(HistoryAtStart, CopiesThatKilledStartsLeftGoAtTheNextStartThatFindsTheHistorySound)
{
    const QByteArray sound = soundDatabase(folder);
    const QByteArray journal = journalOfACrashedWriteOn(folder, sound);
    const QByteArray garbage = QByteArray("This is not a database at all.\n").repeated(300);
    QStringList leftOver;
    for (int copy = 0; copy < 4; ++copy)
        leftOver << "KvLocal.mdb." + QUuid::createUuid().toString(QUuid::Id128);
    struct Case {
        const char* name;
        QByteArray history;
        bool withJournal;
        Outcome outcome;
        // Whether the copies left over are still there after the start.
        bool copiesStay;
    };
    const Case cases[] = {
        {"sound", sound, false, Outcome::Ready, false},
        {"sound, with the journal of a crashed write", sound, true, Outcome::Ready, false},
        {"no history database", garbage, false, Outcome::Replaced, true},
        // The start's own copy of the file and journal it found replaces them, and is set aside.
        {"no history database, with a journal", garbage, true, Outcome::Replaced, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files))
            QFile::remove(folder.file(name));
        writeKeptFiles(folder);
        writeFile(database(), c.history);
        if (c.withJournal)
            writeFile(database() + "-journal", journal);
        QStringList copies;
        for (const QString& copy : leftOver) {
            writeFile(folder.file(copy), sound);
            copies << copy;
            // The last start was killed before it copied the journal.
            if (copy != leftOver.last()) {
                writeFile(folder.file(copy + "-journal"), journal);
                copies << copy + "-journal";
            }
        }
        copies.sort();

        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(copiesIn(folder.path()), c.copiesStay ? copies : QStringList());
        for (const QString& name : kKeptBeside)
            EXPECT_EQ(readFile(folder.file(name)), "kept for the candidate") << name.toStdString();
        if (c.outcome == Outcome::Replaced) {
            EXPECT_TRUE(readFile(result.setAsideAs) == c.history);
        }

        // The history is sound now: the next start removes whatever copy is left.
        EXPECT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Ready);
        EXPECT_EQ(copiesIn(folder.path()), QStringList());
    }
}

// Setting the file aside takes a step for the file and one for its journal. A start that stops
// between them, killed there or failing at the second, leaves the file as found under the name set
// aside and its journal under its copy's name, and later starts put the journal beside it: the
// file as found keeps its journal under names that no start removes.
TEST_F(HistoryAtStart, AFileSetAsideKeepsItsJournalWhenTheStartStopsBetweenTheSteps)
{
    const QByteArray journal = journalOfACrashedWriteOn(folder, soundDatabase(folder));
    const QByteArray garbage = QByteArray("This is not a database at all.\n").repeated(300);
    writeFile(database(), garbage);
    writeFile(database() + "-journal", journal);
    // The journal's name set aside is taken by a folder: the second step fails.
    const QString aside = folder.file("KvLocal-20260314-093005.mdb");
    ASSERT_TRUE(QDir().mkpath(aside + "-journal/held"));
    EXPECT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Unusable);
    EXPECT_EQ(readFile(aside), garbage);
    ASSERT_TRUE(QDir(aside + "-journal").removeRecursively());

    // The next start finds the file no history database again and sets it aside under a name of
    // its own; the one after finds the new history sound.
    EXPECT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Replaced);
    EXPECT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Ready);
    EXPECT_TRUE(readFile(aside) == garbage);
    EXPECT_TRUE(readFile(aside + "-journal") == journal);
    EXPECT_EQ(copiesIn(folder.path()), QStringList());
}

// Starts on a disk with room for files of at most `limit` bytes.
HistoryDatabaseStart::Result prepareWithRoomFor(qint64 limit, const QString& connect)
{
    FileSizeLimit room(limit);
    return HistoryDatabaseStart::Prepare(connect, 0);
}

// A disk too full for the copy: the history is checked as it is. One left by a crashed write is
// brought back and used; the sweep runs from the history's own size, room enough to bring it back,
// up to the size of the file as found, and leaves nothing beside the history.
TEST_F(HistoryAtStart, AHistoryWithoutRoomForItsCopyIsCheckedAsItIs)
{
    const QByteArray sound = soundDatabase(folder);
    writeFile(database(), sound);
    leaveHotJournal(database());
    const QByteArray found = readFile(database());
    const QByteArray journal = readFile(database() + "-journal");
    ASSERT_GT(found.size(), sound.size());
    const qint64 step = (found.size() - sound.size()) / 8;
    for (qint64 limit = sound.size(); limit < found.size(); limit += step) {
        SCOPED_TRACE(
            QStringLiteral("room for %1 of %2 bytes").arg(limit).arg(found.size()).toStdString());
        writeFile(database(), found);
        writeFile(database() + "-journal", journal);
        const HistoryDatabaseStart::Result result = prepareWithRoomFor(limit, connect());
        EXPECT_EQ(result.outcome, Outcome::Ready);
        EXPECT_EQ(result.message, QString());
        EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files | QDir::Hidden),
                  QStringList{"KvLocal.mdb"});
        EXPECT_EQ(userNames(), QStringList{"someone"});
    }

    // Without room even to bring it back, the history is named, with the write that failed as
    // the journal was played back, and kept with its journal for a start that has the room.
    writeFile(database(), found);
    writeFile(database() + "-journal", journal);
    const HistoryDatabaseStart::Result full = prepareWithRoomFor(0, connect());
    EXPECT_EQ(full.outcome, Outcome::Unusable);
    EXPECT_EQ(full.message, "The test history file \"" + QDir::toNativeSeparators(database()) +
                                "\" could not be written whole: writing to the disk failed. You "
                                "can take tests, but their results cannot be saved in your test "
                                "history.");
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files | QDir::Hidden),
              (QStringList{"KvLocal.mdb", "KvLocal.mdb-journal"}));
    EXPECT_EQ(HistoryDatabaseStart::Prepare(connect(), 0).outcome, Outcome::Ready);
    EXPECT_EQ(userNames(), QStringList{"someone"});
}

// A file that is no history database, with a journal beside it, on a disk too full for the copy:
// it is set aside as reading left it, with whatever reading left of the journal, and the new
// history takes nothing of that journal.
TEST_F(HistoryAtStart, AFileWithoutRoomForItsCopyIsSetAsideAsReadingLeftIt)
{
    const QByteArray sound = soundDatabase(folder);
    const QByteArray journal = journalOfACrashedWriteOn(folder, sound);
    const QByteArray garbage = QByteArray("This is not a database at all.\n").repeated(13000);
    const qint64 newHistory = 64 * 1024;
    const qint64 step = (garbage.size() - newHistory) / 8;
    for (qint64 limit = newHistory; limit < garbage.size(); limit += step) {
        SCOPED_TRACE(
            QStringLiteral("room for %1 of %2 bytes").arg(limit).arg(garbage.size()).toStdString());
        for (const QString& name : QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files))
            QFile::remove(folder.file(name));
        writeFile(database(), garbage);
        writeFile(database() + "-journal", journal);
        const HistoryDatabaseStart::Result result = prepareWithRoomFor(limit, connect());
        EXPECT_EQ(result.outcome, Outcome::Replaced);
        // The journal played into the garbage leaves a file that SQLite finds damaged.
        EXPECT_TRUE(result.message.contains("is damaged, so a new, empty test history was started"))
            << result.message.toStdString();
        QStringList beside = {"KvLocal.mdb", QFileInfo(result.setAsideAs).fileName()};
        if (QFileInfo::exists(result.setAsideAs + "-journal"))
            beside << QFileInfo(result.setAsideAs).fileName() + "-journal";
        beside.sort();
        EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal*"}, QDir::Files | QDir::Hidden), beside);
        EXPECT_EQ(tables(), kHistoryTables);
        EXPECT_EQ(userNames(), QStringList());
    }
}

} // namespace
