#include "HistoryDatabaseStart.h"

#include "HistoryFileAnswer.h"
#include "HistoryFileAsFound.h"
#include "HistoryFileTrouble.h"

#include "engine/common/CError.h"
#include "engine/history/HistoryDatabaseFile.h"

#include "Clock.h"
#include "ErrorCodes.h"
#include "PathTrouble.h"

#include <QFileInfo>

namespace app {
namespace {

using Found = HistoryFileAnswer::Found;
using Step = HistoryFileAnswer::Step;
using Finding = HistoryFileAnswer::Finding;

// The file as the start finds it. Only a file that cannot be written is news when a change fails:
// another connection in the middle of its own write holds the change off, as a full disk refuses
// it, and saving a session waits for the one and offers a retry for the other.
Finding inspect(const QString& path, int lockWaitMs)
{
    const Finding finding = HistoryFileAnswer::Ask(path, lockWaitMs);
    if (finding.step == Step::Change && finding.found != Found::ReadOnly)
        return {};
    return finding;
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

// Makes the file; what keeps it from being made, as the end of a sentence about it, or an empty
// text once it is made.
QString create(const QString& connectString)
{
    try {
        HistoryDatabaseFile::createIfMissing(connectString);
        return {};
    } catch (...) {
        const QString path = HistoryDatabaseFile::databasePath(connectString);
        const QString cause = HistoryFileTrouble::Cause(path, PathTrouble::Use::Write,
                                                        AppError::current().failedCall);
        return cause.isEmpty() ? QStringLiteral("cannot be created") : cause;
    }
}

// What the finding says of the file, in the words that the save of a session uses.
QString causeOf(const QString& path, const Finding& finding)
{
    const QString cause = HistoryFileTrouble::Cause(
        path, finding.step == Step::Change ? PathTrouble::Use::Update : PathTrouble::Use::Read,
        finding.failed);
    return cause.isEmpty() ? QStringLiteral("cannot be opened") : cause;
}

const QString kStillUsable =
    QStringLiteral(" You can take tests, but their results cannot be saved in your test history.");

const QString kSubject = QStringLiteral("The test history file");

QString sentence(const QString& path, const QString& cause)
{
    return PathTrouble::Sentence(kSubject, path, cause);
}

} // namespace

HistoryDatabaseStart::Result HistoryDatabaseStart::Prepare(const QString& connectString,
                                                           int lockWaitMs)
{
    const QString path = HistoryDatabaseFile::databasePath(connectString);
    const QFileInfo file(path);
    if (!file.exists()) {
        const QString refused = create(connectString);
        if (refused.isEmpty())
            return {};
        return {Outcome::Unusable, sentence(path, refused) + kStillUsable, {}};
    }
    // Reading may play a journal into the file: a file that turns out to be no history database
    // is set aside as it was before.
    HistoryFileAsFound asFound(path);
    const Finding finding =
        file.isFile() ? inspect(path, lockWaitMs) : Finding{Found::Failed, Step::Read, {}};
    switch (finding.found) {
    case Found::Good:
        asFound.RemoveCopies();
        return {};
    case Found::Locked:
        return {Outcome::Locked,
                sentence(path, causeOf(path, finding)) + kStillUsable +
                    QStringLiteral(" Close that program and start this one again to save them."),
                {}};
    case Found::NotADatabase: {
        // Told before the file goes aside: what it lacks is read from the file itself.
        const QString cause = causeOf(path, finding);
        const QString aside = datedName(path);
        if (!asFound.SetAsideAs(aside))
            return {Outcome::Unusable, sentence(path, cause) + kStillUsable, {}};
        if (const QString refused = create(connectString); !refused.isEmpty())
            return {Outcome::Unusable,
                    kSubject + u' ' + PathTrouble::Quoted(path) + u' ' + cause +
                        QStringLiteral(" and was kept as ") + PathTrouble::Quoted(aside) +
                        QStringLiteral(", but a new one ") + refused + u'.' + kStillUsable,
                    aside};
        return {Outcome::Replaced,
                kSubject + u' ' + PathTrouble::Quoted(path) + u' ' + cause +
                    QStringLiteral(", so a new, empty test history was started. The old file was "
                                   "kept as ") +
                    PathTrouble::Quoted(aside) + u'.',
                aside};
    }
    case Found::ReadOnly:
    case Found::Failed:
        break;
    }
    return {Outcome::Unusable, sentence(path, causeOf(path, finding)) + kStillUsable, {}};
}

QString HistoryDatabaseStart::FailedAfterCheck(const QString& connectString,
                                               const AppError& failure)
{
    // The engine's own words are left where nothing outside the program explained the failure.
    if (failure.description != ::CError().LoadString(errNoConnectToDB))
        return failure.description + kStillUsable;
    return sentence(HistoryDatabaseFile::databasePath(connectString),
                    QStringLiteral("cannot be opened")) +
           kStillUsable;
}

QString HistoryDatabaseStart::MessageTitle()
{
    return QStringLiteral("Test History");
}

} // namespace app
