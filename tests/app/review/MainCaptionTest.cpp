// The main window's caption names the window on screen, whatever stood there before: the caption
// set last, and " - [title]" of the maximised child on top, or nothing more when that child has
// no title (the question window), along the ways the candidate walks with clicks.
#include "ReviewTestSupport.h"

#include "launcher/frmKvOpen.h"
#include "score/frmScoreReport.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

const QString kLauncher = QStringLiteral("KV Practice Tests - [KV Practice Tests]");
const QString kWithTest =
    QStringLiteral("KV Practice Tests  -  (ACC-NSA1) Network Storage Administration Practice Test");

QString naming(const QString& child)
{
    return kWithTest + QStringLiteral(" - [") + child + u']';
}

class MainCaption : public ReviewFixture {
protected:
    struct Step {
        const char* done;
        std::function<void()> act;
        QString caption;
    };
    struct Walk {
        const char* name;
        std::vector<Step> steps;
    };

    // Each walk from a fresh start of the program; a step whose caption is not the one on screen
    // is told with the caption it left.
    void expectCaptions(const std::vector<Walk>& walks)
    {
        for (const Walk& walk : walks) {
            SCOPED_TRACE(walk.name);
            start();
            QApplication::setActiveWindow(window());
            for (const Step& step : walk.steps) {
                step.act();
                if (HasFatalFailure())
                    return;
                // The caption as the candidate reads it once the clicks' events are handled.
                QCoreApplication::processEvents();
                EXPECT_EQ(window()->windowTitle(), step.caption) << step.done;
            }
        }
    }
    // The Cancel button of the page in front.
    void cancelOptions()
    {
        for (auto* cancel : program->KvTestOptions().Window()->findChildren<QPushButton*>())
            if (cancel->objectName().startsWith(QStringLiteral("btnCancel")) &&
                cancel->isVisible()) {
                QTest::mouseClick(cancel, Qt::LeftButton);
                return;
            }
        FAIL() << "no Cancel button in front";
    }
    // The mode's page brought in front and its Start Test button pressed. The count-down of a
    // timed session is then fired by hand.
    void startSession(int16_t mode)
    {
        const QString page = mode == tstStudy  ? QStringLiteral("&Study Mode")
                             : mode == tstCert ? QStringLiteral("C&ertification Mode")
                                               : QStringLiteral("C&ustom Mode");
        app::frmKvTestOptions& options = program->KvTestOptions();
        auto* pages = in<QTabWidget>(&options, QStringLiteral("TabStrip1"));
        for (int index = 0; index < pages->count(); ++index)
            if (pages->tabText(index) == page)
                pages->setCurrentIndex(index);
        click(&options, QStringLiteral("btnStartTest%1").arg(mode));
        ASSERT_TRUE(showing(question()));
        EXPECT_TRUE(timer()->isActive() || mode != tstCert);
        timer()->stop();
    }
    // Every question of the test, so that its case study is among them, walked on with Next
    // until the case study opens over its first question.
    void walkToTheCaseStudy()
    {
        auto& options = program->KvTestOptions();
        in<QLineEdit>(&options, QStringLiteral("txtDefaultQuestions3"))
            ->setText(QString::number(test().TotalQuestions()));
        startSession(tstCustom);
        for (int guard = 0; guard < 200 && !showing(caseStudy()); ++guard) {
            if (showing(question()))
                click(question(), QStringLiteral("btnNext"));
            else if (showing(list()))
                click(list(), QStringLiteral("btnNextCase"));
        }
        ASSERT_TRUE(showing(caseStudy()));
    }
    void endTest(app::Form* from)
    {
        boxes.answers = {MessageBox::Ok};
        click(from, QStringLiteral("btnEndTest"));
        ASSERT_TRUE(showing(report()));
    }
    app::frmScoreReport* report() { return loaded<app::frmScoreReport>("frmScoreReport"); }
};

TEST_F(MainCaption, NamesTheWindowOnScreenAlongEveryWalk)
{
    const auto choose = [this] { chooseAdministrationTest(); };
    const auto cancel = [this] { cancelOptions(); };
    const auto next = [this] { click(question(), QStringLiteral("btnNext")); };
    // What the list button and menu entry run, offered at a section's end.
    const auto openList = [this] { main().NavigateQuestionList(); };
    const auto tick = [this] {
        timer()->start();
        main().Timer1_Timer();
        timer()->stop();
    };
    const auto press = [this](const char* window, const char* button) {
        return [this, window, button] {
            click(app::Form::LoadedForm(QString::fromLatin1(window)), QString::fromLatin1(button));
        };
    };
    const QString options = naming(QStringLiteral("Test Options"));
    const QString results = naming(QStringLiteral("Test Results"));
    const QString listed = naming(QStringLiteral("Question List"));
    const QString caseStudy = naming(QStringLiteral("Case Study: CS1"));
    const QString exhibits = naming(QStringLiteral("Exhibits for Case Study: CS1"));

    const std::vector<Walk> walks = {
        {"the options cancelled once, then a session reviewed after its end",
         {{"start", [] {}, kLauncher},
          {"test chosen", choose, options},
          {"options cancelled", cancel, kLauncher},
          {"test chosen again", choose, options},
          {"study session started", [this] { startSession(tstStudy); }, kWithTest},
          {"next question", next, kWithTest},
          {"question list", openList, listed},
          {"a question chosen in the list", [this] { clickCell(rowOfNumber(1), 2); }, kWithTest},
          {"question list again", openList, listed},
          {"ended from the list", [this] { endTest(list()); }, results},
          {"answers reviewed", [this] { click(report(), QStringLiteral("btnReviewAnswers0")); },
           listed},
          {"results again", press("frmQuestionList", "btnEndTest"), results}}},
        {"a report left by Exit Test, then a timed session",
         {{"test chosen", choose, options},
          {"certification session started", [this] { startSession(tstCert); }, kWithTest},
          {"ended from the question", [this] { endTest(question()); }, results},
          {"Exit Test",
           [this] {
               boxes.answers = {MessageBox::Yes};
               click(report(), QStringLiteral("btnTakeDifferentTest0"));
           },
           kLauncher},
          {"test chosen", choose, options},
          {"timed session started", [this] { startSession(tstCert); }, kWithTest},
          {"count-down tick", tick, kWithTest},
          {"question list", openList, listed},
          {"count-down tick over the list", tick, listed},
          {"Cancel Test without Scoring",
           [this] {
               boxes.answers = {MessageBox::Yes};
               entry(QStringLiteral("mnuOpen"))->trigger();
           },
           kLauncher}}},
        {"the case study, its exhibits and its question",
         {{"test chosen", choose, options},
          {"walked to the case study", [this] { walkToTheCaseStudy(); }, caseStudy},
          {"exhibits", press("frmCaseStudy", "btnExhibits"), exhibits},
          {"case study from the exhibits", press("frmExhibit", "btnCaseStudy"), caseStudy},
          {"exhibits again", press("frmCaseStudy", "btnExhibits"), exhibits},
          {"question from the exhibits", press("frmExhibit", "btnQuestion"), kWithTest},
          {"case study from the question", press("frmQuestion", "btnCaseStudy"), caseStudy},
          {"count-down tick over the case study", tick, caseStudy},
          {"question from the case study", press("frmCaseStudy", "btnQuestion"), kWithTest},
          {"ended from the question", [this] { endTest(question()); }, results}}},
    };
    expectCaptions(walks);
    for (const auto& box : boxes.shown)
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Are you sure you want to")))
            << box.prompt.toStdString();
}

} // namespace
