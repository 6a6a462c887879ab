#include "VbConvert.h"

#include "AppError.h"
#include "StoredTime.h"
#include "TableArray.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <cfenv>
#include <cmath>
#include <limits>

namespace Vb {
namespace {

// Digits alone, after an optional minus sign, read as the same whole number in every locale (or
// else through the C locale below): most numbers of a content file are such, and the locale's
// parser costs many times what the digits do. Up to 15 digits, which a double holds exactly.
bool parsePlainWhole(QStringView text, double& out)
{
    const bool negative = text.startsWith(u'-');
    const QStringView digits = negative ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    double value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    out = negative ? -value : value;
    return true;
}

// The text a variant of the text type holds, read where it lies: a copy for each conversion would
// cost more than the conversion of a short text does.
const QString& heldText(const QVariant& value)
{
    return *static_cast<const QString*>(value.constData());
}

bool parseNumber(const QString& text, double& out)
{
    if (parsePlainWhole(text, out))
        return true;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    out = QLocale::system().toDouble(t, &ok);
    if (!ok)
        out = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(out);
}

double numericValue(const QVariant& value)
{
    if (!value.isValid())
        return 0;
    if (isNull(value))
        RuntimeError::raise(RuntimeError::InvalidUseOfNull);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1 : 0;
    case QMetaType::QString: {
        double d = 0;
        if (!parseNumber(heldText(value), d))
            RuntimeError::raise(RuntimeError::TypeMismatch);
        return d;
    }
    default:
        if (!holdsNumber(value))
            RuntimeError::raise(RuntimeError::TypeMismatch);
        return value.toDouble();
    }
}

template <class T> T toWhole(const QVariant& value)
{
    const double r = roundHalfEven(numericValue(value));
    // Written so that a NaN fails too instead of reaching the cast.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        RuntimeError::raise(RuntimeError::Overflow);
    return static_cast<T>(r);
}

// The user's locale as the text form of a number uses it: its decimal separator, but no
// thousands separators, so that 1234.5 reads "1234.5" and not "1,234.5".
QLocale numberLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The locale's short date format, always with a four-digit year.
QString shortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// The locale's long time format, seconds included, without the time-zone name and the separator
// that led to it: a comma left at the end ("h:mm:ss AP, t") would make the text unreadable.
QString longTimeFormat(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(u't');
    while (format.endsWith(u' ') || format.endsWith(u','))
        format.chop(1);
    return format.trimmed();
}

// A text in the locale's own date and time form, with the locale's digits made Latin and its
// words for the morning and the afternoon made "AM" and "PM".
QString latinForm(const QString& text, const QLocale& locale)
{
    QString latin = text;
    const QString zero = locale.zeroDigit();
    if (zero.size() == 1 && zero != u"0")
        for (QChar& c : latin)
            if (c.unicode() >= zero.at(0).unicode() && c.unicode() <= zero.at(0).unicode() + 9)
                c = QChar(u'0' + (c.unicode() - zero.at(0).unicode()));
    const auto english = [&](const QString& word, const QString& replacement) {
        if (!word.isEmpty())
            latin.replace(word, replacement);
    };
    // The longer word first, in case one holds the other.
    if (locale.amText().size() >= locale.pmText().size()) {
        english(locale.amText(), QStringLiteral("AM"));
        english(locale.pmText(), QStringLiteral("PM"));
    } else {
        english(locale.pmText(), QStringLiteral("PM"));
        english(locale.amText(), QStringLiteral("AM"));
    }
    return latin;
}

QString dateText(const QDate& date)
{
    return QLocale::system().toString(date, shortDateFormat(QLocale::system()));
}

QString timeText(const QTime& time)
{
    return QLocale::system().toString(time, longTimeFormat(QLocale::system()));
}

} // namespace

double roundHalfEven(double value)
{
    // Most values are whole already (a NaN is not equal to itself and goes on).
    if (std::trunc(value) == value)
        return value;
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(previous);
    return r;
}

bool holdsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

int16_t toInt16(const QVariant& value)
{
    return toWhole<int16_t>(value);
}
int32_t toInt32(const QVariant& value)
{
    return toWhole<int32_t>(value);
}
double toDouble(const QVariant& value)
{
    return numericValue(value);
}

