#pragma once

#include "FailedCall.h"

#include <QString>

// What keeps the program from reading or writing a file or folder that lies outside it (a test
// file, a record file, the Tests folder, a picture, a help page), found by looking at the place
// once the use failed and told in the candidate's words. A failure of the program itself has no
// such cause and keeps the error report.
namespace PathTrouble {
// Write: the file is replaced by a new one written beside it, or made when it is missing.
// Update: the file is changed where it lies, with a journal written beside it meanwhile (a
// database); it is never made, so a missing one is missing.
enum class Use { Read, Write, Update };

// The cause as the end of a sentence about the file: "is missing", "is a folder, not a file",
// "cannot be read: the program is not allowed to read it", "is read-only", "cannot be replaced:
// its folder is read-only" (for an update "cannot be written: its folder is read-only"), "cannot
// be written: its folder is missing", "could not be written whole: the disk may be full", or, for
// a read where nothing is in the way, "cannot be read".
QString FileCause(const QString& path, Use use);

// The cause that a failed call on the file answered, as the end of a sentence about it: its
// errno at the step where it failed ("is read-only", "could not be written whole: the disk is
// full", "cannot be written: the disk has no room for a new file" ...). A call that Qt refused
// itself, with no system call behind it (a folder opened to be read), has what the place shows.
// An empty text where neither explains the failure: the program's own.
QString CallCause(const QString& path, const FailedCall& failed);

// The same for a folder the program reads: "is missing", "is a file, not a folder", "cannot be
// read: the program is not allowed to read it", or "cannot be read".
QString FolderCause(const QString& path);

// What stands in the way of reading the file or folder ("is missing", "is a folder, not a file",
// ...), or an empty text when nothing does: a reader that failed on a place standing open failed
// on what it read there, which is told its own way.
QString FileReadBlock(const QString& path);
QString FolderReadBlock(const QString& path);
// The same for any use of the file: FileCause where the place shows what stands in the way, an
// empty text where it shows nothing.
QString FileBlock(const QString& path, Use use);

// One sentence naming the file and its cause: `The record file "/tests/a.zuv.tst" is read-only.`
// subject begins the sentence ("The record file").
QString FileSentence(const QString& subject, const QString& path, Use use);
QString FolderSentence(const QString& subject, const QString& path);
// The same sentence with a cause found otherwise, such as by reading the file.
QString Sentence(const QString& subject, const QString& path, const QString& cause);

// The path as the candidate reads it, in quotation marks.
QString Quoted(const QString& path);
} // namespace PathTrouble
