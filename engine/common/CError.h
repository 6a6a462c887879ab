#pragma once

#include "AppError.h"

#include <QString>
#include <cstdint>

// The error class through which every engine procedure reports a failure: wraps unexpected
// failures into errUnanticipated, passes application errors on, keeps an error aside while clean-up
// runs, shows errors in the message box and writes error reports to the logs.
class CError {
public:
    QString ErrorSource() const { return m_keptSource; }
    int32_t ErrorNumber() const { return m_keptNumber; }
    QString ErrorDescription() const { return m_keptDescription; }

    // Writes an error report to "severe.log" or the daily log (or the event log); never throws
    // once it has read poErr. True when the report, or the fallback report, was written.
    bool LogErrorMessage(const AppError& poErr, const QString& psClass, const QString& psProcedure,
                         const QString& psKey, bool pbSevereError = false,
                         bool pbLogToNTEventLog = false);
    [[noreturn]] void RaiseError(const AppError& poErr, const QString& psClass,
                                 const QString& psProcedure);
    int16_t DisplayErrMessage(const AppError& poErr, const QString& psClass,
                              const QString& psProcedure, int16_t piIcon = 64);
    int16_t DisplayApplicationMessage(int32_t plErrorNumber, int16_t piIcon, int16_t piButtonType,
                                      const QString& psErrorString);
    [[noreturn]] void RaiseApplicationErr(const QString& psClass, const QString& psProcedure,
                                          int32_t plErrorNumber, const QString& psDescription);
    [[noreturn]] void ReRaiseErr(const AppError& poErr);
    bool IsApplicationError(const AppError& poErr) const { return poErr.number < 0; }
    QString LoadString(int32_t plErrorNumber) const;
    void CacheErr(int32_t plErrorNumber, const QString& psErrorSource,
                  const QString& psErrorDescription);
    void RestoreError(AppError& poErr) const;
    void WriteDebug(const QString& psDebug);
    bool WriteToNTEventLog(const QString& psErrorMessage, int32_t plErrorNumber,
                           bool pbSevereError);

    // The forms a trap uses inside its catch block, with the exception in flight as poErr.
    [[noreturn]] void RaiseError(const QString& psClass, const QString& psProcedure);
    bool LogErrorMessage(const QString& psClass, const QString& psProcedure, const QString& psKey,
                         bool pbSevereError = false);

private:
    void ClearError();
    bool WriteToLogFile(const QString& psReport, bool pbSevereError);

    int32_t m_keptNumber = 0;
    QString m_keptSource;
    QString m_keptDescription;
};
