#include "PrintQueue.h"

#include <cups/cups.h>

namespace PrintQueue {

namespace {

// The values of a queue's printer-state attribute.
constexpr int kStopped = 5;

QString option(const cups_dest_t& queue, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, queue.num_options, queue.options));
}

} // namespace

QString Refusal(const QString& name)
{
    const QByteArray queueName = name.toUtf8();
    cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.constData(), nullptr);
    if (!queue)
        return QStringLiteral("the print service does not know this printer");
    QString reason;
    if (option(*queue, "printer-is-accepting-jobs")
            .compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        reason = QStringLiteral("the printer is not accepting jobs");
    else if (option(*queue, "printer-state").toInt() == kStopped)
        reason = QStringLiteral("the printer is stopped");
    cupsFreeDests(1, queue);
    return reason;
}

QString LastSubmissionFailure()
{
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    // The reason goes into a sentence of its own.
    while (reason.endsWith(u'.'))
        reason.chop(1);
    return reason;
}

} // namespace PrintQueue
