// Every kind of question of the shipped sample answered in the question window and left and come
// back to by each way a candidate takes: the answer shown again is the answer the window holds and
// hands on, unchanged over every return, and the question is scored with it.
#include "QuestionWindowSupport.h"

#include "SampleRightAnswers.h"

#include "engine/questions/CAnswer.h"
#include "engine/questions/CAnswers.h"

#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

class AnswerComesBackTest : public QuestionWindowFixture {
protected:
    AnswerComesBackTest() { copySample(); }

    // A custom session of all the sample's questions in their set order.
    void startSample()
    {
        startSession(tstCustom, ansrWhenPrompted, timrText, true, kSampleTest,
                     QStringList{"1", "2", "3", "4", "5"}, 55);
        program->scoreReportDisplay = [this](bool, const ScoreHistoryRecord&,
                                             const std::vector<ScoreHistoryObjective>&) {
            test().EndTest();
        };
        // The window collects a control's answer when it loses the focus, which needs an active
        // window.
        window->Window()->window()->show();
        QApplication::setActiveWindow(window->Window()->window());
    }

    app::Form* questionList() { return app::Form::LoadedForm(QStringLiteral("frmQuestionList")); }
    app::Form* caseStudy() { return app::Form::LoadedForm(QStringLiteral("frmCaseStudy")); }

    // Picks the question in the list's grid, as the candidate does.
    void pickInList(const QString& id)
    {
        app::Form* list = questionList();
        ASSERT_NE(list, nullptr);
        auto& grid = *list->Control<QTableWidget>(QStringLiteral("grdQuestionList"));
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QTableWidgetItem* number = grid.item(row, 2);
            if (!number || number->text().isEmpty() ||
                questions().GetIDForQuestionNumber(int16_t(number->text().chopped(1).toInt()),
                                                   true) != id)
                continue;
            grid.scrollToItem(grid.item(row, 2));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              grid.visualRect(grid.model()->index(row, 2)).center());
            return;
        }
        ADD_FAILURE() << "question " << id.toStdString() << " is not listed";
    }

    // Shows the question from the question list of its section, which also offers the way back
    // to it. The list opened from the question shown hands that question's answer on first.
    void showFromList(const QString& id)
    {
        main().NavigateQuestionList();
        showQuestion(id);
        main().NavigateQuestionList();
        pickInList(id);
        ASSERT_EQ(window->ShownQuestionID(), id);
        QApplication::setActiveWindow(window->Window()->window());
    }

    // What the window holds for the shown question: the answer a control compiles, or the
    // choices and text the answer area recorded.
    QStringList heldAnswer()
    {
        const auto candidates = window->Window()->findChildren<QuestionControl*>();
        for (QuestionControl* candidate : candidates)
            if (candidate->objectName().endsWith(u'1') && candidate->isVisible())
                return {candidate->CompileAnswer()};
        return pendingAnswer();
    }

    // Next, then Previous; from the last question before a case study or the end, whose Next
    // opens the question list, Previous, then Next.
    void toNeighbourAndBack()
    {
        const QString next = questions().PreviewNextQuestionID();
        const bool last = next.isEmpty() || questions().Item(next)->FirstQuestionInCaseStudy();
        click(last ? QStringLiteral("btnPrevious") : QStringLiteral("btnNext"));
        click(last ? QStringLiteral("btnNext") : QStringLiteral("btnPrevious"));
    }

public:
    // The ways a candidate answers, for the table of kinds.

    // Clicks every choice that scores.
    void chooseRightAnswers(const QString& id)
    {
        for (const auto& answer : questions().Item(id)->Answers()->NewEnum())
            if (answer->ScoreValue() > 0)
                QTest::mouseClick(box(answer->AnswerID()), Qt::LeftButton);
    }

    void fillInRightAnswer(const QString& id)
    {
        auto* blank = control<QLineEdit>(QStringLiteral("txtAnswer"));
        QTest::mouseClick(blank, Qt::LeftButton);
        QTest::keyClicks(blank, questions().Item(id)->Answers()->NewEnum().front()->Answer());
    }

    QuestionControl& candidate(const char* array)
    {
        return *control<QuestionControl>(QString::fromLatin1(array) + u'1');
    }
};

enum class Way { NextAndPrevious, QuestionList, CaseStudy, Explanation };

const char* nameOf(Way way)
{
    switch (way) {
    case Way::NextAndPrevious:
        return "Next, then Previous";
    case Way::QuestionList:
        return "the question list and back";
    case Way::CaseStudy:
        return "the case study and back";
    case Way::Explanation:
        return "Explanation, then Next and Previous";
    }
    return "";
}

