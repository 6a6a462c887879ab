/*
 * Exercises the value conversions: 16- and 32-bit numbers with half-to-even rounding and range
 * errors, the text form of each kind of value, trimming, splitting and substring search, and
 * date-time text that reads back. Failures are caught with raisedBy and compared by their run-time
 * error number.
 */
#include "VbConvert.h"
#include "TestDoubles.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

TEST(VbConvert, SixteenBitConversionRoundsHalvesToEvenAndFailsOutsideTheRange)
{
    // Each case either converts to expected or, when fails is set, must raise expected as its
    // error number.
    struct Case {
        QVariant in;
        int expected; // or the run-time error number when fails is set
        bool fails = false;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. 32767.5 rounds
    // to 32768, past the range, so it raises 6. Text that is not a number raises 13 and Null
    // raises 94. An empty variant gives 0 and true gives -1.
    const Case cases[] = {
        {QString("12"), 12},
        {QString("  7  "), 7},
        {QString("2.5"), 2},
        {QString("3.5"), 4},
        {QString("-2.5"), -2},
        {QString("-0.5"), 0},
        {QString("32767"), 32767},
        {QString("-32768"), -32768},
        {QString("32767.5"), 6, true},
        {QString("32768"), 6, true},
        {QString("-32769"), 6, true},
        {QString(""), 13, true},
        {QString("   "), 13, true},
        {QString("abc"), 13, true},
        {QString("1,2,3"), 13, true},
        {QVariant(), 0},
        {true, -1},
        {false, 0},
        {2.5, 2},
        {1e9, 6, true},
        {Vb::Null(), 94, true},
        {std::nan(""), 6, true},
    };
    for (const Case& c : cases) {
        if (c.fails)
            EXPECT_EQ(raisedBy([&] { Vb::toInt16(c.in); }).number, c.expected)
                << c.in.toString().toStdString();
        else
            EXPECT_EQ(Vb::toInt16(c.in), c.expected) << c.in.toString().toStdString();
    }
    // The 32-bit conversion has room for 40000, and the half rounds down to the even 40000.
    EXPECT_EQ(Vb::toInt32(QString("40000.5")), 40000);
    // checkedInt16 raises the same error for an already whole value one past the range.
    EXPECT_EQ(raisedBy([] { Vb::checkedInt16(32768); }).number, 6);
}

TEST(VbConvert, TextFormsAndTrimming)
{
    // An empty variant shows as empty text, and booleans show as the words True and False.
    EXPECT_EQ(Vb::textForm(QVariant()), "");
    EXPECT_EQ(Vb::textForm(true), "True");
    EXPECT_EQ(Vb::textForm(false), "False");
    EXPECT_EQ(Vb::textForm(5), "5");
    EXPECT_EQ(Vb::textForm(QString("5")), "5");
    // The locale's decimal separator, but never its thousands separator; singles show 7 digits.
    const QString point = QLocale::system().decimalPoint();
    // 1234567.5 shows with no thousands separator, whatever the locale uses.
    EXPECT_EQ(Vb::textForm(1234567.5), "1234567" + point + "5");
    EXPECT_EQ(Vb::textForm(0.1f), "0" + point + "1");
    EXPECT_EQ(raisedBy([] { Vb::textForm(Vb::Null()); }).number, 94);
    // A list has no text form, so it raises 13.
    EXPECT_EQ(raisedBy([] { Vb::textForm(QVariantList{1}); }).number, 13);

    // Only spaces are trimmed, so the tab and the newline stay.
    EXPECT_EQ(Vb::trim("  \ta b\n  "), "\ta b\n");
    EXPECT_EQ(Vb::ltrim("  x "), "x ");
    EXPECT_EQ(Vb::rtrim("  x "), "  x");
}

TEST(VbConvert, SplitAndInstr)
{
    // Empty text splits into no parts, adjacent separators give an empty part, and an empty
    // separator leaves the text whole.
    EXPECT_TRUE(Vb::split("", ",").isEmpty());
    EXPECT_EQ(Vb::split("a,,b", ","), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Vb::split("a,b", ""), QStringList{"a,b"});
    // Positions are one-based and 0 means not found. A start of 4 skips the first c, the match is
    // case-sensitive, and an empty needle is found at 1.
    EXPECT_EQ(Vb::instr("abcabc", "c"), 3);
    EXPECT_EQ(Vb::instr("abcabc", "c", 4), 6);
    EXPECT_EQ(Vb::instr("abc", "C"), 0);
    EXPECT_EQ(Vb::instr("abc", ""), 1);
}

TEST(VbConvert, DateTimesShowTheirSecondsAndAFourDigitYear)
{
    const QDateTime moment(QDate(2026, 12, 14), QTime(8, 4, 9));
    // The exact layout follows the locale, so only the year and the zero-padded seconds are
    // checked.
    const QString text = Vb::textForm(moment);
    EXPECT_TRUE(text.contains("2026")) << text.toStdString();
    EXPECT_TRUE(text.contains("09")) << text.toStdString();
    // A date-time at midnight shows as the date alone.
    EXPECT_EQ(Vb::textForm(QDateTime(QDate(2026, 12, 14), QTime(0, 0))),
              Vb::textForm(QDate(2026, 12, 14)));
}

TEST(VbConvert, DateTimeTextReadsBackToTheSecond)
{
    // Mornings and afternoons: some locales have words for them that Qt reads back for one only.
    for (const QTime at : {QTime(18, 4, 9), QTime(9, 10, 5), QTime(0, 0, 1), QTime(12, 30, 0)}) {
        const QDateTime moment(QDate(2026, 12, 14), at);
        EXPECT_EQ(Vb::toDateTime(Vb::textForm(moment)), moment)
            << Vb::textForm(moment).toStdString();
    }
    // Surrounding spaces are ignored, and a date alone reads as midnight.
    EXPECT_EQ(Vb::toDateTime(" " + Vb::textForm(QDate(2026, 2, 3)) + " "),
              QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    // ISO text is read as well.
    EXPECT_EQ(Vb::toDateTime(QString("2026-02-03T04:05:06")),
              QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    // An empty variant reads as a fixed base date at midnight.
    EXPECT_EQ(Vb::toDateTime(QVariant()), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Unreadable text raises 13 and Null raises 94, as they do for numbers.
    EXPECT_EQ(raisedBy([] { Vb::toDateTime(QString("soon")); }).number, 13);
    EXPECT_EQ(raisedBy([] { Vb::toDateTime(Vb::Null()); }).number, 94);
}
