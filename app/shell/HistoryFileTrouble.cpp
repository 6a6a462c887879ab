#include "HistoryFileTrouble.h"

#include "HistoryFileAnswer.h"

#include "engine/history/HistoryDatabaseFile.h"
#include "engine/history/SqliteResult.h"

#include "ErrorCodes.h"

#include <QFileInfo>

namespace app {
namespace {

// Whether SQLite, asked of the file anew, finds it no history database.
bool foundNoHistory(const QString& path)
{
    return HistoryFileAnswer::Ask(path, 0).found == HistoryFileAnswer::Found::NotADatabase;
}

// A file that SQLite reads, yet without the tables and columns of a test history.
QString notAHistory(const QString& path)
{
    if (!foundNoHistory(path))
        return {};
    return QFileInfo(path).size() == 0 ? QStringLiteral("is empty")
                                       : QStringLiteral("is not a test history file");
}

// The end of the sentence about a file that the disk failed, from the call that failed as
// SQLite's extended code names it. A call that fails before anything is written (a lock or its
// release, a question about the file, a move in it) keeps the file from the use; a read may write,
// as a journal is played back into the file.
QString diskFailure(int code, PathTrouble::Use use)
{
    const QString refused = use == PathTrouble::Use::Read ? QStringLiteral("cannot be read")
                                                          : QStringLiteral("cannot be written");
    const QString readFailed = QStringLiteral("cannot be read: reading from the disk failed");
    switch (code) {
    case SqliteResult::IoError:
        // SQLite named no call: the opening failed, which reads the file and writes nothing.
    case SqliteResult::IoErrorRead:
    case SqliteResult::IoErrorShortRead:
    case SqliteResult::IoErrorCorruptFs:
        return readFailed;
    case SqliteResult::IoErrorReadLock:
        return QStringLiteral("cannot be read: locking it on the disk failed");
    case SqliteResult::IoErrorLock:
    case SqliteResult::IoErrorUnlock:
    case SqliteResult::IoErrorCheckReservedLock:
        return refused + QStringLiteral(": locking it on the disk failed");
    case SqliteResult::IoErrorStatus:
        return refused + QStringLiteral(": asking the disk about it failed");
    case SqliteResult::IoErrorAccess:
        return refused + QStringLiteral(": asking the disk about the files beside it failed");
    case SqliteResult::IoErrorSeek:
        return refused + QStringLiteral(": finding a place in it on the disk failed");
    default:
        // A write, a sync or a cut of the file.
        return QStringLiteral("could not be written whole: writing to the disk failed");
    }
}

} // namespace

QString HistoryFileTrouble::Cause(const QString& path, PathTrouble::Use use,
                                  const FailedCall& failed)
{
    const bool database = failed.step == FailedCall::Step::Database;
    const int code = failed.code & 0xFF;
    if (database) {
        // A disk that filled as the file was made or written answered so, whatever stands there
        // now; a call that the disk failed, or a lock that nobody holds, is told by what SQLite
        // answered, also where no file stands (one made under a name of its own, or gone since):
        // the place shows nothing of it.
        if (code == SqliteResult::Full)
            return QStringLiteral("could not be written whole: the disk is full");
        if (code == SqliteResult::IoError)
            return diskFailure(failed.code, use);
        if (code == SqliteResult::Busy && !HistoryFileAnswer::HeldElsewhere(path))
            return diskFailure(SqliteResult::IoErrorLock, use);
    }
    // A missing file is never made by asking SQLite of it, and a folder is none to ask.
    if (!QFileInfo(path).isFile())
        return PathTrouble::FileCause(path, use);
    if (!database)
        return {};
    switch (code) {
    case SqliteResult::Busy:
    case SqliteResult::Locked:
        return QStringLiteral("is in use by another program");
    case SqliteResult::Corrupt:
        // SQLite answers a read that the disk failed as it answers a damaged page: a file that a
        // look of its own finds sound, or cannot read, is not damaged.
        if (!foundNoHistory(path))
            return diskFailure(SqliteResult::IoErrorRead, use);
        return QStringLiteral("is damaged");
    case SqliteResult::NotADatabase:
        return QStringLiteral("is not a test history file");
    case SqliteResult::ReadOnly:
    case SqliteResult::Permission:
    case SqliteResult::CannotOpen: {
        // The file system refused SQLite: the place shows whether the file or its folder.
        const QString block = PathTrouble::FileBlock(path, use);
        if (block.isEmpty() && code == SqliteResult::ReadOnly)
            return QStringLiteral("is read-only");
        return block;
    }
    default:
        // SQLite's answer names no trouble of the file ("no such table"): the file may lack what
        // the program keeps in it.
        return notAHistory(path);
    }
}

void HistoryFileTrouble::raiseSentence(CError& err, const QString& psClass,
                                       const QString& psProcedure, const QString& connectString,
                                       PathTrouble::Use use)
{
    const AppError caught = AppError::current();
    // The engine's own answers keep their words; what it could not do with the file, and what it
    // wrapped as unanticipated, is told as the file's trouble where the file explains it.
    if (err.IsApplicationError(caught) && caught.number != errNoConnectToDB &&
        caught.number != errUnanticipated)
        err.ReRaiseErr(caught);
    err.LogErrorMessage(caught, psClass, psProcedure, QString(), false);
    const QString path = HistoryDatabaseFile::databasePath(connectString);
    const QString cause = Cause(path, use, caught.failedCall);
    // Nothing outside the program explains it: the error keeps its own report.
    if (cause.isEmpty())
        err.ReRaiseErr(caught);
    err.RaiseApplicationErr(psClass, psProcedure, errNoConnectToDB,
                            QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
                                u' ' + cause + u'.');
}

} // namespace app
