/*
 * Supplies the system's local time as Service<Clock>'s default clock.
 */
#include "Clock.h"

namespace {
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

template <> Clock& Service<Clock>::defaultInstance()
{
    static SystemClock instance;
    return instance;
}
