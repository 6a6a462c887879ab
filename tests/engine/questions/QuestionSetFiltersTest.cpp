/*
 * Tests the static question-set filters on candidate lists built from "questionID:objectiveID"
 * strings. It covers the check whether an objective can spare a candidate, random thinning that
 * must leave every objective at least one candidate, and moving or removing the first candidate of
 * an objective. Random thinning runs under a seeded RandomSource installed for the scope of each
 * run, and the same checks repeat for three seeds.
 */
#include "QuestionSetFilters.h"
#include "RandomSource.h"

#include <gtest/gtest.h>

namespace {

// Candidates written as "questionID:objectiveID", difficulty 1.
QuestionSetCandidates candidates(const QStringList& entries)
{
    QuestionSetCandidates list;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u':');
        // Each candidate row holds question ID, objective ID and difficulty "1", and is keyed by
        // its question ID. Every entry must contain a colon.
        list.Add({parts[0], parts[1], QStringLiteral("1")}, parts[0]);
    }
    return list;
}

QStringList entries(const QuestionSetCandidates& list)
{
    QStringList result;
    // Renders candidates back in list order, so tests compare whole orderings and not just
    // membership.
    for (const QStringList& candidate : list)
        result << candidate[0] + u':' + candidate[1];
    return result;
}

TEST(QuestionSetFilters, OKToRemoveNeedsTwoOfTheObjective)
{
    const auto list = candidates({"a1:A", "b1:B", "a2:A"});
    // "A" has two candidates, so one can go; "B" has only one; the objective match is
    // case-sensitive; "C" has no candidates at all.
    EXPECT_TRUE(QuestionSetFilters::OKToRemoveQuestion("A", list));
    EXPECT_FALSE(QuestionSetFilters::OKToRemoveQuestion("B", list));
    EXPECT_FALSE(QuestionSetFilters::OKToRemoveQuestion("a", list)) << "exact comparison";
    EXPECT_FALSE(QuestionSetFilters::OKToRemoveQuestion("C", list));
}

TEST(QuestionSetFilters, RandomFilterNeverRemovesAnObjectivesLastCandidate)
{
    struct Case {
        int16_t a, b;
        int expectedCount;
    };
    // Six candidates; at most three can go before every objective is down to one.
    const Case cases[] = {{4, 0, 4}, {0, 5, 5}, {6, 6, 6}, {9, 1, 6}, {1, 2, 3}, {0, 0, 3}};
    // The list holds three A, one B and two C. The expected count for each (a, b) pair is checked,
    // and for every seed each of A, B and C must keep at least one candidate.
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SeededRandom random(seed);
            // The seeded source is installed only for this iteration's scope, so each seed gives
            // its own draw.
            Service<RandomSource>::Scoped scope(random);
            auto list = candidates({"a1:A", "a2:A", "b1:B", "a3:A", "c1:C", "c2:C"});
            QuestionSetFilters::RandomFilter(c.a, c.b, list);
            EXPECT_EQ(list.Count(), c.expectedCount) << c.a << "/" << c.b;
            for (const char* objective : {"A", "B", "C"}) {
                int left = 0;
                for (const QStringList& candidate : list)
                    left += candidate[1] == QLatin1String(objective) ? 1 : 0;
                EXPECT_GE(left, 1) << objective;
            }
        }
    }
}

TEST(QuestionSetFilters, MoveAndRemoveTheFirstCandidateOfAnObjective)
{
    auto source = candidates({"a1:A", "b1:B", "a2:A"});
    QuestionSetCandidates target;
    EXPECT_TRUE(QuestionSetFilters::AddOneQuestionForObjective("A", source, target));
    EXPECT_EQ(entries(source), QStringList({"b1:B", "a2:A"}));
    EXPECT_EQ(entries(target), QStringList({"a1:A"}));
    // The moved candidate lands in the target without the key it had in the source.
    EXPECT_FALSE(target.keyAt(1).has_value()) << "moved without a key";
    EXPECT_FALSE(QuestionSetFilters::AddOneQuestionForObjective("C", source, target));

    auto list = candidates({"a1:A", "b1:B", "a2:A"});
    EXPECT_FALSE(QuestionSetFilters::RemoveOneQuestionForObjective("B", list));
    EXPECT_TRUE(QuestionSetFilters::RemoveOneQuestionForObjective("A", list));
    EXPECT_EQ(entries(list), QStringList({"b1:B", "a2:A"}));
    EXPECT_FALSE(QuestionSetFilters::RemoveOneQuestionForObjective("A", list));
}

} // namespace
