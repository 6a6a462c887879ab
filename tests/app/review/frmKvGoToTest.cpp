// The go-to dialog in a running session of the shipped case-study test: by number, first, last,
// first unanswered and by ID, the refused moves and the section rule.
#include "ReviewTestSupport.h"

#include <QTimer>
#include <functional>

namespace {

class GoTo : public ReviewFixture {
protected:
    // Opens the dialog from the main window's Go To command and runs act while it is open; a
    // dialog that act leaves open is cancelled, which moves nothing.
    void goTo(const std::function<void(app::frmKvGoTo&)>& act)
    {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = loaded<app::frmKvGoTo>("frmKvGoTo");
            ASSERT_NE(dialog, nullptr);
            ran = true;
            act(*dialog);
            if (dialog->IsLoaded())
                click(dialog, QStringLiteral("btnCancel"));
        });
        main().NavigateGoTo();
        EXPECT_TRUE(ran);
        EXPECT_EQ(loaded<app::frmKvGoTo>("frmKvGoTo"), nullptr);
    }
    void choose(app::frmKvGoTo& dialog, int option)
    {
        in<QRadioButton>(&dialog, QStringLiteral("optGoTo%1").arg(option))->click();
        click(&dialog, QStringLiteral("btnGoTo"));
    }
    void typeNumber(app::frmKvGoTo& dialog, const QString& keys)
    {
        QTest::keyClicks(in<QLineEdit>(&dialog, QStringLiteral("txtQuestionNumber")), keys);
    }
    int shownNumber()
    {
        return questions().Item(question()->ShownQuestionID())->OriginalNavPosition();
    }
};

TEST_F(GoTo, MovesByNumberFirstLastAndFirstUnansweredWithinTheSection)
{
    startTest(kUpgradeTest, tstStudy);
    const int count = questions().Count();
    ASSERT_EQ(count, 8);

    goTo([&](app::frmKvGoTo& dialog) {
        EXPECT_EQ(dialog.Window()->windowTitle(), "Go To Question");
        EXPECT_EQ(in<QRadioButton>(&dialog, "optGoTo0")->text(), "Enter a number between 1 and 8");
        // Every option keeps all its letters, and the number box stands after the first one.
        for (int option = 0; option <= 3; ++option) {
            const auto* choice = in<QRadioButton>(&dialog, QStringLiteral("optGoTo%1").arg(option));
            EXPECT_GE(choice->width(), choice->sizeHint().width()) << option;
            EXPECT_GE(choice->height(), choice->sizeHint().height()) << option;
            EXPECT_TRUE(choice->parentWidget()->rect().contains(choice->geometry())) << option;
        }
        const QRect first = in<QRadioButton>(&dialog, "optGoTo0")->geometry();
        const QRect box = in<QLineEdit>(&dialog, "txtQuestionNumber")->geometry();
        EXPECT_GT(box.left(), first.right());
        EXPECT_TRUE(in<QWidget>(&dialog, "Frame1")->rect().contains(box));
        EXPECT_TRUE(dialog.Window()->rect().contains(in<QWidget>(&dialog, "Frame1")->geometry()));
        EXPECT_FALSE(in<QWidget>(&dialog, "txtQuestionID")->isVisible());
        // Typing selects the number option and lets digits and Backspace alone through.
        typeNumber(dialog, "a0x3");
        EXPECT_TRUE(in<QRadioButton>(&dialog, "optGoTo0")->isChecked());
        EXPECT_EQ(in<QLineEdit>(&dialog, "txtQuestionNumber")->text(), "03");
        click(&dialog, "btnGoTo");
    });
    EXPECT_EQ(shownNumber(), 3);

    // Out of range: the message, the text selected, the dialog open.
    // More digits than any number holds are out of range too.
    for (const QString& typed :
         {QString(), QStringLiteral("0"), QStringLiteral("9"), QString(25, u'9')}) {
        boxes.shown.clear();
        goTo([&](app::frmKvGoTo& dialog) {
            auto* box = in<QLineEdit>(&dialog, "txtQuestionNumber");
            typeNumber(dialog, typed);
            in<QRadioButton>(&dialog, "optGoTo0")->click();
            click(&dialog, "btnGoTo");
            EXPECT_TRUE(dialog.IsLoaded());
            EXPECT_EQ(box->text(), typed.isEmpty() ? "0" : typed);
            EXPECT_EQ(box->selectedText(), box->text());
        });
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].prompt,
                  "Question number must be greater than zero and less than or equal to 8.");
        EXPECT_EQ(boxes.shown[0].title, "Invalid question number");
        EXPECT_EQ(shownNumber(), 3);
    }

    goTo([&](app::frmKvGoTo& dialog) { choose(dialog, 1); });
    EXPECT_EQ(shownNumber(), 1);

    // The last question lies in the case study: another section, refused before scoring.
    boxes.shown.clear();
    goTo([&](app::frmKvGoTo& dialog) { choose(dialog, 2); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Test has case studies. Cannot jump between test sections "
                                     "until test has been scored.");
    EXPECT_EQ(boxes.shown[0].title, "Navigation Error");
    EXPECT_EQ(boxes.shown[0].style, 48);
    EXPECT_EQ(shownNumber(), 1);
    EXPECT_EQ(questions().GetCurrentQuestionID(), question()->ShownQuestionID());

    ASSERT_TRUE(answerShown());
    goTo([&](app::frmKvGoTo& dialog) { choose(dialog, 3); });
    EXPECT_EQ(shownNumber(), 2);

    // After scoring every question can be reached.
    entry(QStringLiteral("mnuScore"))->trigger();
    ASSERT_TRUE(test().TestOver());
    main().NavigateQuestionList();
    clickCell(rowOfNumber(1), 2);
    boxes.shown.clear();
    goTo([&](app::frmKvGoTo& dialog) { choose(dialog, 2); });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shownNumber(), 8);
}

