#pragma once

#include <QString>
#include <memory>

class CFileAccess;

// The test-record file of a test content file: its path with ".tst" appended.
QString testRecordFileOf(const QString& testFilePath);

// A data-access object bound to the record file when it exists, otherwise none: looking at a test
// (listing it, reading its history) writes nothing beside it, which also keeps tests in a
// read-only folder listable.
std::unique_ptr<CFileAccess> existingTestRecordFile(const QString& testFilePath);

// A data-access object bound to the record file, which is created with its TestRecords section
// header when it is missing; for the first row of a session.
std::unique_ptr<CFileAccess> openTestRecordFile(const QString& testFilePath);
