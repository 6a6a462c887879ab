// Review Marked and the two sorts put the questions in a new order and show a question again: the
// question on screen hands its answer and its mark to the engine first, as every way out of a
// question does. Checked where the candidate sees it: the question list's counts, and the
// question when he comes back to it.
#include "QuestionWindowSupport.h"

#include "SampleRightAnswers.h"

#include "question/QuestionControlKinds.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

enum class Command { ReviewMarked, SortByQuestions, SortByObjectives };

const char* nameOf(Command command)
{
    switch (command) {
    case Command::ReviewMarked:
        return "Navigation > Review Marked Questions";
    case Command::SortByQuestions:
        return "Sort by Questions";
    case Command::SortByObjectives:
        return "Sort by Objectives";
    }
    return "";
}

class NewOrderKeepsTheAnswer : public QuestionWindowFixture {
protected:
    NewOrderKeepsTheAnswer() { copySample(); }

    QMainWindow& top() { return *qobject_cast<QMainWindow*>(window->Window()->window()); }

    // Review Marked as the candidate reaches it, with the mouse through its menu; the sorts,
    // whose menu is never shown, through their entries, as the question list's Sort By and the
    // question window's sort label reach them.
    void run(Command command)
    {
        switch (command) {
        case Command::ReviewMarked: {
            QMenuBar& bar = *top().menuBar();
            QTest::mouseClick(&bar, Qt::LeftButton, {},
                              bar.actionGeometry(entry(QStringLiteral("mnuNavigation"))).center());
            // The platform shows the menu in its own time.
            QCoreApplication::processEvents();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* reviewMarked = entry(QStringLiteral("mnuReviewMarked"));
            ASSERT_TRUE(reviewMarked->isEnabled());
            const QPoint at = menu->actionGeometry(reviewMarked).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            return;
        }
        case Command::SortByQuestions:
            entry(QStringLiteral("mnuSortQuestions"))->trigger();
            return;
        case Command::SortByObjectives:
            entry(QStringLiteral("mnuSortObjectives"))->trigger();
            return;
        }
    }

    // What the candidate leaves on a question, and whether the question shows it when he comes
    // back: a choice picked, the pictures placed on their spots, the mark ticked.
    void pickChoice()
    {
        auto* first = control<QAbstractButton>(QStringLiteral("optAnswer1"));
        picked = first->property("Tag").toString();
        QTest::mouseClick(first, Qt::LeftButton);
    }
    bool choiceShown() { return box(picked)->isChecked(); }

    QuestionControl& selectAndPlace()
    {
        const app::QuestionControlKind* hosted = app::QuestionControlKindOf(enuQuesSelectAndPlace);
        return *control<QuestionControl>(QString::fromLatin1(hosted->arrayName) + u'1');
    }
    void placePictures() { SampleRightAnswers::selectAndPlace(selectAndPlace()); }
    bool picturesShown() { return selectAndPlace().HoldsAnswer(); }

    QCheckBox& mark() { return *control<QCheckBox>(QStringLiteral("chkMark")); }
    void tickMark() { QTest::mouseClick(&mark(), Qt::LeftButton); }
    bool markShown() { return mark().isChecked(); }

    QString picked;
};

TEST_F(NewOrderKeepsTheAnswer, ReviewMarkedAndTheSortsHandInTheShownAnswerAndMark)
{
    struct Case {
        const char* what;
        const char* id;
        std::function<void()> leave;
        std::function<bool()> shownAgain;
        QStringList legend;
    };
    const Case cases[] = {
        {"a choice picked",
         "44",
         [this] { pickChoice(); },
         [this] { return choiceShown(); },
         {"Answered 1", "Incomplete 54", "Marked 1"}},
        {"pictures placed on their spots",
         "49",
         [this] { placePictures(); },
         [this] { return picturesShown(); },
         {"Answered 1", "Incomplete 54", "Marked 1"}},
        {"the mark ticked",
         "51",
         [this] { tickMark(); },
         [this] { return markShown(); },
         {"Answered 0", "Incomplete 55", "Marked 2"}},
    };
    for (const Command command :
         {Command::ReviewMarked, Command::SortByQuestions, Command::SortByObjectives}) {
        SCOPED_TRACE(nameOf(command));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            startSampleOfEveryKind(ansrWhenComplete, timrOff);
            // The first question, marked earlier, gives Review Marked a question to show.
            tickMark();
            click(QStringLiteral("btnNext"));

            const QString id = QString::fromLatin1(c.id);
            showQuestion(id);
            QApplication::setActiveWindow(&top());
            c.leave();
            run(command);
            EXPECT_EQ(legendRows(), c.legend);
            showQuestion(id);
            EXPECT_TRUE(c.shownAgain());
        }
    }
}

// The candidate reviews the one marked question, takes its mark off and asks for the marked
// questions again: none is left, and he stays on that question in the default order, also with
// its case study in front of it. The screen shows the question as the default order does, and
// Explanation and Next go on from it.
TEST_F(NewOrderKeepsTheAnswer, ReviewMarkedWithNoMarkLeftStaysOnTheShownQuestion)
{
    struct Case {
        const char* what;
        const char* id;
        bool caseStudyInFront;
    };
    const Case cases[] = {
        {"from the question window", "4", false},
        {"with the case study in front", "15", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
        const QString id = QString::fromLatin1(c.id);
        const int16_t number = questions().Item(id)->OriginalNavPosition();
        const QString count = QStringLiteral(" / %1").arg(questions().Count());
        showQuestion(id);
        QApplication::setActiveWindow(&top());
        // The only marked question, handed in and reviewed alone; then its mark comes off on
        // screen.
        tickMark();
        click(QStringLiteral("btnNext"));
        run(Command::ReviewMarked);
        ASSERT_EQ(window->ShownQuestionID(), id);
        ASSERT_TRUE(control<QLabel>(QStringLiteral("lblSort"))->isVisible());
        tickMark();
        ASSERT_FALSE(markShown());
        if (c.caseStudyInFront) {
            click(QStringLiteral("btnCaseStudy"));
            ASSERT_NE(app::Form::LoadedForm(QStringLiteral("frmCaseStudy")), nullptr);
        }
        run(Command::ReviewMarked);

        EXPECT_EQ(window->ShownQuestionID(), id);
        EXPECT_EQ(questions().GetCurrentQuestionID(), id);
        EXPECT_EQ(text(QStringLiteral("lblQuestionHeader")),
                  QStringLiteral("Question %1").arg(number) + count);
        EXPECT_FALSE(control<QLabel>(QStringLiteral("lblSort"))->isVisible());
        EXPECT_TRUE(control<QPushButton>(QStringLiteral("btnPrevious"))->isEnabled());
        EXPECT_FALSE(markShown());

        click(QStringLiteral("btnExplanation"));
        EXPECT_EQ(text(QStringLiteral("lblQuestionHeader")),
                  QStringLiteral("Question %1").arg(number) + count);
        click(QStringLiteral("btnNext"));
        EXPECT_EQ(text(QStringLiteral("lblQuestionHeader")),
                  QStringLiteral("Question %1").arg(number + 1) + count);
        click(QStringLiteral("btnPrevious"));
        EXPECT_EQ(window->ShownQuestionID(), id);
        EXPECT_EQ(legendRows(), QStringList({"Answered 0", "Incomplete 55", "Marked 0"}));
    }
}

} // namespace
