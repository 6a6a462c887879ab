#include "HistoryDatabaseStart.h"

#include "HistoryFileAsFound.h"

#include "engine/history/HistoryDatabaseFile.h"

#include "Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace app {
namespace {

enum class Found { Good, NotADatabase, Locked, ReadOnly, Failed };

// SQLite's primary result codes, which the driver gives as the native error code.
constexpr int kPermission = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kCorrupt = 11;
constexpr int kCannotOpen = 14;
constexpr int kNotADatabase = 26;

int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}

// What a read of the file or a change to it says of the file when it fails.
enum class Step { Read, Change };

Found failure(const QSqlError& error, Step step)
{
    Found found = Found::Failed;
    switch (primaryCode(error)) {
    case kBusy:
    case kLocked:
        found = Found::Locked;
        break;
    case kReadOnly:
        found = Found::ReadOnly;
        break;
    case kPermission:
    case kCannotOpen:
        // A change that cannot make the journal beside the file: a folder the program may not
        // write in. A read that cannot open the file says only that.
        found = step == Step::Change ? Found::ReadOnly : Found::Failed;
        break;
    case kCorrupt:
    case kNotADatabase:
        found = Found::NotADatabase;
        break;
    }
    // Only a file that cannot be written is news when a change fails: another connection in the
    // middle of its own write holds the change off, as a full disk refuses it, and saving a
    // session waits for the one and offers a retry for the other.
    if (step == Step::Change && found != Found::ReadOnly)
        return Found::Good;
    return found;
}

// Whether each of the four names a table that holds every column that the program reads and
// writes. A view of that name shows the columns but takes no row.
Found checkTables(QSqlQuery& query)
{
    for (const auto& [table, columns] : HistoryDatabaseFile::tableColumns()) {
        query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                     "name = ? COLLATE NOCASE"));
        query.addBindValue(table);
        if (!query.exec())
            return failure(query.lastError(), Step::Read);
        if (!query.next())
            return Found::NotADatabase;
        if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + u')'))
            return failure(query.lastError(), Step::Read);
        QStringList found;
        while (query.next())
            found << query.value(1).toString();
        // A missing table has no columns at all.
        for (const QString& column : columns)
            if (!found.contains(column, Qt::CaseInsensitive))
                return Found::NotADatabase;
    }
    return Found::Good;
}

// Whether the file takes a change: one begun and rolled back, which touches the file's first page
// and so needs the journal beside it. SQLite opens a file that it may not write for reading alone
// without a word, and a folder that it may not write in fails only the first change; without this
// the candidate would learn of either only when a finished test cannot be saved.
Found checkWritable(QSqlQuery& query)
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
    return changed ? Found::Good : failure(error, Step::Change);
}

// Reads the file, changing it only as SQLite's own recovery does: the rollback journal of a write
// that never finished (the program killed while it recorded a session) is replayed as the file is
// first read, which a read-only connection would refuse. Its pages must be sound, its four tables
// hold the program's columns, and it must take a change.
Found inspect(const QString& path, int lockWaitMs)
{
    const QString name = QStringLiteral("KvHistoryCheck-") + QUuid::createUuid().toString();
    Found found = Found::Good;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
        if (!db.open()) {
            found = failure(db.lastError(), Step::Read);
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check")))
                found = failure(query.lastError(), Step::Read);
            else if (!query.next() || query.value(0).toString() != QStringLiteral("ok"))
                found = Found::NotADatabase;
            else
                found = checkTables(query);
            if (found == Found::Good)
                found = checkWritable(query);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

// "KvLocal-20260314-093000.mdb" beside the file, numbered on when that name is taken.
QString datedName(const QString& path)
{
    const QFileInfo file(path);
    const QString stem = file.dir().filePath(
        file.completeBaseName() + u'-' +
        Service<Clock>::get().now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + u'-' + QString::number(n) + suffix;
    return name;
}

bool create(const QString& connectString)
{
    try {
        HistoryDatabaseFile::createIfMissing(connectString);
        return true;
    } catch (...) {
        return false;
    }
}

QString quoted(const QString& path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

const QString kStillUsable = QStringLiteral(
    " You can take tests, but their results cannot be saved in your test history.");

} // namespace

HistoryDatabaseStart::Result HistoryDatabaseStart::Prepare(const QString& connectString,
                                                           int lockWaitMs)
{
    const QString path = HistoryDatabaseFile::databasePath(connectString);
    const QFileInfo file(path);
    if (!file.exists()) {
        if (create(connectString))
            return {};
        return {Outcome::Unusable,
                QStringLiteral("The test history file ") + quoted(path) +
                    QStringLiteral(" cannot be created: its folder may be read-only or the disk "
                                   "full.") +
                    kStillUsable,
                {}};
    }
    // Reading may play a journal into the file: a file that turns out to be no history database
    // is set aside as it was before.
    HistoryFileAsFound asFound(path);
    const Found found = file.isFile() ? inspect(path, lockWaitMs) : Found::Failed;
    switch (found) {
    case Found::Good:
        asFound.RemoveCopies();
        return {};
    case Found::Locked:
        return {Outcome::Locked,
                QStringLiteral("The test history file ") + quoted(path) +
                    QStringLiteral(" is in use by another copy of the program.") + kStillUsable +
                    QStringLiteral(" Close the other copy and start the program again to save "
                                   "them."),
                {}};
    case Found::NotADatabase: {
        const QString aside = datedName(path);
        if (!asFound.SetAsideAs(aside))
            break;
        if (!create(connectString))
            return {Outcome::Unusable,
                    QStringLiteral("The test history file ") + quoted(path) +
                        QStringLiteral(" could not be read and was kept as ") + quoted(aside) +
                        QStringLiteral(", but a new one cannot be created: its folder may be "
                                       "read-only or the disk full.") +
                        kStillUsable,
                    aside};
        return {Outcome::Replaced,
                QStringLiteral("The test history file ") + quoted(path) +
                    QStringLiteral(" could not be read, so a new, empty test history was "
                                   "started. The old file was kept as ") +
                    quoted(aside) + QStringLiteral("."),
                aside};
    }
    case Found::ReadOnly:
        return {Outcome::Unusable,
                QStringLiteral("The test history file ") + quoted(path) +
                    QStringLiteral(" cannot be written: the file or its folder may be read-only.") +
                    kStillUsable,
                {}};
    case Found::Failed:
        break;
    }
    return {Outcome::Unusable,
            QStringLiteral("The test history file ") + quoted(path) +
                QStringLiteral(" cannot be opened.") + kStillUsable,
            {}};
}

QString HistoryDatabaseStart::MessageTitle()
{
    return QStringLiteral("Test History");
}

} // namespace app
