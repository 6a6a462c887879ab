#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QEventLoop;

namespace app {

// One window of the program: a long-lived object whose widgets exist only while it is loaded.
// Load builds the widgets and runs the load handler; Unload asks the query-unload handler, runs
// the unload handler and drops the widgets, while the object and the values it keeps stay for the
// next Load. Closing the window from the desktop takes the same road as Unload.
class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    bool IsLoaded() const { return !m_window.isNull(); }
    // The top-level widget while loaded, else nullptr.
    QWidget* Window() const { return m_window; }

    void Load();
    // False when the query-unload handler kept the window.
    bool Unload();
    // Loads when needed, then shows the window without blocking.
    void Show();
    // Loads when needed, shows the window application-modal and returns once it has unloaded.
    void ShowModal();

    // A control of the loaded window by its design name, or nullptr.
    template <class T> T* Control(const QString& name) const
    {
        return m_window ? m_window->findChild<T*>(name) : nullptr;
    }

    // The top-level widgets of every loaded window of the program.
    static QList<QWidget*> LoadedWindows();
    // Every loaded window object of the program, in the order the objects were made.
    static QList<Form*> LoadedForms();
    // The loaded window whose top-level widget has that name, or nullptr.
    static Form* LoadedForm(const QString& psName);

protected:
    // Builds the window's widget tree, its controls named as the design names them.
    virtual std::unique_ptr<QWidget> CreateWidgets() = 0;
    virtual void Form_Load() {}
    // Returning false keeps the window loaded.
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}
    // Every other event of the top-level widget (activation, mouse, paint ...).
    virtual void Form_Event(QEvent&) {}

private:
    class EventRelay;
    bool OnClose();

    QPointer<QWidget> m_window;
    // An unloaded window whose deferred deletion has not run yet.
    QPointer<QWidget> m_dropped;
    std::unique_ptr<EventRelay> m_relay;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace app
