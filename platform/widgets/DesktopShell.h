#pragma once

#include "Service.h"

class QUrl;

// Opening a web address or a file with the program the desktop associates with it. Returns as soon
// as the desktop has taken the request; false when it refused it.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual bool open(const QUrl& url) = 0;
};

template <> DesktopShell& Service<DesktopShell>::defaultInstance();
