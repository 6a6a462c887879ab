// The question list and the case-study window from the keyboard, as the candidate has them inside
// the main window: the underlined letters of their buttons, Tab out of the grid, and the
// Navigation menu's moves from the list of a case-study section.
#include "ReviewTestSupport.h"

#include "RandomSource.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace {

class ReviewWindowKeys : public ReviewFixture {
protected:
    // The session's questions are drawn alike in every run.
    SeededRandom random{20260314};
    Service<RandomSource>::Scoped randomScope{random};

    // The test in study mode, Next pressed on to the end of its first section: the list of that
    // section stands in front, on the way into the case study.
    void toTheEndOfTheFirstSection(const QString& file)
    {
        startTest(file, tstStudy);
        QWidget* top = main().Window();
        top->show();
        QApplication::setActiveWindow(top);
        for (int guard = 0; guard < 200 && showing(question()); ++guard)
            click(question(), QStringLiteral("btnNext"));
        ASSERT_TRUE(showing(list()));
        ASSERT_TRUE(in<QPushButton>(list(), QStringLiteral("btnNextCase"))->isVisible());
        QApplication::setActiveWindow(top);
    }

    // The key as the candidate presses it, where the focus stands; a menu it opened is closed
    // again and told.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            const auto* menu = qobject_cast<QMenu*>(popup);
            openedMenu = menu ? menu->title() : popup->objectName();
            popup->close();
        }
    }

    QWidget* activeChild() { return main().Workspace()->activeSubWindow(); }

    QString openedMenu;
};

TEST_F(ReviewWindowKeys, AnUnderlinedLetterPressesItsButtonAndOpensNoMenu)
{
    // The Administration test's case study has exhibits.
    toTheEndOfTheFirstSection(kAdminTest);
    // "&Next Case Study >>" on the list, not the Navigation menu.
    list()->Window()->activateWindow();
    press(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(openedMenu, QString());
    ASSERT_TRUE(showing(question()));
    ASSERT_TRUE(showing(caseStudy()));
    const QString first = question()->ShownQuestionID();
    EXPECT_TRUE(questions().Item(first)->FirstQuestionInCaseStudy());

    // "Ex&hibits" on the case study, not the Help menu.
    click(question(), QStringLiteral("btnCaseStudy"));
    ASSERT_EQ(activeChild(), caseStudy()->Window());
    ASSERT_TRUE(caseStudy()->Window()->isAncestorOf(QApplication::focusWidget()));
    ASSERT_TRUE(in<QPushButton>(caseStudy(), QStringLiteral("btnExhibits"))->isEnabled());
    press(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(openedMenu, QString());
    EXPECT_TRUE(showing(exhibit()));

    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ReviewWindowKeys, TabLeavesTheGridForTheButtonsAndShiftTabComesBack)
{
    toTheEndOfTheFirstSection(kAdminTest);
    QTableWidget& table = grid();
    ASSERT_EQ(QApplication::focusWidget(), &table);
    // The current question of the legend beside the grid comes first.
    press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("lblLegend5"));
    press(Qt::Key_Tab);
    QWidget* button = QApplication::focusWidget();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QStringLiteral("btnEndTest"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &table);
}

TEST_F(ReviewWindowKeys, TheNavigationMenuOffersOnTheSectionsListOnlyTheMovesItMakes)
{
    // The Upgrade test's case study holds more than one question of the session.
    toTheEndOfTheFirstSection(kUpgradeTest);
    // At the end of the section: Next would only show this list again, Previous goes back to the
    // question before.
    const QString last = questions().GetCurrentQuestionID();
    EXPECT_FALSE(entry(QStringLiteral("mnuNext"))->isEnabled());
    ASSERT_TRUE(entry(QStringLiteral("mnuPrevious"))->isEnabled());
    entry(QStringLiteral("mnuPrevious"))->trigger();
    ASSERT_TRUE(showing(question()));
    EXPECT_NE(question()->ShownQuestionID(), last);
    EXPECT_TRUE(entry(QStringLiteral("mnuNext"))->isEnabled());

    // At the start of the case study: Previous would only show the list again, Next goes on to
    // the case study's second question.
    click(question(), QStringLiteral("btnNext"));
    ASSERT_TRUE(showing(list()));
    click(list(), QStringLiteral("btnNextCase"));
    const QString first = question()->ShownQuestionID();
    click(question(), QStringLiteral("btnPrevious"));
    ASSERT_TRUE(showing(list()));
    EXPECT_FALSE(entry(QStringLiteral("mnuPrevious"))->isEnabled());
    ASSERT_TRUE(entry(QStringLiteral("mnuNext"))->isEnabled());
    entry(QStringLiteral("mnuNext"))->trigger();
    ASSERT_TRUE(showing(question()));
    EXPECT_NE(question()->ShownQuestionID(), first);
    EXPECT_TRUE(entry(QStringLiteral("mnuPrevious"))->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
