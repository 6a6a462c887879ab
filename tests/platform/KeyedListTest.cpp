#include "KeyedList.h"
#include "CaseFold.h"
#include "FoldedKey.h"
#include "TestDoubles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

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

// An empty key is a key like any other: it finds its entry, and a second entry under it is
// refused; an entry added without a key has none.
TEST(KeyedList, AnEmptyKeyIsAKey)
{
    KeyedList<QString> list;
    list.Add("keyless");
    list.Add("first empty", QString());
    EXPECT_EQ(raisedBy([&] { list.Add("second empty", QString()); }).number,
              RuntimeError::DuplicateKey);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Exists(QString()));
    EXPECT_EQ(list.Item(QString()), "first empty");
    EXPECT_FALSE(list.keyAt(1).has_value());
    EXPECT_EQ(list.keyAt(2), QString());
    list.Remove(QString());
    EXPECT_FALSE(list.Exists(QString()));
    EXPECT_EQ(list.Count(), 1);
}

// Removals leave the list's slots in place until they are compacted, and a short list has no
// index of its keys until it grows; positions, keys and the order of a walk must not show either.
// Compared with a plain list after every step of a long run of removals (by position and by key,
// from the front, the back and the middle) mixed with additions: from a long list that shrinks,
// and from an empty one that stays short or grows past the index, with room reserved or without.
TEST(KeyedList, ManyRemovalsKeepPositionsAndKeys)
{
    const struct {
        int initial;
        unsigned addsInTen;
        int reserved;
    } runs[] = {{300, 3, 0}, {0, 5, 0}, {0, 6, 0}, {0, 5, 4}, {0, 6, 100}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.initial);
        SCOPED_TRACE(run.addsInTen);
        SCOPED_TRACE(run.reserved);
        KeyedList<int> list;
        list.reserve(run.reserved);
        std::vector<std::pair<std::optional<QString>, int>> expected;
        std::mt19937 random(7);
        int next = 0;
        const auto add = [&] {
            // Every third entry has no key.
            const std::optional<QString> key =
                next % 3 == 0 ? std::nullopt : std::optional(QStringLiteral("K%1").arg(next));
            if (key)
                list.Add(next, *key);
            else
                list.Add(next);
            expected.emplace_back(key, next);
            ++next;
        };
        for (int i = 0; i < run.initial; ++i)
            add();

        for (int step = 0; step < 2000; ++step) {
            const unsigned choice = random() % 10;
            if (choice < run.addsInTen || expected.empty()) {
                add();
            } else {
                size_t index = random() % expected.size();
                if (choice == 3)
                    index = 0;
                if (choice == 4)
                    index = expected.size() - 1;
                if (choice >= 8 && expected[index].first)
                    list.Remove(expected[index].first->toLower());
                else
                    list.Remove(int(index) + 1);
                expected.erase(expected.begin() + std::ptrdiff_t(index));
            }

            ASSERT_EQ(list.Count(), int(expected.size())) << "step " << step;
            std::vector<int> walked(list.begin(), list.end());
            std::vector<int> wanted;
            for (const auto& [key, value] : expected)
                wanted.push_back(value);
            ASSERT_EQ(walked, wanted) << "step " << step;
            for (int position = 1; position <= list.Count(); ++position) {
                const auto& [key, value] = expected[size_t(position - 1)];
                ASSERT_EQ(list.at(position), value);
                ASSERT_EQ(list.keyAt(position), key);
                if (key) {
                    ASSERT_EQ(list.Item(*key), value);
                }
            }
            // A present key is refused in any letter case, indexed or not.
            if (!expected.empty() && expected.back().first) {
                ASSERT_EQ(raisedBy([&] { list.Add(0, expected.back().first->toUpper()); }).number,
                          RuntimeError::DuplicateKey);
                ASSERT_EQ(list.Count(), int(expected.size()));
            }
        }
        // The first keyed entries went long ago; their keys went with them.
        EXPECT_FALSE(list.Exists(QStringLiteral("K1")));
        EXPECT_EQ(raisedBy([&] { list.Item(QStringLiteral("K2")); }).number,
                  RuntimeError::InvalidProcedureCall);
        EXPECT_EQ(raisedBy([&] { list.Item(list.Count() + 1); }).number,
                  RuntimeError::SubscriptOutOfRange);
    }
}

TEST(CaseFold, FoldsAsTheUnicodeTablesDo)
{
    for (const QString& text : {QString(), QStringLiteral("q1"), QStringLiteral("Q1"),
                                QStringLiteral("aBc-XYZ_09 @[`{"), QStringLiteral("Straße"),
                                QStringLiteral("ÄQ"), QStringLiteral("QÄ"), QStringLiteral("ǅ")}) {
        EXPECT_EQ(caseFolded(text), text.toCaseFolded()) << text.toStdString();
        EXPECT_EQ(FoldedKey(text).text(), text.toCaseFolded()) << text.toStdString();
        const QString longKey = text + QString(40, u'X');
        EXPECT_EQ(FoldedKey(longKey).text(), longKey.toCaseFolded()) << longKey.toStdString();
    }
}
