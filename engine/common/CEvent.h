#pragma once

#include <QString>
#include <cstdint>

enum EventLogErrorTypes : int16_t {
    enuLogSuccess = 0,
    enuLogError = 1,
    enuLogWarning = 2,
    enuLogInformation = 4,
};

// Writes one entry to the operating system's application log.
class CEvent {
public:
    // Raises 0x80040001 for values the log refuses, and the base plus the system's error code when
    // the log does not take the entry.
    void WriteEvent(int16_t piLogType, int32_t plEventID, const QString& psApplication,
                    const QString& psDescription);

private:
    bool PropertiesValid(int16_t piLogType, int32_t plEventID, const QString& psApplication,
                         const QString& psDescription) const;
};
