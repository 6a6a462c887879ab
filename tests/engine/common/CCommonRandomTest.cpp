/*
 * Tests CCommon's random ordering helpers, with a generator swapped in through
 * Service<RandomSource>::Scoped for the length of each scope. ScriptedRandom replays fixed draws
 * so exact results can be traced by hand, while SeededRandom gives repeatable sequences for wider
 * checks. ReturnRandom is expected to rank n draws, each taken right after a re-seed.
 * ranksByRepeatedScan rebuilds those ranks independently from the same draws so the two results
 * can be compared. ReturnRandomNumber and ReturnRandomizeList take their draws from the same
 * installed generator.
 */
#include "CCommon.h"
#include "TestDoubles.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

namespace {

// Hands out the given draws in order and counts the re-seeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : m_draws(std::move(draws)) {}
    // at throws once the script runs out, so a member that draws more often than expected fails
    // loudly.
    float Rnd() override { return m_draws.at(m_next++); }
    // Only counts re-seeds; the script carries on from where it was.
    void Randomize() override { ++reseeds; }

    int reseeds = 0;

private:
    std::vector<float> m_draws;
    size_t m_next = 0;
};

std::vector<int16_t> randomOrder(uint64_t seed, int16_t n)
{
    SeededRandom random(seed);
    // The scope installs random only until it ends, so the order must be built inside this
    // function.
    Service<RandomSource>::Scoped scope(random);
    std::vector<int16_t> order;
    CCommon().ReturnRandom(order, n);
    return order;
}

// The ranks as they were first computed: n scans for the smallest unused draw (below 1.0, the
// lowest index among equals, index 0 when none is left), each used draw then set to 1.0.
std::vector<int16_t> ranksByRepeatedScan(std::vector<float> draws)
{
    std::vector<int16_t> ranks(draws.size(), 0);
    for (size_t rank = 1; rank <= draws.size(); ++rank) {
        // Starting at 1.0 means a draw of 1.0, a draw above it, or NaN is never chosen. When no
        // draw qualifies, smallest stays 0 and index 0 takes the rank.
        float minimum = 1.0f;
        size_t smallest = 0;
        for (size_t i = 0; i < draws.size(); ++i) {
            // Strict less-than keeps the first of equal draws, which gives ties to the lower
            // index.
            if (draws[i] < minimum) {
                minimum = draws[i];
                smallest = i;
            }
        }
        ranks[smallest] = int16_t(rank);
        // Marking the used draw as 1.0 removes it from later scans.
        draws[smallest] = 1.0f;
    }
    return ranks;
}

// The draws ReturnRandom takes from the generator: a re-seed before each.
std::vector<float> drawsOf(RandomSource& random, size_t n)
{
    std::vector<float> draws(n);
    for (float& draw : draws) {
        // Re-seeds and then draws, in ReturnRandom's order, so a SeededRandom consumed here
        // matches one consumed by ReturnRandom.
        random.Randomize();
        draw = random.Rnd();
    }
    return draws;
}

} // namespace

TEST(CCommonReturnRandom, GivesEachDrawItsRankWithTiesToTheLowerIndex)
{
    // Worked example: 0.1 at index 1 ranks 1, the tied 0.1 at index 3 ranks 2, 0.5 ranks 3 and 0.9
    // ranks 4, giving {3, 1, 4, 2}.
    ScriptedRandom random({0.5f, 0.1f, 0.9f, 0.1f});
    Service<RandomSource>::Scoped scope(random);
    std::vector<int16_t> order;
    CCommon().ReturnRandom(order, 4);
    EXPECT_EQ(order, (std::vector<int16_t>{3, 1, 4, 2}));
    // One re-seed is expected per draw.
    EXPECT_EQ(random.reseeds, 4);
}

TEST(CCommonReturnRandom, IsAPermutationReproducibleUnderASeed)
{
    for (int16_t n : {1, 2, 5, 50}) {
        const std::vector<int16_t> order = randomOrder(42, n);
        std::vector<int16_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int16_t> expected(static_cast<size_t>(n));
        std::iota(expected.begin(), expected.end(), int16_t(1));
        EXPECT_EQ(sorted, expected);
        // The same seed must give the same order again.
        EXPECT_EQ(randomOrder(42, n), order);
    }
    // Different seeds are expected to differ at 50 items.
    EXPECT_NE(randomOrder(1, 50), randomOrder(2, 50));
}

TEST(CCommonReturnRandom, RanksAsTheRepeatedScanForSmallestDidForTheSameDraws)
{
    for (uint64_t seed : {1u, 7u, 42u, 1234u, 99991u}) {
        for (int16_t n : {1, 2, 3, 17, 256, 4000}) {
            SeededRandom source(seed);
            // A fresh SeededRandom with the same seed reproduces the draws ReturnRandom took.
            EXPECT_EQ(randomOrder(seed, n), ranksByRepeatedScan(drawsOf(source, size_t(n))))
                << "seed " << seed << ", n " << n;
        }
    }
    // Ties, draws that are not below 1.0 (never picked: index 0 takes the ranks left over) and
    // other draws no generator of ours gives.
    const std::vector<float> scripted[] = {
        {0.5f, 0.5f, 0.5f, 0.25f},  {0.3f, 1.0f, 0.2f},
        {1.0f, 0.4f, 0.1f},         {0.7f, 2.0f, std::nanf(""), 0.1f, 1.0f},
        {-0.0f, 0.0f, -1.0f, 0.0f}, {1.0f, 1.0f},
    };
    for (const std::vector<float>& draws : scripted) {
        ScriptedRandom random(draws);
        Service<RandomSource>::Scoped scope(random);
        std::vector<int16_t> order;
        CCommon().ReturnRandom(order, int16_t(draws.size()));
        EXPECT_EQ(order, ranksByRepeatedScan(draws));
    }
}

