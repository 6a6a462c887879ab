#include "WholeFile.h"

#include <QSaveFile>

WholeFile::Outcome WholeFile::Replace(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly))
        return Outcome::NotOpened;
    // Content larger than the write buffer goes straight to the disk, where a short count is no
    // error; smaller content sits in the buffer until the commit, which does not report that
    // writing the buffer failed. Both are checked before the new file takes the name; the
    // temporary file goes with the object.
    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return Outcome::NotWritten;
    }
    return file.commit() ? Outcome::Replaced : Outcome::NotWritten;
}
