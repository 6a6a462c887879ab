#pragma once

#include <QString>

// What the system's print service says of a printer queue. Qt hands a finished document to the
// queue without looking at the answer, so a stopped queue or one that refuses jobs would swallow a
// job that the candidate was told had printed: the printing layer asks before and after.
namespace PrintQueue {

// Why the named queue would not print a job now (stopped, or not accepting jobs, or unknown to
// the print service); empty when it takes jobs.
QString Refusal(const QString& name);

// Why the print service turned down the last document this thread handed to it; empty when it
// took it.
QString LastSubmissionFailure();

} // namespace PrintQueue
