// A question of the shipped Administration test's case study, and the ways away from it that the
// candidate starts. Every confirmation a session asks, from every window it is asked from and
// answered no in every way its box offers (its No or Cancel button, Esc, the box's close button),
// leaves the session as if nothing had been asked: the case study and its exhibits open whole,
// the answer on screen is the answer held, the count-down goes on, and the test is scored as it
// would have been. Every way that does leave the question brings the case study back with it.
#include "ReviewTestSupport.h"

#include "score/frmScoreReport.h"

#include "QtMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <optional>
#include <utility>

namespace {

// The ways the candidate says no to a box.
enum class Decline { No, Cancel, Esc, CloseBox };

const char* nameOf(Decline way)
{
    switch (way) {
    case Decline::No:
        return "No";
    case Decline::Cancel:
        return "Cancel";
    case Decline::Esc:
        return "Esc";
    case Decline::CloseBox:
        return "close box";
    }
    return "";
}

// The program's own message box, answered by the candidate's hand: the next box that offers a
// choice is declined in the way set, on the box itself. Every other box is recorded and answered
// as the script answers it.
class DecliningBoxes : public ScriptedMessageBox {
public:
    DecliningBoxes() : m_scope(*this) {}

    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        if (!decline || (style & 0x0F) == 0)
            return ScriptedMessageBox::Show(prompt, style, title);
        shown.push_back({prompt, style, title});
        QTimer::singleShot(0, [way = *std::exchange(decline, std::nullopt)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto press = [box](QMessageBox::StandardButton which) {
                QAbstractButton* button = box->button(which);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
            };
            switch (way) {
            case Decline::No:
                press(QMessageBox::No);
                break;
            case Decline::Cancel:
                press(QMessageBox::Cancel);
                break;
            case Decline::Esc:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Decline::CloseBox:
                box->close();
                break;
            }
        });
        return QtMessageBox().Show(prompt, style, title);
    }

    std::optional<Decline> decline;

private:
    Service<MessageBox>::Scoped m_scope;
};

// A confirmation, asked from a window in front by one of its buttons ("btn...") or menu entries
// ("mnu..."), or by the main window's close button.
struct Row {
    const char* title;
    bool scored;
    const char* from;
    const char* how;
};

// The ways out of each confirmation that are not yes.
std::vector<Decline> waysToDecline(const QString& title)
{
    if (title == u"End Test?")
        return {Decline::Cancel, Decline::Esc, Decline::CloseBox};
    if (title == u"Confirm Exit?")
        return {Decline::No, Decline::Esc, Decline::CloseBox};
    return {Decline::No, Decline::Cancel, Decline::Esc, Decline::CloseBox};
}

const QString kCaseStudyQuestion = QStringLiteral("15");
// Its answers "4", which is right, and "2".
const QString kRightAnswer = QStringLiteral("49");
const QString kWrongAnswer = QStringLiteral("50");

class CaseStudyQuestion : public ReviewFixture {
protected:
    // A timed custom session of every question in the test's order, in which an answer handed in
    // stays as it was handed in, at the case study's first question, shown as a pick in the
    // question list shows it, with the case study open over it; the candidate has chosen a wrong
    // answer.
    void startAtTheCaseStudy()
    {
        start();
        app::Form::LoadedForm(QStringLiteral("frmKvOpen"))->Unload();
        main().RetrieveTest(path(QStringLiteral("Tests/") + kAdminTest), false);
        app::frmKvTestOptions& options = program->KvTestOptions();
        in<QLineEdit>(&options, QStringLiteral("txtDefaultQuestions3"))->setText("55");
        auto* timerSetting = in<QComboBox>(&options, QStringLiteral("cboTimerSettings"));
        timerSetting->setCurrentIndex(timerSetting->findText(QStringLiteral("On")));
        in<QLineEdit>(&options, QStringLiteral("txtTimerLength"))->setText(QStringLiteral("60"));
        in<QRadioButton>(&options, QStringLiteral("optChangeAnswers1"))->setChecked(true);
        in<QRadioButton>(&options, QStringLiteral("optRandomize1"))->setChecked(true);
        in<QPushButton>(&options, QStringLiteral("btnStartTest3"))->click();
        ASSERT_TRUE(timer()->isActive());
        QApplication::setActiveWindow(window());
        QVariant id = kCaseStudyQuestion;
        questions().JumpToQuestionID(id);
        ASSERT_TRUE(questions().Item(kCaseStudyQuestion)->FirstQuestionInCaseStudy());
        question()->Display(false, false, QVariant(), false, true);
        ASSERT_TRUE(showing(caseStudy()));
        click(caseStudy(), QStringLiteral("btnQuestion"));
        ASSERT_NE(choice(kWrongAnswer), nullptr);
        QTest::mouseClick(choice(kWrongAnswer), Qt::LeftButton);
        ASSERT_TRUE(choice(kWrongAnswer)->isChecked());
    }