// Esc, the close box and Cancel end the dialog alike: it unloads, the command that opened it
// returns, and nothing moves.
TEST_F(GoTo, EscAndTheCloseBoxEndTheDialogAsCancelDoes)
{
    struct Case {
        const char* name;
        std::function<void(app::frmKvGoTo&)> end;
    };
    const Case cases[] = {
        {"Esc in the number box",
         [&](app::frmKvGoTo& dialog) {
             typeNumber(dialog, QStringLiteral("2"));
             QTest::keyClick(in<QLineEdit>(&dialog, "txtQuestionNumber"), Qt::Key_Escape);
         }},
        {"close box", [](app::frmKvGoTo& dialog) { dialog.Window()->close(); }},
        {"Cancel", [&](app::frmKvGoTo& dialog) { click(&dialog, "btnCancel"); }},
    };
    startTest(kUpgradeTest, tstStudy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goTo([&](app::frmKvGoTo& dialog) {
            c.end(dialog);
            EXPECT_FALSE(dialog.IsLoaded());
            // A dialog left behind hidden would hold the command forever: end its wait.
            if (dialog.IsLoaded()) {
                dialog.Window()->show();
                click(&dialog, "btnCancel");
            }
        });
        EXPECT_EQ(shownNumber(), 1);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(GoTo, FirstUnansweredWithEveryQuestionAnsweredStaysOpen)
{
    startTest(QStringLiteral("_Storage Security Demo.zuv"), tstStudy);
    const int count = questions().Count();
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(answerShown());
        const QString shown = question()->ShownQuestionID();
        for (int k = 0; k < 2 && showing(question()) && question()->ShownQuestionID() == shown; ++k)
            click(question(), QStringLiteral("btnNext"));
    }
    ASSERT_EQ(questions().UnansweredQuestions(), 0);
    main().NavigateQuestionList();
    clickCell(rowOfNumber(2), 2);
    goTo([&](app::frmKvGoTo& dialog) {
        choose(dialog, 3);
        EXPECT_TRUE(dialog.IsLoaded());
    });
    EXPECT_EQ(shownNumber(), 2);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GoTo, InDebugModeMovesByQuestionID)
{
    QByteArray label = readFile(path(QStringLiteral("korsa.plf")));
    label.replace("Debug=0", "Debug=1");
    writeFile(path(QStringLiteral("korsa.plf")), label);
    startTest(kUpgradeTest, tstStudy);
    const QString third = questions().GetIDForQuestionNumber(3, true);

    goTo([&](app::frmKvGoTo& dialog) {
        EXPECT_TRUE(in<QWidget>(&dialog, "optGoTo4")->isVisible());
        auto* id = in<QLineEdit>(&dialog, "txtQuestionID");
        QTest::keyClicks(id, QStringLiteral("no-such-id"));
        EXPECT_TRUE(in<QRadioButton>(&dialog, "optGoTo4")->isChecked());
        click(&dialog, "btnGoTo");
        EXPECT_TRUE(dialog.IsLoaded());
        id->setText(third);
        click(&dialog, "btnGoTo");
    });
    EXPECT_EQ(question()->ShownQuestionID(), third);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
