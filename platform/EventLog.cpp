/*
 * Provides syslog as the default EventLog. Each report opens the log with the source as ident,
 * writes one line and closes it again.
 */
#include "EventLog.h"

#include <cerrno>
#include <syslog.h>

namespace {

class Syslog : public EventLog {
public:
    bool report(const QString& source, int16_t eventType, int32_t eventId,
                const QByteArray& text) override
    {
        const QByteArray ident = source.toLocal8Bit();
        // 1 error, 2 warning, 4 information, 8 audit success, 16 audit failure.
        const int priority = eventType == 1    ? LOG_ERR
                             : eventType == 2  ? LOG_WARNING
                             : eventType == 16 ? LOG_NOTICE
                                               : LOG_INFO;
        // errno is cleared first, so lastError is 0 unless openlog, syslog or closelog set it.
        // report answers true in every case.
        errno = 0;
        openlog(ident.constData(), LOG_PID, LOG_USER);
        syslog(priority, "event %d category 0: %s", int(eventId), text.constData());
        closelog();
        m_lastError = errno;
        return true;
    }
    int32_t lastError() const override { return m_lastError; }

private:
    int32_t m_lastError = 0;
};

} // namespace

template <> EventLog& Service<EventLog>::defaultInstance()
{
    static Syslog instance;
    return instance;
}
