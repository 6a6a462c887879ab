/*
 * Supplies Qt's own print dialog as the default PrintDialog service. ShowPrinter builds a
 * high-resolution printer named after the document, lets the flags turn the selection and
 * page-range choices on or off, and hands the printer back only when the dialog is accepted.
 */
#include "PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// Qt's print dialog, which lists the installed printers and always a PDF file.
class QtPrintDialog : public PrintDialog {
public:
    std::shared_ptr<QPrinter> ShowPrinter(QWidget* parent, const QString& psDocumentName,
                                          int32_t plFlags) override
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(psDocumentName);
        QPrintDialog dialog(printer.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, (plFlags & kSelection) != 0);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, (plFlags & kNoPageNumbers) == 0);
        if (plFlags & kSelection)
            dialog.setPrintRange(QAbstractPrintDialog::Selection);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return printer;
    }
};

} // namespace

template <> PrintDialog& Service<PrintDialog>::defaultInstance()
{
    static QtPrintDialog instance;
    return instance;
}
