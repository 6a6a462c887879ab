/*
 * Writes error reports and debug text as records appended to log files in the program folder.
 * LogErrorMessage builds a report and sends it to severe.log or to the day's log, named from the
 * clock's date, and AppendRecord stamps each record, encodes it in the Windows code page and
 * appends it. LoadString answers three numbers itself and passes every other number to the
 * engine's table.
 */
#include "CError.h"

#include "Clock.h"
#include "ErrorCodes.h"
#include "ProgramFolder.h"
#include "Win1252.h"

#include <QDir>
#include <QFile>

namespace app {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kDefaultText =
    QStringLiteral("An unanticipated error has occurred in the application.");

QString detailOf(const AppError& err)
{
    // The number shown is what displayNumber makes of the error's number, not the raw code.
    return QStringLiteral("[") + err.source + QStringLiteral("] [") +
           QString::number(displayNumber(err.number)) + QStringLiteral("] ") + err.description;
}

// "#yyyy-mm-dd hh:mm:ss#"; a record written within the first second of a day shows the date only.
QString timestamp(const QDateTime& now)
{
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    const QTime time = now.time();
    // Only a time of exactly 00:00:00 drops the time part; at 00:00:01 the stamp carries date and
    // time.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return QStringLiteral("#") + date + QStringLiteral("#");
    return QStringLiteral("#") + date + QStringLiteral(" ") +
           now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("#");
}

} // namespace

bool CError::LogErrorMessage(const AppError& poErr, const QString& psClass,
                             const QString& psProcedure, const QString& psKey, bool pbSevereError)
{
    try {
        // The header line always reads 1000 whatever poErr holds; poErr's own source, number and
        // description appear only in the detail line, between a rule of 51 underscores and a
        // closing rule of 51 asterisks.
        const QString report =
            QStringLiteral("Error Key: ") + psKey + kCrLf + QStringLiteral("Error Number:\t1000") +
            kCrLf + QStringLiteral("Error Source:\t") + psClass + QStringLiteral(".") +
            psProcedure + kCrLf + QString(51, u'_') + kCrLf + kCrLf +
            QStringLiteral("errUnanticipated") + psProcedure + QStringLiteral(".") + kCrLf + kCrLf +
            detailOf(poErr) + kCrLf + QString(51, u'*');
        if (pbSevereError)
            return WriteToSevereLog(report, QStringLiteral("Severe Error"));
        return WriteToLogFile(report, QStringLiteral("Application Error"));
    } catch (...) {
        // When building or writing the report throws, the error in flight goes to the day's log as
        // "Internal Error", its raw number unconverted, and that write's result is returned.
        const AppError failure = AppError::current();
        return WriteToLogFile(QStringLiteral("Unexpected error in procedure LogErrorMessage") +
                                  kCrLf + kCrLf + QStringLiteral("[") + failure.source +
                                  QStringLiteral("][") + QString::number(failure.number) +
                                  QStringLiteral("] ") + failure.description,
                              QStringLiteral("Internal Error"));
    }
}

// The engine's table, less the database's own conditions, plus the duplicate profile.
QString CError::LoadString(int32_t plErrorNumber) const
{
    switch (plErrorNumber) {
    case errDuplicateProfile:
        return QStringLiteral("User Profile already exists.");
    // Database connection and version errors read as the generic sentence, not the engine's own
    // texts.
    case errNoConnectToDB:
    case errInvalidDBVersion:
        return kDefaultText;
    default:
        return ::CError::LoadString(plErrorNumber);
    }
}

void CError::WriteDebug(const QString& psDebug)
{
    WriteToLogFile(psDebug, QStringLiteral("DEBUG"));
}

bool CError::WriteToLogFile(const QString& psText, const QString& psCategory)
{
    const QDateTime now = Service<Clock>::get().now();
    // The log name is month, day and two-digit year, so every record of one day lands in one file.
    return AppendRecord(now.toString(QStringLiteral("MMddyy")) + QStringLiteral(".log"), now,
                        psText, psCategory);
}

bool CError::WriteToSevereLog(const QString& psText, const QString& psCategory)
{
    return AppendRecord(QStringLiteral("severe.log"), Service<Clock>::get().now(), psText,
                        psCategory);
}

// One record: the time stamp line, then the category and the text in one pair of double quotes.
// The file is opened for this record only, so another process may append between two records.
bool CError::AppendRecord(const QString& fileName, const QDateTime& now, const QString& psText,
                          const QString& psCategory)
{
    try {
        const QByteArray record =
            Win1252::encode(timestamp(now) + kCrLf + QStringLiteral("\"") + psCategory +
                            QStringLiteral("\t") + psText + QStringLiteral("\"") + kCrLf);
        QFile file(QDir(Service<ProgramFolder>::get().path()).filePath(fileName));
        // An open failure returns false without throwing, and the record is lost.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const bool written = file.write(record) == record.size();
        file.close();
        // close flushes buffered bytes, so a write error may surface only after it; both checks
        // must pass.
        return written && file.error() == QFileDevice::NoError;
    } catch (...) {
        // Any exception counts as not written, so logging never throws to its caller.
        return false;
    }
}

} // namespace app
