/*
 * Converts the texts of the console XML into 32-bit integers, raising a runtime error for text
 * that is no number or for a result that does not fit. ParseTabIndex reads both of its pieces
 * through WholeNumber.
 */
#include "ConsoleNumbers.h"

#include "AppError.h"
#include "VbConvert.h"

#include <limits>

namespace ConsoleNumbers {

int32_t RoundUp(int32_t Value, int32_t Round)
{
    if (Value == 0 || Round == 0)
        return 1;
    // 64 bits: the lowest 32-bit value divided by -1 does not fit 32 bits.
    const int64_t quotient = int64_t(Value) / Round;
    const int64_t remainder = int64_t(Value) % Round;
    // C++ division truncates toward zero, so the remainder's sign picks the step: 5 / 2 gives 2
    // remainder 1, so 3; -5 / 2 gives -2 remainder -1, so -3.
    const int64_t result = quotient + (remainder > 0) - (remainder < 0);
    if (result > std::numeric_limits<int32_t>::max())
        RuntimeError::raise(RuntimeError::Overflow);
    return int32_t(result);
}

int32_t WholeNumber(const QString& text, bool emptyIsZero)
{
    if (emptyIsZero && text.trimmed().isEmpty())
        return 0;
    // The XML is written with "." for decimals whatever the locale: read it as such.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    // Halves go to even: 2.5 reads as 2, and 3.5 as 4.
    const double rounded = Vb::roundHalfEven(value);
    if (!(rounded >= std::numeric_limits<int32_t>::min() &&
          rounded <= std::numeric_limits<int32_t>::max()))
        RuntimeError::raise(RuntimeError::Overflow);
    return int32_t(rounded);
}

int32_t ParseTabIndex(const QString& tabIndex, int32_t tabsPerRow)
{
    const QString s = tabIndex.trimmed();
    const QString lower = s.toLower();
    const qsizetype row = lower.indexOf(QStringLiteral("row"));
    const qsizetype tab = lower.indexOf(QStringLiteral("tab"));
    // Without "row", the row number is read from the third character on.
    const qsizetype rowStart = row < 0 ? 2 : row + 3;
    const qsizetype rowLength = (tab < 0 ? -1 : tab) - rowStart;
    // With no "tab", or a "tab" before the row number's start, the length is negative.
    if (rowLength < 0)
        RuntimeError::raise(RuntimeError::InvalidProcedureCall);
    const int64_t rowNumber = WholeNumber(s.mid(rowStart, rowLength), false);
    const int64_t tabInRow = WholeNumber(s.mid(tab + 3), false);
    // 64 bits keep the product from wrapping before the range check.
    const int64_t result = (rowNumber - 1) * tabsPerRow + tabInRow;
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max())
        RuntimeError::raise(RuntimeError::Overflow);
    return int32_t(result);
}

} // namespace ConsoleNumbers
