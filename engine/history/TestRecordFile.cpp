#include "TestRecordFile.h"

#include "CFileAccess.h"

std::unique_ptr<CFileAccess> openTestRecordFile(const QString& testFilePath)
{
    const QString recordFile = testFilePath + QStringLiteral(".tst");
    auto access = std::make_unique<CFileAccess>();
    if (access->FileExists(recordFile)) {
        access->Initialize(recordFile, enuOpen);
    } else {
        access->Initialize(recordFile, enuNew);
        access->WriteSection(QStringLiteral("TestRecords"));
    }
    return access;
}