    // The session scored with End Test, and its review at the same question, which opens the
    // case study again.
    void scoreAndReview()
    {
        click(question(), QStringLiteral("btnEndTest"));
        ASSERT_TRUE(test().TestOver());
        ASSERT_NO_FATAL_FAILURE(backToTheQuestion(QStringLiteral("frmScoreReport")));
    }

    app::frmScoreReport* report() { return loaded<app::frmScoreReport>("frmScoreReport"); }

    void pickTheQuestionInTheList()
    {
        ASSERT_TRUE(showing(list()));
        clickCell(rowOfNumber(questions().Item(kCaseStudyQuestion)->OriginalNavPosition()), 2);
        ASSERT_TRUE(showing(question()));
    }

    // The choice of that answer on the question shown.
    QAbstractButton* choice(const QString& answerID)
    {
        for (QAbstractButton* option : question()->Window()->findChildren<QRadioButton*>())
            if (option->objectName().startsWith(u"optAnswer") && option->isVisible() &&
                option->property("Tag").toString() == answerID)
                return option;
        return nullptr;
    }

    // The choices on screen: each answer, whether it is chosen and whether it can be changed.
    QStringList shownAnswer()
    {
        QStringList rows;
        for (const QString& id : {kRightAnswer, kWrongAnswer}) {
            const QAbstractButton* option = choice(id);
            if (!option)
                rows << id + QStringLiteral(" missing");
            else
                rows << id + (option->isChecked() ? QStringLiteral(" chosen") : QString()) +
                            (option->isEnabled() ? QString() : QStringLiteral(" locked"));
        }
        return rows;
    }

    // The window in front, from the question window.
    void goTo(const QString& from)
    {
        if (from == u"frmCaseStudy" || from == u"frmExhibit")
            click(question(), QStringLiteral("btnCaseStudy"));
        if (from == u"frmExhibit")
            click(caseStudy(), QStringLiteral("btnExhibits"));
        if (from == u"frmQuestionList")
            click(question(), QStringLiteral("btnQuestionList"));
        if (from == u"frmScoreReport")
            entry(QStringLiteral("mnuScore"))->trigger();
    }

    // Asks the confirmation there, as the candidate asks it.
    void ask(const QString& from, const QString& how)
    {
        if (how == u"close box") {
            window()->close();
        } else if (how.startsWith(u"mnu")) {
            ASSERT_TRUE(entry(how)->isEnabled()) << how.toStdString();
            entry(how)->trigger();
        } else {
            click(app::Form::LoadedForm(from), how);
        }
    }

    // Back to the question from the window in front. A pick in the question list shows the
    // question with its case study over it.
    void backToTheQuestion(const QString& from)
    {
        if (from == u"frmCaseStudy")
            click(caseStudy(), QStringLiteral("btnQuestion"));
        if (from == u"frmExhibit")
            click(exhibit(), QStringLiteral("btnQuestion"));
        if (from == u"frmScoreReport")
            click(report(), QStringLiteral("btnReviewAnswers0"));
        if (from == u"frmQuestionList" || from == u"frmScoreReport") {
            ASSERT_NO_FATAL_FAILURE(pickTheQuestionInTheList());
            ASSERT_TRUE(showing(caseStudy()));
            click(caseStudy(), QStringLiteral("btnQuestion"));
        }
    }

