/*
 * Checks an event's type, ID, application and description, then hands the entry, Windows-1252
 * encoded, to the EventLog service; refused values and a failed report each raise an AppError from
 * "Event Log Component".
 */
#include "CEvent.h"

#include "AppError.h"
#include "ErrorCodes.h"
#include "EventLog.h"
#include "Win1252.h"

namespace {
const QString kEventSource = QStringLiteral("Event Log Component");
}

void CEvent::WriteEvent(int16_t piLogType, int32_t plEventID, const QString& psApplication,
                        const QString& psDescription)
{
    // Values the check refuses raise the application error base plus 1, before the log is touched.
    if (!PropertiesValid(piLogType, plEventID, psApplication, psDescription))
        throw AppError(kApplicationErrorBase + 1, kEventSource,
                       QStringLiteral("All properties should have a valid value before writing "
                                      "to the event log"));
    EventLog& log = Service<EventLog>::get();
    // A refused report raises the application error base plus the log's lastError code.
    if (!log.report(psApplication, piLogType, plEventID, Win1252::encode(psDescription)))
        throw AppError(kApplicationErrorBase + log.lastError(), kEventSource,
                       QStringLiteral("ReportEvent() failed"));
}

bool CEvent::PropertiesValid(int16_t piLogType, int32_t plEventID, const QString& psApplication,
                             const QString& psDescription) const
{
    // Only the types 1, 2, 4, 8 and 16 pass, so enuLogSuccess (0) is refused; the event ID must be
    // positive and both texts non-empty.
    const bool knownType =
        piLogType == 1 || piLogType == 2 || piLogType == 4 || piLogType == 8 || piLogType == 16;
    return knownType && plEventID > 0 && !psApplication.isEmpty() && !psDescription.isEmpty();
}
