#pragma once

#include <QString>

// What the system's print service says of a printer queue, in the sentences the candidate is
// shown. Qt hands a finished document to the queue without looking at the answer, so a stopped
// queue or one that refuses jobs would swallow a job that the candidate was told had printed: the
// printing layer asks before and after.
namespace PrintQueue {

// Why the named queue would not print a job now (stopped, not accepting jobs, or out of reach:
// unknown to the print service, or the service not answering); empty when it takes jobs.
QString Refusal(const QString& name);

// Why the print service turned down the last document this thread handed to it; empty when it
// took it.
QString LastSubmissionFailure();

// A printer that the print service no longer has, or whose print service ended, since it was
// listed.
QString Unreachable(const QString& name);

} // namespace PrintQueue
