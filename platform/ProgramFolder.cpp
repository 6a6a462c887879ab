#include "ProgramFolder.h"

#include <QFileInfo>
#include <dlfcn.h>

namespace {

// Asks the dynamic loader which file holds this code: the platform library, which lies in the
// program folder, or the executable when the platform is linked into it.
class LibraryFolder : public ProgramFolder {
public:
    QString path() const override
    {
        Dl_info info{};
        if (dladdr(reinterpret_cast<const void*>(&anchor), &info) != 0 && info.dli_fname)
            return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        return QFileInfo(QStringLiteral(".")).absoluteFilePath();
    }

private:
    static void anchor() {}
};

} // namespace

template <> ProgramFolder& Service<ProgramFolder>::defaultInstance()
{
    static LibraryFolder instance;
    return instance;
}
