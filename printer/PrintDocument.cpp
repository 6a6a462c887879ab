#include "PrintDocument.h"

#include "PrintQueue.h"
#include "PrinterList.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Whether a file of that name stands there and may not be written; such a file is kept for every
// account. QSaveFile replaces a file by renaming a new one over it, which the folder allows
// whatever the file's mode, and its own check of that mode asks access(), which the superuser
// passes.
bool earlierFileReadOnly(const QString& path)
{
    QFile earlier(path);
    return earlier.exists() &&
           !earlier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

} // namespace

PrintDocument::PrintDocument(QPrinter& printer) : m_printer(printer)
{
    if (!PrinterList::IsPdf(printer))
        return;
    m_file = std::make_unique<QSaveFile>(printer.outputFileName());
    m_pdf = std::make_unique<QPdfWriter>(&m_pdfBytes);
    m_pdf->setPageLayout(printer.pageLayout());
    m_pdf->setResolution(printer.resolution());
    m_pdf->setCreator(printer.creator());
    m_pdf->setTitle(printer.docName());
}

PrintDocument::~PrintDocument() = default;

QPagedPaintDevice& PrintDocument::Device()
{
    if (m_pdf)
        return *m_pdf;
    return m_printer;
}

bool PrintDocument::Open()
{
    // The file is made before the first page, so that a folder that takes no file is known at
    // once.
    if (m_file) {
        if (!earlierFileReadOnly(m_file->fileName()) && m_file->open(QIODevice::WriteOnly) &&
            m_pdfBytes.open(QIODevice::WriteOnly))
            return true;
        m_failure = PrinterList::PdfFileTrouble(m_printer.outputFileName());
        return false;
    }
    m_failure = PrintQueue::Refusal(m_printer.printerName());
    return m_failure.isEmpty();
}

bool PrintDocument::Close()
{
    if (m_file) {
        // Every byte must be on the disk before the file takes the chosen name; otherwise the
        // unfinished file goes when the document is dropped. A disk that fills up, or a file-size
        // limit, cuts a large write short without an error: the document goes in one write,
        // whose count must be the document's.
        const QByteArray& document = m_pdfBytes.data();
        const bool written = m_file->write(document) == document.size() && m_file->flush();
        if (written && m_file->commit())
            return true;
        m_failure = PrinterList::PdfFileTrouble(m_printer.outputFileName());
        return false;
    }
    m_failure = PrintQueue::LastSubmissionFailure();
    return m_failure.isEmpty() && m_printer.printerState() != QPrinter::Error;
}

QString PrintDocument::Failure() const
{
    if (!m_failure.isEmpty())
        return m_failure;
    if (m_file)
        return QStringLiteral("The document could not be printed.  Please check the printer, or "
                              "choose a folder where the PDF file can be written.");
    return QStringLiteral("The document could not be printed on ") + m_printer.printerName() +
           QStringLiteral(".  Please check the printer, or choose another one.");
}

void PrintDocument::Abandon()
{
    if (m_file)
        m_file->cancelWriting();
    else
        m_printer.abort();
}
