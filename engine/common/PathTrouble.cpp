#include "PathTrouble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <dirent.h>

namespace {
// The end of a sentence about a place that stands open to a read which failed all the same.
const QString kReadFailed = QStringLiteral("cannot be read");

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

bool folderTakesNewFiles(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kv-probe-XXXXXX")));
    return probe.open();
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
        if (use != Use::Write || !info.dir().exists())
            return QStringLiteral("is missing");
        return folderTakesNewFiles(info.absolutePath())
                   ? QStringLiteral("could not be written whole: the disk may be full")
                   : QStringLiteral("cannot be written: its folder is read-only");
    }
    if (use == Use::Read)
        return opens(path, QIODevice::ReadOnly)
                   ? kReadFailed
                   : QStringLiteral("cannot be read: the program is not allowed to read it");
    if (!opens(path, QIODevice::ReadWrite))
        return QStringLiteral("is read-only");
    // A file is replaced by a new one written beside it, and updated with its journal beside it.
    if (!folderTakesNewFiles(info.absolutePath()))
        return use == Use::Update ? QStringLiteral("cannot be written: its folder is read-only")
                                  : QStringLiteral("cannot be replaced: its folder is read-only");
    return QStringLiteral("could not be written whole: the disk may be full");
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
    const QString cause = FileCause(path, Use::Read);
    return cause == kReadFailed ? QString() : cause;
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
