// The focus the host gives a question control reaches the part the candidate works in.
#include "QuestionControl.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A control with a picture that takes no focus and the text box the candidate types in.
class TypingControl : public QuestionControl {
public:
    explicit TypingControl(QWidget* parent) : QuestionControl(parent)
    {
        resize(200, 100);
        picture = new QLabel(this);
        picture->setGeometry(0, 0, 100, 100);
        box = new QLineEdit(this);
        box->setGeometry(100, 0, 100, 30);
        SetFocusChild(*box);
    }
    void Init(const QStringList&) override {}
    void ShowAnswer(const QStringList&, const QString&) override {}
    QString CompileAnswer() override { return box->text(); }
    bool HoldsAnswer() const override { return !box->text().isEmpty(); }

    QLabel* picture;
    QLineEdit* box;
};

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
        control->SetEnabled(false);
        control->SetEnabled(c.enabled);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        c.focus(*control);
        QTest::keyClicks(nullptr, QStringLiteral("abc"));
        EXPECT_EQ(control->CompileAnswer(), c.typed ? QStringLiteral("abc") : QString());
        EXPECT_EQ(control->hasFocus(), c.typed);
    }
}

} // namespace
