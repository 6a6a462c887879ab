#include "PrinterList.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterList {

QString PdfName()
{
    return QStringLiteral("Print to PDF");
}

QStringList Names()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(PdfName());
    names << PdfName();
    return names;
}

std::shared_ptr<QPrinter> Make(const QString& name)
{
    if (name == PdfName()) {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return nullptr;
    return std::make_shared<QPrinter>(info, QPrinter::HighResolution);
}

std::shared_ptr<QPrinter> DefaultPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    std::shared_ptr<QPrinter> printer = name.isEmpty() ? nullptr : Make(name);
    return printer ? printer : Make(PdfName());
}

bool IsPdf(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

QString NameOf(const QPrinter& printer)
{
    return IsPdf(printer) ? PdfName() : printer.printerName();
}

} // namespace PrinterList
