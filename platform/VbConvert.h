#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

// The conversions of the classic run-time library that the engine's behaviour depends on. Numbers
// read from text follow the user's locale; fractions round to the nearest whole number with halves
// going to the even neighbour; out-of-range values fail instead of wrapping.
namespace Vb {

inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

// Empty is an invalid QVariant; Null is a variant holding nullptr.
inline QVariant Null()
{
    return QVariant::fromValue(nullptr);
}
inline bool isNull(const QVariant& value)
{
    return value.typeId() == QMetaType::Nullptr;
}

// CInt: Empty is 0, Null and non-numbers fail (13, 94), values outside -32768..32767 fail (6).
int16_t toInt16(const QVariant& value);
// CLng: as toInt16 for the 32-bit range.
int32_t toInt32(const QVariant& value);
// CDbl.
double toDouble(const QVariant& value);
// CBool: Empty is False; "True"/"False" in any case (spaces around ignored) and numbers (non-zero
// is True) convert; Null fails with 94, any other text with 13.
bool toBool(const QVariant& value);
// Whether a variant holds one of the numeric kinds (Booleans count as -1/0; dates do not).
bool holdsNumber(const QVariant& value);
// IsNumeric on a text: digits with an optional sign, decimal part and exponent, spaces around.
bool isNumeric(const QString& text);
bool isNumeric(const QVariant& value);

// A whole number that must fit 16 bits, as 16-bit arithmetic demands (6 Overflow otherwise).
int16_t checkedInt16(int64_t value);

// CStr: the text form of a value. Empty gives "", Booleans "True"/"False", numbers their short
// decimal form with the locale's decimal separator; Null, arrays and objects have none (13, 94).
QString textForm(const QVariant& value);
// CDate of a text: the stored form of StoredTime, the form textForm gives a date-time (the date
// alone at midnight), the locale's own short and long forms, or ISO 8601. A date-time or date passes as it is; Empty is the zero
// date; Null fails with 94, anything else that reads as no date with 13.
QDateTime toDateTime(const QVariant& value);
QString boolText(bool value);

// Trim, LTrim, RTrim remove spaces (code 32) only; tabs and line breaks stay.
QString trim(const QString& text);
QString ltrim(const QString& text);
QString rtrim(const QString& text);

// InStr with the exact comparison: 1-based position of the first occurrence at or after start,
// 0 when absent; an empty find text gives start (when start is within the text).
int instr(const QString& text, const QString& find, int start = 1);

// Split: empty text gives no parts; an empty delimiter gives the whole text as the one part.
QStringList split(const QString& text, const QString& delimiter);

// Val-free round to even, as the conversions above use.
double roundHalfEven(double value);

} // namespace Vb
