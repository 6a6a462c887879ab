/*
 * Builds, shows, raises and logs the engine's error reports. Raising wraps a caught AppError into
 * errUnanticipated, with the source "class.procedure" and a description that nests the caught
 * source, number and text. The overloads without an AppError take the exception in flight from
 * AppError::current(). A kept number, source and description survive clean-up through CacheErr and
 * RestoreError, and are reset once an application message has been shown. Reports go to the event
 * log through a CEvent, or are appended Windows-1252 encoded to a file in the program folder; the
 * display and log paths fall back to a short internal-failure report when their own work fails.
 */
#include "CError.h"

#include "CEvent.h"
#include "Clock.h"
#include "ErrorCodes.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "VbConvert.h"
#include "Win1252.h"

#include <QFile>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kDefaultText =
    QStringLiteral("An unanticipated error has occurred in the application.");
// A 51-character underscore line that closes the header of a shown or logged report.
const QString kUnderscoreRule = QString(51, u'_');

// "[source] [display number] description": the line that names the caught error.
QString detailOf(const QString& source, int32_t number, const QString& description)
{
    // Source "Db.Open", number n and description "Timeout" give "[Db.Open] [d] Timeout", where d
    // is displayNumber(n) rather than n itself.
    return QStringLiteral("[") + source + QStringLiteral("] [") +
           QString::number(displayNumber(number)) + QStringLiteral("] ") + description;
}

// "[source][number] description": the line that names a failure of the error class itself.
QString internalFailureText(const QString& heading, const AppError& failure)
{
    // Unlike detailOf, this prints the raw number with no space between the brackets and puts a
    // blank line after the heading.
    return heading + kCrLf + kCrLf + QStringLiteral("[") + failure.source + QStringLiteral("][") +
           QString::number(failure.number) + QStringLiteral("] ") + failure.description;
}

QString logTimestamp(const QDateTime& now)
{
    const QString date = now.toString(QStringLiteral("yyyy-MM-dd"));
    // The entry shows whole seconds, so any moment within the first second of a day is midnight.
    if (now.time().hour() == 0 && now.time().minute() == 0 && now.time().second() == 0)
        return QStringLiteral("#") + date + QStringLiteral("#");
    // A 24-hour "HH:mm:ss" follows the date inside the '#' marks; only the midnight case above
    // leaves the time part out.
    return QStringLiteral("#") + date + QStringLiteral(" ") +
           now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("#");
}

} // namespace

void CError::RaiseError(const AppError& poErr, const QString& psClass, const QString& psProcedure)
{
    // The text is LoadString(errUnanticipated) followed directly by the procedure name, then a
    // blank line and the bracketed detail, so the outer error still carries the caught source,
    // number and description.
    const QString description = LoadString(errUnanticipated) + psProcedure + kCrLf + kCrLf +
                                detailOf(poErr.source, poErr.number, poErr.description);
    // The caught failedCall is kept, so the call that failed first travels with every layer of
    // wrapping.
    throw AppError(errUnanticipated, psClass + QStringLiteral(".") + psProcedure, description,
                   poErr.failedCall);
}

void CError::RaiseError(const QString& psClass, const QString& psProcedure)
{
    // Meant only for use inside a catch block, since the error wrapped is whatever
    // AppError::current() reports there.
    RaiseError(AppError::current(), psClass, psProcedure);
}

int16_t CError::DisplayErrMessage(const AppError& poErr, const QString& psClass,
                                  const QString& psProcedure, int16_t piIcon)
{
    MessageBox& box = Service<MessageBox>::get();
    // The number line is fixed text whatever poErr holds; the caught number appears only in the
    // detail line at the end.
    try {
        const QString text = QStringLiteral("Error Number:\t1000") + kCrLf +
                             QStringLiteral("Error Source:\t") + psClass + QStringLiteral(".") +
                             psProcedure + kCrLf + kUnderscoreRule + kCrLf + kCrLf + psProcedure +
                             QStringLiteral(".") + kCrLf + kCrLf +
                             detailOf(poErr.source, poErr.number, poErr.description);
        return box.Show(text, piIcon, QStringLiteral("Application Error"));
    } catch (...) {
        // When building or showing the text fails, a second box with icon 16 and the title
        // "Internal Error" reports that failure instead; a failure of this second box is not
        // caught here.
        return box.Show(internalFailureText(QStringLiteral("Unexpected error in procedure "
                                                           "DisplayErrorMessage"),
                                            AppError::current()),
                        16, QStringLiteral("Internal Error"));
    }
}