bool toBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (value.typeId() == QMetaType::QString) {
        const QStringView t = QStringView(heldText(value)).trimmed();
        if (t.compare(u"True", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"False", Qt::CaseInsensitive) == 0)
            return false;
    }
    return numericValue(value) != 0;
}

bool isNumeric(const QString& text)
{
    double d = 0;
    return parseNumber(text, d);
}

bool isNumeric(const QVariant& value)
{
    if (!value.isValid())
        return true;
    if (isNull(value))
        return false;
    if (value.typeId() == QMetaType::QString)
        return isNumeric(heldText(value));
    return holdsNumber(value);
}

int16_t checkedInt16(int64_t value)
{
    if (value < INT16_MIN || value > INT16_MAX)
        RuntimeError::raise(RuntimeError::Overflow);
    return static_cast<int16_t>(value);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString textForm(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (isNull(value))
        RuntimeError::raise(RuntimeError::InvalidUseOfNull);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return boolText(value.toBool());
    case QMetaType::Double:
        return numberLocale().toString(value.toDouble(), 'g', 15);
    case QMetaType::Float:
        // Single precision shows 7 significant digits: 0.1f reads "0.1".
        return numberLocale().toString(value.toDouble(), 'g', 7);
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::QDateTime: {
        // The general date form: the date, and the time with seconds unless it is midnight.
        const QDateTime moment = value.toDateTime();
        const QTime time = moment.time();
        if (QTime(time.hour(), time.minute(), time.second()) == QTime(0, 0))
            return dateText(moment.date());
        return dateText(moment.date()) + u' ' + timeText(time);
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        RuntimeError::raise(RuntimeError::TypeMismatch);
    default:
        break;
    }
    if (value.typeId() == qMetaTypeId<TableArray>())
        RuntimeError::raise(RuntimeError::TypeMismatch);
    if (value.canConvert<qlonglong>() && value.typeId() != QMetaType::QChar)
        return QString::number(value.toLongLong());
    if (value.canConvert<QString>())
        return value.toString();
    RuntimeError::raise(RuntimeError::TypeMismatch);
}

QDateTime toDateTime(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::UnknownType:
        // The zero date of the classic run-time.
        return QDate(1899, 12, 30).startOfDay();
    case QMetaType::Nullptr:
        RuntimeError::raise(RuntimeError::InvalidUseOfNull);
    case QMetaType::QString:
        break;
    default:
        RuntimeError::raise(RuntimeError::TypeMismatch);
    }
    const QString text = trim(value.toString());
    // The stored form first: it reads the same in every locale.
    if (const std::optional<QDateTime> stored = StoredTime::read(text))
        return *stored;
    const QLocale locale = QLocale::system();
    const QString dateFormat = shortDateFormat(locale);
    const QString timeFormat = longTimeFormat(locale);
    for (const QString& format : {dateFormat + u' ' + timeFormat, dateFormat}) {
        const QDateTime moment = locale.toDateTime(text, format);
        if (moment.isValid())
            return moment;
        // Qt's parser does not take back every locale's word for the morning or the afternoon
        // (Assamese afternoons, Bodo mornings): the same text with Latin digits and the English
        // words reads in the C locale.
        const QDateTime latin = QLocale::c().toDateTime(latinForm(text, locale), format);
        if (latin.isValid())
            return latin;
    }
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        QDateTime moment = locale.toDateTime(text, type);
        if (!moment.isValid())
            moment = locale.toDate(text, type).startOfDay();
        if (moment.isValid())
            return moment;
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    RuntimeError::raise(RuntimeError::TypeMismatch);
}

QString ltrim(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

QString rtrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

QString trim(const QString& text)
{
    return ltrim(rtrim(text));
}

int instr(const QString& text, const QString& find, int start)
{
    if (start < 1)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    if (start > text.size())
        return 0;
    if (find.isEmpty())
        return start;
    return int(text.indexOf(find, start - 1, Qt::CaseSensitive)) + 1;
}

QStringList split(const QString& text, const QString& delimiter)
{
    if (text.isEmpty())
        return {};
    if (delimiter.isEmpty())
        return {text};
    return text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace Vb
