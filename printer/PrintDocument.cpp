#include "PrintDocument.h"

#include "PrintQueue.h"
#include "PrinterList.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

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
    if (m_file)
        return m_file->open(QIODevice::WriteOnly) && m_pdfBytes.open(QIODevice::WriteOnly);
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
        return written && m_file->commit();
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
