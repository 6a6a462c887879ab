// A session whose record file refused its end, and the candidate answered Cancel: the session is
// over all the same, by hand or by its timer, and its end is offered again on each way back to the
// results, on leaving them for the launcher and before the program closes, until it lands.
#include "ReviewTestSupport.h"

#include "PermissionsEnforced.h"

#include "launcher/frmKvOpen.h"
#include "score/frmScoreReport.h"

#include "engine/history/CTestRecord.h"
#include "engine/history/CTestRecords.h"

#include "Trap.h"

#include <QAbstractButton>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

const QString kCancelKeepsIt =
    QStringLiteral("Retry now?  Cancel offers to record it again when the report is shown or "
                   "closed.");

class UnrecordedEnd : public ReviewFixture {
protected:
    QString recordFile() { return path(QStringLiteral("Tests/") + kAdminTest) + ".tst"; }
    void setWritable(bool writable)
    {
        QFile::Permissions permissions = QFile::ReadOwner;
        if (writable)
            permissions |= QFile::WriteOwner;
        ASSERT_TRUE(QFile::setPermissions(recordFile(), permissions));
    }

    // A certification session with its count-down, ended by hand or by its timer while its record
    // file is read-only; the candidate answers Cancel to the end's box.
    void endWithTheRecordFileReadOnly(bool byTimer)
    {
        startTest(kAdminTest, tstCert);
        ASSERT_TRUE(showing(question()));
        setWritable(false);
        boxes.shown.clear();
        if (byTimer) {
            boxes.answers = {MessageBox::Cancel, MessageBox::Ok};
            runOutOfTime();
        } else {
            boxes.answers = {MessageBox::Ok, MessageBox::Cancel};
            click(question(), QStringLiteral("btnEndTest"));
        }
        const auto told = std::find_if(boxes.shown.begin(), boxes.shown.end(),
                                       [](const auto& box) { return box.title == "End Test"; });
        ASSERT_NE(told, boxes.shown.end());
        EXPECT_TRUE(told->prompt.contains("\" is read-only.")) << told->prompt.toStdString();
        EXPECT_TRUE(told->prompt.endsWith(kCancelKeepsIt)) << told->prompt.toStdString();
        EXPECT_EQ(boxes.shown.back().title, byTimer ? "Time Expired" : "End Test");
        ASSERT_TRUE(test().TestOver());
        EXPECT_FALSE(main().TestInProgress());
    }

    // Reviews the answers from the report, to the first question with answer buttons, and gives
    // whether any of them can still be pressed.
    bool reviewTakesAnswers()
    {
        click(loaded<app::frmScoreReport>("frmScoreReport"), QStringLiteral("btnReviewAnswers0"));
        EXPECT_TRUE(showing(list()));
        clickCell(rowOfNumber(1), 2);
        EXPECT_TRUE(showing(question()));
        for (int guard = 0; guard < 200; ++guard) {
            const QList<QAbstractButton*> buttons =
                question()->Window()->findChildren<QAbstractButton*>(
                    QRegularExpression(QStringLiteral("^(optAnswer|chkAnswer)\\d+$")));
            if (!buttons.isEmpty()) {
                for (const QAbstractButton* button : buttons)
                    if (button->isEnabled())
                        return true;
                return false;
            }
            click(question(), QStringLiteral("btnNext"));
        }
        ADD_FAILURE() << "no question with answer buttons";
        return true;
    }

    // The rows of the record file that hold an end.
    int endedRows()
    {
        CTestRecords records;
        records.Initialize(path(QStringLiteral("Tests/") + kAdminTest), QString(),
                           kProgramCallerMarker);
        records.Retrieve(Vb::toInt32(program->UserProfile->UniqueID()), kProgramCallerMarker);
        int ended = 0;
        for (const auto& record : records.NewEnum())
            ended += record->EndTime().isEmpty() ? 0 : 1;
        return ended;
    }
};

TEST_F(UnrecordedEnd, TheSessionIsOverAndItsEndLandsAtTheNextWayBackOrOut)
{
    struct Moment {
        const char* name;
        std::function<void()> act;
        // The question the candidate answers Yes to on the way.
        const char* asked;
    };
    const Moment moments[] = {
        {"the menu's Test Results", [&] { entry(QStringLiteral("mnuScore"))->trigger(); }, ""},
        {"the list's End Test button",
         [&] {
             if (!showing(list()))
                 main().NavigateQuestionList();
             click(list(), QStringLiteral("btnEndTest"));
         },
         ""},
        {"Exit Test for the launcher",
         [&] {
             if (!showing(list()))
                 main().NavigateQuestionList();
             click(list(), QStringLiteral("btnEnd"));
         },
         "Cancel Test?"},
        {"the program closing", [&] { main().Unload(); }, "Confirm Exit?"},
    };
    const PermissionsEnforced enforced;
    for (const bool byTimer : {false, true})
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(byTimer ? "timer, " : "by hand, ") + moment.name);
            if (!program || !main().IsLoaded())
                start();
            QFile::remove(recordFile());
            ASSERT_NO_FATAL_FAILURE(endWithTheRecordFileReadOnly(byTimer));
            EXPECT_FALSE(reviewTakesAnswers());
            EXPECT_EQ(endedRows(), 0);

            setWritable(true);
            boxes.shown.clear();
            boxes.answers = {MessageBox::Yes};
            moment.act();
            QStringList titles;
            for (const auto& box : boxes.shown)
                titles << box.title;
            EXPECT_EQ(titles,
                      *moment.asked ? QStringList{QString::fromUtf8(moment.asked)} : QStringList());
            EXPECT_EQ(endedRows(), 1);
            if (main().IsLoaded())
                main().RemoveExistingTest();
        }
}

// Closing the program while the end is still refused offers it a last time; Cancel gives it up and
// the program closes.
TEST_F(UnrecordedEnd, ClosingTheProgramOffersTheEndALastTime)
{
    const PermissionsEnforced enforced;
    start();
    ASSERT_NO_FATAL_FAILURE(endWithTheRecordFileReadOnly(false));
    boxes.shown.clear();
    boxes.answers = {MessageBox::Yes, MessageBox::Cancel};
    main().Unload();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, "Confirm Exit?");
    EXPECT_EQ(boxes.shown[1].title, "End Test");
    EXPECT_TRUE(boxes.shown[1].prompt.endsWith(
        QStringLiteral("Retry now?  Cancel leaves the end of this test unrecorded.")));
    EXPECT_FALSE(main().IsLoaded());
    EXPECT_EQ(endedRows(), 0);
}

} // namespace