// Every kind and every way it is left by: a right answer given, the question left and come back
// to twice, then the test scored.
TEST_F(AnswerComesBackTest, EveryKindKeepsItsAnswerOverEveryWayBack)
{
    using Fixture = AnswerComesBackTest;
    struct Kind {
        const char* name;
        const char* id;
        // The sample's question of the kind that belongs to a case study, if any.
        const char* caseStudyID;
        std::function<void(Fixture&, const QString& id)> answer;
    };
    const auto inControl = [](const char* array, void (*answer)(QuestionControl&)) {
        return [array, answer](Fixture& f, const QString&) {
            QuestionControl& control = f.candidate(array);
            control.setFocus();
            answer(control);
        };
    };
    const Kind kinds[] = {
        {"single choice", "4", "15",
         [](Fixture& f, const QString& id) { f.chooseRightAnswers(id); }},
        {"multiple choice", "5", "45",
         [](Fixture& f, const QString& id) { f.chooseRightAnswers(id); }},
        {"fill in", "3", nullptr, [](Fixture& f, const QString& id) { f.fillInRightAnswer(id); }},
        {"hot spot", "46", nullptr, inControl("MarlixCtrl", SampleRightAnswers::hotSpot)},
        {"multiple hot spot", "55", nullptr,
         inControl("MarlixCtrl", SampleRightAnswers::multipleHotSpot)},
        {"drag and connect", "47", nullptr,
         inControl("DropAndConnectCtrl", SampleRightAnswers::dragAndConnect)},
        {"create a tree", "48", nullptr, inControl("DunmereCtrl", SampleRightAnswers::tree)},
        {"select and place", "49", nullptr,
         inControl("FenwyckCtrl", SampleRightAnswers::selectAndPlace)},
        {"build list", "50", nullptr, inControl("HesketCtrl", SampleRightAnswers::buildList)},
        {"reorder list", "51", nullptr, inControl("JorvelCtrl", SampleRightAnswers::reorderList)},
        {"build and reorder", "52", nullptr,
         inControl("BuildAndJorvelCtrl", SampleRightAnswers::buildAndReorder)},
        {"console", "53", nullptr, inControl("ConsoleCtrl", SampleRightAnswers::console)},
        {"command line", "54", nullptr, inControl("GarrowCtrl", SampleRightAnswers::commandLine)},
    };

    for (const Way way :
         {Way::NextAndPrevious, Way::QuestionList, Way::CaseStudy, Way::Explanation}) {
        SCOPED_TRACE(nameOf(way));
        startSample();
        std::vector<QString> answered;
        for (const Kind& kind : kinds) {
            const QString id =
                QString::fromLatin1(way == Way::CaseStudy ? kind.caseStudyID : kind.id);
            if (id.isEmpty())
                continue;
            SCOPED_TRACE(kind.name);
            showFromList(id);
            const QStringList asShown = heldAnswer();
            kind.answer(*this, id);
            // The window holds the candidate's answer now, not what it showed before it.
            ASSERT_NE(heldAnswer(), asShown);
            // A right answer comes back as the engine recorded it, which may be the answer key
            // in place of the candidate's own layout: from then on, no way back changes it.
            QStringList shown;
            for (int visit = 1; visit <= 2; ++visit) {
                SCOPED_TRACE(visit);
                switch (way) {
                case Way::NextAndPrevious:
                    toNeighbourAndBack();
                    break;
                case Way::QuestionList:
                    click(QStringLiteral("btnQuestionList"));
                    ASSERT_TRUE(questionList() && questionList()->Window()->isVisible());
                    pickInList(id);
                    break;
                case Way::CaseStudy:
                    click(QStringLiteral("btnCaseStudy"));
                    ASSERT_NE(caseStudy(), nullptr);
                    QTest::mouseClick(
                        caseStudy()->Control<QPushButton>(QStringLiteral("btnQuestion")),
                        Qt::LeftButton);
                    break;
                case Way::Explanation:
                    click(QStringLiteral("btnExplanation"));
                    ASSERT_EQ(window->ShownQuestionID(), id);
                    EXPECT_EQ(pendingAnswer(), heldAnswer());
                    toNeighbourAndBack();
                    break;
                }
                ASSERT_EQ(window->ShownQuestionID(), id);
                // Shown again, the answer on screen is the one the window hands on.
                if (shown.isEmpty())
                    shown = heldAnswer();
                EXPECT_EQ(heldAnswer(), shown);
                EXPECT_EQ(pendingAnswer(), shown);
            }
            answered.push_back(id);
        }
        endTest();
        ASSERT_TRUE(test().TestOver());
        for (const QString& id : answered) {
            SCOPED_TRACE(id.toStdString());
            EXPECT_TRUE(questions().Item(id)->IsCorrect());
        }
    }
}

// The candidate types the second command first, leaves the question and comes back: the commands
// typed then go on from the step the first visit reached, and the question is scored right.
TEST_F(AnswerComesBackTest, ACommandTypedAfterAReturnGoesOnFromTheReplayedSteps)
{
    using namespace SampleRightAnswers;
    startSample();
    const QString id = QStringLiteral("54");
    showFromList(id);
    enterCommand(candidate("GarrowCtrl"), kMapLun);
    toNeighbourAndBack();
    auto* console = candidate("GarrowCtrl").findChild<QPlainTextEdit*>(QStringLiteral("Textbox1"));
    const QString replayed = console->toPlainText();
    EXPECT_TRUE(replayed.endsWith(QStringLiteral("array01> Invalid command.\narray01> ")));
    commandLine(candidate("GarrowCtrl"));
    EXPECT_EQ(console->toPlainText(),
              replayed + kCreateVolume +
                  QStringLiteral("\narray01> Volume vol_logs created in pool1 (500 GB, thin).\n"
                                 "array01> ") +
                  kMapLun +
                  QStringLiteral("\narray01> vol_logs mapped to ig_db01 as LUN 3.\narray01> "));
    const QString answer = candidate("GarrowCtrl").CompileAnswer();
    EXPECT_TRUE(
        answer.contains(kCreateVolume + QStringLiteral("</command><response>Volume vol_logs "
                                                       "created in pool1 (500 GB, thin).</"
                                                       "response><prompt>array01&gt;</"
                                                       "prompt><thisstep>1</thisstep>")))
        << answer.toStdString();
    EXPECT_TRUE(answer.endsWith(QStringLiteral("<thisstep>2</thisstep></step></answer>")));
    toNeighbourAndBack();
    endTest();
    EXPECT_TRUE(questions().Item(id)->IsCorrect());
}

} // namespace
