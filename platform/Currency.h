#pragma once

#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>

// The classic currency type: a 64-bit count of ten-thousandths, so that prices keep exactly the
// four decimals they were given.
class Currency {
public:
    Currency() = default;

    // CCur: a number or a numeric text (the locale's or the C decimal separator), rounded to four
    // decimals with halves going to the even neighbour. Empty is 0; Null fails with 94, any other
    // text with 13, a value beyond the type's range with 6.
    static Currency from(const QVariant& value);
    // A cost as a file keeps it: one fixed form, a point before the decimals and no grouping, read
    // the same in every locale (spaces around it ignored). A value that is no text converts as
    // from does; a text in any other form, the empty text included, fails with 13.
    static Currency fromStored(const QVariant& value);

    int64_t tenThousandths() const { return m_value; }
    // CStr: the shortest decimal form, with the locale's decimal separator ("19.95", "20", "-0.5").
    QString text() const;

    auto operator<=>(const Currency&) const = default;

private:
    explicit Currency(int64_t tenThousandths) : m_value(tenThousandths) {}
    static Currency ofNumber(double value);

    int64_t m_value = 0;
};
