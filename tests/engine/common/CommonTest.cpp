/*
 * Tests the Common helpers for path slashes, character replacement, list lookup, random orders and
 * numbers, and sorting of delimited lists. Random results come from a seeded RandomSource
 * installed for the test's scope. Each failure is checked for errUnanticipated and for its Common
 * source name.
 */
#include "Common.h"
#include "ErrorCodes.h"
#include "TestDoubles.h"

#include <algorithm>
#include <gtest/gtest.h>

TEST(CommonRoutines, PathsAndCharacters)
{
    QString path = "  images ";
    // AddEndSlash trims the spaces before adding the slash, so an empty path becomes a lone slash.
    Common::AddEndSlash(path);
    EXPECT_EQ(path, "images/");
    path = "";
    Common::AddEndSlash(path);
    EXPECT_EQ(path, "/");

    path = " \\pics\\a.gif";
    Common::RemoveBeginSlash(path);
    EXPECT_EQ(path, "pics\\a.gif");
    // Only a leading backslash is removed, and a forward slash stays.
    path = "/a.gif";
    Common::RemoveBeginSlash(path);
    EXPECT_EQ(path, "/a.gif");

    EXPECT_EQ(Common::ReplaceCharacter("a/b/c", "/", "\\"), "a\\b\\c");
    EXPECT_EQ(Common::ReplaceCharacter("<a>", "<", ""), "<a>");
}

TEST(CommonRoutines, IsInArrayFailsForSomethingThatIsNotAList)
{
    EXPECT_TRUE(Common::IsInArray(3, QVariantList{"1", "3"}));
    // The number 3 finds the text "3", but "a" does not find "A".
    EXPECT_FALSE(Common::IsInArray("a", QVariantList{"A"}));
    EXPECT_FALSE(Common::IsInArray("a", QVariantList{}));
    for (const QVariant& notAList : {QVariant(), QVariant("a")}) {
        const AppError e = raisedBy([&] { Common::IsInArray("a", notAList); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, "Common.IsInArray");
    }
}

TEST(CommonRoutines, RandomOrderAndNumber)
{
    SeededRandom random(11);
    Service<RandomSource>::Scoped scope(random);
    std::vector<int16_t> order{9};
    Common::ReturnRandom(order, 0);
    EXPECT_EQ(order, std::vector<int16_t>{9});
    // With a count of 4, the order is refilled with each of 1 to 4 once, in random order. A count
    // of 0 leaves it as it was.
    Common::ReturnRandom(order, 4);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(raisedBy([&] { Common::ReturnRandom(order, 32767); }).source, "Common.ReturnRandom");

    int16_t lower = 1;
    int16_t upper = 1;
    // Both bounds are changed in place and come back widened by one on each side: 1 and 1 become 0
    // and 2.
    EXPECT_EQ(Common::ReturnRandomNumber(lower, upper), 1);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 2);
    upper = 32767;
    EXPECT_EQ(raisedBy([&] { Common::ReturnRandomNumber(lower, upper); }).source,
              "Common.ReturnRandomNumber");
}

TEST(CommonSortDelimitedString, SortsNumbersAsNumbersAndTextsByCharacterCode)
{
    struct Case {
        QString list;
        QString delimiter;
        QString expected;
    };
    // Numeric lists sort by value and are written as rounded whole numbers, with halves going to
    // the even neighbour (2.5 to 2, 3.5 to 4). Items are trimmed and empty items are dropped. An
    // empty delimiter returns the list as is.
    const Case cases[] = {
        {"3,1,2", ",", "1,2,3"},
        {"10,9,1", ",", "1,9,10"},
        {"10,9,1.5", ",", "2,9,10"},
        {" 2, 1 ,2", ",", "1,2,2"},
        {"2.5,3.5,-1", ",", "-1,2,4"},
        {"b,a,10", ",", "10,a,b"},
        {"b,A,a,B", ",", "A,B,a,b"},
        {"b,,a", ",", "a,b"},
        {"b|^a|^c", "|^", "a|^b|^c"},
        {"1,x", ",", "1,x"},
        {"x", "", "x"},
        {"", ",", ""},
        {QString(255, u'z') + ",a", ",", "a," + QString(255, u'z')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Common::SortDelimitedStringUsingRecordset(c.list, c.delimiter), c.expected)
            << c.list.toStdString();
}

TEST(CommonSortDelimitedString, ItemsBeyondTheFieldLimitsFail)
{
    // Each list holds one item outside the sort's fields: a number beyond the 16-bit range, or a
    // text of 256 characters, one more than the 255 that still sorts.
    for (const QString& list :
         {QString("1,40000"), QString("-32769,1"), QString(256, u'z') + ",a"}) {
        const AppError e = raisedBy([&] { Common::SortDelimitedStringUsingRecordset(list, ","); });
        EXPECT_EQ(e.number, errUnanticipated);
        EXPECT_EQ(e.source, "Common.SortDelimitedStringUsingRecordset");
    }
}
