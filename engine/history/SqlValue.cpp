/*
 * Converts engine values into bound statement parameters, and database columns back into the
 * engine's forms. prepare chooses a conversion for each SQLConstants kind and sends every date
 * through dateTimeOf into the single kStoredForm text. storedDateTime parses that same form, so a
 * date written by prepare reads back as a QDateTime.
 */
#include "SqlValue.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QDate>
#include <cmath>
#include <limits>

namespace SqlValue {
namespace {

const QString kStoredForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The largest magnitude below which every whole double is exact.
constexpr double kExactWhole = 9007199254740992.0;

bool isEmptyValue(const QVariant& value)
{
    return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

QVariant numeral(const QVariant& value)
{
    const double number = Vb::toDouble(value);
    // A whole value below 2^53 binds as a 64-bit integer, so 3.0 is written as 3; fractions and
    // larger magnitudes stay doubles.
    if (std::trunc(number) == number && std::abs(number) < kExactWhole)
        return QVariant(qlonglong(number));
    return QVariant(number);
}

// A date-time handed over as text: the database's own form, or any form that CDate reads (the
// stored form of the record files first, then the locale's).
QDateTime dateTimeOfText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The database's own form is tried before Vb::toDateTime, so text read back from a column
    // parses the same way it was written.
    const QDateTime moment = QDateTime::fromString(trimmed, kStoredForm);
    if (moment.isValid())
        return moment;
    return Vb::toDateTime(trimmed);
}

QDateTime dateTimeOf(const QVariant& value)
{
    if (Vb::isNull(value))
        RuntimeError::raise(RuntimeError::InvalidUseOfNull);
    QDateTime moment;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        moment = value.toDateTime().toLocalTime();
        break;
    case QMetaType::QDate:
        moment = value.toDate().startOfDay();
        break;
    case QMetaType::QString:
        moment = dateTimeOfText(value.toString());
        break;
    default:
        break;
    }
    // Any other type, such as a number or a Boolean, leaves moment invalid and raises a type
    // mismatch, just as unreadable text does.
    if (!moment.isValid())
        RuntimeError::raise(RuntimeError::TypeMismatch);
    return moment;
}

} // namespace

QVariant prepare(const QVariant& value, SQLConstants kind)
{
    switch (kind) {
    case sqlChar:
        // Only a text column turns Null into NULL directly; number and date columns hand Null on
        // to their conversion.
        if (isEmptyValue(value) || Vb::isNull(value))
            return Vb::Null();
        return Vb::textForm(value);
    case sqlNumber:
        if (isEmptyValue(value))
            return Vb::Null();
        return numeral(value);
    case sqlDate:
    case sqlDateTime:
        if (isEmptyValue(value))
            return Vb::Null();
        return dateTimeText(dateTimeOf(value));
    case sqlBoolean:
        if (isEmptyValue(value) || Vb::isNull(value))
            return QVariant(qlonglong(0));
        // True is written as -1; false, Empty and Null are all written as 0.
        return QVariant(qlonglong(Vb::toBool(value) ? -1 : 0));
    }
    return Vb::textForm(value);
}

QString dateTimeText(const QDateTime& moment)
{
    return moment.toString(kStoredForm);
}

QVariant stored(const QVariant& column)
{
    if (column.isNull())
        return Vb::Null();
    // Example: a 64-bit 42 from the driver comes back as a 32-bit 42, while 5000000000 stays
    // 64-bit.
    if (column.typeId() == QMetaType::LongLong) {
        const qlonglong whole = column.toLongLong();
        if (whole >= std::numeric_limits<int32_t>::min() &&
            whole <= std::numeric_limits<int32_t>::max())
            return QVariant(int32_t(whole));
    }
    return column;
}

QVariant storedDateTime(const QVariant& column)
{
    if (column.typeId() == QMetaType::QString) {
        // Only text in the stored form becomes a date-time; any other text goes through stored
        // unchanged.
        const QDateTime moment = QDateTime::fromString(column.toString(), kStoredForm);
        if (moment.isValid())
            return moment;
    }
    return stored(column);
}

QString text(const QVariant& column)
{
    return column.isNull() ? QString() : column.toString();
}

} // namespace SqlValue
