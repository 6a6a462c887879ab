// On the small screens candidates use, every button of the question window stays where a click
// reaches it: inside the main window, or inside a part of the window that scrolls to it.
#include "QuestionWindowSupport.h"

#include "shell/Form.h"

#include <QScrollArea>
#include <QTableWidget>

namespace {

// The visible buttons of a child window that a candidate cannot reach: cut off by the edge of a
// widget they stand in or by the edge of the main window, or covered where a click on them lands.
// A button inside a scrolling area needs only to lie within the area's content; the area itself
// must then be reachable.
QStringList unreachableButtons(QWidget& child)
{
    QWidget& window = *child.window();
    QStringList cut;
    for (QPushButton* button : child.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        QRect place = button->rect();
        const QWidget* inner = button;
        bool reachable = true;
        bool scrolls = false;
        while (reachable && !inner->isWindow()) {
            place.translate(inner->pos());
            const QWidget* outer = inner->parentWidget();
            if (auto* area = qobject_cast<const QScrollArea*>(outer->parentWidget());
                area && area->viewport() == outer) {
                // The content scrolls under the viewport: what lies within it comes into view.
                reachable =
                    area->widget()->rect().contains(place.translated(-area->widget()->pos()));
                place = outer->rect();
                scrolls = true;
            } else {
                reachable = outer->rect().contains(place);
            }
            inner = outer;
        }
        if (reachable && !scrolls) {
            const QWidget* hit = window.childAt(button->mapTo(&window, button->rect().center()));
            reachable = hit == button || button->isAncestorOf(hit);
        }
        if (!reachable)
            cut << button->objectName();
    }
    return cut;
}

class ButtonsOnScreen : public QuestionWindowFixture {
protected:
    ButtonsOnScreen()
    {
        copyShipped(folder, kSampleTest);
        // Debug mode shows the most: the Go To button and the question's ID beside it.
        QByteArray label = readFile(path(QStringLiteral("korsa.plf")));
        label.replace("Debug=0", "Debug=1");
        writeFile(path(QStringLiteral("korsa.plf")), label);
    }

    // The main window as large as the client area of a screen of that size.
    void fitMainWindow(const QSize& clientArea)
    {
        QWidget& frame = *main().Window();
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(clientArea);
        QCoreApplication::processEvents();
    }

    QWidget* loaded(const char* name)
    {
        for (QWidget* shown : app::Form::LoadedWindows())
            if (shown->objectName() == QLatin1String(name) && shown->isVisible())
                return shown;
        return nullptr;
    }

    // Scores the test from the question window and reviews its first question as a candidate
    // does: Review Your Answers on the score report, then the question's number in the list.
    void reviewFirstQuestion()
    {
        endTest();
        QWidget* report = loaded("frmScoreReport");
        ASSERT_NE(report, nullptr);
        QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("btnReviewAnswers0")),
                          Qt::LeftButton);
        QWidget* list = loaded("frmQuestionList");
        ASSERT_NE(list, nullptr);
        auto* grid = list->findChild<QTableWidget*>(QStringLiteral("grdQuestionList"));
        const QRect number = grid->visualItemRect(grid->item(0, 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, number.center());
        ASSERT_TRUE(test().TestOver());
        ASSERT_TRUE(window->Window()->isVisible());
    }
};

TEST_F(ButtonsOnScreen, EveryButtonOfTheQuestionWindowCanBeReachedInEachMode)
{
    enum class Stage { Running, Review };
    struct Case {
        const char* name;
        int16_t mode;
        Stage stage;
    };
    const Case cases[] = {
        {"study", tstStudy, Stage::Running},
        {"certification", tstCert, Stage::Running},
        {"adaptive", tstAdaptive, Stage::Running},
        {"review after scoring", tstStudy, Stage::Review},
        {"review of a certification test", tstCert, Stage::Review},
    };
    const QSize clientAreas[] = {{1366, 749}, {1600, 1000}};
    for (const QSize& area : clientAreas) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(QLatin1String(c.name))
                             .arg(area.width())
                             .arg(area.height())
                             .toStdString());
            startSession(c.mode, ansrWhenComplete, timrText, true, kSampleTest,
                         QStringList{"1", "2", "3", "4", "5"}, c.mode == tstAdaptive ? 0 : 10);
            // The calculator's button is the one more that a candidate may ask for.
            program->DisplayCalculator = true;
            fitMainWindow(area);
            ASSERT_EQ(main().Window()->size(), area);
            if (c.stage == Stage::Review)
                reviewFirstQuestion();
            else
                window->Display(false, false);
            QCoreApplication::processEvents();
            ASSERT_TRUE(window->Window()->isMaximized());
            EXPECT_EQ(unreachableButtons(*window->Window()), QStringList());
        }
    }
}

} // namespace
