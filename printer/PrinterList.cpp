/*
 * Lists print targets for the options window: QPrinterInfo's installed printers followed by one
 * PDF entry, which Make turns into a PDF-format printer and DefaultPrinter falls back to.
 * AskPdfFile then picks the PDF file through the FileDialog and MessageBox services before a job
 * writes it.
 */
#include "PrinterList.h"

#include "FileDialog.h"
#include "MessageBox.h"
#include "PathTrouble.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace PrinterList {
namespace {

constexpr int16_t kExclamation = 48;
constexpr int16_t kYesNo = 4;

QString documentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

// A file name made of a document's name: the characters that no file system takes become spaces.
QString fileNameFor(const QString& name)
{
    QString base = name.trimmed();
    // Control characters go too; simplified() then trims and collapses the spaces, so "Unit 3:
    // Review?" becomes "Unit 3 Review.pdf", and a name left empty becomes "Print.pdf".
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : base)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = u' ';
    base = base.simplified();
    return (base.isEmpty() ? QStringLiteral("Print") : base) + QStringLiteral(".pdf");
}

} // namespace

QString PdfName()
{
    return QStringLiteral("Print to PDF");
}

QStringList Names()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    // An installed printer that carries the PDF entry's name is dropped, so the entry appears once
    // and always last.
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
    // A name no longer installed yields a null info, hence nullptr.
    if (info.isNull())
        return nullptr;
    return std::make_shared<QPrinter>(info, QPrinter::HighResolution);
}

std::shared_ptr<QPrinter> DefaultPrinter()
{
    const QString name = QPrinterInfo::defaultPrinterName();
    // A default name that Make no longer finds falls back to the PDF entry too.
    std::shared_ptr<QPrinter> printer = name.isEmpty() ? nullptr : Make(name);
    return printer ? printer : Make(PdfName());
}

bool IsPdf(const QPrinter& printer)
{
    // Goes by the output format, so any printer switched to PDF counts, not only one made from the
    // PDF entry.
    return printer.outputFormat() == QPrinter::PdfFormat;
}

QString NameOf(const QPrinter& printer)
{
    return IsPdf(printer) ? PdfName() : printer.printerName();
}

QString PdfFileTrouble(const QString& path)
{
    return PathTrouble::FileSentence(QStringLiteral("The PDF file"), path, PathTrouble::Use::Write);
}

bool AskPdfFile(QPrinter& printer, QWidget* parent, const QString& documentName)
{
    QString suggested = documentsFolder() + u'/' + fileNameFor(documentName);
    for (;;) {
        const QString typed = Service<FileDialog>::get().SaveFileName(
            parent, QStringLiteral("Print to PDF"), suggested, QStringLiteral("PDF files (*.pdf)"));
        if (typed.isEmpty())
            return false;
        // The dialog checked the name as typed: a file that only the added suffix names is
        // asked about here, and a No goes back to the dialog.
        const bool suffixAdded = !typed.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
        const QString path = suffixAdded ? typed + QStringLiteral(".pdf") : typed;
        // A folder of that name is no file to replace: the candidate is told so and names
        // another.
        if (QFileInfo(path).isDir()) {
            Service<MessageBox>::get().Show(PdfFileTrouble(path), kExclamation,
                                            QStringLiteral("Print to PDF"));
            // The dialog reopens on the name as typed.
            suggested = typed;
            continue;
        }
        if (!suffixAdded || !QFileInfo::exists(path) ||
            Service<MessageBox>::get().Show(
                QFileInfo(path).fileName() +
                    QStringLiteral(" already exists.\nDo you want to replace it?"),
                kExclamation + kYesNo, QStringLiteral("Print to PDF")) == MessageBox::Yes) {
            printer.setOutputFileName(path);
            return true;
        }
        // After a No the dialog reopens on the full name, suffix included.
        suggested = path;
    }
}

} // namespace PrinterList
