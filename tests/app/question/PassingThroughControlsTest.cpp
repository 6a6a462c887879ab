// A hosted question control that the candidate only passes through, with Tab, Shift+Tab, clicks
// that move nothing or arrow keys in its lists, leaves its question as it was: an unanswered
// question stays unanswered and an answer stays exactly that answer. A control the candidate
// empties again leaves its question without an answer. Checked where the candidate sees it: the
// question list's counts, its status after scoring, and the score.
#include "QuestionWindowSupport.h"

#include "SampleRightAnswers.h"

#include "EventsUntil.h"

#include "question/QuestionControlKinds.h"
#include "review/frmQuestionList.h"

#include "engine/questions/CAnswer.h"
#include "engine/questions/CAnswers.h"

#include "RandomSource.h"
#include "TableArray.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

using namespace SampleRightAnswers;

// Clicks into each kind's control that answer nothing: a press beside a hot spot's picture,
// items picked in lists, a relation type with one object picked, a spot clicked in place, a move
// button with nothing to move, a line with no command entered on the command line.
void clickBesidePicture(QuestionControl& control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().bottomRight() - QPoint(2, 2));
}

void pickWithoutConnecting(QuestionControl& control)
{
    ConnectControlDriver d(static_cast<TheDControl&>(control));
    d.click("DB01");
    d.choose("iSCSI");
}

void pickWithoutHanging(QuestionControl& control)
{
    TreeControlDriver d(static_cast<DunmereControl&>(control));
    d.clickItem("Bucket");
    d.clickNode("Storage types~Block storage");
    d.press("cmdCollapse");
    d.press("cmdExpand");
}

