// Test-record files: read, insert a session's row, complete it, read again.
#include "CFileAccess.h"
#include "FuzzInput.h"

#include <QVariantList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fuzz bytes become the file that access opens, and every later call reads or writes that
    // same file.
    const QString path = writeFuzzInput(data, size, QStringLiteral("input.zuv.tst"));
    CFileAccess access;
    access.Initialize(path, enuOpen);
    expectingAppErrors([&] { access.RetrieveTestRecords(); });
    // The values 7, 42 and "start" recur in result below, so the update completes the row this
    // insert wrote.
    const QVariantList session = {
        QVariant(), 7, 42, QStringLiteral("start"), true, false, 10, 1, 0, 2, QString()};
    expectingAppErrors([&] { access.InsertTestRecord(session); });
    const QVariantList result = {
        QVariant(), 800, true, 0, 7, 42, QStringLiteral("start"), QStringLiteral("Q1,Q2")};
    expectingAppErrors([&] { access.UpdateTestRecord(result); });
    // Reading again lets the reader meet whatever rows the insert and the update left in the file.
    expectingAppErrors([&] { access.RetrieveTestRecords(); });
    return 0;
}
