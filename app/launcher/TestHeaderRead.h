#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the launchers list of one test file: the vendor code and the name from its header, or why
// the file could not be read.
struct TestHeader {
    QString vendorCode;
    QString testName;
    // Empty when the header was read.
    QString error;
};

// Reads the header of the file psFileName in the folder psFolder (which ends in a separator).
TestHeader ReadTestHeader(const QString& psFolder, const QString& psFileName);

// The message that names the test files that could not be read, one line each ("file: reason").
QString UnreadableTestsMessage(const QStringList& poUnreadable);

} // namespace app
