#include "TestHeaderRead.h"

#include "engine/common/PathTrouble.h"
#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/content/TextFormFault.h"
#include "engine/session/CTest.h"

#include "AppError.h"

#include <QVariantList>

namespace app {
namespace {

// The fields of a test header that the launchers list.
constexpr int kHeaderTestName = 3;
constexpr int kHeaderVendorCode = 9;

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// One test object per file, for its header alone.
TestHeader ReadTestHeader(const QString& psFolder, const QString& psFileName)
{
    const QString path = psFolder + psFileName;
    // Such a file shows no header, or one with sections that its session would not find.
    if (const QString form = TextFormFault(path); !form.isEmpty())
        return {{}, {}, form + u'.'};
    QVariantList header;
    try {
        CTest test;
        test.Initialize(path, QStringLiteral("LocalIface"), enuFile, kProgramCallerMarker);
        test.RetrieveTestArr(1, false, header, kProgramCallerMarker);
    } catch (...) {
        // A file the program may not read is told as such, not by the engine's failure on it.
        const QString block = PathTrouble::FileReadBlock(path);
        return {{}, {}, block.isEmpty() ? AppError::current().description : block + u'.'};
    }
    if (header.size() <= kHeaderVendorCode)
        return {{}, {}, QStringLiteral("it holds no test header.")};
    return {header.at(kHeaderVendorCode).toString(), header.at(kHeaderTestName).toString(), {}};
}

QString UnreadableTestsMessage(const QStringList& poUnreadable)
{
    return (poUnreadable.size() == 1
                ? QStringLiteral("This test file could not be read and is not listed:")
                : QStringLiteral("These test files could not be read and are not listed:")) +
           kCrLf + kCrLf + poUnreadable.join(kCrLf);
}

} // namespace app
