#pragma once

#include <QString>
#include <memory>

class CFileAccess;

// The test-record file of a test content file: its path with ".tst" appended. Binds a data-access
// object to it, creating the file with its TestRecords section header when it is missing.
std::unique_ptr<CFileAccess> openTestRecordFile(const QString& testFilePath);
