#include "KeyHash.h"
#include "TextKey.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// Keys of every length up to past two of the hash's 16-byte blocks, so that each way the tail
// is read is covered.
QStringList keysOfEveryLength()
{
    QStringList keys;
    for (int length = 0; length <= 40; ++length)
        keys.append(QString(length, QLatin1Char('q')));
    return keys;
}

TEST(KeyHash, DependsOnTheSeed)
{
    for (const QString& key : keysOfEveryLength()) {
        EXPECT_NE(KeyHash::hash(key, 1), KeyHash::hash(key, 2)) << key.size();
        EXPECT_EQ(KeyHash::hash(key, 7), KeyHash::hash(key, 7)) << key.size();
        EXPECT_EQ(KeyHash::hash(key), KeyHash::hash(key, KeyHash::processSeed())) << key.size();
    }
}

TEST(KeyHash, TellsApartKeysThatDifferInOneCharacterOrInLength)
{
    // Every key of one to 40 characters, and each with one character changed at every place:
    // the overlapping reads of the tail must see every character and the length.
    QSet<size_t> hashes;
    int keys = 0;
    for (const QString& key : keysOfEveryLength()) {
        hashes.insert(KeyHash::hash(key, 3));
        ++keys;
        for (int at = 0; at < key.size(); ++at) {
            QString changed = key;
            changed[at] = QLatin1Char('r');
            hashes.insert(KeyHash::hash(changed, 3));
            ++keys;
        }
    }
    EXPECT_EQ(hashes.size(), keys);
}

TEST(TextKey, FindsTheTextsItHolds)
{
    QHash<TextKey, int> rows;
    for (int row = 1; row <= 2000; ++row)
        rows.insert(QStringLiteral("Q%1").arg(row), row);
    for (int row = 1; row <= 2000; ++row)
        EXPECT_EQ(rows.value(QStringLiteral("Q%1").arg(row)), row);
    EXPECT_FALSE(rows.contains(QStringLiteral("q1")));
    EXPECT_FALSE(rows.contains(QString()));
}

} // namespace
