#include "HistoryFileTrouble.h"

#include "HistoryFileAnswer.h"

#include "engine/history/HistoryDatabaseFile.h"
#include "engine/history/SqliteResult.h"

#include "ErrorCodes.h"

#include <QFileInfo>

namespace app {
namespace {

// A file that SQLite reads, yet without the tables and columns of a test history.
QString notAHistory(const QString& path)
{
    if (HistoryFileAnswer::Ask(path, 0).found != HistoryFileAnswer::Found::NotADatabase)
        return {};
    return QFileInfo(path).size() == 0 ? QStringLiteral("is empty")
                                       : QStringLiteral("is not a test history file");
}

} // namespace

QString HistoryFileTrouble::Cause(const QString& path, PathTrouble::Use use,
                                  const FailedCall& failed)
{
    const bool database = failed.step == FailedCall::Step::Database;
    const int code = failed.code & 0xFF;
    // A disk that filled as the file was made or written answered so, whatever stands there now.
    if (database && code == SqliteResult::Full)
        return QStringLiteral("could not be written whole: the disk is full");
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
        return QStringLiteral("is damaged");
    case SqliteResult::NotADatabase:
        return QStringLiteral("is not a test history file");
    case SqliteResult::IoError: {
        // An extended code names the way the disk failed: a read may write, as a journal is
        // played back into the file.
        const bool reading = failed.code == SqliteResult::IoError
                                 ? use == PathTrouble::Use::Read
                                 : failed.code == SqliteResult::IoErrorRead ||
                                       failed.code == SqliteResult::IoErrorShortRead;
        return reading ? QStringLiteral("cannot be read: reading from the disk failed")
                       : QStringLiteral("could not be written whole: writing to the disk failed");
    }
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
