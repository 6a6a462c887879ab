#include "DesktopShell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The desktop opener's exit status when no program of the desktop opens the address.
constexpr int kNoMethodAvailable = 3;

DesktopShell::Outcome outcomeOf(int exitCode, QProcess::ExitStatus status)
{
    if (status != QProcess::NormalExit)
        return DesktopShell::Outcome::Failed;
    if (exitCode == 0)
        return DesktopShell::Outcome::Opened;
    return exitCode == kNoMethodAvailable ? DesktopShell::Outcome::NoProgram
                                          : DesktopShell::Outcome::Failed;
}

class QtDesktopShell : public DesktopShell {
public:
    bool open(const QUrl& url, Ended ended) override
    {
        // The desktop's opener runs as a child of the program, so that its exit status is heard:
        // Qt starts it detached and answers only whether it started. Without it, Qt's own search
        // for a browser is the last resort.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty())
            return QDesktopServices::openUrl(url);
        // An opener may keep the browser it started in the foreground until the browser closes:
        // nothing waits for it, and one still running when the program ends is left to run, as
        // dropping it would kill it.
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({QString::fromUtf8(url.toEncoded())});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
        if (!process->waitForStarted()) {
            delete process;
            return false;
        }
        QObject::connect(
            process, &QProcess::finished, process,
            [process, ended = std::move(ended)](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                if (ended)
                    ended(outcomeOf(exitCode, status));
            });
        return true;
    }
};

} // namespace

template <> DesktopShell& Service<DesktopShell>::defaultInstance()
{
    static QtDesktopShell instance;
    return instance;
}
