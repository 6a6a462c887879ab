// Tab and Shift+Tab through the windows around the question window, as a candidate who works with
// the keyboard does: every stop shows that it has the focus (a read-only text shows it or is no
// stop), and Shift+Tab walks the same stops back.
#include "ReviewTestSupport.h"

#include "TabWalk.h"

#include "launcher/frmKvOpenDecision.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>

namespace {

class EveryTabStop : public ReviewFixture {
protected:
    // Walks the window around start both ways, and returns the stops.
    std::vector<TabStop> walkBothWays(const QString& what, QWidget* start)
    {
        if (!start) {
            ADD_FAILURE() << what.toStdString();
            return {};
        }
        QApplication::setActiveWindow(start->window());
        const std::vector<TabStop> stops = walkWithTab(*start);
        SCOPED_TRACE((what + QStringLiteral(": ") + chainOf(stops)).toStdString());
        EXPECT_GT(stops.size(), 1u);
        expectEveryStopShowsItsFocus(stops);
        expectShiftTabWalksBack(stops);
        return stops;
    }

    QWidget* shownTopLevel(const char* name)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return window;
        return nullptr;
    }
};

TEST_F(EveryTabStop,
       TheLauncherTheChooserTheOptionsTheQuestionListTheCaseStudyAndThePrintOptionsShowEveryStop)
{
    start();
    window()->show();
    QApplication::setActiveWindow(window());
    // The launcher while no test is chosen.
    auto& launcher = program->KvOpen();
    walkBothWays(QStringLiteral("launcher"),
                                 in<QPushButton>(&launcher, QStringLiteral("btnTestHistory")));

    // The paired-test chooser, from the paired listing of the shipped tests.
    auto& tree = *in<QTreeWidget>(&launcher, QStringLiteral("treTestList"));
    QTreeWidgetItem* paired = nullptr;
    for (QTreeWidgetItemIterator it(&tree); *it && !paired; ++it)
        if ((*it)->data(0, Qt::UserRole).toString().contains(QStringLiteral("[showdecision]")))
            paired = *it;
    ASSERT_NE(paired, nullptr);
    tree.setCurrentItem(paired);
    click(&launcher, QStringLiteral("btnOK"));
    auto& chooser = program->KvOpenDecision();
    ASSERT_TRUE(showing(&chooser));
    walkBothWays(QStringLiteral("paired-test chooser"),
                                 in<QPushButton>(&chooser, QStringLiteral("btnExit")));
    click(&chooser, QStringLiteral("btnExit"));

    // The test options, on every mode's page, from the page's tab.
    chooseAdministrationTest();
    auto& options = program->KvTestOptions();
    auto* strip = in<QTabWidget>(&options, QStringLiteral("TabStrip1"));
    for (int page = 0; page < strip->count(); ++page) {
        strip->setCurrentIndex(page);
        walkBothWays(QStringLiteral("test options, ") + strip->tabText(page),
                                     strip->tabBar());
    }
    // A study session, from its own page.
    for (int page = 0; page < strip->count(); ++page)
        if (strip->tabText(page) == QStringLiteral("&Study Mode"))
            strip->setCurrentIndex(page);
    click(&options, QStringLiteral("btnStartTest1"));
    timer()->stop();

    // The question list, whose current question shows the question as a click does.
    main().NavigateQuestionList();
    ASSERT_TRUE(showing(list()));
    auto* current = in<QLabel>(list(), QStringLiteral("lblLegend5"));
    EXPECT_TRUE(stopsAt(walkBothWays(QStringLiteral("question list"), &grid()), current));
    int questionsShown = 0;
    program->questionDisplayFull = [&](bool, bool, const QVariant&, bool, bool) {
        ++questionsShown;
    };
    expectEachActivationKeyActsOnce(*current, [&] { return questionsShown; });
    program->questionDisplayFull = nullptr;

    // The case study of the session's first case study question.
    program->questionCaseStudyID = [] { return QStringLiteral("CS1"); };
    program->CaseStudyDisplay();
    ASSERT_TRUE(showing(caseStudy()));
    auto* scenarios = in<QTabWidget>(caseStudy(), QStringLiteral("tabstripCaseStudy"));
    for (int page = 0; page < scenarios->count(); ++page) {
        scenarios->setCurrentIndex(page);
        walkBothWays(QStringLiteral("case study, ") + scenarios->tabText(page),
                                     in<QPushButton>(caseStudy(), QStringLiteral("btnQuestion")));
    }

    // The print options.
    main().MenuPrint(true, false, false);
    QWidget* print = shownTopLevel("frmPrintOptions");
    ASSERT_NE(print, nullptr);
    walkBothWays(QStringLiteral("print options"),
                                 print->findChild<QPushButton*>(QStringLiteral("btnPrint")));
    print->close();
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
