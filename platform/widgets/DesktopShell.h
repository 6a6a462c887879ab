#pragma once

#include "Service.h"

#include <functional>

class QString;
class QUrl;

// Opening a web address or a file with the program the desktop associates with it.
class DesktopShell {
public:
    // What became of a request that the desktop's opener took, once the opener has ended.
    enum class Outcome { Opened, NoProgram, Failed };
    using Ended = std::function<void(Outcome)>;

    virtual ~DesktopShell() = default;
    // Hands the address to the desktop's opener and returns at once, without waiting for the
    // program that shows it: false when no opener takes the request. When the opener ends, ended
    // hears how, later, from the event loop; an opener whose end cannot be watched tells nothing.
    virtual bool open(const QUrl& url, Ended ended) = 0;

    // Opens the address with the desktop's shell; an address that no program opens, or whose
    // program fails, is told once the opener has ended, in one sentence beginning with named
    // (`The help page "/x/Help.html"`) under title. The program goes on either way.
    static void OpenTelling(const QUrl& url, const QString& named, const QString& title);
};

template <> DesktopShell& Service<DesktopShell>::defaultInstance();
