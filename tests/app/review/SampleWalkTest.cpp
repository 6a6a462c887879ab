// Every shipped sample test, in every mode its options window offers, walked with Next and
// Previous from its first question to its last, through every case study, then scored and
// reviewed: every question of the session is shown, and as many questions are shown as scored.
#include "ReviewTestSupport.h"

#include "score/frmScoreReport.h"

#include <QSet>
#include <QTabWidget>

namespace {

struct Mode {
    int16_t mode;
    const char* tab;
};
const Mode kModes[] = {{tstStudy, "&Study Mode"},
                       {tstCert, "C&ertification Mode"},
                       {tstCustom, "C&ustom Mode"},
                       {tstAdaptive, "&Adaptive Mode"}};

class SampleWalk : public ReviewFixture, public ::testing::WithParamInterface<const char*> {
protected:
    QStringList offeredTabs()
    {
        QStringList tabs;
        auto* strip = program->KvTestOptions().Control<QTabWidget>(QStringLiteral("TabStrip1"));
        for (int i = 0; strip && i < strip->count(); ++i)
            tabs << strip->tabText(i);
        return tabs;
    }

    // Next until the list opens at a section's end, then the list's Next Case Study, until the
    // list offers no further section. Gives the IDs of the questions shown.
    QSet<QString> walkForward()
    {
        QSet<QString> shown;
        for (int guard = 0; guard < 2000; ++guard) {
            if (showing(question())) {
                shown.insert(question()->ShownQuestionID());
                click(question(), QStringLiteral("btnNext"));
            } else if (showing(list()) &&
                       in<QPushButton>(list(), QStringLiteral("btnNextCase"))->isVisible()) {
                click(list(), QStringLiteral("btnNextCase"));
            } else {
                break;
            }
        }
        return shown;
    }

    // Previous from the shown question until the list opens or no question lies before it.
    QSet<QString> walkBack()
    {
        QSet<QString> shown;
        for (int guard = 0; guard < 2000 && showing(question()); ++guard) {
            shown.insert(question()->ShownQuestionID());
            auto* previous = in<QPushButton>(question(), QStringLiteral("btnPrevious"));
            if (!previous->isEnabled())
                break;
            QTest::mouseClick(previous, Qt::LeftButton);
        }
        return shown;
    }

    // The IDs of the questions that the list shows.
    QSet<QString> listedIDs()
    {
        QSet<QString> ids;
        for (const QString& number : listedNumbers())
            if (!number.isEmpty())
                ids.insert(
                    questions().GetIDForQuestionNumber(int16_t(number.chopped(1).toInt()), true));
        return ids;
    }

    void walkMode(int16_t mode)
    {
        startTest(QString::fromLatin1(GetParam()), mode);
        ASSERT_TRUE(showing(question()));
        const int sessionQuestions = questions().Count();

        if (mode == tstAdaptive) {
            // The adaptive test asks for an answer each time and ends itself.
            QSet<QString> shown;
            for (int guard = 0; guard < 500 && showing(question()); ++guard) {
                shown.insert(question()->ShownQuestionID());
                ASSERT_TRUE(answerShown()) << question()->ShownQuestionID().toStdString();
                click(question(), QStringLiteral("btnNext"));
            }
            ASSERT_TRUE(test().TestOver());
            TableArray score;
            QVariant percent;
            test().GetScoreByTest(score, percent);
            EXPECT_EQ(shown.size(), score(5, 1).toInt());
            return;
        }

        const QSet<QString> forward = walkForward();
        ASSERT_TRUE(showing(list()));
        EXPECT_FALSE(in<QPushButton>(list(), QStringLiteral("btnNextCase"))->isVisible());
        // The last section, walked back from its last question with Previous alone.
        const QSet<QString> lastSection = listedIDs();
        QTest::mouseClick(in<QLabel>(list(), QStringLiteral("lblLegend5")), Qt::LeftButton);
        EXPECT_EQ(walkBack(), lastSection);

        EXPECT_EQ(forward.size(), sessionQuestions);
        EXPECT_EQ(scoreFromList(), forward.size());

        // Reviewing the scored test from the score report: all questions, each one reached.
        auto* report = loaded<app::frmScoreReport>("frmScoreReport");
        click(report, QStringLiteral("btnReviewAnswers0"));
        ASSERT_TRUE(showing(list()));
        EXPECT_EQ(listedIDs().size(), sessionQuestions);
        EXPECT_TRUE(in<QPushButton>(list(), QStringLiteral("btnEnd"))->isVisible());
        clickCell(rowOfNumber(1), 2);
        ASSERT_TRUE(showing(question()));
        EXPECT_EQ(walkForward().size(), sessionQuestions);
        QTest::mouseClick(in<QLabel>(list(), QStringLiteral("lblLegend5")), Qt::LeftButton);
        EXPECT_EQ(walkBack().size(), sessionQuestions);
    }
};

TEST_P(SampleWalk, EveryQuestionIsShownAndScoredInEveryOfferedMode)
{
    start();
    main().RetrieveTest(path(QStringLiteral("Tests/") + QString::fromLatin1(GetParam())), false);
    const QStringList tabs = offeredTabs();
    ASSERT_FALSE(tabs.isEmpty());
    for (const Mode& mode : kModes) {
        if (!tabs.contains(QString::fromLatin1(mode.tab)))
            continue;
        SCOPED_TRACE(mode.tab);
        walkMode(mode.mode);
        main().RemoveExistingTest();
    }
    // Nothing went wrong on the way: the only question asked is whether to end the test.
    for (const auto& box : boxes.shown)
        EXPECT_EQ(box.prompt, "Are you sure you want to end your test?");
}

INSTANTIATE_TEST_SUITE_P(Shipped, SampleWalk,
                         ::testing::Values("Storage Administration Practice.zuv",
                                           "Storage Security Practice.zuv",
                                           "Storage Security Upgrade Practice.zuv",
                                           "_Storage Security Demo.zuv", "__Lesson 2 Review.zuv"));

} // namespace
