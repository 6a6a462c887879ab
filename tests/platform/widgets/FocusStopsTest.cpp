// Where Tab takes the keyboard among the controls that decide for themselves whether they are a
// stop: a group of options comes in on the one chosen, and a read-only text that no longer
// scrolls hands the focus on.
#include "Controls.h"
#include "ReadOnlyText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A window with a button before and after two groups of three options: the auto-exclusive
// options of one frame, and a button group.
class OptionGroups : public ::testing::Test {
protected:
    OptionGroups()
    {
        window.resize(400, 400);
        before = makeControl<QPushButton>(window, QStringLiteral("before"), {0, 0, 1200, 300},
                                          QStringLiteral("Before"));
        QWidget* frame =
            makeControl<QWidget>(window, QStringLiteral("frame"), {0, 400, 3000, 1200});
        for (int index = 0; index < 3; ++index)
            framed.push_back(makeControl<QRadioButton>(
                *frame, QStringLiteral("framed%1").arg(index), {0, 300.0 * index, 2000, 255},
                QStringLiteral("Framed %1").arg(index)));
        auto* group = new QButtonGroup(&window);
        for (int index = 0; index < 3; ++index) {
            grouped.push_back(makeControl<QRadioButton>(
                window, QStringLiteral("grouped%1").arg(index),
                {0, 1800 + 300.0 * index, 2000, 255}, QStringLiteral("Grouped %1").arg(index)));
            group->addButton(grouped.back());
        }
        after = makeControl<QPushButton>(window, QStringLiteral("after"), {0, 2800, 1200, 300},
                                         QStringLiteral("After"));
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Where Tab from the button before, and Shift+Tab from the button after, come into options.
    void expectTabComesInOn(const std::vector<QRadioButton*>& options, QRadioButton* expected)
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        if (options == grouped)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << "Tab";
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        if (options == framed)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), expected) << "Shift+Tab";
    }

    QWidget window;
    QPushButton* before = nullptr;
    std::vector<QRadioButton*> framed;
    std::vector<QRadioButton*> grouped;
    QPushButton* after = nullptr;
};

TEST_F(OptionGroups, TabComesIntoAGroupOnTheOptionChosen)
{
    for (const auto* options : {&framed, &grouped}) {
        const std::vector<QRadioButton*>& group = *options;
        SCOPED_TRACE(group[0]->objectName().toStdString());
        // Chosen by the program before the keys ever came in, by the program after the keys left
        // the group on another option, and by a click.
        group[1]->setChecked(true);
        expectTabComesInOn(group, group[1]);
        group[2]->setChecked(true);
        expectTabComesInOn(group, group[2]);
        QTest::mouseClick(group[0], Qt::LeftButton);
        ASSERT_TRUE(group[0]->isChecked());
        expectTabComesInOn(group, group[0]);
        // The chosen option cannot take the focus: Tab comes in on one that can.
        group[1]->setChecked(true);
        group[1]->setEnabled(false);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        if (options == &grouped)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(group[0]->hasFocus() || group[2]->hasFocus());
        group[1]->setEnabled(true);
    }
}

// A read-only text took the focus while it scrolled; shown whole, it is no stop, and the focus
// goes on to the next stop, as Tab would take it.
TEST(ReadOnlyTextStop, ATextShownWholeGivesTheFocusOnToTheNextStop)
{
    QWidget window;
    window.resize(600, 600);
    auto* text = new QTextEdit(&window);
    text->setGeometry(0, 0, 200, 40);
    text->setPlainText(QStringLiteral("line\n").repeated(20));
    makeReadOnlyText(*text);
    auto* next = new QPushButton(QStringLiteral("Next"), &window);
    next->setGeometry(0, 500, 100, 30);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(text->focusPolicy() & Qt::TabFocus);
    text->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), text);

    text->resize(500, 450);
    QApplication::processEvents();
    EXPECT_FALSE(text->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(QApplication::focusWidget(), next);

    // A click gives the text the focus, for copying, and it keeps it.
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), text);
}

} // namespace
