/*
 * Shared loading for the case-study tab windows. Each load reads the question's case-study ID from
 * the program, has the subclass build its tabs, then brings the window to the front. Area finds
 * the inner area whether the window is that area or holds it. RemoveAllTabs empties a tab widget
 * and deletes its pages.
 */
#include "CaseStudyTabWindow.h"

#include "ChildActivation.h"

#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"

#include <QTabWidget>
#include <utility>

namespace app {

CaseStudyTabWindow::CaseStudyTabWindow(RunningProgram& program, QString psClass, QString psAreaName)
    : m_program(program), m_class(std::move(psClass)), m_areaName(std::move(psAreaName))
{
}

void CaseStudyTabWindow::Form_Load()
{
    // A window loaded again is a new window: it starts on its first tab.
    m_topTab = 1;
    runHandler(m_err, m_class, QStringLiteral("Form_Load"), [&] {
        m_caseStudyID = m_program.QuestionCaseStudyID();
        // BuildTabs runs under its own handler, so its error reports name BuildTabs rather than
        // Form_Load.
        runHandler(m_err, m_class, QStringLiteral("BuildTabs"), [&] { BuildTabs(); });
        ActivateChild(*Window());
    });
}

QWidget& CaseStudyTabWindow::Area() const
{
    // Without a workspace the panel itself is the window, so the window's own object name can be
    // the area's.
    QWidget* window = Window();
    if (window && window->objectName() == m_areaName)
        return *window;
    return requiredObject(Control<QWidget>(m_areaName));
}

void CaseStudyTabWindow::RemoveAllTabs(QTabWidget& tabs)
{
    // QTabWidget::removeTab does not delete the page widget, so each page is deleted here; index 0
    // is taken until none are left.
    while (tabs.count() > 0) {
        QWidget* page = tabs.widget(0);
        tabs.removeTab(0);
        delete page;
    }
}

} // namespace app