void clickSpotAndPicture(QuestionControl& control)
{
    QTest::mouseClick(control.findChild<QLabel*>(QStringLiteral("ctlATVMarlix11")), Qt::LeftButton,
                      {}, QPoint(3, 3));
    auto* list = control.findChild<QListWidget*>(QStringLiteral("ListView1"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
}

void pickChoiceAndPressEmptyMoves(QuestionControl& control)
{
    ListControlDriver d(control);
    d.pick("List2", d.list("List2").text(0));
    for (const char* move : {"btnMoveOut", "btnMoveUp", "btnMoveDown"})
        if (control.findChild<QPushButton*>(QString::fromLatin1(move)))
            d.press(move);
}

void pickFirstAndPressUp(QuestionControl& control)
{
    ListControlDriver d(control);
    d.pick("List1", d.list("List1").text(0));
    d.press("btnMoveUp");
}

void clickDialogBoxAndTab(QuestionControl& control)
{
    QTest::mouseClick(control.findChild<QWidget*>(QStringLiteral("txtVolumeName")), Qt::LeftButton);
    QTest::mouseClick(control.findChild<QWidget*>(QStringLiteral("Tab2")), Qt::LeftButton);
}

void enterEmptyLines(QuestionControl& control)
{
    auto* console = control.findChild<QWidget*>(QStringLiteral("Textbox1"));
    QTest::mouseClick(console, Qt::LeftButton);
    QTest::keyClick(console, Qt::Key_Return);
    QTest::mouseClick(control.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
}

// Every hosted kind of the shipped sample: its question, how the candidate answers it right,
// clicks into it that move nothing, and how he takes his answer back, where the kind can be
// emptied (a hot spot keeps its one marker, a reorder list all its items, a console its last
// Apply and a command line its commands).
struct HostedKind {
    int16_t type;
    const char* id;
    void (*answer)(QuestionControl&);
    void (*clickWithoutMoving)(QuestionControl&);
    void (*takeBack)(QuestionControl&);
};

const HostedKind kHostedKinds[] = {
    {enuQuesMarlix, "46", hotSpot, clickBesidePicture, nullptr},
    {enuQuesMultipleMarlix, "55", multipleHotSpot, clickBesidePicture, deleteAllMarkers},
    {enuQuesDropAndConnect, "47", dragAndConnect, pickWithoutConnecting, takeBackDragAndConnect},
    {enuQuesCreateTree, "48", tree, pickWithoutHanging, takeBackTree},
    {enuQuesSelectAndPlace, "49", selectAndPlace, clickSpotAndPicture, takeBackSelectAndPlace},
    {enuQuesHesket, "50", buildList, pickChoiceAndPressEmptyMoves, takeBackList},
    {enuQuesJorvel, "51", reorderList, pickFirstAndPressUp, nullptr},
    {enuQuesBuildAndReorder, "52", buildAndReorder, pickChoiceAndPressEmptyMoves, takeBackList},
    {enuQuesConsole, "53", console, clickDialogBoxAndTab, nullptr},
    {enuQuesGarrow, "54", commandLine, enterEmptyLines, nullptr},
};

const HostedKind& reorderKind()
{
    return *std::find_if(std::begin(kHostedKinds), std::end(kHostedKinds),
                         [](const HostedKind& kind) { return kind.type == enuQuesJorvel; });
}

// The ways of passing through a control without answering in it.
enum class Pass { Tab, ShiftTab, Click, Arrows };

const char* nameOf(Pass pass)
{
    switch (pass) {
    case Pass::Tab:
        return "Tab through its stops, then Alt+X";
    case Pass::ShiftTab:
        return "Shift+Tab back through its stops, then Alt+X";
    case Pass::Click:
        return "clicks into it that move nothing, then Next";
    case Pass::Arrows:
        return "arrow keys in its lists on the way with Tab, then Alt+X";
    }
    return "";
}

class PassingThroughControlsTest : public QuestionWindowFixture {
protected:
    PassingThroughControlsTest() { copySample(); }

    void startSample()
    {
        startSampleOfEveryKind(ansrWhenComplete, timrOff);
        program->scoreReportDisplay = [this](bool, const ScoreHistoryRecord&,
                                             const std::vector<ScoreHistoryObjective>&) {
            test().EndTest();
        };
    }

    QuestionControl& candidateOf(const HostedKind& kind)
    {
        const app::QuestionControlKind* hosted = app::QuestionControlKindOf(kind.type);
        return *control<QuestionControl>(QString::fromLatin1(hosted->arrayName) + u'1');
    }

    // Shows the kind's question in the active window, as the candidate comes to it.
    QuestionControl& show(const HostedKind& kind)
    {
        showQuestion(QString::fromLatin1(kind.id));
        QApplication::setActiveWindow(window->Window()->window());
        return candidateOf(kind);
    }

    // Presses the key from Next on until the focus has been in the control and left it; with
    // arrows, each list on the way gets the arrow keys first.
    void passWithKeys(QuestionControl& control, Qt::Key key, Qt::KeyboardModifiers modifiers,
                      bool arrows)
    {
        QWidget* next = this->control<QWidget>(QStringLiteral("btnNext"));
        next->setFocus(Qt::TabFocusReason);
        bool entered = false;
        for (int guard = 0; guard < 80; ++guard) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            const bool inside = control.isAncestorOf(focus);
            if (!inside && entered)
                return;
            entered = entered || inside;
            if (inside && arrows && qobject_cast<QAbstractItemView*>(focus))
                for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Right,
                                      Qt::Key_Left, Qt::Key_Up})
                    QTest::keyClick(focus, arrow);
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
        ADD_FAILURE() << (entered ? "the focus stays in the control" : "no stop in the control");
    }

    void passThrough(QuestionControl& control, Pass pass, const HostedKind& kind)
    {
        switch (pass) {
        case Pass::Tab:
            passWithKeys(control, Qt::Key_Tab, Qt::NoModifier, false);
            break;
        case Pass::ShiftTab:
            passWithKeys(control, Qt::Key_Backtab, Qt::ShiftModifier, false);
            break;
        case Pass::Arrows:
            passWithKeys(control, Qt::Key_Tab, Qt::NoModifier, true);
            break;
        case Pass::Click:
            kind.clickWithoutMoving(control);
            click(QStringLiteral("btnNext"));
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        // Qt lets go of a button pressed by its letter a moment later.
        eventsUntil([&] { return movedOn(kind.id); });
    }

    // Whether the window left the question, for the next one or the question list after the
    // last.
    bool movedOn(const char* id)
    {
        const app::Form* list = app::Form::LoadedForm(QStringLiteral("frmQuestionList"));
        return window->ShownQuestionID() != QString::fromLatin1(id) ||
               (list && list->Window()->isVisible());
    }

    // The answer the engine recorded for the question, "" when it has none.
    QString recordedAnswer(const char* id)
    {
        std::shared_ptr<CAnswer> selected;
        const auto question = questions().Item(QString::fromLatin1(id));
        if (!question->IsAnswered() ||
            !question->Answers()->GetSelectedAnswer(selected, kProgramCallerMarker))
            return QString();
        return selected->Answer();
    }

    // The list's legend without the marks: "Answered 10 / Incomplete 45".
    QString legend()
    {
        QStringList rows = legendRows();
        rows.removeIf([](const QString& row) { return row.startsWith(u"Marked "); });
        return rows.join(QStringLiteral(" / "));
    }

    // The status the list shows for the question, named as its legend names it.
    QString listedStatus(const char* id)
    {
        app::Form& list = questionList();
        auto& grid = *list.Control<QTableWidget>(QStringLiteral("grdQuestionList"));
        const QString number =
            QString::number(questions().Item(QString::fromLatin1(id))->OriginalNavPosition()) +
            u'.';
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (!grid.item(row, 2) || grid.item(row, 2)->text() != number)
                continue;
            using L = app::frmQuestionList;
            switch (grid.item(row, 0)->data(Qt::UserRole).toInt()) {
            case L::picAnswered:
                return QStringLiteral("Answered");
            case L::picUnanswered:
                return QStringLiteral("Incomplete");
            case L::picCorrect:
                return QStringLiteral("Correct");
            case L::picIncorrect:
                return QStringLiteral("Incorrect");
            case L::picIncorrectUnanswered:
                return QStringLiteral("Incorrect (incomplete)");
            default:
                return QStringLiteral("?");
            }
        }
        return QStringLiteral("not listed");
    }

    // Questions answered and questions right, as the score counts them.
    std::pair<int, int> score()
    {
        TableArray byTest;
        QVariant percent;
        test().GetScoreByTest(byTest, percent);
        return {Vb::toInt32(byTest(3, 1)), Vb::toInt32(byTest(4, 1))};
    }

    void scoreTest()
    {
        questionList();
        endTest();
        ASSERT_TRUE(test().TestOver());
    }
};

TEST_F(PassingThroughControlsTest, AnUnansweredQuestionStaysUnansweredWhateverPassesThroughIt)
{
    for (const Pass pass : {Pass::Tab, Pass::ShiftTab, Pass::Click, Pass::Arrows}) {
        SCOPED_TRACE(nameOf(pass));
        startSample();
        for (const HostedKind& kind : kHostedKinds) {
            SCOPED_TRACE(kind.id);
            passThrough(show(kind), pass, kind);
            ASSERT_TRUE(movedOn(kind.id));
            EXPECT_FALSE(questions().Item(QString::fromLatin1(kind.id))->IsAnswered());
        }
        EXPECT_EQ(legend(), "Answered 0 / Incomplete 55");
        scoreTest();
        EXPECT_EQ(legend(), "Correct 0 / Incorrect 0 / Incorrect (incomplete) 55");
        for (const HostedKind& kind : kHostedKinds)
            EXPECT_EQ(listedStatus(kind.id), "Incorrect (incomplete)") << kind.id;
        EXPECT_EQ(score(), std::pair(0, 0));
    }
}

TEST_F(PassingThroughControlsTest, AnAnswerStaysThatAnswerUntilTheCandidateEmptiesTheControl)
{
    startSample();
    std::map<QString, QString> recorded;
    for (const HostedKind& kind : kHostedKinds) {
        SCOPED_TRACE(kind.id);
        kind.answer(show(kind));
        click(QStringLiteral("btnNext"));
        recorded[kind.id] = recordedAnswer(kind.id);
        ASSERT_TRUE(questions().Item(QString::fromLatin1(kind.id))->IsCorrect());
    }
    for (const Pass pass : {Pass::Tab, Pass::ShiftTab, Pass::Click, Pass::Arrows}) {
        SCOPED_TRACE(nameOf(pass));
        for (const HostedKind& kind : kHostedKinds) {
            SCOPED_TRACE(kind.id);
            passThrough(show(kind), pass, kind);
            ASSERT_TRUE(movedOn(kind.id));
            EXPECT_EQ(recordedAnswer(kind.id), recorded[kind.id]);
            EXPECT_TRUE(questions().Item(QString::fromLatin1(kind.id))->IsCorrect());
        }
    }
    EXPECT_EQ(legend(), "Answered 10 / Incomplete 45");

    int kept = 0;
    for (const HostedKind& kind : kHostedKinds) {
        SCOPED_TRACE(kind.id);
        if (!kind.takeBack) {
            ++kept;
            continue;
        }
        QuestionControl& control = show(kind);
        // Taking markers back asks first.
        boxes.answers.push_back(MessageBox::Yes);
        kind.takeBack(control);
        boxes.answers.clear();
        click(QStringLiteral("btnNext"));
        EXPECT_FALSE(questions().Item(QString::fromLatin1(kind.id))->IsAnswered());
    }
    EXPECT_EQ(legend(), QStringLiteral("Answered %1 / Incomplete %2").arg(kept).arg(55 - kept));
    scoreTest();
    EXPECT_EQ(legend(), QStringLiteral("Correct %1 / Incorrect 0 / Incorrect (incomplete) %2")
                            .arg(kept)
                            .arg(55 - kept));
    for (const HostedKind& kind : kHostedKinds)
        EXPECT_EQ(listedStatus(kind.id), kind.takeBack ? "Incorrect (incomplete)" : "Correct")
            << kind.id;
    EXPECT_EQ(score(), std::pair(kept, kept));
}

// The sample gives its reorder list's steps in their right order: draws that tie every time would
// deal them so.
TEST_F(PassingThroughControlsTest, AReorderListIsNeverDealtInItsRightOrder)
{
    TiedDraws tied;
    Service<RandomSource>::Scoped randomScope(tied);
    startSample();
    const HostedKind& reorder = reorderKind();
    QuestionControl& list = show(reorder);
    const QStringList dealt = ListControlDriver::texts(ListControlDriver(list).list("List1"));
    EXPECT_NE(dealt, kReorderSteps);
    EXPECT_TRUE(std::is_permutation(dealt.begin(), dealt.end(), kReorderSteps.begin(),
                                    kReorderSteps.end()));
    // Left as it came, it answers nothing; put in order, it is right.
    passThrough(list, Pass::Click, reorder);
    EXPECT_FALSE(questions().Item(QString::fromLatin1(reorder.id))->IsAnswered());
    reorderList(show(reorder));
    click(QStringLiteral("btnNext"));
    EXPECT_TRUE(questions().Item(QString::fromLatin1(reorder.id))->IsCorrect());
}

// A reorder list that no move changes holds its one answer as shown: Next hands it in.
TEST_F(PassingThroughControlsTest, AListNoMoveChangesIsAnsweredAsShown)
{
    const auto listXml = [](const QStringList& steps, const char* open, const char* close) {
        QByteArray xml;
        for (const QString& step : steps)
            xml += open + step.toLatin1() + close;
        return xml;
    };
    const auto questionXml = [&](const QStringList& steps) {
        return listXml(steps, "<itemtext>", "</itemtext>");
    };
    const auto answerXml = [&](const QStringList& steps) {
        return listXml(steps, "<answeritem><answeritemtext>", "</answeritemtext></answeritem>");
    };
    const QByteArray shipped = readFile(folder.file(kSampleTest));
    ASSERT_TRUE(shipped.contains(questionXml(kReorderSteps)));
    ASSERT_TRUE(shipped.contains(answerXml(kReorderSteps)));

    struct Case {
        const char* name;
        QStringList steps;
    };
    // The right order is the steps with a text. Every order the moves reach is right: there is
    // no other, or the answer check, blind to case, cannot tell them apart.
    const Case cases[] = {
        {"one step", {kReorderSteps[0]}},
        {"steps of one text", {kReorderSteps[0], kReorderSteps[0], kReorderSteps[0]}},
        {"one step in other letters", {kReorderSteps[0], kReorderSteps[0].toUpper()}},
        {"steps kept apart by one without a text", {kReorderSteps[0], "", kReorderSteps[1]}},
    };
    // Draws that tie deal the steps in their stored order, the right one: only a list that the
    // moves can put in another order is dealt out of it.
    TiedDraws tied;
    Service<RandomSource>::Scoped randomScope(tied);
    const QString id = QStringLiteral("51");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts = c.steps;
        texts.removeAll(QString());
        QByteArray content = shipped;
        content.replace(questionXml(kReorderSteps), questionXml(c.steps));
        content.replace(answerXml(kReorderSteps), answerXml(texts));
        writeFile(folder.file(kSampleTest), content);
        startSample();
        show(reorderKind());
        ASSERT_EQ(window->ShownQuestionID(), id);
        click(QStringLiteral("btnNext"));
        EXPECT_NE(window->ShownQuestionID(), id);
        EXPECT_TRUE(questions().Item(id)->IsCorrect());
        EXPECT_EQ(legend(), "Answered 1 / Incomplete 54");
    }
}

} // namespace
