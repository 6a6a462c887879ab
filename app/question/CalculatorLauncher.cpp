#include "CalculatorLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace app::CalculatorLauncher {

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

bool Start()
{
    for (const QString& name : Candidates()) {
        const QString program = QStandardPaths::findExecutable(name);
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
}

} // namespace app::CalculatorLauncher
