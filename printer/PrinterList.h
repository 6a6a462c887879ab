#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

// The printers a job can go to: the system's installed printers, and always a PDF file, so that a
// candidate without a printer can keep a report.
namespace PrinterList {

// The entry that writes a PDF file.
QString PdfName();
// The installed printers in the system's order, then the PDF entry.
QStringList Names();
// A printer object for an entry of Names(); nullptr for an unknown name.
std::shared_ptr<QPrinter> Make(const QString& name);
// The system's default printer, or the PDF entry where the system has none.
std::shared_ptr<QPrinter> DefaultPrinter();
// The entry of Names() that a printer object stands for.
QString NameOf(const QPrinter& printer);
bool IsPdf(const QPrinter& printer);
// The sentence naming a PDF file and what keeps it from being written.
QString PdfFileTrouble(const QString& path);
// Asks where to save the PDF file of a PDF printer, suggesting the document's name in the user's
// documents folder, and points the printer at it (".pdf" added when missing); a folder of that
// name is told and asked again. False when the candidate cancelled.
bool AskPdfFile(QPrinter& printer, QWidget* parent, const QString& documentName);

} // namespace PrinterList