TEST(CCommonReturnRandom, NothingToOrderLeavesTheArrayAlone)
{
    // Zero and negative counts return without touching the vector or drawing.
    for (int16_t n : {0, -3}) {
        std::vector<int16_t> order{7, 7};
        CCommon().ReturnRandom(order, n);
        EXPECT_EQ(order, (std::vector<int16_t>{7, 7}));
    }
}

TEST(CCommonReturnRandomNumber, StaysWithinTheBoundsAndMovesThem)
{
    struct Case {
        float draw;
        int16_t start;
        int16_t end;
        int16_t expected;
    };
    // A draw of 0.0 gives the end bound and 0.9999 gives the start bound. Equal bounds always give
    // that one value, and negative bounds behave the same way.
    const Case cases[] = {
        {0.0f, 1, 6, 6}, {0.9999f, 1, 6, 1}, {0.5f, 1, 6, 4},
        {0.0f, 1, 1, 1}, {0.9999f, 1, 1, 1}, {0.5f, -5, -3, -4},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.draw});
        Service<RandomSource>::Scoped scope(random);
        int16_t start = c.start;
        int16_t end = c.end;
        EXPECT_EQ(CCommon().ReturnRandomNumber(start, end), c.expected);
        // Both bounds come back widened by one on each side.
        EXPECT_EQ(start, c.start - 1);
        EXPECT_EQ(end, c.end + 1);
        // Unlike ReturnRandom, this member does no re-seed before the draw.
        EXPECT_EQ(random.reseeds, 0);
    }

    SeededRandom random(7);
    Service<RandomSource>::Scoped scope(random);
    std::set<int16_t> seen;
    // 600 draws are enough for seed 7 to reach every value from 1 to 6, and nothing outside that
    // range.
    for (int i = 0; i < 600; ++i) {
        int16_t start = 1;
        int16_t end = 6;
        seen.insert(CCommon().ReturnRandomNumber(start, end));
    }
    EXPECT_EQ(seen, (std::set<int16_t>{1, 2, 3, 4, 5, 6}));
}

TEST(CCommonReturnRandomNumber, ABoundOutside16BitsFailsAndTheMovedOneStaysMoved)
{
    int16_t start = 1;
    // end cannot be widened past 32767, so the call fails after start has already been lowered to
    // 0.
    int16_t end = 32767;
    const AppError e = raisedBy([&] { CCommon().ReturnRandomNumber(start, end); });
    EXPECT_EQ(e.source, "CCommon.ReturnRandomNumber");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 32767);
}

TEST(CCommonReturnRandomizeList, PutsTheItemsInTheDrawnOrder)
{
    struct Case {
        QString list;
        QString delimiter;
        std::vector<float> draws;
        QString expected;
    };
    // Worked example: draws 0.3, 0.2, 0.1 rank a, b, c as 3, 2, 1, so c comes first. In the second
    // case the empty item ranks 3 and goes last, which leaves a trailing comma. A multi-character
    // delimiter splits and rejoins the same way. An empty delimiter leaves the list whole, and an
    // empty list takes no draws.
    const Case cases[] = {
        {"a,b,c", ",", {0.3f, 0.2f, 0.1f}, "c,b,a"},
        {"a,,b", ",", {0.1f, 0.3f, 0.2f}, "a,b,"},
        {"x|^y", "|^", {0.6f, 0.2f}, "y|^x"},
        {"a", ",", {0.5f}, "a"},
        {"a,b", "", {0.5f}, "a,b"},
        {"", ",", {}, ""},
    };
    for (const Case& c : cases) {
        ScriptedRandom random(c.draws);
        Service<RandomSource>::Scoped scope(random);
        EXPECT_EQ(CCommon().ReturnRandomizeList(c.list, c.delimiter), c.expected);
    }
}

TEST(CCommonReturnRandomizeList, KeepsEveryItemAndReturnsTheInputWhenItCannotOrderIt)
{
    SeededRandom random(3);
    Service<RandomSource>::Scoped scope(random);
    CCommon common;
    // Sorting the shuffled items checks that none were lost or duplicated, empty ones included.
    QStringList shuffled = common.ReturnRandomizeList("q1,q2,,q4,q5", ",").split(',');
    shuffled.sort();
    EXPECT_EQ(shuffled, (QStringList{"", "q1", "q2", "q4", "q5"}));

    // 32767 items cannot be ranked, so the text is returned as given instead of raising.
    const QString tooMany = QStringList(32767, "a").join(',');
    EXPECT_EQ(common.ReturnRandomizeList(tooMany, ","), tooMany);
}
