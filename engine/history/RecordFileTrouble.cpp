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
    if (!damagedRow.isEmpty())
        return {source, path, QStringLiteral("is damaged: ") + damagedRow};
    return {source, path, PathTrouble::FileCause(path, use)};
}

QString RecordFileTrouble::Sentence(const QString& beginning) const
{
    return PathTrouble::Sentence(beginning, path, cause);
}
