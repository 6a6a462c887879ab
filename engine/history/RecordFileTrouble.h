#pragma once

#include "AppError.h"
#include "PathTrouble.h"

#include <QString>
#include <optional>

// What keeps a test's record file from being read or written, found once the use failed: the file
// and the cause as the end of a sentence ("is read-only", "is damaged: ..."). It reaches the
// program unwrapped, so that the window tells it in one sentence of its own beginning; a failure
// of the program itself is no trouble of the file and keeps the error report.
struct RecordFileTrouble : AppError {
    RecordFileTrouble(const QString& source, const QString& path, const QString& cause);

    // The cause that the place shows, or the damage the read found (a row in a few words).
    static RecordFileTrouble Found(const QString& source, const QString& path, PathTrouble::Use use,
                                   const QString& damagedRow);
    // The damage the read found, or the cause that the failed call answered; none when neither
    // explains the failure, which is then the program's own.
    static std::optional<RecordFileTrouble> Answered(const QString& source, const QString& path,
                                                     const FailedCall& failed,
                                                     const QString& damagedRow);

    // `<beginning> "PATH" <cause>.`, such as `The record file "/t/a.zuv.tst" is read-only.`
    QString Sentence(const QString& beginning) const;

    QString path;
    QString cause;
};
