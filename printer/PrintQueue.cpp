/*
 * Asks CUPS about a printer queue: Refusal looks the queue up by name and reads its accepting-jobs
 * and state options, and LastSubmissionFailure reads CUPS's last status; each finding is phrased
 * as a sentence for the candidate.
 */
#include "PrintQueue.h"

#include <cups/cups.h>

namespace PrintQueue {

namespace {

// The values of a queue's printer-state attribute.
constexpr int kStopped = 5;

QString option(const cups_dest_t& queue, const char* name)
{
    // An option the queue lacks comes back as an empty string, which counts as accepting jobs and
    // not stopped.
    return QString::fromUtf8(cupsGetOption(name, queue.num_options, queue.options));
}

// The print service's reason, in a sentence of its own.
QString notPrinted(QString reason)
{
    // Trailing periods go, so that "Printer busy." ends the sentence with a single one.
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return QStringLiteral("The document could not be printed: ") + reason +
           QStringLiteral(".  Please check the printer, or choose another one.");
}

} // namespace

QString Refusal(const QString& name)
{
    const QByteArray queueName = name.toUtf8();
    cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.constData(), nullptr);
    if (!queue)
        return Unreachable(name);
    QString refusal;
    if (option(*queue, "printer-is-accepting-jobs")
            .compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        refusal = notPrinted(QStringLiteral("the printer is not accepting jobs"));
    else if (option(*queue, "printer-state").toInt() == kStopped)
        refusal = notPrinted(QStringLiteral("the printer is stopped"));
    cupsFreeDests(1, queue);
    return refusal;
}

QString LastSubmissionFailure()
{
    // Statuses up to the last successful one count as success.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return notPrinted(QString::fromUtf8(cupsLastErrorString()).trimmed());
}

QString Unreachable(const QString& name)
{
    return QStringLiteral("The printer ") + name +
           QStringLiteral(" cannot be reached; please check it, or choose another printer.");
}

} // namespace PrintQueue
