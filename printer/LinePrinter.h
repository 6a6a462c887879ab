#pragma once

#include "PrintDocument.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QImage;
class QPagedPaintDevice;
class QPrinter;

// Prints like a line printer on a paged device: each text goes at the current position, in a
// fixed-pitch font, and the position moves to the start of the next line; a text that reaches the
// bottom of a page continues on the next one. Positions are in inches from the page model's
// origin, half an inch right of the printable area's left edge and one inch (landscape: half an
// inch) below its top. Nothing touches the printer before the first line, so a job that prints
// nothing leaves no document behind.
class LinePrinter {
public:
    LinePrinter(QPrinter& printer, bool landscape);
    ~LinePrinter();
    LinePrinter(const LinePrinter&) = delete;
    LinePrinter& operator=(const LinePrinter&) = delete;

    void SetFontSize(int points);
    void SetBold(bool bold);
    // Prints each line of text ('\n' separated); tabs advance to the next stop of eight
    // characters. A line wider than the page goes on at the next line rather than off the paper,
    // broken at its last blank that fits.
    void Print(const QString& text);
    // Prints one line of text without tabs, cut at the right margin where it is wider than the
    // page, as a printer cuts a line longer than the paper: a rule stays one line.
    void PrintCut(const QString& line);
    // Starts a new page, unless nothing has been printed on the current one yet.
    void NewPage();
    // Paints a picture with its top-left corner at (left, top) inches from the origin, at its
    // natural size, or smaller to fit what is left of the page.
    void PaintPicture(const QImage& picture, double left, double top);
    // Ends the document; false when it did not reach its file or printer.
    bool EndDoc();
    // The sentence that tells the candidate that the document did not reach its file or printer.
    QString Failure() const { return m_document.Failure(); }
    // Abandons the document.
    void KillDoc();

    bool HasPrinted() const { return m_started; }
    int Pages() const { return m_pages; }

private:
    void Begin();
    void TakePendingBreak();
    void PrintOne(double left, const QString& text);
    // The width from the page model's origin to the right margin, in inches.
    double UsableWidth() const;
    // How many characters of the font in use fit a line that starts lead columns of the 9-point
    // grid in.
    int Across(int lead) const;
    double ToDevice(double inches) const;
    double LineHeight() const;
    double PageBottom() const;
    // The advance of one character of the font in use, in inches.
    double Pitch() const;

    PrintDocument m_document;
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_font;
    bool m_landscape;
    bool m_started = false;
    bool m_pageHasInk = false;
    bool m_breakPending = false;
    bool m_failed = false;
    int m_pages = 0;
    double m_y = 0; // inches below the origin
    double m_gridPitch = 0; // one character column of the 9-point font, in inches
};
