/*
 * Shows, raises and focuses a workspace window, and makes it the active subwindow when it sits in
 * an MDI area.
 */
#include "ChildActivation.h"

#include "shell/Form.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace app {

void ActivateChild(QWidget& poWindow)
{
    poWindow.show();
    poWindow.raise();
    // Raising alone does not change the MDI area's active subwindow, so it is set explicitly.
    if (auto* child = qobject_cast<QMdiSubWindow*>(&poWindow))
        if (QMdiArea* area = child->mdiArea())
            area->setActiveSubWindow(child);
    poWindow.activateWindow();
    poWindow.setFocus();
}

void ActivateQuestionWindow()
{
    // LoadedForm gives null when the question window is not loaded, and then nothing happens.
    if (Form* question = Form::LoadedForm(QStringLiteral("frmQuestion")))
        ActivateChild(*question->Window());
}

} // namespace app
