#include "DesktopShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class QtDesktopShell : public DesktopShell {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

template <> DesktopShell& Service<DesktopShell>::defaultInstance()
{
    static QtDesktopShell instance;
    return instance;
}
