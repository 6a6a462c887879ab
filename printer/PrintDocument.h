#pragma once

#include <QBuffer>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QSaveFile;

// Where the pages of one job go. A PDF document is made in memory, written beside the chosen name
// and moved into place only once every byte reached the disk, so that a full disk or a file-size
// limit leaves neither a truncated file nor a damaged earlier one; a printer queue is asked
// whether it takes jobs before the first page, and whether it took this one after the last.
class PrintDocument {
public:
    explicit PrintDocument(QPrinter& printer);
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // What the pages are painted on.
    QPagedPaintDevice& Device();
    // Makes the output ready for the first page; false when it cannot take the document.
    bool Open();
    // After the painter has ended: true when the document reached its file or queue.
    bool Close();
    // Drops what was written; an existing file of the chosen name stays as it was.
    void Abandon();
    // The sentence that tells the candidate that the document did not reach its file or printer:
    // the one naming the PDF file and what kept it from being written, or the print service's own
    // where it gave one.
    QString Failure() const;

private:
    QPrinter& m_printer;
    // The PDF document while its pages are painted.
    QBuffer m_pdfBytes;
    std::unique_ptr<QSaveFile> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    // What kept the PDF file from being written, or what the print service said of the queue or
    // of the job; empty where nothing was found.
    QString m_failure;
};
