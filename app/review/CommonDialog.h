#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class QPrinter;
class QWidget;

namespace app {

// A window's common dialog, as its print dialog: the flags it is shown with, whether cancelling
// it raises an error, and the printer that the candidate confirmed in it.
class CommonDialog : public QObject {
    Q_OBJECT

public:
    // The error that a cancelled dialog raises when CancelError is set.
    static constexpr int32_t kCancelError = 32755;

    using QObject::QObject;

    // Shows the print dialog with Flags over poOwner for a job named psDocumentName. Cancelling
    // leaves no printer, and raises kCancelError when CancelError is set.
    void ShowPrinter(QWidget* poOwner, const QString& psDocumentName);
    // The printer confirmed at the last ShowPrinter; nullptr when it was cancelled.
    std::shared_ptr<QPrinter> Printer() const { return m_printer; }

    int32_t Flags = 0;
    bool CancelError = false;

private:
    std::shared_ptr<QPrinter> m_printer;
};

} // namespace app
