#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file with new content, which takes the file's name only once every byte of it is on
// the disk: it is written under a temporary name beside the file and then renamed over it, so that
// a full disk or a write that fails half-way leaves the old file as it was, and nothing beside it.
namespace WholeFile {
enum class Outcome {
    Replaced,
    // The temporary file could not be made: no such folder, or none the program may write in.
    NotOpened,
    // Not all of the content reached the disk; the old file stays.
    NotWritten,
};

Outcome Replace(const QString& path, const QByteArray& content);
} // namespace WholeFile
