// Members of the question window that no flow of the program reaches: the hidden labels of the
// mentoring service's web links, the row height of a text answer and the place of the question
// picture beside a hot-spot answer.
#include "QuestionWindowSupport.h"

#include "engine/common/ErrorCodes.h"

#include <QUrlQuery>

namespace {

class QuestionWindowSpareMembers : public QuestionWindowFixture {};

TEST_F(QuestionWindowSpareMembers, WebLinkLabelsOpenTheirLinkWhenClicked)
{
    startSession(tstStudy, ansrWhenComplete);
    struct Case {
        const char* name;
        const char* caption;
        const char* toolTip;
        const char* link;
    };
    const Case cases[] = {
        {"lblCalvard", "Live Tutor", "Click here to access a Calvard Session", "1"},
        {"lblFaq", "FAQs on this Topic", "Click here to access FAQs on this Topic", "2"},
        {"lblMessageBoard", "Message Board", "Click here to access the Message Board", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = control<QLabel>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.caption);
        EXPECT_EQ(label->toolTip(), c.toolTip);
        EXPECT_TRUE(label->font().underline());
        EXPECT_TRUE(label->isHidden());

        // Nothing shows them; shown, a click opens the knowledge pool's page of that link.
        label->setVisible(true);
        shell.opened.clear();
        QTest::mouseClick(label, Qt::LeftButton);
        ASSERT_EQ(shell.opened.size(), 1u);
        EXPECT_EQ(shell.opened[0].host(), "pool.test");
        EXPECT_EQ(QUrlQuery(shell.opened[0]).queryItemValue(QStringLiteral("LID")), c.link);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(CalculateRowHeight, GivesALineOf350PerStarted120CharactersRoundedHalfToEven)
{
    const std::pair<qsizetype, int16_t> cases[] = {
        {0, 350},
        {1, 350},
        {120, 350},
        // 121 / 120 * 350 = 352.9
        {121, 353},
        {240, 700},
        // 367.5 and 402.5: the tie goes to the even neighbour.
        {126, 368},
        {138, 402},
        {11234, 32766}};
    for (const auto& [length, height] : cases)
        EXPECT_EQ(app::frmQuestion::CalculateRowHeight(QString(length, u'x')), height) << length;
}

TEST(CalculateRowHeight, AHeightBeyond16BitsFailsAsTheWindowsOwnError)
{
    const AppError error =
        raisedBy([] { app::frmQuestion::CalculateRowHeight(QString(11235, u'x')); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, "frmQuestion.CalculateRowHeight");
}

TEST_F(QuestionWindowSpareMembers, AHotSpotQuestionMovesTheQuestionPictureToTheLeftEdge)
{
    // q1 shows its picture inline, centred; q5 is a hot spot, whose control shows the picture.
    startSession(tstStudy, ansrWhenComplete);
    auto* graphic = control<QLabel>(QStringLiteral("imgQuestionGraphic"));
    const int iconLeft = control<QLabel>(QStringLiteral("imgQuestion"))->x();
    ASSERT_GT(graphic->x(), iconLeft);
    showQuestion(QStringLiteral("q5"));
    ASSERT_TRUE(control<QWidget>(QStringLiteral("MarlixCtrl1"))->isVisible());
    EXPECT_EQ(graphic->x(), iconLeft);
    EXPECT_TRUE(graphic->isHidden());
}

} // namespace
