#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

// "Printing...": the status window of the printing layer, with one button, "&Cancel". No job
// shows it; the spooler unloads it when it ends, and Cancel unloads it as well.
class frmPrintStatus {
public:
    frmPrintStatus() = default;
    ~frmPrintStatus();
    frmPrintStatus(const frmPrintStatus&) = delete;
    frmPrintStatus& operator=(const frmPrintStatus&) = delete;

    // Builds the window (hidden) unless it is loaded.
    void Load();
    void Unload();
    // The window while it is loaded, else nullptr.
    QDialog* Window() const { return m_window; }

    void btnCancel_Click();

private:
    QPointer<QDialog> m_window;
};
