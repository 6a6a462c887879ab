#include "CalculatorLauncher.h"

#include "ForeignWindow.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>

namespace app::CalculatorLauncher {
namespace {

// One calculator serves the whole run, whichever question window started it.
qint64 startedProcess = 0;

// A calculator that has ended may stay a zombie until init reaps it: that one runs no more.
bool stillRunning(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype state = line.lastIndexOf(") ") + 2;
    return state < 2 || state >= line.size() || (line[state] != 'Z' && line[state] != 'X');
}

} // namespace

const QStringList& Candidates()
{
    static const QStringList names{QStringLiteral("gnome-calculator"),
                                   QStringLiteral("kcalc"),
                                   QStringLiteral("mate-calc"),
                                   QStringLiteral("galculator"),
                                   QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("speedcrunch"),
                                   QStringLiteral("xcalc")};
    return names;
}

bool BringUp()
{
    const bool running = stillRunning(startedProcess);
    if (ForeignWindow::Raise(running ? startedProcess : 0, QStringLiteral("Calculator")))
        return true;
    // Started and not yet showing its window, or on a desktop that lets no program raise
    // another's window: a second copy would not help.
    if (running)
        return true;
    for (const QString& name : Candidates()) {
        const QString program = QStandardPaths::findExecutable(name);
        if (program.isEmpty())
            continue;
        qint64 pid = 0;
        if (!QProcess::startDetached(program, {}, QString(), &pid))
            return false;
        startedProcess = pid;
        return true;
    }
    return false;
}

qint64 StartedProcess()
{
    return startedProcess;
}

} // namespace app::CalculatorLauncher
