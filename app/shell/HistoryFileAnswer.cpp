#include "HistoryFileAnswer.h"

#include "engine/history/HistoryDatabaseFile.h"
#include "engine/history/SqliteResult.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace app {
namespace {

using Found = HistoryFileAnswer::Found;
using Step = HistoryFileAnswer::Step;
using Finding = HistoryFileAnswer::Finding;

Finding failure(const QSqlError& error, Step step)
{
    Found found = Found::Failed;
    switch (SqliteResult::primaryCode(error)) {
    case SqliteResult::Busy:
    case SqliteResult::Locked:
        found = Found::Locked;
        break;
    case SqliteResult::ReadOnly:
        found = Found::ReadOnly;
        break;
    case SqliteResult::Permission:
    case SqliteResult::CannotOpen:
        // A change that cannot make the journal beside the file: a folder the program may not
        // write in. A read that cannot open the file says only that.
        found = step == Step::Change ? Found::ReadOnly : Found::Failed;
        break;
    case SqliteResult::Corrupt:
    case SqliteResult::NotADatabase:
        found = Found::NotADatabase;
        break;
    }
    // The extended code goes on: a read that failed on writing (a journal played back) says so.
    return {found, step, {FailedCall::Step::Database, SqliteResult::resultCode(error)}};
}

// A file that SQLite read without an error, yet that is no test history as the program keeps it;
// code names what SQLite's own check found, or 0 for tables or columns that are missing.
Finding notAHistory(int code = 0)
{
    return {Found::NotADatabase, Step::Read, {FailedCall::Step::Database, code}};
}

// Whether each of the four names a table that holds every column that the program reads and
// writes. A view of that name shows the columns but takes no row.
Finding checkTables(QSqlQuery& query)
{
    for (const auto& [table, columns] : HistoryDatabaseFile::tableColumns()) {
        query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                     "name = ? COLLATE NOCASE"));
        query.addBindValue(table);
        if (!query.exec())
            return failure(query.lastError(), Step::Read);
        if (!query.next())
            return notAHistory();
        if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + u')'))
            return failure(query.lastError(), Step::Read);
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        // A missing table has no columns at all.
        for (const QString& column : columns)
            if (!found.contains(column, Qt::CaseInsensitive))
                return notAHistory();
    }
    return {};
}

// Whether the file takes a change: one begun and rolled back, which touches the file's first page
// and so needs the journal beside it. SQLite opens a file that it may not write for reading alone
// without a word, and a folder that it may not write in fails only the first change.
Finding checkWritable(QSqlQuery& query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query.lastError(), Step::Read);
    const QString version = query.value(0).toString();
    query.finish();
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failure(query.lastError(), Step::Change);
    const bool changed = query.exec(QStringLiteral("PRAGMA user_version = ") + version);
    const QSqlError error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    return changed ? Finding{} : failure(error, Step::Change);
}

// One look at the file, on a connection of its own.
Finding look(const QString& path, int lockWaitMs)
{
    const QString name = QStringLiteral("KvHistoryCheck-") + QUuid::createUuid().toString();
    Finding finding;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
        if (!db.open()) {
            finding = failure(db.lastError(), Step::Read);
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")))
                finding = failure(query.lastError(), Step::Read);
            else if (!query.next() || query.value(0).toString() != QStringLiteral("ok"))
                finding = notAHistory(SqliteResult::Corrupt);
            else
                finding = checkTables(query);
            if (finding.found == Found::Good)
                finding = checkWritable(query);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A file that nobody holds was not busy: the lock that the file system refused failed.
    if (finding.found == Found::Locked && (finding.failed.code & 0xFF) == SqliteResult::Busy &&
        !HistoryFileAnswer::HeldElsewhere(path))
        finding = {
            Found::Failed, finding.step, {FailedCall::Step::Database, SqliteResult::IoErrorLock}};
    return finding;
}

// Whether the file system reports a lock of another program anywhere in the file, asked through
// a descriptor of the file of its own.
bool lockedThroughDescriptor(const QString& path)
{
    const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    // Any lock anywhere in the file: SQLite locks bytes of its own far beyond the file's end.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool held = ::fcntl(file, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(file);
    return held;
}

} // namespace

HistoryFileAnswer::Finding HistoryFileAnswer::Ask(const QString& path, int lockWaitMs)
{
    const Finding first = look(path, lockWaitMs);
    if (first.found != Found::NotADatabase)
        return first;
    // SQLite answers a read that the disk failed much as it answers a damaged page: with its code
    // for a damaged file, or with a row of its check that names a page it could not get. Only a
    // second look that finds the file no history too says so; a file that the second look finds
    // sound is one, and any other answer tells of a read that failed.
    const Finding second = look(path, lockWaitMs);
    if (second.found == Found::NotADatabase || second.found == Found::Good)
        return second;
    return {Found::Failed, Step::Read, {FailedCall::Step::Database, SqliteResult::IoErrorRead}};
}

bool HistoryFileAnswer::HeldElsewhere(const QString& path)
{
    // The kernel's list of locks, not a descriptor of the file: closing any descriptor of a file
    // drops every lock that the program holds on it, those of its own connections among them.
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray self = QByteArray::number(::getpid());
    bool holdsOwn = false;
    // "1: POSIX  ADVISORY  WRITE 1234 08:01:123456 0 EOF": the kind, the holder and the file as
    // device (major and minor in hex) and inode. A program waiting for a lock is listed under the
    // lock it waits for ("1: -> POSIX ..."), and holds none.
    for (QByteArray line = locks.readLine(); !line.isEmpty(); line = locks.readLine()) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] == "->")
            continue;
        const QList<QByteArray> device = fields[5].split(':');
        if (device.size() != 3 || device[0].toUInt(nullptr, 16) != major(file.st_dev) ||
            device[1].toUInt(nullptr, 16) != minor(file.st_dev) ||
            device[2].toULongLong() != file.st_ino)
            continue;
        // SQLite's locks are record locks. Those of the program's own connections are no other
        // program's; one taken on an open file description names no holder, and the program
        // takes none. A whole-file lock (flock) stands in no record lock's way.
        if ((fields[1] == "POSIX" && fields[4] != self) || fields[1] == "OFDLCK")
            return true;
        if (fields[1] == "POSIX")
            holdsOwn = true;
    }
    // The list is this machine's: a share's lock service knows the locks of other machines too,
    // and only a descriptor of the file can ask it. Closing that descriptor drops the program's
    // locks on the file, so it is asked only while the program holds none.
    return !holdsOwn && lockedThroughDescriptor(path);
}

} // namespace app
