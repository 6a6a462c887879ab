/*
 * Checks that Currency turns numbers, text and an empty variant into its text form, that input it
 * cannot convert raises the listed run-time error, and that values are held as whole
 * ten-thousandths that compare by sign.
 */
#include "Currency.h"
#include "TestDoubles.h"
#include "VbConvert.h"

#include <gtest/gtest.h>

TEST(Currency, ConversionAndTextForm)
{
    struct Case {
        QVariant in;
        const char* text; // nullptr: fails with the run-time error `error`
        int error = 0;
    };
    // Text is trimmed and rounded to four decimals, so " 12.34567 " gives 12.3457; an empty
    // variant counts as 0.
    const Case cases[] = {
        {QString("19.95"), "19.95"},
        {20, "20"},
        {QString(" 12.34567 "), "12.3457"},
        {-5, "-5"},
        {QString("-0.5"), "-0.5"},
        {QVariant(), "0"},
        {QString("123456789.1234"), "123456789.1234"},
        {QString(""), nullptr, 13},
        {QString("abc"), nullptr, 13},
        {Vb::Null(), nullptr, 94},
        {1e16, nullptr, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Vb::isNull(c.in) ? std::string("Null") : c.in.toString().toStdString());
        if (c.text)
            EXPECT_EQ(Currency::from(c.in).text(), QString::fromLatin1(c.text));
        else
            EXPECT_EQ(raisedBy([&] { Currency::from(c.in); }).number, c.error);
    }
    // 19.95 is held as 19.95 × 10000 = 199500.
    EXPECT_EQ(Currency::from(QString("19.95")).tenThousandths(), 199500);
    EXPECT_LT(Currency::from(-1), Currency());
}
