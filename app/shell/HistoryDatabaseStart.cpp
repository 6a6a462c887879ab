#include "HistoryDatabaseStart.h"

#include "HistoryFileAnswer.h"
#include "HistoryFileAsFound.h"

#include "engine/history/HistoryDatabaseFile.h"

#include "Clock.h"
#include "PathTrouble.h"

#include <QFileInfo>

namespace app {
namespace {

using Found = HistoryFileAnswer::Found;

// The file as the start finds it. Only a file that cannot be written is news when a change fails:
// another connection in the middle of its own write holds the change off, as a full disk refuses
// it, and saving a session waits for the one and offers a retry for the other.
Found inspect(const QString& path, int lockWaitMs)
{
    const HistoryFileAnswer::Finding finding = HistoryFileAnswer::Ask(path, lockWaitMs);
    if (finding.step == HistoryFileAnswer::Step::Change && finding.found != Found::ReadOnly)
        return Found::Good;
    return finding.found;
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

const QString kStillUsable =
    QStringLiteral(" You can take tests, but their results cannot be saved in your test history.");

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
                QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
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
                QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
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
                    QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
                        QStringLiteral(" could not be read and was kept as ") +
                        PathTrouble::Quoted(aside) +
                        QStringLiteral(", but a new one cannot be created: its folder may be "
                                       "read-only or the disk full.") +
                        kStillUsable,
                    aside};
        return {Outcome::Replaced,
                QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
                    QStringLiteral(" could not be read, so a new, empty test history was "
                                   "started. The old file was kept as ") +
                    PathTrouble::Quoted(aside) + QStringLiteral("."),
                aside};
    }
    case Found::ReadOnly:
        return {Outcome::Unusable,
                QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
                    QStringLiteral(" cannot be written: the file or its folder may be read-only.") +
                    kStillUsable,
                {}};
    case Found::Failed:
        break;
    }
    return {Outcome::Unusable,
            QStringLiteral("The test history file ") + PathTrouble::Quoted(path) +
                QStringLiteral(" cannot be opened.") + kStillUsable,
            {}};
}

QString HistoryDatabaseStart::MessageTitle()
{
    return QStringLiteral("Test History");
}

} // namespace app
