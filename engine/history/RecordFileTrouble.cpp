/*
 * Builds record-file errors with code errInvalidField, whose message is a sentence made from a
 * path and a cause. Found always yields one. Answered yields one only when a cause can be named.
 * Sentence rebuilds the text with another beginning.
 */
#include "RecordFileTrouble.h"

#include "ErrorCodes.h"

RecordFileTrouble::RecordFileTrouble(const QString& source, const QString& path,
                                     const QString& cause)
    : AppError(errInvalidField, source,
               PathTrouble::Sentence(QStringLiteral("The record file"), path, cause)),
      path(path), cause(cause)
{
}

RecordFileTrouble RecordFileTrouble::Found(const QString& source, const QString& path,
                                           PathTrouble::Use use, const QString& damagedRow)
{
    // A damaged row takes precedence over anything the file's place would say.
    if (!damagedRow.isEmpty())
        return {source, path, QStringLiteral("is damaged: ") + damagedRow};
    return {source, path, PathTrouble::FileCause(path, use)};
}

std::optional<RecordFileTrouble> RecordFileTrouble::Answered(const QString& source,
                                                             const QString& path,
                                                             const FailedCall& failed,
                                                             const QString& damagedRow)
{
    // Damage found by the read wins over the failed call's answer and is reported as a read
    // trouble.
    if (!damagedRow.isEmpty())
        return Found(source, path, PathTrouble::Use::Read, damagedRow);
    const QString cause = PathTrouble::CallCause(path, failed);
    // When the call names no cause, the failure is not the file's, so no trouble is returned and
    // the caller keeps its own error.
    if (cause.isEmpty())
        return std::nullopt;
    return RecordFileTrouble(source, path, cause);
}

QString RecordFileTrouble::Sentence(const QString& beginning) const
{
    return PathTrouble::Sentence(beginning, path, cause);
}
