// The underlined letter of a shown button in a child window presses that button, though the main
// window's menu bar and the other child windows underline the same letter.
#include "ButtonMnemonics.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A main window with a Help menu and two child windows, each with a button under Alt+H and a
// button of its own letter.
class ButtonMnemonicsTest : public ::testing::Test {
protected:
    ButtonMnemonicsTest()
    {
        main.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
        main.menuBar()->addMenu(QStringLiteral("&Navigation"))->addAction(QStringLiteral("&Next"));
        main.setCentralWidget(area);
        main.resize(800, 600);
        caseStudy = child(QStringLiteral("Ex&hibits"), QStringLiteral("&Next Case Study >>"));
        question = child(QStringLiteral("Show Ex&hibit"), QStringLiteral("Ne&xt >>"));
        main.show();
        QApplication::setActiveWindow(&main);
    }

    struct Child {
        QMdiSubWindow* window;
        QPushButton* exhibits;
        QPushButton* other;
        int exhibitsPressed = 0;
        int otherPressed = 0;
    };

    std::unique_ptr<Child> child(const QString& exhibits, const QString& other)
    {
        auto made = std::make_unique<Child>();
        auto* panel = new QWidget;
        auto* layout = new QVBoxLayout(panel);
        made->exhibits = new QPushButton(exhibits);
        made->other = new QPushButton(other);
        layout->addWidget(made->exhibits);
        layout->addWidget(made->other);
        Child* counts = made.get();
        QObject::connect(made->exhibits, &QPushButton::clicked,
                         [counts] { ++counts->exhibitsPressed; });
        QObject::connect(made->other, &QPushButton::clicked, [counts] { ++counts->otherPressed; });
        made->window = area->addSubWindow(panel);
        made->window->show();
        return made;
    }

    // Works in the child: the focus stands on its button of its own letter.
    void workIn(Child& working)
    {
        area->setActiveSubWindow(working.window);
        working.other->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), working.other);
    }

    void altKey(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    ButtonMnemonics mnemonics{main};
    std::unique_ptr<Child> caseStudy;
    std::unique_ptr<Child> question;
    bool menuOpened = false;
};

TEST_F(ButtonMnemonicsTest, TheWorkingWindowsButtonTakesItsLetterOverTheMenuBarAndOtherWindows)
{
    for (Child* working : {caseStudy.get(), question.get(), caseStudy.get(), question.get()}) {
        workIn(*working);
        // Pressed again and again: Qt hands an ambiguous letter to its owners in turn.
        altKey(Qt::Key_H);
        altKey(Qt::Key_H);
        EXPECT_EQ(working->exhibitsPressed, 2);
        working->exhibitsPressed = 0;
        EXPECT_FALSE(menuOpened);
    }
    EXPECT_EQ(caseStudy->otherPressed + question->otherPressed, 0);

    workIn(*caseStudy);
    altKey(Qt::Key_N);
    altKey(Qt::Key_N);
    EXPECT_EQ(caseStudy->otherPressed, 2);
    EXPECT_FALSE(menuOpened);
}

TEST_F(ButtonMnemonicsTest, ALetterNoShownButtonOfTheWorkingWindowTakesOpensItsMenu)
{
    workIn(*question);
    altKey(Qt::Key_N);
    EXPECT_TRUE(menuOpened);
    menuOpened = false;

    // A hidden button takes no letter.
    area->setActiveSubWindow(caseStudy->window);
    caseStudy->exhibits->setFocus();
    caseStudy->other->hide();
    altKey(Qt::Key_N);
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(caseStudy->otherPressed + question->otherPressed, 0);
}