// The error number is ignored; only the icon, the button type and the text reach the box.
int16_t CError::DisplayApplicationMessage(int32_t /*plErrorNumber*/, int16_t piIcon,
                                          int16_t piButtonType, const QString& psErrorString)
{
    try {
        // Icon and button type are added into one message-box style, e.g. 48 + 4 = 52, and the sum
        // passes through Vb::checkedInt16.
        const int16_t style = Vb::checkedInt16(int64_t(piIcon) + piButtonType);
        const int16_t pressed = Service<MessageBox>::get().Show(
            psErrorString, style, QStringLiteral("Application Message"));
        // Showing the message ends the kept error: its number becomes 0 and its source and
        // description empty.
        ClearError();
        return pressed;
    } catch (...) {
        // Any failure while showing or clearing leaves as errUnanticipated with the source
        // "CError.DisplayApplicationMessage".
        RaiseError(QStringLiteral("CError"), QStringLiteral("DisplayApplicationMessage"));
    }
}

void CError::RaiseApplicationErr(const QString& psClass, const QString& psProcedure,
                                 int32_t plErrorNumber, const QString& psDescription)
{
    QString source;
    // Only building the source is guarded; the intended error is thrown outside the try, so it
    // reaches the caller unwrapped.
    try {
        source = psClass + QStringLiteral(".") + psProcedure;
    } catch (...) {
        RaiseError(QStringLiteral("CError"), QStringLiteral("RaiseApplicationErr"));
    }
    // The error carries no failedCall, unlike the wrapped and re-raised forms.
    throw AppError(plErrorNumber, source, psDescription);
}

void CError::ReRaiseErr(const AppError& poErr)
{
    // Number, source, description and failedCall are thrown as they are, with no wrapping.
    throw AppError(poErr.number, poErr.source, poErr.description, poErr.failedCall);
}

QString CError::LoadString(int32_t plErrorNumber) const
{
    // A number without a case here, known or not, gets the general "unanticipated" text.
    switch (plErrorNumber) {
    case errNotInitialized:
        return QStringLiteral(
            "Object must be initialized before any properties or methods can be accessed.");
    case errNoRecordsFound:
        return QStringLiteral("No Records found!");
    case errNotAllPropertiesSet:
        return QStringLiteral("Not all properties have been set, in order to perform this "
                              "operation.  Please make sure you set the correct properties before "
                              "attempting this operation.");
    case errNoCenterForm:
        return QStringLiteral("The form could not be centered correctly.");
    case errInvalidField:
        return QStringLiteral("This field's value is invalid.");
    case errNullField:
        return QStringLiteral("This field must have value.");
    case errTransactionStarted:
        return QStringLiteral("A Transaction has already been started.");
    case errNoConnectToDB:
        return QStringLiteral("Could not connect to specified database.");
    case errInvalidDBVersion:
        return QStringLiteral("This Database version is out of date.") + kCrLf +
               QStringLiteral("Please use the migration tool [Mervick.exe] to convert this "
                              "database.");
    default:
        return kDefaultText;
    }
}

void CError::CacheErr(int32_t plErrorNumber, const QString& psErrorSource,
                      const QString& psErrorDescription)
{
    // CacheErr is called before clean-up code that may replace the error in flight, and
    // RestoreError afterwards to put it back.
    m_keptNumber = plErrorNumber;
    m_keptSource = psErrorSource;
    m_keptDescription = psErrorDescription;
}

void CError::RestoreError(AppError& poErr) const
{
    // Only number, description and source are restored; poErr's failedCall keeps whatever it held.
    poErr.number = m_keptNumber;
    poErr.description = m_keptDescription;
    poErr.source = m_keptSource;
}

void CError::ClearError()
{
    m_keptNumber = 0;
    m_keptSource.clear();
    m_keptDescription.clear();
}

