// The arithmetic of the score report: elapsed time, row percentages, the pass rule, the bars and
// the chapter order of the learning plan.
#include "ScoreRules.h"

#include <gtest/gtest.h>

using namespace ScoreRules;

TEST(ScoreRules, ElapsedTime)
{
    struct Case {
        int64_t seconds;
        int16_t timerLength;
        bool timed;
        const char* text;
    };
    const Case cases[] = {
        {59, 90, true, "0:59"},
        {60, 90, true, "1:00"},
        {61, 90, true, "1:01"},
        {125, 90, true, "2:05"},
        {3725, 90, true, "62:05"},
        {3605, 60, true, "60:00"},
        // An untimed session shows the time it took, whatever length the test names.
        {3725, 60, false, "62:05"},
        // A length of 0 caps nothing.
        {125, 0, true, "2:05"},
        {0, 0, true, "0:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedText(c.seconds, c.timerLength, c.timed), c.text) << c.seconds;
}

TEST(ScoreRules, RowPercentagesScoreLabelAndBars)
{
    EXPECT_EQ(GetScoreValue(199, 200), 99);
    EXPECT_EQ(GetScoreValue(200, 200), 100);
    EXPECT_EQ(GetScoreValue(1, 8), 12); // 12.5 to even
    EXPECT_EQ(GetScoreValue(0, 0), 0);
    EXPECT_EQ(GetScoreValue(3, 4, 70.0), 70);
    EXPECT_EQ(BulletBar(100).size(), 80);
    EXPECT_EQ(BulletBar(0), QString());
    EXPECT_EQ(BulletBar(85), QString(68, QChar(0x2022)));
}

// A session's score is one whole figure, rounded once from its answers, never from its score on the
// 1000-point scale, which is rounded already: 3 of 55 is 54.5 tenths but 5 %.
TEST(ScoreRules, ASessionsScoreIsRoundedOnceFromItsAnswers)
{
    const struct {
        int correct;
        int counted;
        int figure;
    } cases[] = {
        {3, 55, 5}, {5, 11, 45}, {6, 11, 55},    {1, 8, 12},      {3, 8, 38},
        {0, 0, 0},  {0, 5, 0},   {199, 200, 99}, {200, 200, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionPercent(c.correct, c.counted), c.figure)
            << c.correct << " of " << c.counted;
}

TEST(ScoreRules, CorrectAnswersNeededToPass)
{
    EXPECT_EQ(NeededToPass(700, 33), 24);
    EXPECT_EQ(PassingPercentage(24, 33), 73);
    EXPECT_EQ(NeededToPass(650, 10), 7);
    EXPECT_EQ(NeededToPass(700, 10), 7);
    // Nothing counted needs nothing and divides by nothing.
    EXPECT_EQ(NeededToPass(700, 0), 0);
    EXPECT_EQ(PassingPercentage(0, 0), 0);
}

TEST(ScoreRules, ChapterListsSortByNumberWithAppendicesLast)
{
    struct Case {
        const char* text;
        const char* prefix;
        const char* sorted;
    };
    const Case cases[] = {
        {"12,3,appendix b,1", "Chapter ", "Chapter 1,Chapter 3,Chapter 12,appendix b"},
        {"Module 3,1", "Module ", "Module 1,Module 3"},
        {"appendix a", "Chapter ", "appendix a"},
        {"Lesson 2,Lesson 1", "Chapter ", "Lesson 2,Lesson 1"},
        {"Lesson 2,appendix c", "Chapter ", "Lesson 2,appendix c"},
        {"1,10,2", "Chapter ", "Chapter 1,Chapter 2,Chapter 10"},
        {"3:2,1", "Chapter ", "Chapter 1,Chapter 3:2"},
        // Neither a prefix in another letter case nor a number beyond 16 bits stops the sort.
        {"module 3,Module 1", "Module ", "Module 1,Module 3"},
        {"40000,2", "Chapter ", "Chapter 2,Chapter 40000"},
        {"", "Chapter ", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(SortChapterList(c.text, c.prefix), c.sorted) << c.text;
    EXPECT_EQ(ProperCase("chapter 1, appendix b"), "Chapter 1, Appendix B");
}
