/*
 * Builds and tears down the "Printing..." tool window and its one Cancel button. Load creates the
 * window hidden, over the active window. Unload hides it and leaves its deletion to the event
 * loop. Cancel and the destructor both go through Unload.
 */
#include "frmPrintStatus.h"

#include "Controls.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

frmPrintStatus::~frmPrintStatus()
{
    Unload();
}

void frmPrintStatus::Load()
{
    if (m_window)
        return;
    // With CustomizeWindowHint and only the title hint, the window has a title bar but no close
    // box, so it ends only through Cancel or Unload.
    m_window = new QDialog(QApplication::activeWindow(),
                           Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_window->setObjectName(QStringLiteral("frmPrintStatus"));
    m_window->setWindowTitle(QStringLiteral("Printing..."));
    auto* cancel = makeControl<QPushButton>(*m_window, QStringLiteral("btnCancel"),
                                            {1200, 720, 1215, 375}, QStringLiteral("&Cancel"));
    cancel->resize(std::max(cancel->width(), cancel->sizeHint().width()), cancel->height());
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this] { btnCancel_Click(); });
    m_window->setFixedSize(Twips::toPixels(*m_window, 3615), Twips::toPixels(*m_window, 1455));
}

void frmPrintStatus::Unload()
{
    if (!m_window)
        return;
    QDialog* window = m_window;
    // Clearing m_window before hiding means Window() returns nullptr at once, and a second Unload
    // returns early, even though the dialog lives until deleteLater runs.
    m_window = nullptr;
    window->hide();
    window->deleteLater();
}

void frmPrintStatus::btnCancel_Click()
{
    Unload();
}
