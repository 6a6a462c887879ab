#pragma once

#include "FailedCall.h"

#include <QByteArray>
#include <QString>

// Replacing a file with new content, which takes the file's name only once every byte of it is on
// the disk: it is written under a temporary name beside the file and then renamed over it, so that
// a full disk or a write that fails half-way leaves the old file as it was, and nothing beside it.
namespace WholeFile {
// The call that failed, or none once the file is replaced: the file that is there not open to a
// change (step Change), the new file not made beside it (Make where no file was, Replace where one
// was), its bytes not all written (Write), or not put in the old one's place (Replace).
FailedCall Replace(const QString& path, const QByteArray& content);
} // namespace WholeFile
