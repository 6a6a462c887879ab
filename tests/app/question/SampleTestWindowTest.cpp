// The question window over the shipped sample test: an adaptive session and the study references.
#include "QuestionWindowSupport.h"

#include <QTextDocument>

namespace {

class SampleTestWindowTest : public QuestionWindowFixture {
protected:
    SampleTestWindowTest() { copyShipped(folder, kSampleTest); }

    void startSample(int16_t mode, int16_t displayMode, int16_t count)
    {
        startSession(mode, displayMode, timrText, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, count);
    }

    // Answers the shown question with its first row, or a typed entry.
    void answerSomething()
    {
        if (auto* option = control<QRadioButton>(QStringLiteral("optAnswer1")))
            option->click();
        else if (auto* check = control<QCheckBox>(QStringLiteral("chkAnswer1")))
            check->click();
        else
            QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtAnswer")), QStringLiteral("x"));
    }
};

TEST_F(SampleTestWindowTest, AnAdaptiveTestCountsItsQuestionsAndWantsAnAnswer)
{
    startSample(tstAdaptive, ansrWhenComplete, 0);
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1");
    EXPECT_EQ(text("lblMode"), "Adaptive Mode");
    EXPECT_FALSE(control<QWidget>(QStringLiteral("chkMark"))->isVisible());
    EXPECT_FALSE(control<QWidget>(QStringLiteral("btnPrevious"))->isVisible());
    EXPECT_EQ(control<QWidget>(QStringLiteral("btnNext"))->pos(),
              control<QWidget>(QStringLiteral("btnPrevious"))->pos());

    click(QStringLiteral("btnNext"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt,
              "You must select at least 1 answer before proceeding to the next question.");
    EXPECT_EQ(boxes.shown[0].title, "Answer required");
    EXPECT_EQ(text("lblQuestionHeader"), "Question 1");

    answerSomething();
    click(QStringLiteral("btnNext"));
    EXPECT_EQ(text("lblQuestionHeader"), "Question 2");
}

TEST_F(SampleTestWindowTest, ReferencesFollowTheExplanationAndTheirLinksOpenAsAllowed)
{
    startSample(tstStudy, ansrWhenComplete, 10);
    for (int shown = 0; shown < 10 && shell.opened.empty(); ++shown) {
        window->Display(true, true);
        EXPECT_TRUE(control<QWidget>(QStringLiteral("lblReferences"))->isVisible());
        for (auto* row : window->Window()->findChildren<QLabel*>()) {
            const QString tag = row->property("Tag").toString();
            if (row->isVisible() && row->objectName().startsWith(u"lblReference") &&
                tag.startsWith(u"http")) {
                QTextDocument tip;
                tip.setHtml(row->toolTip());
                EXPECT_EQ(tip.toPlainText(), tag);
                QTest::mouseClick(row, Qt::LeftButton);
                ASSERT_EQ(shell.opened.size(), 1u);
                EXPECT_EQ(shell.opened[0].toString(), tag);
                break;
            }
        }
        click(QStringLiteral("btnNext"));
    }
    EXPECT_EQ(shell.opened.size(), 1u);

    // The product row opens the reference-product window for its product.
    QStringList products;
    program->referenceProductDisplay = [&](const QString& id) { products << id; };
    window->Display(true, true);
    auto* product = control<QLabel>(QStringLiteral("lblReference2"));
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(product->property("Tag").toString().startsWith(u"RP:"));
    QTest::mouseClick(product, Qt::LeftButton);
    EXPECT_EQ(products, QStringList{product->property("Tag").toString().mid(3)});

    // A display without the answer takes the list away.
    window->Display(false, false);
    EXPECT_FALSE(control<QWidget>(QStringLiteral("lblReferences"))->isVisible());
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblReference1")), nullptr);
}

} // namespace
