#pragma once

#include "DesktopShell.h"
#include "TestDoubles.h"

#include <QUrl>
#include <vector>

// A desktop that records what it was asked to open and opens nothing; one without a program for
// anything takes no request. The openers of the requests it took end when the test says how.
class RecordingShell : public DesktopShell {
public:
    RecordingShell() : m_scope(*this) {}
    bool open(const QUrl& url, Ended ended) override
    {
        opened.push_back(url);
        if (takesRequests)
            m_running.push_back(std::move(ended));
        return takesRequests;
    }
    // Ends every opener still running with the outcome.
    void endOpeners(Outcome outcome)
    {
        std::vector<Ended> ending;
        ending.swap(m_running);
        for (const Ended& ended : ending)
            if (ended)
                ended(outcome);
    }

    std::vector<QUrl> opened;
    bool takesRequests = true;

private:
    std::vector<Ended> m_running;
    Service<DesktopShell>::Scoped m_scope;
};
