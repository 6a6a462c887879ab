// The older go-to dialog, opened directly in a running session of the shipped case-study test:
// its own captions and places, the Question ID row on show outside debug mode, numbers out of
// range refused without a word, and the moves and the section rule it shares with the newer one.
#include "ReviewTestSupport.h"

#include "review/frmGoTo.h"

#include <QGroupBox>
#include <QTimer>

namespace {

class OlderGoTo : public ReviewFixture {
protected:
    // Opens the dialog and runs act while it is open; a dialog that act leaves open is
    // cancelled, which moves nothing.
    void goTo(const std::function<void(app::frmGoTo&)>& act)
    {
        app::frmGoTo dialog(*program);
        bool ran = false;
        QTimer whileOpen;
        whileOpen.setSingleShot(true);
        QObject::connect(&whileOpen, &QTimer::timeout, [&] {
            ASSERT_TRUE(dialog.IsLoaded());
            ran = true;
            act(dialog);
            if (dialog.IsLoaded())
                click(&dialog, QStringLiteral("btnCancel"));
        });
        whileOpen.start(0);
        dialog.Display();
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog.IsLoaded());
    }
    void choose(app::frmGoTo& dialog, int option)
    {
        in<QRadioButton>(&dialog, QStringLiteral("optGoTo%1").arg(option))->click();
        click(&dialog, QStringLiteral("btnGoTo"));
    }
    int shownNumber()
    {
        return questions().Item(question()->ShownQuestionID())->OriginalNavPosition();
    }
    QRect twips(QWidget& parent, const Twips::Rect& place)
    {
        return Twips::toPixels(parent, place);
    }
};

TEST_F(OlderGoTo, HasItsOwnCaptionsAndPlacesWithTheQuestionIDRowOnShow)
{
    startTest(kUpgradeTest, tstStudy);
    goTo([&](app::frmGoTo& dialog) {
        QWidget& window = *dialog.Window();
        EXPECT_EQ(window.objectName(), "frmGoTo");
        EXPECT_EQ(window.windowTitle(), "GoTo Question");
        // Captions wider than the desktop font allows widen the window, never narrow it.
        EXPECT_EQ(window.height(), Twips::toPixels(window, 3345));
        EXPECT_GE(window.width(), Twips::toPixels(window, 4155));
        auto* frame = in<QGroupBox>(&dialog, "Frame1");
        EXPECT_EQ(frame->title(), "Go to which Question?");
        EXPECT_TRUE(frame->geometry().right() < window.width() &&
                    frame->geometry().bottom() < window.height());
        EXPECT_EQ(in<QRadioButton>(&dialog, "optGoTo0")->text(), "Enter a number between 1 and 8");
        const std::pair<const char*, Twips::Rect> places[] = {
            {"optGoTo4", {240, 1800, 1455, 255}},
            {"txtQuestionID", {1560, 1800, 2055, 285}},
            {"btnGoTo", {1200, 2280, 1215, 375}},
            {"btnCancel", {2520, 2280, 1215, 375}}};
        for (const auto& [name, place] : places) {
            auto* control = in<QWidget>(&dialog, QString::fromLatin1(name));
            EXPECT_TRUE(control->isVisible()) << name;
            // Each stands at its place and is at least its size: a caption may widen it.
            const QRect designed = twips(*frame, place);
            EXPECT_EQ(control->pos(), designed.topLeft()) << name;
            EXPECT_GE(control->width(), designed.width()) << name;
            EXPECT_GE(control->height(), designed.height()) << name;
        }
    });
}

TEST_F(OlderGoTo, RefusesAnEmptyOrOutOfRangeNumberWithoutAWord)
{
    startTest(kUpgradeTest, tstStudy);
    for (const QString& typed : {QString(), QStringLiteral("0"), QStringLiteral("9")}) {
        goTo([&](app::frmGoTo& dialog) {
            auto* box = in<QLineEdit>(&dialog, "txtQuestionNumber");
            QTest::keyClicks(box, typed);
            in<QRadioButton>(&dialog, "optGoTo0")->click();
            box->deselect();
            click(&dialog, "btnGoTo");
            EXPECT_TRUE(dialog.IsLoaded()) << typed.toStdString();
            EXPECT_EQ(box->text(), typed);
            EXPECT_FALSE(box->hasSelectedText());
        });
        EXPECT_TRUE(boxes.shown.empty()) << typed.toStdString();
        EXPECT_EQ(shownNumber(), 1);
    }
}

TEST_F(OlderGoTo, MovesByNumberAndByIDWithinTheSection)
{
    startTest(kUpgradeTest, tstStudy);
    goTo([&](app::frmGoTo& dialog) {
        QTest::keyClicks(in<QLineEdit>(&dialog, "txtQuestionNumber"), QStringLiteral("a3"));
        EXPECT_EQ(in<QLineEdit>(&dialog, "txtQuestionNumber")->text(), "3");
        click(&dialog, "btnGoTo");
    });
    EXPECT_EQ(shownNumber(), 3);

    // The ID row works outside debug mode; an ID the session does not hold keeps it open.
    const QString second = questions().GetIDForQuestionNumber(2, true);
    goTo([&](app::frmGoTo& dialog) {
        auto* id = in<QLineEdit>(&dialog, "txtQuestionID");
        QTest::keyClicks(id, QStringLiteral("no-such-id"));
        EXPECT_TRUE(in<QRadioButton>(&dialog, "optGoTo4")->isChecked());
        click(&dialog, "btnGoTo");
        EXPECT_TRUE(dialog.IsLoaded());
        id->setText(second);
        click(&dialog, "btnGoTo");
    });
    EXPECT_EQ(question()->ShownQuestionID(), second);

    // The last question lies in the case study: the move out of the section is refused.
    goTo([&](app::frmGoTo& dialog) { choose(dialog, 2); });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Test has case studies. Cannot jump between test sections "
                                     "until test has been scored.");
    EXPECT_EQ(boxes.shown[0].title, "Navigation Error");
    EXPECT_EQ(question()->ShownQuestionID(), second);
    EXPECT_EQ(questions().GetCurrentQuestionID(), second);
}

} // namespace
