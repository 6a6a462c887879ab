// The focus the host gives a question control reaches the part the candidate works in.
#include "HostWithOwnTabOrder.h"
#include "QuestionControl.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A control with a picture that takes no focus and the text box the candidate types in.
class TypingControl : public QuestionControl {
public:
    // The label takes no focus, and SetFocusChild names the text box as the part that gets the
    // focus given to the control.
    explicit TypingControl(QWidget* parent) : QuestionControl(parent)
    {
        resize(200, 100);
        picture = new QLabel(this);
        picture->setGeometry(0, 0, 100, 100);
        box = new QLineEdit(this);
        box->setGeometry(100, 0, 100, 30);
        // Without this call, focus given to the control would stay on the control itself and
        // typing would reach no box.
        SetFocusChild(*box);
    }
    void Init(const QStringList&) override {}
    void ShowAnswer(const QStringList&, const QString&) override {}
    QString CompileAnswer() override { return box->text(); }
    bool HoldsAnswer() const override { return !box->text().isEmpty(); }

    QLabel* picture;
    QLineEdit* box;
};

// Each case starts with the focus on another line edit, so text reaching the box proves the focus
// moved into the control.
TEST(ControlFrameTest, TheFocusGivenToAControlGoesToItsFocusChildWhileItIsEnabled)
{
    struct Case {
        const char* name;
        bool enabled;
        std::function<void(TypingControl&)> focus;
        bool typed;
    };
    const std::vector<Case> cases = {
        {"the host focuses the control", true, [](TypingControl& c) { c.setFocus(); }, true},
        {"a click on the picture", true,
         [](TypingControl& c) { QTest::mouseClick(c.picture, Qt::LeftButton); }, true},
        {"a click on the text box", true,
         [](TypingControl& c) { QTest::mouseClick(c.box, Qt::LeftButton); }, true},
        {"a click on a locked control's picture", false,
         [](TypingControl& c) { QTest::mouseClick(c.picture, Qt::LeftButton); }, false},
        {"a click on a locked control's text box", false,
         [](TypingControl& c) { QTest::mouseClick(c.box, Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* other = new QLineEdit(&window);
        other->setGeometry(0, 150, 100, 30);
        auto* control = new TypingControl(&window);
        // The control is disabled and then set to the case's state, so the enabled cases also
        // cover enabling it again after a lock.
        control->SetEnabled(false);
        control->SetEnabled(c.enabled);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        c.focus(*control);
        // A null widget sends the keys to whichever widget has the focus.
        QTest::keyClicks(nullptr, QStringLiteral("abc"));
        EXPECT_EQ(control->CompileAnswer(), c.typed ? QStringLiteral("abc") : QString());
        // A locked control gets neither the typed text nor the focus.
        EXPECT_EQ(control->hasFocus(), c.typed);
    }
}

// A control whose button has one thing to do: its press leaves it disabled or hidden. The text
// box the candidate types in comes before or after it in the control's order.
class OneShotControl : public QuestionControl {
public:
    // boxFirst decides whether the box or the button is created first, which sets their order
    // inside the control.
    OneShotControl(QWidget* parent, bool boxFirst, bool hides) : QuestionControl(parent)
    {
        resize(200, 100);
        if (boxFirst)
            box = new QLineEdit(this);
        button = new QPushButton(QStringLiteral("Remove"), this);
        if (!boxFirst)
            box = new QLineEdit(this);
        button->setGeometry(0, 0, 100, 30);
        box->setGeometry(0, 40, 100, 30);
        SetFocusChild(*box);
        // The button either hides itself or disables itself, depending on the hides flag.
        connect(button, &QPushButton::clicked, this, [this, hides] {
            if (hides)
                button->hide();
            else
                button->setEnabled(false);
        });
    }
    void Init(const QStringList&) override {}
    void ShowAnswer(const QStringList&, const QString&) override {}
    QString CompileAnswer() override { return box->text(); }
    bool HoldsAnswer() const override { return !box->text().isEmpty(); }

    QLineEdit* box = nullptr;
    QPushButton* button;
};

TEST(ControlFrameTest, AButtonItsOwnPressDisablesOrHidesHandsTheFocusOnInsideTheControl)
{
    // Each of the eight combinations builds a fresh host and control.
    for (const bool hides : {false, true})
        for (const bool boxFirst : {false, true})
            for (const bool byKey : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1, the box %2, pressed with %3")
                                 .arg(hides ? "hides" : "disables", boxFirst ? "first" : "last",
                                      byKey ? "Space" : "a click")
                                 .toStdString());
                HostWithOwnTabOrder host;
                auto* control = new OneShotControl(&host, boxFirst, hides);
                host.show();
                QApplication::setActiveWindow(&host);
                // The focus is put on the button as if reached by Tab before it is pressed.
                control->button->setFocus(Qt::TabFocusReason);
                if (byKey)
                    QTest::keyClick(control->button, Qt::Key_Space);
                else
                    QTest::mouseClick(control->button, Qt::LeftButton);
                // The button must be gone or disabled before the focus hand-off is checked.
                ASSERT_FALSE(control->button->isEnabled() && control->button->isVisible());
                EXPECT_EQ(QApplication::focusWidget(), control->box);
                // A Space and then "ab" go to the focused widget. The box must receive " ab", and
                // host.marked must stay unchecked, showing the Space did not go to the host.
                QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Space);
                QTest::keyClicks(nullptr, QStringLiteral("ab"));
                EXPECT_EQ(control->CompileAnswer(), QStringLiteral(" ab"));
                EXPECT_FALSE(host.marked->isChecked());
            }
}

// From both the box and the button, Tab leaves the control for host.marked, following the host's
// own order rather than the control's.
TEST(ControlFrameTest, TabFromAPartThatTakesTheFocusFollowsTheHostsOrder)
{
    HostWithOwnTabOrder host;
    auto* control = new OneShotControl(&host, true, false);
    host.show();
    QApplication::setActiveWindow(&host);
    for (QWidget* part : std::initializer_list<QWidget*>{control->box, control->button}) {
        part->setFocus(Qt::TabFocusReason);
        QTest::keyClick(part, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), host.marked);
    }
}

} // namespace
