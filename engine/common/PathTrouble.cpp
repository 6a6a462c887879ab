#include "PathTrouble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <dirent.h>

namespace {
// The end of a sentence about a place that stands open to a read which failed all the same.
const QString kReadFailed = QStringLiteral("cannot be read");
// The same for a write: with nothing in the way, the disk is the likeliest cause left.
const QString kMayBeFull = QStringLiteral("could not be written whole: the disk may be full");

// Opening tells what the file's mode and the running account allow, also for the superuser whose
// power over modes was laid down, where the mode bits and access() would not.
bool opens(const QString& path, QIODevice::OpenMode mode)
{
    QFile file(path);
    return file.open(mode);
}

bool folderOpens(const QString& path)
{
    DIR* dir = ::opendir(QFile::encodeName(path).constData());
    if (dir)
        ::closedir(dir);
    return dir != nullptr;
}

// The cause that the folder's refusal of a new file answered (a folder that is read-only, a disk
// without room for one more file); where it took the file, or answered nothing that names a
// cause, the disk is the likeliest cause left.
QString newFileCause(const QString& folder, FailedCall::Step step)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kv-probe-XXXXXX")));
    const FailedCall refusal = FailedCall::Of(step, [&] { return probe.open(); });
    const QString cause = refusal.code != 0 ? PathTrouble::CallCause(folder, refusal) : QString();
    return cause.isEmpty() ? kMayBeFull : cause;
}
} // namespace

QString PathTrouble::Quoted(const QString& path)
{
    return u'"' + QDir::toNativeSeparators(path) + u'"';
}

QString PathTrouble::FileCause(const QString& path, Use use)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("is a folder, not a file");
    if (!info.exists()) {
        // Nothing is written there until the folder is back.
        if (use != Use::Read && !info.dir().exists())
            return QStringLiteral("cannot be written: its folder is missing");
        if (use != Use::Write)
            return QStringLiteral("is missing");
        return newFileCause(info.absolutePath(), FailedCall::Step::Make);
    }
    if (use == Use::Read)
        return opens(path, QIODevice::ReadOnly)
                   ? kReadFailed
                   : QStringLiteral("cannot be read: the program is not allowed to read it");
    if (!opens(path, QIODevice::ReadWrite))
        return QStringLiteral("is read-only");
    // A file is replaced by a new one written beside it, and updated with its journal beside it.
    return newFileCause(info.absolutePath(),
                        use == Use::Update ? FailedCall::Step::Make : FailedCall::Step::Replace);
}

QString PathTrouble::CallCause(const QString& path, const FailedCall& failed)
{
    using Step = FailedCall::Step;
    const Step step = failed.step;
    if (step == Step::None || step == Step::Database)
        return {};
    if (failed.code == 0)
        return FileBlock(path, step == Step::Read     ? Use::Read
                               : step == Step::Change ? Use::Update
                                                      : Use::Write);
    // Where a new file is made: none was there, or one is written beside the file to replace it.
    const bool newFile = step == Step::Make || step == Step::Replace;
    const QString refused = step == Step::Read      ? QStringLiteral("cannot be read")
                            : step == Step::Replace ? QStringLiteral("cannot be replaced")
                                                    : QStringLiteral("cannot be written");
    const QString cutShort = QStringLiteral("could not be written whole");
    switch (failed.code) {
    case ENOENT:
        return newFile ? refused + QStringLiteral(": its folder is missing")
                       : QStringLiteral("is missing");
    case ENOTDIR:
        return refused + QStringLiteral(": its folder is a file, not a folder");
    case EISDIR:
        return QStringLiteral("is a folder, not a file");
    case EACCES:
    case EPERM:
    case EROFS:
        if (step == Step::Read)
            return refused + QStringLiteral(": the program is not allowed to read it");
        return newFile ? refused + QStringLiteral(": its folder is read-only")
                       : QStringLiteral("is read-only");
    case ENOSPC:
        return newFile ? refused + QStringLiteral(": the disk has no room for a new file")
                       : cutShort + QStringLiteral(": the disk is full");
    case EDQUOT:
        return (newFile ? refused : cutShort) + QStringLiteral(": the disk quota is used up");
    case EFBIG:
        return cutShort + QStringLiteral(": it reached the largest size a file may have");
    case EIO:
        return step == Step::Read ? refused + QStringLiteral(": reading from the disk failed")
                                  : cutShort + QStringLiteral(": writing to the disk failed");
    default:
        return {};
    }
}

QString PathTrouble::FolderCause(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("is missing");
    if (!info.isDir())
        return QStringLiteral("is a file, not a folder");
    if (!folderOpens(path))
        return QStringLiteral("cannot be read: the program is not allowed to read it");
    return kReadFailed;
}

QString PathTrouble::FileReadBlock(const QString& path)
{
    return FileBlock(path, Use::Read);
}

QString PathTrouble::FileBlock(const QString& path, Use use)
{
    const QString cause = FileCause(path, use);
    return cause == kReadFailed || cause == kMayBeFull ? QString() : cause;
}

QString PathTrouble::FolderReadBlock(const QString& path)
{
    const QString cause = FolderCause(path);
    return cause == kReadFailed ? QString() : cause;
}

QString PathTrouble::Sentence(const QString& subject, const QString& path, const QString& cause)
{
    return subject + u' ' + Quoted(path) + u' ' + cause + u'.';
}

QString PathTrouble::FileSentence(const QString& subject, const QString& path, Use use)
{
    return Sentence(subject, path, FileCause(path, use));
}

QString PathTrouble::FolderSentence(const QString& subject, const QString& path)
{
    return Sentence(subject, path, FolderCause(path));
}
