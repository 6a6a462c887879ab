#include "TestRecordFile.h"

#include "CFileAccess.h"

namespace {
QString recordFileOf(const QString& testFilePath)
{
    return testFilePath + QStringLiteral(".tst");
}
} // namespace

std::unique_ptr<CFileAccess> existingTestRecordFile(const QString& testFilePath)
{
    auto access = std::make_unique<CFileAccess>();
    if (!access->FileExists(recordFileOf(testFilePath)))
        return nullptr;
    access->Initialize(recordFileOf(testFilePath), enuOpen);
    return access;
}

std::unique_ptr<CFileAccess> openTestRecordFile(const QString& testFilePath)
{
    const QString recordFile = recordFileOf(testFilePath);
    auto access = std::make_unique<CFileAccess>();
    if (access->FileExists(recordFile)) {
        access->Initialize(recordFile, enuOpen);
    } else {
        access->Initialize(recordFile, enuNew);
        access->WriteSection(QStringLiteral("TestRecords"));
    }
    return access;
}
