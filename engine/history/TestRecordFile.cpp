/*
 * Maps a test content path to its ".tst" record file and binds a CFileAccess to it. One function
 * does this only when the file exists; the other creates the file, with its section header, when
 * it is missing.
 */
#include "TestRecordFile.h"

#include "CFileAccess.h"

QString testRecordFileOf(const QString& testFilePath)
{
    return testFilePath + QStringLiteral(".tst");
}

std::unique_ptr<CFileAccess> existingTestRecordFile(const QString& testFilePath)
{
    auto access = std::make_unique<CFileAccess>();
    if (!access->FileExists(testRecordFileOf(testFilePath)))
        return nullptr;
    access->Initialize(testRecordFileOf(testFilePath), enuOpen);
    return access;
}

std::unique_ptr<CFileAccess> openTestRecordFile(const QString& testFilePath)
{
    const QString recordFile = testRecordFileOf(testFilePath);
    auto access = std::make_unique<CFileAccess>();
    if (access->FileExists(recordFile)) {
        access->Initialize(recordFile, enuOpen);
    } else {
        access->Initialize(recordFile, enuNew);
        // The header is written only when the file is created, so an existing file never gets a
        // second TestRecords section.
        access->WriteSection(QStringLiteral("TestRecords"));
    }
    return access;
}
