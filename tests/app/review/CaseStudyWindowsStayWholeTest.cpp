// The case-study and exhibits windows in a session of the shipped Administration test, at its case
// study: whatever the candidate's keys or the boxes on screen do, the window on top stands
// maximised, and the buttons lead between the question, the case study and its exhibits at full
// size.
#include "ReviewTestSupport.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace {

// The title-bar parts that would let the candidate minimise, restore or close a window that the
// session keeps maximised.
constexpr Qt::WindowFlags kControlBox =
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
    Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;

class CaseStudyWindowsStayWhole : public ReviewFixture {
protected:
    // A custom session of the Administration test at a question of its case study, which
    // opens the case study over the question; with exhibits, its Exhibits button is pressed too.
    void reachCaseStudy(bool exhibits)
    {
        start();
        // The launcher's Start Test leaves it unloaded; the session here starts beside it.
        app::Form::LoadedForm(QStringLiteral("frmKvOpen"))->Unload();
        main().RetrieveTest(path(QStringLiteral("Tests/") + kAdminTest), false);
        // Every question of the test, its case study's among them.
        app::frmKvTestOptions& options = program->KvTestOptions();
        options.Control<QLineEdit>(QStringLiteral("txtDefaultQuestions3"))->setText("55");
        options.Control<QPushButton>(QStringLiteral("btnStartTest3"))->click();
        timer()->stop();
        QApplication::setActiveWindow(window());
        QVariant first;
        for (const auto& drawn : questions().NewEnum())
            if (drawn->CaseStudyID() == u"CS1" && !first.isValid())
                first = drawn->QuestionID();
        ASSERT_TRUE(first.isValid());
        questions().JumpToQuestionID(first);
        question()->Display(false, false);
        ASSERT_TRUE(showing(caseStudy()));
        ASSERT_EQ(caseStudy()->CaseStudyID(), "CS1");
        if (exhibits) {
            click(caseStudy(), QStringLiteral("btnExhibits"));
            ASSERT_TRUE(showing(exhibit()));
        }
        dropClosedWindows();
    }

    // Windows closed on the way are gone, as the event loop has them gone before the next key.
    static void dropClosedWindows()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QMdiArea& workspace() { return *main().Workspace(); }
    QMdiSubWindow* top() { return workspace().activeSubWindow(); }
    QString topName() { return top() ? top()->objectName() : QStringLiteral("none"); }

    // The active child is maximised, takes the whole workspace and puts no boxes in the menu bar.
    void expectTopWhole(const char* name)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(topName(), QString::fromLatin1(name));
        EXPECT_TRUE(top()->isMaximized());
        EXPECT_EQ(top()->geometry(), workspace().viewport()->rect());
        EXPECT_EQ(top()->windowFlags() & kControlBox, Qt::WindowFlags());
        for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget* buttons = window()->menuBar()->cornerWidget(corner);
            EXPECT_TRUE(!buttons || !buttons->isVisible()) << int(corner);
        }
    }

    // A key as the candidate presses it in the window on top.
    void press(const QKeySequence& keys)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || !top() || !top()->isAncestorOf(target))
            target = top() ? top()->widget() : window();
        QTest::keySequence(target, keys);
        // A key held with Ctrl ends when Ctrl goes up.
        QTest::keyRelease(target, Qt::Key_Control);
        dropClosedWindows();
    }
};

// Every key that closes or cycles child windows, on the case study and on its exhibits: the window
// on top stays maximised, and no key closes either window onto a shrunk question.
TEST_F(CaseStudyWindowsStayWhole, TheCandidatesKeysLeaveTheWindowOnTopMaximised)
{
    struct Key {
        const char* name;
        QKeySequence keys;
    };
    const Key keys[] = {
        {"Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"Ctrl+F4", QKeySequence(Qt::CTRL | Qt::Key_F4)},
        {"Ctrl+Tab", QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {"Ctrl+Shift+Tab", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)},
        {"Ctrl+F6", QKeySequence(Qt::CTRL | Qt::Key_F6)},
    };
    for (const bool exhibits : {false, true}) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(exhibits ? "exhibits, " : "case study, ") + key.name);
            reachCaseStudy(exhibits);
            ASSERT_FALSE(HasFatalFailure());
            expectTopWhole(exhibits ? "frmExhibit" : "frmCaseStudy");
            for (int turn = 0; turn < 3; ++turn) {
                press(key.keys);
                ASSERT_NE(top(), nullptr);
                expectTopWhole(qPrintable(topName()));
            }
            EXPECT_TRUE(showing(caseStudy()));
            EXPECT_EQ(showing(exhibit()), exhibits);
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The Question, Case Study and Exhibits buttons lead round the three windows, each at full size.
TEST_F(CaseStudyWindowsStayWhole, TheButtonsBringEachWindowBackMaximised)
{
    reachCaseStudy(true);
    ASSERT_FALSE(HasFatalFailure());
    struct Step {
        const char* from;
        const char* button;
        const char* shown;
    };
    const Step steps[] = {
        {"frmExhibit", "btnQuestion", "frmQuestion"},
        {"frmQuestion", "btnCaseStudy", "frmCaseStudy"},
        {"frmCaseStudy", "btnQuestion", "frmQuestion"},
        {"frmQuestion", "btnCaseStudy", "frmCaseStudy"},
        {"frmCaseStudy", "btnExhibits", "frmExhibit"},
        {"frmExhibit", "btnCaseStudy", "frmCaseStudy"},
        {"frmCaseStudy", "btnExhibits", "frmExhibit"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.from) + " " + step.button);
        ASSERT_EQ(topName(), QString::fromLatin1(step.from));
        click(app::Form::LoadedForm(QString::fromLatin1(step.from)),
              QString::fromLatin1(step.button));
        expectTopWhole(step.shown);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