// A window of tabs, with a field and a button: the menu bar also claims the tabs' letters with a
// menu it keeps hidden, so that Qt would hand them to it and leave it in its keyboard mode.
TEST_F(ButtonMnemonicsTest, ATabAndAFieldLabelTakeTheirLettersAndTheNextLetterStillWorks)
{
    main.menuBar()->addMenu(QStringLiteral("&Score"))->menuAction()->setVisible(false);
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("C&ertification Mode"));
    tabs->addTab(new QWidget, QStringLiteral("&Study Mode"));
    auto* label = new QLabel(QStringLiteral("Questio&ns:"));
    auto* count = new QLineEdit;
    label->setBuddy(count);
    auto* ok = new QPushButton(QStringLiteral("O&K"));
    int okPressed = 0;
    // Qt presses a button whose letter nothing else claims, and lets it go a moment later.
    QObject::connect(ok, &QPushButton::pressed, [&okPressed] { ++okPressed; });
    for (QWidget* widget : std::initializer_list<QWidget*>{tabs, label, count, ok})
        layout->addWidget(widget);
    QMdiSubWindow* options = area->addSubWindow(panel);
    options->show();
    area->setActiveSubWindow(options);
    ok->setFocus();

    altKey(Qt::Key_S);
    EXPECT_EQ(tabs->currentIndex(), 1);
    altKey(Qt::Key_N);
    EXPECT_EQ(QApplication::focusWidget(), count);
    altKey(Qt::Key_E);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The menu bar has not kept the keys for itself.
    EXPECT_FALSE(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
    altKey(Qt::Key_K);
    EXPECT_EQ(okPressed, 1);
    EXPECT_FALSE(menuOpened);
}

// Letters that only a hidden or a disabled menu underlines do nothing: the menu bar does not take
// the keys, and the next letter reaches the button as if they had not been typed.
TEST_F(ButtonMnemonicsTest, ALetterOnlyAHiddenOrDisabledMenuClaimsDoesNothing)
{
    main.menuBar()->addMenu(QStringLiteral("E&dit"))->menuAction()->setVisible(false);
    main.menuBar()->addMenu(QStringLiteral("Option&s"))->setEnabled(false);
    auto* field = new QLineEdit;
    question->window->widget()->layout()->addWidget(field);
    field->show();
    area->setActiveSubWindow(question->window);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("a"));
    for (const Qt::Key letter : {Qt::Key_D, Qt::Key_S}) {
        altKey(letter);
        EXPECT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    }
    EXPECT_EQ(field->text(), QStringLiteral("abb"));
    altKey(Qt::Key_H);
    EXPECT_EQ(question->exhibitsPressed, 1);
    EXPECT_FALSE(menuOpened);
}

// Escape that closes a menu, opened with the mouse or by its letter, gives the keys back to the
// field they were typed in: the menu bar does not keep them, where the next letters would open its
// menus unseen.
TEST_F(ButtonMnemonicsTest, EscapeThatClosesAMenuGivesTheKeysBackWhereTheyWere)
{
    auto* field = new QLineEdit;
    question->window->widget()->layout()->addWidget(field);
    field->show();
    area->setActiveSubWindow(question->window);
    field->setFocus();
    QMenuBar* bar = main.menuBar();
    QTest::keyClicks(field, QStringLiteral("a"));
    const auto escapeAndType = [&](const QString& letter) {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(bar->activeAction(), nullptr);
        // The letter of the menu that was open.
        QTest::keyClicks(QApplication::focusWidget(), letter);
    };
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(bar->actions().front()).center());
    escapeAndType(QStringLiteral("h"));
    QTest::keyClick(field, Qt::Key_N, Qt::AltModifier);
    escapeAndType(QStringLiteral("n"));
    EXPECT_EQ(field->text(), QStringLiteral("ahn"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Alt alone puts the menu bar in its keyboard mode, where Qt gives the child windows no letter:
// the working window's letters act all the same, those of the menus still open them.
TEST_F(ButtonMnemonicsTest, TheWorkingWindowsLettersActWhileTheMenuBarHoldsTheKeys)
{
    workIn(*question);
    QMenuBar* bar = main.menuBar();
    const auto altAlone = [bar] {
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        ASSERT_TRUE(bar->hasFocus());
    };
    altAlone();
    // The letter of a button no menu claims; Qt lets go of the button a moment later.
    altKey(Qt::Key_X);
    EXPECT_TRUE(QTest::qWaitFor([this] { return question->otherPressed == 1; }));
    EXPECT_EQ(QApplication::focusWidget(), question->other);

    altAlone();
    altKey(Qt::Key_N);
    EXPECT_TRUE(menuOpened);
}

} // namespace
