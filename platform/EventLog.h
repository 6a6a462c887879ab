#pragma once

#include "Service.h"

#include <QString>
#include <cstdint>

// The operating system's application log. Here it is syslog(3): the source becomes the ident, the
// event type chooses the priority, and the identifier leads the message.
class EventLog {
public:
    virtual ~EventLog() = default;
    // Writes one entry; on failure returns false and sets lastError to the system's error code.
    virtual bool report(const QString& source, int16_t eventType, int32_t eventId,
                        const QByteArray& text) = 0;
    virtual int32_t lastError() const = 0;
};

template <> EventLog& Service<EventLog>::defaultInstance();
