#include "DesktopShell.h"

#include "MessageBox.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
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

void DesktopShell::OpenTelling(const QUrl& url, const QString& named, const QString& title)
{
    // The opener's end is heard after this returns: the sentence keeps its own copies.
    const auto told = [named, title](Outcome outcome) {
        if (outcome == Outcome::Opened)
            return;
        Service<MessageBox>::get().Show(
            named + (outcome == Outcome::NoProgram
                         ? QStringLiteral(" could not be opened: the desktop has no program that "
                                          "opens it.")
                         : QStringLiteral(" could not be opened: the desktop's program for it "
                                          "failed.")),
            48, title);
    };
    if (!Service<DesktopShell>::get().open(url, told))
        told(Outcome::NoProgram);
}

template <> DesktopShell& Service<DesktopShell>::defaultInstance()
{
    static QtDesktopShell instance;
    return instance;
}
