#include "ProgramFolder.h"

#include <QFileInfo>

namespace {

// The folder of the running executable, as the kernel knows it: also when the program was started
// through a link to it, and whatever folder its libraries were loaded from.
class ExecutableFolder : public ProgramFolder {
public:
    QString path() const override
    {
        static const QString folder = [] {
            const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
            return executable.isEmpty() ? QFileInfo(QStringLiteral(".")).absoluteFilePath()
                                        : QFileInfo(executable).absolutePath();
        }();
        return folder;
    }
};

} // namespace

template <> ProgramFolder& Service<ProgramFolder>::defaultInstance()
{
    static ExecutableFolder instance;
    return instance;
}
