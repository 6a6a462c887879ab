#pragma once

#include "engine/common/CError.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace app {

// The program's error class. It wraps, re-raises and shows errors exactly as the engine's error
// class does, and differs in its logs and its message table: an error report has the program's
// own layout, the caller names the log category, nothing goes to the system's event log, and the
// table knows the duplicate-profile text but none of the database texts.
class CError : public ::CError {
public:
    // Writes the report of poErr to "severe.log" or to the daily log; true when it was written.
    bool LogErrorMessage(const AppError& poErr, const QString& psClass, const QString& psProcedure,
                         const QString& psKey, bool pbSevereError);
    QString LoadString(int32_t plErrorNumber) const;
    void WriteDebug(const QString& psDebug);

private:
    // The event log is the engine's route only.
    using ::CError::WriteToNTEventLog;

    bool WriteToLogFile(const QString& psText, const QString& psCategory);
    bool WriteToSevereLog(const QString& psText, const QString& psCategory);
    bool AppendRecord(const QString& fileName, const QDateTime& now, const QString& psText,
                      const QString& psCategory);
};

} // namespace app
