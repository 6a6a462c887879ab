#pragma once

#include "DesktopShell.h"
#include "TestDoubles.h"

#include <QUrl>
#include <vector>

// A desktop that records what it was asked to open and opens nothing; one without a program for
// anything takes no request.
class RecordingShell : public DesktopShell {
public:
    RecordingShell() : m_scope(*this) {}
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return takesRequests;
    }

    std::vector<QUrl> opened;
    bool takesRequests = true;

private:
    Service<DesktopShell>::Scoped m_scope;
};
