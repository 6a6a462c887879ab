#include "HistoryFileTrouble.h"

#include "HistoryFileAnswer.h"

#include "engine/history/HistoryDatabaseFile.h"

#include "ErrorCodes.h"

#include <QFileInfo>

namespace app {
namespace {

// The cause as the end of the sentence. A lock is SQLite's answer, and so is a file that it cannot
// read as a database; anything else is for the file system to tell, and a file that takes a change
// now, or that could not be brought back from a write cut short, could not take the whole of it.
QString causeOf(const QString& path, PathTrouble::Use use)
{
    // A missing file is never made by asking SQLite of it: it is told before.
    if (!QFileInfo(path).isFile())
        return PathTrouble::FileCause(path, use);
    // The use failed after its own wait for a lock; the look waits no longer.
    switch (HistoryFileAnswer::Ask(path, 0).found) {
    case HistoryFileAnswer::Found::Locked:
        return QStringLiteral("is in use by another program");
    case HistoryFileAnswer::Found::NotADatabase:
        return PathTrouble::FileCause(path, PathTrouble::Use::Read);
    default:
        return PathTrouble::FileCause(path, use);
    }
}

} // namespace

QString HistoryFileTrouble::Sentence(const QString& connectString, PathTrouble::Use use)
{
    const QString path = HistoryDatabaseFile::databasePath(connectString);
    return QStringLiteral("The test history file ") + PathTrouble::Quoted(path) + u' ' +
           causeOf(path, use) + u'.';
}

void HistoryFileTrouble::raiseSentence(CError& err, const QString& psClass,
                                       const QString& psProcedure, const QString& connectString,
                                       PathTrouble::Use use)
{
    const AppError caught = AppError::current();
    // The engine's own answers keep their words; what it could not do with the file, and what it
    // wrapped as unanticipated, is told as the file's trouble.
    if (err.IsApplicationError(caught) && caught.number != errNoConnectToDB &&
        caught.number != errUnanticipated)
        err.ReRaiseErr(caught);
    err.LogErrorMessage(caught, psClass, psProcedure, QString(), false);
    err.RaiseApplicationErr(psClass, psProcedure, errNoConnectToDB, Sentence(connectString, use));
}

} // namespace app
