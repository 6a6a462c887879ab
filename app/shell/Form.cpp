#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

namespace app {
namespace {

// Marks the top-level widget of a loaded window, so that the program's windows can be told from
// the message boxes and menus that Qt shows as windows of their own.
const char* const kLoadedFormProperty = "kvLoadedForm";

// Every window object that exists, so that the main window can unload the others by name.
QList<Form*>& allForms()
{
    static QList<Form*> forms;
    return forms;
}

} // namespace

// Routes the top-level widget's events to the window object.
class Form::EventRelay : public QObject {
public:
    explicit EventRelay(Form& form) : m_form(form) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            if (!m_form.OnClose()) {
                event->ignore();
                return true;
            }
            return false;
        }
        m_form.Form_Event(*event);
        return false;
    }

private:
    Form& m_form;
};

Form::Form() : m_relay(std::make_unique<EventRelay>(*this))
{
    allForms().append(this);
}

Form::~Form()
{
    allForms().removeOne(this);
    delete m_window.data();
    delete m_dropped.data();
}

void Form::Load()
{
    if (IsLoaded())
        return;
    std::unique_ptr<QWidget> window = CreateWidgets();
    window->setProperty(kLoadedFormProperty, true);
    window->installEventFilter(m_relay.get());
    m_window = window.release();
    Form_Load();
}

bool Form::Unload()
{
    if (!IsLoaded())
        return true;
    // Closing sends the close event, which the relay turns into OnClose.
    return m_window->close();
}

bool Form::OnClose()
{
    if (!Form_QueryUnload())
        return false;
    Form_Unload();
    QWidget* window = m_window;
    m_window.clear();
    if (window) {
        window->removeEventFilter(m_relay.get());
        window->setProperty(kLoadedFormProperty, false);
        // The close may come from inside one of the window's own event handlers.
        window->deleteLater();
        m_dropped = window;
    }
    if (m_modalLoop)
        m_modalLoop->quit();
    return true;
}

void Form::Show()
{
    Load();
    // The load handler may have unloaded the window again.
    if (IsLoaded())
        m_window->show();
}

void Form::ShowModal()
{
    Load();
    m_window->setWindowModality(Qt::ApplicationModal);
    m_window->show();
    QEventLoop loop;
    m_modalLoop = &loop;
    if (IsLoaded())
        loop.exec();
    m_modalLoop = nullptr;
}

QList<Form*> Form::LoadedForms()
{
    QList<Form*> loaded;
    for (Form* form : allForms())
        if (form->IsLoaded())
            loaded.append(form);
    return loaded;
}

Form* Form::LoadedForm(const QString& psName)
{
    for (Form* form : allForms())
        if (form->IsLoaded() && form->Window()->objectName() == psName)
            return form;
    return nullptr;
}

QList<QWidget*> Form::LoadedWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->property(kLoadedFormProperty).toBool())
            windows.append(widget);
    return windows;
}

} // namespace app
