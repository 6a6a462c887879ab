/*
 * Checks the table's bounds, its empty form and how growing it keeps the stored cells. It also
 * checks the single-byte code page converter, first on chosen text in both directions and then
 * against Qt's own windows-1252 decoder for every byte value.
 */
#include "TableArray.h"
#include "TestDoubles.h"
#include "Win1252.h"

#include <gtest/gtest.h>

#include <QStringDecoder>

TEST(TableArray, BoundsAndTheEmptyForm)
{
    const TableArray empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.upperBound(1), 0);
    EXPECT_EQ(empty.upperBound(2), 0);
    // Reading a cell of the empty table gives an invalid value rather than raising.
    EXPECT_FALSE(empty(0, 0).isValid());

    TableArray table(3, 2);
    table(1, 1) = "key1";
    table(3, 2) = "last";
    EXPECT_EQ(table.upperBound(1), 3);
    EXPECT_EQ(table.upperBound(2), 2);
    // Each subscript is checked against its own bound: 4 passes the first bound of 3, and 3 passes
    // the second bound of 2.
    EXPECT_EQ(raisedBy([&] { table(4, 1); }).number, RuntimeError::SubscriptOutOfRange);
    EXPECT_EQ(raisedBy([&] { table(1, 3); }).number, RuntimeError::SubscriptOutOfRange);

    // Growing to 5 keeps both stored cells and widens the second subscript, so (3, 5), out of
    // range before, now reads as an unset, invalid value.
    table.resizeRows(5);
    EXPECT_EQ(table(1, 1), "key1");
    EXPECT_EQ(table(3, 2), "last");
    EXPECT_FALSE(table(3, 5).isValid());
}

TEST(Win1252, RoundTripsTheCodePageAndReplacesWhatItLacks)
{
    // The length is given so the literal is taken byte for byte, and the expected text below pins
    // what each byte decodes to.
    const QByteArray bytes("\x80 \x93q\x94 \xe9", 7);
    const QString text = Win1252::decode(bytes);
    EXPECT_EQ(text, QString::fromUtf8("€ “q” é"));
    // Encoding the decoded text gives back the same seven bytes.
    EXPECT_EQ(Win1252::encode(text), bytes);
    // A character the code page lacks still takes one byte, so three characters give three bytes.
    EXPECT_EQ(Win1252::encode(QString::fromUtf8("a\u4e00b")).size(), 3);
}

// The table decode against the system's converter, for every byte value on its own and in one
// text, and for an empty input.
TEST(Win1252, DecodesEveryByteAsTheSystemConverterDoes)
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, char(byte));
        EXPECT_EQ(Win1252::decode(one), QStringDecoder("windows-1252")(one)) << byte;
        every.append(char(byte));
    }
    const QString decoded = Win1252::decode(every);
    EXPECT_EQ(decoded, QStringDecoder("windows-1252")(every));
    EXPECT_EQ(decoded.size(), 256);
    // Empty input decodes to a string that is empty but not null.
    EXPECT_FALSE(Win1252::decode(QByteArray()).isNull());
    EXPECT_TRUE(Win1252::decode(QByteArray()).isEmpty());
}