    // The case study and its exhibits, opened from the question: each titled, with its tabs.
    void expectCaseStudyWhole()
    {
        click(question(), QStringLiteral("btnCaseStudy"));
        ASSERT_TRUE(showing(caseStudy()));
        EXPECT_EQ(caseStudy()->Window()->windowTitle(), "Case Study: CS1");
        EXPECT_GT(in<QTabWidget>(caseStudy(), QStringLiteral("tabstripCaseStudy"))->count(), 0);
        click(caseStudy(), QStringLiteral("btnExhibits"));
        ASSERT_TRUE(showing(exhibit()));
        EXPECT_EQ(exhibit()->Window()->windowTitle(), "Exhibits for Case Study: CS1");
        EXPECT_GT(in<QTabWidget>(exhibit(), QStringLiteral("tabstripExhibit"))->count(), 0);
        click(exhibit(), QStringLiteral("btnQuestion"));
    }

    // One more second of the count-down, fired as Timer1 fires it.
    void expectCountDownGoesOn()
    {
        EXPECT_TRUE(timer()->isActive());
        clock.set(clock.now().addSecs(1));
        ++elapsed;
        main().Timer1_Timer();
        const int left = test().TimerLength() * 60 - elapsed;
        EXPECT_EQ(in<QLabel>(question(), QStringLiteral("lblTimer"))->text(),
                  QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QChar(u'0')));
    }

    // Answered, right and total, as the session is scored.
    QStringList score()
    {
        TableArray counts;
        QVariant percent;
        test().GetScoreByTest(counts, percent);
        return {counts(3, 1).toString(), counts(4, 1).toString(), counts(5, 1).toString()};
    }

    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0))};
    Service<Clock>::Scoped clockScope{clock};
    int elapsed = 0;
    DecliningBoxes declining;
};

TEST_F(CaseStudyQuestion, ADeclinedConfirmationLeavesTheSessionAsItWas)
{
    const Row rows[] = {
        {"End Test?", false, "frmQuestion", "btnEndTest"},
        {"End Test?", false, "frmQuestion", "mnuScore"},
        {"End Test?", false, "frmCaseStudy", "mnuScore"},
        {"End Test?", false, "frmExhibit", "mnuScore"},
        {"End Test?", false, "frmQuestionList", "btnEndTest"},
        {"Cancel Test?", false, "frmQuestion", "mnuOpen"},
        {"Cancel Test?", false, "frmCaseStudy", "mnuOpen"},
        {"Cancel Test?", false, "frmExhibit", "mnuOpen"},
        {"Cancel Test?", false, "frmQuestionList", "mnuOpen"},
        {"Confirm Exit?", false, "frmQuestion", "mnuExit"},
        {"Confirm Exit?", false, "frmCaseStudy", "close box"},
        {"Cancel Test?", true, "frmQuestion", "btnEnd"},
        {"Cancel Test?", true, "frmQuestion", "mnuOpen"},
        {"Cancel Test?", true, "frmCaseStudy", "mnuOpen"},
        {"Cancel Test?", true, "frmExhibit", "mnuOpen"},
        {"Cancel Test?", true, "frmQuestionList", "btnEnd"},
        {"Cancel Test?", true, "frmScoreReport", "btnTakeDifferentTest0"},
        {"Cancel Test?", true, "frmScoreReport", "btnRetake0"},
        {"Confirm Exit?", true, "frmQuestion", "mnuExit"},
        {"Confirm Exit?", true, "frmExhibit", "close box"},
    };
    for (const Row& row : rows) {
        const QString title = QString::fromLatin1(row.title);
        const QString from = QString::fromLatin1(row.from);
        const QString how = QString::fromLatin1(row.how);
        SCOPED_TRACE(std::string(row.title) + (row.scored ? " after scoring" : "") + " from " +
                     row.from + " by " + row.how);
        elapsed = 0;
        ASSERT_NO_FATAL_FAILURE(startAtTheCaseStudy());
        if (row.scored) {
            ASSERT_NO_FATAL_FAILURE(scoreAndReview());
        }
        const QStringList scored = score();
        // What the way there and back leaves on screen when nothing is asked.
        goTo(from);
        ASSERT_NO_FATAL_FAILURE(backToTheQuestion(from));
        const QStringList answer = shownAnswer();
        declining.shown.clear();

        for (const Decline way : waysToDecline(title)) {
            SCOPED_TRACE(nameOf(way));
            goTo(from);
            declining.decline = way;
            ask(from, how);
            ASSERT_EQ(declining.shown.size(), 1u);
            EXPECT_EQ(declining.shown.front().title, title);
            declining.shown.clear();
            ASSERT_TRUE(main().IsLoaded());
            ASSERT_NO_FATAL_FAILURE(backToTheQuestion(from));
            ASSERT_TRUE(showing(question()));
            EXPECT_EQ(question()->ShownQuestionID(), kCaseStudyQuestion);
            EXPECT_EQ(shownAnswer(), answer);
            ASSERT_NO_FATAL_FAILURE(expectCaseStudyWhole());
            EXPECT_EQ(test().TestOver(), row.scored);
            if (!row.scored)
                expectCountDownGoesOn();
            for (const auto& box : declining.shown)
                ADD_FAILURE() << box.title.toStdString() << ": " << box.prompt.toStdString();
            declining.shown.clear();
        }

        if (row.scored) {
            EXPECT_EQ(score(), scored);
            continue;
        }
        // The answer shown when the test is scored is the one scored: the right one, where the
        // candidate can still change it.
        if (choice(kRightAnswer)->isEnabled())
            QTest::mouseClick(choice(kRightAnswer), Qt::LeftButton);
        const bool right = choice(kRightAnswer)->isChecked();
        click(question(), QStringLiteral("btnEndTest"));
        ASSERT_TRUE(test().TestOver());
        EXPECT_EQ(score(), QStringList({"1", right ? "1" : "0", "55"}));
    }
}

