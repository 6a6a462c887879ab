/*
 * Tests CSStack as a first-in, first-out queue that drops empty values and values already queued,
 * comparing them without regard to case. StackItems lists the queue with a space before each item,
 * and popping an empty queue yields an empty string.
 */
#include "CSStack.h"

#include <gtest/gtest.h>

TEST(CSStack, QueuesDistinctValuesFirstInFirstOut)
{
    CSStack queue;
    queue.PushStackItem("a");
    queue.PushStackItem("b");
    queue.PushStackItem("a");
    // The repeated "a" and the empty value are both dropped, so only two items remain.
    queue.PushStackItem("");
    EXPECT_EQ(queue.ItemCount(), 2);
    EXPECT_EQ(queue.StackItems(), " a b");

    EXPECT_EQ(queue.PopStackItem(), "a");
    EXPECT_EQ(queue.ItemCount(), 1);
    EXPECT_EQ(queue.PopStackItem(), "b");
    EXPECT_EQ(queue.ItemCount(), 0);
    EXPECT_EQ(queue.PopStackItem(), "");
    EXPECT_EQ(queue.StackItems(), "");
}

TEST(CSStack, ValuesDifferingOnlyInCaseAreTheSame)
{
    CSStack queue;
    QString value = "Q1";
    queue.PushStackItem(value);
    queue.PushStackItem("q1");
    EXPECT_EQ(queue.ItemCount(), 1);
    EXPECT_EQ(queue.PopStackItem(), "Q1");
    EXPECT_EQ(value, "Q1");
}

TEST(CSStack, APoppedValueCanBeQueuedAgainAtTheEnd)
{
    CSStack queue;
    for (const char* value : {"a", "b", "c"})
        queue.PushStackItem(value);
    EXPECT_EQ(queue.PopStackItem(), "a");
    queue.PushStackItem("a");
    queue.PushStackItem("B");
    EXPECT_EQ(queue.StackItems(), " b c a");
}
