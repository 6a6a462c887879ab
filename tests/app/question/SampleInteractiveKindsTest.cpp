// The question window over the sample test's questions of the list, tree and drag-and-connect
// kinds: each answered in its control, handed to the engine, shown again, and reviewed beside the
// locked copy with the correct answer.
#include "QuestionWindowSupport.h"

#include "SampleQuestion.h"
#include "SampleRightAnswers.h"

#include <functional>

namespace {

struct KindCase {
    const char* questionID;
    const char* arrayName;
    std::function<void(QuestionControl&)> answerRight;
    QSize size; // element 1 in twips
};

const KindCase kCases[] = {
    {"47", "DropAndConnectCtrl", SampleRightAnswers::dragAndConnect, {9570, 5000}},
    {"48", "DunmereCtrl", SampleRightAnswers::tree, {8295, 5000}},
    {"50", "HesketCtrl", SampleRightAnswers::buildList, {13400, 4300}},
    {"51", "JorvelCtrl", SampleRightAnswers::reorderList, {7000, 4700}},
    {"52", "BuildAndJorvelCtrl", SampleRightAnswers::buildAndReorder, {13400, 4300}},
};

class SampleInteractiveKindsTest : public QuestionWindowFixture {
protected:
    SampleInteractiveKindsTest() { copyShipped(folder, kSampleTest); }

    // A study session over every question of the sample test.
    void startSample()
    {
        startSession(tstStudy, ansrWhenComplete, timrText, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, 56);
    }

    QuestionControl* element(const char* arrayName, int index)
    {
        return window->Window()->findChild<QuestionControl*>(QString::fromLatin1(arrayName) +
                                                             QString::number(index));
    }
    static QSize pixelsOf(const QWidget& widget, const QSize& twips)
    {
        return {Twips::toPixels(widget, twips.width()), Twips::toPixels(widget, twips.height())};
    }
};

TEST_F(SampleInteractiveKindsTest, EachKindIsAnsweredInItsControlAndReviewedBesideTheCorrectAnswer)
{
    startSample();
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.questionID);
        showQuestion(QString::fromLatin1(c.questionID));
        QuestionControl* candidate = element(c.arrayName, 1);
        ASSERT_NE(candidate, nullptr);
        EXPECT_TRUE(candidate->isVisible());
        EXPECT_TRUE(candidate->Enabled().toBool());
        EXPECT_EQ(element(c.arrayName, 2), nullptr);
        EXPECT_EQ(candidate->size(), pixelsOf(*candidate, c.size));

        // The candidate works in the control; moving on hands the answer to the engine.
        QApplication::setActiveWindow(candidate->window());
        candidate->setFocus();
        c.answerRight(*candidate);
        const QString answer = candidate->CompileAnswer();
        click(QStringLiteral("btnNext"));
        const auto question = questions().Item(QString::fromLatin1(c.questionID));
        EXPECT_TRUE(question->IsAnswered());
        EXPECT_TRUE(question->IsCorrect()) << answer.toStdString();

        // Shown again, the control holds the recorded answer and it is recorded at once.
        showQuestion(QString::fromLatin1(c.questionID));
        QuestionControl* again = element(c.arrayName, 1);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(pendingAnswer(), QStringList{again->CompileAnswer()});
        EXPECT_EQ(again->Changed(), "0");

        // In review the locked copy shows the correct answer under its heading.
        window->Display(true, true);
        QuestionControl* correct = element(c.arrayName, 2);
        ASSERT_NE(correct, nullptr);
        EXPECT_TRUE(correct->isVisible());
        EXPECT_FALSE(correct->Enabled().toBool());
        EXPECT_EQ(text("lblCorrectAnswerHeader"), "Correct answer is:");
        EXPECT_TRUE(control<QLabel>(QStringLiteral("lblCorrectAnswerHeader"))->isVisible());
        EXPECT_TRUE(questions().Item(QString::fromLatin1(c.questionID))->IsCorrect());
        SampleQuestion sample(QString::fromLatin1(c.questionID));
        EXPECT_TRUE(sample.judgesRight(correct->CompileAnswer()));
    }
}

} // namespace
