#include "KeyedList.h"
#include "TestDoubles.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(KeyedList, PositionsKeysAndRemoval)
{
    KeyedList<QString> list;
    list.Add("first", "Q1");
    list.Add("second", "12");
    list.Add("third", "q3");
    EXPECT_EQ(list.Count(), 3);

    // A number is a position, a text always a key (also one made of digits).
    EXPECT_EQ(list.Item(2), "second");
    EXPECT_EQ(list.Item(QString("12")), "second");
    EXPECT_EQ(list.Item(QString("Q3")), "third");
    EXPECT_EQ(raisedBy([&] { list.Item(QString("2")); }).number,
              RuntimeError::InvalidProcedureCall);
    EXPECT_EQ(raisedBy([&] { list.Item(12); }).number, RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(raisedBy([&] { list.Item(0); }).number, RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(raisedBy([&] { list.Item(std::nan("")); }).number, RuntimeError::SubscriptOutOfRange);

    // A present key fails without changing anything, whatever its letter case.
    EXPECT_EQ(raisedBy([&] { list.Add("again", "q1"); }).number, RuntimeError::DuplicateKey);
    EXPECT_EQ(list.Count(), 3);

    // Removing moves the later entries up, and their keys still find them.
    list.Remove(QString("q1"));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1), "second");
    EXPECT_EQ(list.Item(QString("Q3")), "third");
    EXPECT_FALSE(list.Exists("Q1"));
    list.Add("first again", "Q1");
    EXPECT_EQ(list.Item(3), "first again");

    QStringList inOrder;
    for (const QString& item : list)
        inOrder << item;
    EXPECT_EQ(inOrder, (QStringList{"second", "third", "first again"}));
}
