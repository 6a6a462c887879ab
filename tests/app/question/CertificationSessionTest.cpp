// A whole certification session of the shipped sample test, taken the way a candidate takes it:
// the launcher, the test-options window, then every question answered by clicks in the question
// window. The score the session ends with is the engine's score for the same answers.
#include "QuestionWindowSupport.h"

#include "launcher/frmKvOpen.h"
#include "launcher/frmKvTestOptions.h"

#include "engine/session/CObjective.h"
#include "engine/session/CObjectives.h"

#include "RandomSource.h"

#include <QTreeWidget>

namespace {

using CertificationSessionTest = MainWindowFixtureFor<StandInProgram>;

QWidget* questionWindow()
{
    for (QWidget* window : app::Form::LoadedWindows())
        if (window->objectName() == u"frmQuestion")
            return window;
    return nullptr;
}

template <class T> T* find(const QString& name)
{
    QWidget* window = questionWindow();
    return window ? window->findChild<T*>(name) : nullptr;
}

void clickButton(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

double percentOf(CTest& test)
{
    TableArray byTest;
    QVariant percent;
    EXPECT_EQ(test.GetScoreByTest(byTest, percent), enuSUCCESS);
    return percent.toDouble();
}

TEST_F(CertificationSessionTest, TheScoreOfAClickedSessionIsTheEnginesScoreForTheSameAnswers)
{
    for (const QString& name : QDir(shippedFile("Images")).entryList(QDir::Files))
        copyShipped(folder, QStringLiteral("Images/") + name);
    StandInProgram& running = start();
    double scoredPercent = -1;
    running.scoreReportDisplay = [&](bool, const ScoreHistoryRecord&,
                                     const std::vector<ScoreHistoryObjective>&) {
        // The live score report ends the session and scores it.
        running.CurrentTest->EndTest();
        scoredPercent = percentOf(*running.CurrentTest);
    };

    // The launcher: the sample test, then Start Test.
    QWidget* launcher = running.KvOpen().Window();
    ASSERT_NE(launcher, nullptr);
    auto* tree = launcher->findChild<QTreeWidget*>(QStringLiteral("treTestList"));
    QTreeWidgetItem* sample = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->parent() && (*it)->text(0).contains(QStringLiteral("Storage Administration")))
            sample = *it;
    ASSERT_NE(sample, nullptr);
    tree->setCurrentItem(sample);
    clickButton(launcher, QStringLiteral("btnOK"));

    // The options window: certification mode as offered.
    QWidget* options = running.KvTestOptions().Window();
    ASSERT_NE(options, nullptr);
    // The session's questions are drawn from a generator that the replay below starts alike.
    SeededRandom random(20260314);
    Service<RandomSource>::Scoped randomScope(random);
    clickButton(options, QStringLiteral("btnStartTest%1").arg(tstCert));
    ASSERT_NE(questionWindow(), nullptr)
        << (boxes.shown.empty() ? std::string("no message")
                                : boxes.shown.back().prompt.toStdString());
    EXPECT_EQ(find<QLabel>(QStringLiteral("lblMode"))->text(), "Certification Mode");

    // Every question: the first answer row, both rows of a multiple choice, a typed entry for a
    // fill-in; the interactive kinds stay unanswered.
    CTest& test = *running.CurrentTest;
    QStringList order;
    std::vector<QVariant> given;
    for (;;) {
        const QString id = test.Questions()->GetCurrentQuestionID();
        if (order.contains(id))
            break;
        order << id;
        QVariantList answer{QVariant()};
        if (auto* option = find<QRadioButton>(QStringLiteral("optAnswer1"))) {
            option->click();
            answer << option->property("Tag");
        } else if (find<QCheckBox>(QStringLiteral("chkAnswer1"))) {
            for (const char* name : {"chkAnswer1", "chkAnswer2"}) {
                auto* check = find<QCheckBox>(QString::fromLatin1(name));
                check->click();
                answer << check->property("Tag");
            }
        } else if (auto* entry = find<QLineEdit>(QStringLiteral("txtAnswer"));
                   entry && entry->isVisible()) {
            QTest::keyClicks(entry, QStringLiteral("Fibre Channel"));
            answer << QStringLiteral("Fibre Channel");
        }
        given.push_back(answer.size() > 1 ? QVariant(answer) : QVariant());
        clickButton(questionWindow(), QStringLiteral("btnNext"));
    }
    // Next stops before the first question of a case study and opens the question list.
    EXPECT_GE(order.size(), 10);

    // Next at the section's end opened the question list, which ends the test.
    QWidget* list = nullptr;
    for (QWidget* window : app::Form::LoadedWindows())
        if (window->objectName() == u"frmQuestionList")
            list = window;
    ASSERT_NE(list, nullptr);
    clickButton(list, QStringLiteral("btnEndTest"));
    ASSERT_GE(scoredPercent, 0);
    EXPECT_TRUE(test.TestOver());

    // The same answers handed to the engine directly, on a session chosen alike.
    SeededRandom again(20260314);
    Service<RandomSource>::Scoped againScope(again);
    CTest engine;
    ASSERT_EQ(engine.Initialize(path(kSampleTest), QStringLiteral("LocalIface"), 3), enuSUCCESS);
    ASSERT_EQ(engine.Retrieve(QStringLiteral("1"), false, kProgramCallerMarker), enuSUCCESS);
    // As the options window starts a certification session: every objective, shuffled.
    QVariantList objectives{QVariant()};
    for (int position = 1; position <= engine.Objectives()->Count(); ++position)
        objectives << engine.Objectives()->Item(position)->ObjectiveID();
    QVariant missedMode = false;
    ASSERT_EQ(engine.StartTest(tstCert, test.AllowAnswerChanges(), test.DisplayAnswerMode(),
                               test.GraphicsInline(), QString(), QVariant(objectives),
                               engine.DefaultQuestions(), engine.TimerLength(), test.TimerMode(),
                               QVariant(), 0, QVariant(true), &missedMode, QString(), QString()),
              enuSUCCESS);
    for (qsizetype i = 0; i < order.size(); ++i) {
        const auto question = engine.Questions()->Item(order[i]);
        ASSERT_NE(question, nullptr) << order[i].toStdString();
        TableArray rows;
        if (question->QuestionType() <= enuQuesMarlix)
            question->GetAnswerText(rows);
        else
            question->GetXMLAnswerText(true);
        bool moveOn = false;
        ASSERT_EQ(engine.ProcessLocalEngineQuestion(moveOn, order[i], false, given[size_t(i)]),
                  enuSUCCESS);
    }
    ASSERT_EQ(engine.EndTest(), enuSUCCESS);
    EXPECT_DOUBLE_EQ(scoredPercent, percentOf(engine));
    EXPECT_GT(scoredPercent, 0);
}

} // namespace
