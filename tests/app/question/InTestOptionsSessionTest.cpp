// The in-test options applied to a running session change what the question window shows next.
#include "QuestionWindowSupport.h"

#include "shell/ShellWindows.h"

#include <QComboBox>
#include <QProgressBar>
#include <QTimer>

namespace {

class InTestOptions : public QuestionWindowFixture {
protected:
    app::frmOptions& options() { return program->Dialogs().Options; }

    // Opens the dialog from the main window and presses OK after step.
    void changeOptions(const std::function<void()>& step)
    {
        QTimer::singleShot(0, [&] {
            step();
            QTest::mouseClick(options().Control<QPushButton>("btnChangeOptions"), Qt::LeftButton);
        });
        main().OptionsTestOptions();
        ASSERT_FALSE(options().IsLoaded());
        ASSERT_TRUE(boxes.shown.empty()) << boxes.shown.front().prompt.toStdString();
    }
};

TEST_F(InTestOptions, AnswersShownForAnyResponseAndTheCalculatorButtonFromTheNextDisplay)
{
    startSession(tstStudy, ansrWhenPrompted);
    showQuestion("q1");
    EXPECT_FALSE(control<QWidget>("btnCalculator")->isVisible());
    changeOptions([&] {
        options().Control<QComboBox>("cboAnswers")->setCurrentIndex(3);
        options().Control<QCheckBox>("chkDisplayCalculator")->setChecked(true);
    });
    // The current question is shown again, with the calculator button.
    EXPECT_EQ(window->ShownQuestionID(), "q1");
    EXPECT_TRUE(control<QWidget>("btnCalculator")->isVisible());
    // A wrong answer now keeps the question with its answer and explanation.
    box("W1")->click();
    click("btnNext");
    EXPECT_EQ(window->ShownQuestionID(), "q1");
    EXPECT_TRUE(window->AnswersShown());
    EXPECT_TRUE(control<QWidget>("lblEnhancedExplanation")->isVisible());
}

TEST_F(InTestOptions, ANewTimerLengthSetsTheCountDownBarAndKeepsTheStart)
{
    startSession(tstCustom, ansrWhenPrompted, timrGraphics);
    const QString started = test().TimerStartTime();
    EXPECT_EQ(control<QProgressBar>("prbTimer")->maximum(), 30 * 60);
    changeOptions([&] {
        auto* length = options().Control<QLineEdit>("txtTimerLength");
        length->clear();
        QTest::keyClicks(length, "45");
    });
    EXPECT_EQ(control<QProgressBar>("prbTimer")->maximum(), 45 * 60);
    EXPECT_EQ(test().TimerLength(), 45);
    EXPECT_EQ(test().TimerStartTime(), started);
}

} // namespace
