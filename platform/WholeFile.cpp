#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FailedCall WholeFile::Replace(const QString& path, const QByteArray& content)
{
    using Step = FailedCall::Step;
    if (path.isEmpty())
        return {Step::Make, 0};
    // The file that is there answers for itself first: one made read-only keeps its content, where
    // the new file written beside it would otherwise take its name whatever its mode.
    const bool there = QFileInfo::exists(path);
    if (there) {
        QFile existing(path);
        if (const FailedCall failed =
                FailedCall::Of(Step::Change, [&] { return existing.open(QIODevice::ReadWrite); }))
            return failed;
    }
    QSaveFile file(path);
    if (const FailedCall failed = FailedCall::Of(there ? Step::Replace : Step::Make,
                                                 [&] { return file.open(QIODevice::WriteOnly); }))
        return failed;
    // Content larger than the write buffer goes straight to the disk, where a short count is no
    // error; smaller content sits in the buffer until the commit, which does not report that
    // writing the buffer failed. Both are checked before the new file takes the name; the
    // temporary file goes with the object.
    if (const FailedCall failed = FailedCall::Of(
            Step::Write, [&] { return file.write(content) == content.size() && file.flush(); })) {
        file.cancelWriting();
        return failed;
    }
    return FailedCall::Of(Step::Replace, [&] { return file.commit(); });
}
