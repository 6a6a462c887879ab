#pragma once

#include <QString>

class CError;
class CTest;

namespace app {

// Appends the started session to its test's record file. What keeps the file from taking it
// (a folder in its place, read-only, in a read-only folder, a disk that fills, a damaged row)
// stops the start with one sentence that names the file and the cause.
void WriteRecordAtStart(::CError& err, const QString& className, CTest& test);

} // namespace app