// Every way the candidate leaves the question for the question list or the results, and comes
// back to it from the list: the case study opens over it again.
TEST_F(CaseStudyQuestion, ComingBackToItsQuestionOpensTheCaseStudyAgain)
{
    const struct {
        const char* way;
        std::function<void()> leave;
        bool scored;
    } ways[] = {
        {"Question List", [&] { click(question(), QStringLiteral("btnQuestionList")); }, false},
        {"Display Question List", [&] { entry(QStringLiteral("mnuQuestionList"))->trigger(); },
         false},
        {"Previous on the case study's first question",
         [&] { click(question(), QStringLiteral("btnPrevious")); }, false},
        {"Next past the case study's last question",
         [&] {
             for (int guard = 0; guard < 10 && showing(question()); ++guard)
                 click(question(), QStringLiteral("btnNext"));
         },
         false},
        {"End Test", [&] { click(question(), QStringLiteral("btnEndTest")); }, true},
        {"Score Test over the case study",
         [&] {
             click(question(), QStringLiteral("btnCaseStudy"));
             entry(QStringLiteral("mnuScore"))->trigger();
         },
         true},
        {"the count-down", [&] { runOutOfTime(); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_NO_FATAL_FAILURE(startAtTheCaseStudy());
        way.leave();
        EXPECT_EQ(caseStudy(), nullptr);
        ASSERT_EQ(test().TestOver(), way.scored);
        if (way.scored)
            click(report(), QStringLiteral("btnReviewAnswers0"));
        ASSERT_NO_FATAL_FAILURE(pickTheQuestionInTheList());
        EXPECT_TRUE(showing(caseStudy()));
        if (showing(caseStudy())) {
            EXPECT_EQ(caseStudy()->Window()->windowTitle(), "Case Study: CS1");
        }
        for (const auto& box : declining.shown)
            if (box.title != u"End Test?" && box.title != u"Time Expired")
                ADD_FAILURE() << box.title.toStdString() << ": " << box.prompt.toStdString();
        declining.shown.clear();
    }
}

} // namespace