bool CError::LogErrorMessage(const AppError& poErr, const QString& psClass,
                             const QString& psProcedure, const QString& psKey, bool pbSevereError,
                             bool pbLogToNTEventLog)
{
    // The three fields are read before the try, so a failure in reading poErr is not caught here.
    const QString source = poErr.source;
    const int32_t number = poErr.number;
    const QString description = poErr.description;
    try {
        const QString report =
            QStringLiteral("Error Key: ") + psKey + kCrLf + QStringLiteral("Error Number:\t1000") +
            kCrLf + QStringLiteral("Error Source:\t") + psClass + QStringLiteral(".") +
            psProcedure + kCrLf +
            QStringLiteral("----------------Error Detail-----------------------") + kCrLf + kCrLf +
            QStringLiteral("errUnanticipated") + psProcedure + QStringLiteral(".") + kCrLf + kCrLf +
            detailOf(source, number, description) + kCrLf + kUnderscoreRule + kCrLf + kCrLf + kCrLf;
        // In the event log the displayed number becomes the event ID; WriteToNTEventLog throws
        // when the write fails, which lands in the fallback below.
        if (pbLogToNTEventLog)
            return WriteToNTEventLog(report, displayNumber(number), pbSevereError);
        return WriteToLogFile(report, pbSevereError);
    } catch (...) {
        // The fallback always writes to a file, even when the event log was asked for; a failure
        // of the fallback too ends as false.
        try {
            return WriteToLogFile(internalFailureText(QStringLiteral("Unexpected error in "
                                                                     "procedure LogErrorMessage"),
                                                      AppError::current()),
                                  pbSevereError);
        } catch (...) {
            return false;
        }
    }
}

bool CError::LogErrorMessage(const QString& psClass, const QString& psProcedure,
                             const QString& psKey, bool pbSevereError)
{
    // Logs the exception in flight, so this is only meaningful inside a catch block.
    return LogErrorMessage(AppError::current(), psClass, psProcedure, psKey, pbSevereError);
}

void CError::WriteDebug(const QString& psDebug)
{
    // Debug texts are no errors: they go to the daily log, never to the severe one.
    WriteToLogFile(psDebug, false);
}

bool CError::WriteToNTEventLog(const QString& psErrorMessage, int32_t plErrorNumber,
                               bool pbSevereError)
{
    try {
        CEvent event;
        // Severe reports become error entries and the others warnings, all under
        // kApplicationTitle.
        event.WriteEvent(pbSevereError ? enuLogError : enuLogWarning, plErrorNumber,
                         kApplicationTitle, psErrorMessage);
        return true;
    } catch (...) {
        // A CEvent failure leaves as an AppError with the number of the error in flight, the
        // source "WriteToNTEventLog" and the report as its description.
        throw AppError(AppError::current().number, QStringLiteral("WriteToNTEventLog"),
                       psErrorMessage);
    }
}

bool CError::WriteToLogFile(const QString& psReport, bool pbSevereError)
{
    try {
        const QDateTime now = Service<Clock>::get().now();
        // Severe reports share one file; the others go to one file per day, named by two-digit
        // month, day and year.
        const QString name = pbSevereError
                                 ? QStringLiteral("severe.log")
                                 : now.toString(QStringLiteral("MMddyy")) + QStringLiteral(".log");
        const QString category =
            pbSevereError ? QStringLiteral("Severe Error") : QStringLiteral("Application Error");
        // An entry is the timestamp line, then the category, a tab and the report inside one pair
        // of double quotes, then CR LF.
        const QByteArray entry =
            Win1252::encode(logTimestamp(now) + kCrLf + QStringLiteral("\"") + category +
                            QStringLiteral("\t") + psReport + QStringLiteral("\"") + kCrLf);

        QFile file(Service<ProgramFolder>::get().path() + QStringLiteral("/") + name);
        // Append mode keeps earlier entries; a file that cannot be opened gives false rather than
        // an exception.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        const bool written = file.write(entry) == entry.size();
        file.close();
        // True only when every byte was written and the file reports no error after closing.
        return written && file.error() == QFileDevice::NoError;
    } catch (...) {
        return false;
    }
}
