/*
 * Converts values to Currency by scaling to ten-thousandths with halves rounded to even, and
 * formats a Currency back as its shortest decimal text.
 */
#include "Currency.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QLocale>

namespace {

// 2^63: the ten-thousandths must fit a signed 64-bit count.
constexpr double kLimit = 9223372036854775808.0;

} // namespace

Currency Currency::from(const QVariant& value)
{
    return ofNumber(Vb::toDouble(value));
}

Currency Currency::fromStored(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return from(value);
    const QString text = value.toString().trimmed();
    // The C locale with grouping rejected makes "1,234.5" fail with 13, whatever the system locale
    // is.
    QLocale fixed = QLocale::c();
    fixed.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = fixed.toDouble(text, &ok);
    if (!ok)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    return ofNumber(number);
}

Currency Currency::ofNumber(double value)
{
    // A product that is exactly 12345.5 becomes 12346, and one of 12344.5 becomes 12344.
    const double scaled = Vb::roundHalfEven(value * 10000.0);
    // Written so that a NaN fails too instead of reaching the cast.
    if (!(scaled >= -kLimit && scaled < kLimit))
        RuntimeError::raise(RuntimeError::Overflow);
    return Currency(static_cast<int64_t>(scaled));
}

QString Currency::text() const
{
    // Taking the magnitude in unsigned arithmetic keeps the most negative count from overflowing.
    // For -5000, the whole part is "0" and the fraction "5000" trims to "5", giving "-0.5".
    const uint64_t magnitude = m_value < 0 ? 0 - uint64_t(m_value) : uint64_t(m_value);
    QString result = QString::number(magnitude / 10000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        result += QLocale::system().decimalPoint() + fraction;
    return m_value < 0 ? u'-' + result : result;
}
