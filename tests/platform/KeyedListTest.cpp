#include "KeyedList.h"
#include "CaseFold.h"
#include "FoldedKey.h"
#include "TestDoubles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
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
    EXPECT_FALSE(list.AddIfAbsent("again", "Q3"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(QString("q3")), "third");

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
// from the front, the back and the middle, and popping the front) mixed with additions: from a
// long list that shrinks, and from an empty one that stays short or grows past the index, with
// room reserved or without.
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
                else if (choice == 3 && step % 2 == 1)
                    ASSERT_EQ(list.takeFirst(), expected.front().second) << "step " << step;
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
    KeyedList<int> empty;
    EXPECT_EQ(raisedBy([&] { empty.takeFirst(); }).number, RuntimeError::SubscriptOutOfRange);
}

// Reordering in place must leave the list as adding the entries in that order to a new list
// would: positions, keys in any letter case, walk, and further additions and removals. Orders that
// are not one of every position leave the list alone. Lists short and long, with removed slots
// and keys of every kind (none, empty, mixed case, non-ASCII).
TEST(KeyedList, PermuteMatchesAddingInThatOrder)
{
    const struct {
        int size;
        int removed;
    } runs[] = {{0, 0}, {1, 0}, {5, 2}, {8, 0}, {9, 0}, {40, 0}, {40, 25}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.size);
        SCOPED_TRACE(run.removed);
        const auto keyOf = [](int n) -> std::optional<QString> {
            switch (n % 5) {
            case 0:
                return std::nullopt;
            case 1:
                return n == 1 ? QString() : QStringLiteral("Key%1").arg(n);
            case 2:
                return QStringLiteral("\u00c4%1").arg(n);
            default:
                return QStringLiteral("k%1").arg(n);
            }
        };
        KeyedList<int> list;
        std::vector<int> live;
        for (int n = 0; n < run.size + run.removed; ++n) {
            if (const auto key = keyOf(n))
                list.Add(n, *key);
            else
                list.Add(n);
            live.push_back(n);
        }
        std::mt19937 random(11);
        for (int i = 0; i < run.removed; ++i) {
            const size_t index = random() % live.size();
            list.Remove(int(index) + 1);
            live.erase(live.begin() + std::ptrdiff_t(index));
        }
        std::vector<int16_t> order(live.size());
        std::iota(order.begin(), order.end(), int16_t(1));
        std::shuffle(order.begin(), order.end(), random);

        // Not one of every position: too short, a repeat, out of range.
        std::vector<std::vector<int16_t>> refused = {{}, {0}, order, order};
        if (!order.empty()) {
            refused[0] = {order.begin(), order.end() - 1};
            refused[2].back() = order.front();
            refused[3].back() = int16_t(order.size() + 1);
        }
        for (const auto& wrong : refused) {
            if (wrong == order)
                continue;
            EXPECT_FALSE(list.permute(wrong));
            EXPECT_EQ(std::vector<int>(list.begin(), list.end()), live);
        }

        KeyedList<int> rebuilt;
        for (int16_t position : order) {
            const int value = live[size_t(position - 1)];
            if (const auto key = keyOf(value))
                rebuilt.Add(value, *key);
            else
                rebuilt.Add(value);
        }
        ASSERT_TRUE(list.permute(order));
        const auto same = [&] {
            ASSERT_EQ(list.Count(), rebuilt.Count());
            ASSERT_EQ(std::vector<int>(list.begin(), list.end()),
                      std::vector<int>(rebuilt.begin(), rebuilt.end()));
            for (int position = 1; position <= list.Count(); ++position) {
                ASSERT_EQ(list.at(position), rebuilt.at(position));
                const auto key = list.keyAt(position);
                ASSERT_EQ(key, rebuilt.keyAt(position));
                if (key) {
                    ASSERT_EQ(list.Item(key->toUpper()), rebuilt.at(position));
                    ASSERT_EQ(list.Item(key->toLower()), rebuilt.at(position));
                }
            }
        };
        same();
        for (int n = 0; n < 12; ++n) {
            const QString key = QStringLiteral("NEW%1").arg(n);
            list.Add(1000 + n, key);
            rebuilt.Add(1000 + n, key);
            if (rebuilt.Count() > 2) {
                list.Remove(2);
                rebuilt.Remove(2);
            }
            same();
        }
    }
}

// Keys are the same when their case-folded forms are, in a short list (which compares them) and in
// a long one (which hashes them); a key kept in the index is found by any letter case of it.
TEST(KeyedList, KeysAreTheSameWhenTheirFoldedFormsAre)
{
    const QString longKey(40, u'x');
    const std::pair<QString, QString> pairs[] = {
        {"Q12", "q12"},         {"Q12", "Q13"},       {"Q1", "Q12"},
        {"ÄQ", "äq"},           {"ÄQ", "AQ"},         {QStringLiteral("\u212A1"), "k1"},
        {"Straße", "STRASSE"},  {longKey.toUpper(), longKey},
        {longKey + "Ä", longKey + "ä"}, {QString(), QString()}, {QString(), " "}};
    for (const auto& [first, second] : pairs) {
        const bool same = first.toCaseFolded() == second.toCaseFolded();
        SCOPED_TRACE(first.toStdString() + " / " + second.toStdString());
        EXPECT_EQ(sameKey(first, second), same);
        if (same) {
            EXPECT_EQ(qHash(CaseBlindKey(first)), qHash(CaseBlindKey(second)));
        }
        for (const int others : {0, 10}) {
            KeyedList<int> list;
            for (int other = 0; other < others; ++other)
                list.Add(other, QStringLiteral("other%1").arg(other));
            list.Add(-1, first);
            EXPECT_EQ(list.AddIfAbsent(-2, second), !same);
            EXPECT_EQ(list.Item(QVariant(second)), same ? -1 : -2);
            EXPECT_EQ(list.Item(QVariant(first.toCaseFolded())), -1);
        }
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
