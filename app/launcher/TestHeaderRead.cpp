#include "TestHeaderRead.h"

#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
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
    QVariantList header;
    try {
        CTest test;
        test.Initialize(psFolder + psFileName, QStringLiteral("LocalIface"), enuFile,
                        kProgramCallerMarker);
        test.RetrieveTestArr(1, false, header, kProgramCallerMarker);
    } catch (...) {
        return {{}, {}, AppError::current().description};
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
