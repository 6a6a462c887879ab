#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <functional>

// Lets events through until done holds, for what another process does in its own time (a program
// the test started ends); objects dropped meanwhile are deleted. False when a minute went by
// without it: the test fails rather than hangs.
inline bool eventsUntil(const std::function<bool()>& done)
{
    QTimer wake;
    wake.start(std::chrono::milliseconds(50));
    const QDeadlineTimer limit(std::chrono::minutes(1));
    while (!done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}
