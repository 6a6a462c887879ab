// The question window over the sample test's questions of the list, tree and drag-and-connect
// kinds: each answered in its control, handed to the engine, shown again, and reviewed beside the
// locked copy with the correct answer.
#include "QuestionWindowSupport.h"

#include "BuildControl.h"
#include "ConnectControlDriver.h"
#include "JorvelControl.h"
#include "ListControlDriver.h"
#include "SampleQuestion.h"
#include "ThisControl.h"
#include "TreeControlDriver.h"

#include <functional>

namespace {

struct KindCase {
    const char* questionID;
    const char* arrayName;
    std::function<void(QuestionControl&)> answerRight;
    QSize size; // element 1 in twips
};

void moveIn(QuestionControl& control, const QStringList& texts)
{
    ListControlDriver d(control);
    for (const QString& text : texts)
        d.move("List2", text, "btnMoveIn");
}

const KindCase kCases[] = {
    {"47", "DropAndConnectCtrl",
     [](QuestionControl& control) {
         ConnectControlDriver d(static_cast<TheDControl&>(control));
         d.connect("DB01", "Fibre Channel", "Block array");
         d.connect("APP01", "iSCSI", "Block array");
         d.connect("WEB01", "NFS", "NAS filer");
     },
     {9570, 5000}},
    {"48", "DunmereCtrl",
     [](QuestionControl& control) {
         TreeControlDriver d(static_cast<DunmereControl&>(control));
         d.hang("iSCSI LUN", "Storage types~Block storage");
         d.hang("Fibre Channel LUN", "Storage types~Block storage");
         d.hang("NFS export", "Storage types~File storage");
         d.hang("SMB share", "Storage types~File storage");
         d.hang("Bucket", "Storage types~Object storage");
     },
     {8295, 5000}},
    {"50", "HesketCtrl",
     [](QuestionControl& control) {
         moveIn(control, {"Rescan the disks on DB02", "Create the LUN in a storage pool",
                          "Zone the host port with the array ports",
                          "Add the LUN to the initiator group of DB02"});
     },
     {13400, 4300}},
    {"51", "JorvelCtrl",
     [](QuestionControl& control) {
         ListControlDriver d(control);
         const QStringList steps = {
             "Identify the failed drive from the fault LED and the event log",
             "Remove the failed drive from its bay", "Insert the replacement drive in the same bay",
             "Wait for the rebuild onto the new drive to finish",
             "Confirm that the RAID set reports healthy"};
         for (int place = 0; place < steps.size(); ++place) {
             d.pick("List1", steps[place]);
             while (d.list("List1").selectedPosition() > place)
                 d.press("btnMoveUp");
         }
     },
     {7000, 4700}},
    {"52", "BuildAndJorvelCtrl",
     [](QuestionControl& control) {
         moveIn(control, {"Find the latest snapshot taken before the file was overwritten",
                          "Browse that snapshot to the file", "Copy the file back to the share",
                          "Ask the user to check the restored file"});
     },
     {13400, 4300}},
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
        return window->Window()->findChild<QuestionControl*>(
            QString::fromLatin1(arrayName) + QString::number(index));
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
