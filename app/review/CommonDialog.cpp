/*
 * Shows the print dialog and keeps the confirmed printer.
 */
#include "CommonDialog.h"

#include "PrintDialog.h"

#include "AppError.h"

#include <QPrinter>

namespace app {

void CommonDialog::ShowPrinter(QWidget* poOwner, const QString& psDocumentName)
{
    m_printer = Service<PrintDialog>::get().ShowPrinter(poOwner, psDocumentName, Flags);
    // A cancel leaves m_printer null, and raises an error only when CancelError is set.
    if (!m_printer && CancelError)
        RuntimeError::raise(kCancelError, QStringLiteral("Cancel was selected."));
}

} // namespace app
