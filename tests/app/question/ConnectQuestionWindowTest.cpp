// The drag-and-connect question of the sample test in the question window: the candidate clicks
// the objects where they show in the window, and each click reaches the object it lands on, also
// once relation labels stand on the canvas.
#include "QuestionWindowSupport.h"

#include "ConnectControlDriver.h"
#include "TheDControl.h"

#include <functional>

namespace {

class ConnectQuestionWindowTest : public QuestionWindowFixture {
protected:
    ConnectQuestionWindowTest() { copyShipped(folder, kSampleTest); }
};

TEST_F(ConnectQuestionWindowTest, ClicksOnObjectCentresMakeTheRelationsTheEngineJudgesRight)
{
    startSession(tstStudy, ansrWhenComplete, timrText, true, kSampleTest,
                 QStringList{"1", "2", "3", "4", "5"}, 56);
    showQuestion(QStringLiteral("47"));
    auto* control =
        window->Window()->findChild<TheDControl*>(QStringLiteral("DropAndConnectCtrl1"));
    ASSERT_NE(control, nullptr);
    ConnectControlDriver d(*control);
    const QStringList objects = {"DB01", "APP01", "WEB01", "Block array", "NAS filer"};
    const std::function<void()> steps[] = {
        [&] { d.connect("DB01", "Fibre Channel", "Block array"); },
        [&] { d.connect("WEB01", "NFS", "NAS filer"); },
        [&] { d.connect("APP01", "iSCSI", "Block array"); },
    };
    for (const auto& step : steps) {
        step();
        for (const QString& object : objects)
            EXPECT_EQ(d.shownAtCentreOf(object), d.object(object)) << object.toStdString();
    }
    EXPECT_EQ(control->Changed(), "1");

    click(QStringLiteral("btnNext"));
    const auto question = questions().Item(QStringLiteral("47"));
    ASSERT_TRUE(question->IsAnswered());
    EXPECT_TRUE(question->IsCorrect());
}

} // namespace
