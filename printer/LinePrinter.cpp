/*
 * Lays text out line by line on a paged Qt device in a monospaced font, tracking the vertical
 * position in inches below a fixed origin. Print, PrintCut and PaintPicture each start the
 * document through Begin on first use. PrintOne does the placing: it takes any break NewPage left
 * pending, moves to a new page when the next line would pass the bottom, and advances the position
 * by one line height. Font changes are applied to the painter once it is active, and EndDoc or
 * KillDoc closes the job.
 */
#include "LinePrinter.h"

#include "PageText.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>

#include <algorithm>

namespace {

constexpr double kLeft = 0.5;
constexpr double kTopPortrait = 1.0;
constexpr double kTopLandscape = 0.5;
constexpr double kBottomMargin = 0.5;
constexpr double kRightMargin = 0.15;

} // namespace

LinePrinter::LinePrinter(QPrinter& printer, bool landscape)
    : m_document(printer), m_device(m_document.Device()), m_landscape(landscape)
{
    m_font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                        QStringLiteral("monospace")});
    m_font.setStyleHint(QFont::TypeWriter);
    m_font.setFixedPitch(true);
    m_font.setPointSizeF(9);
    // Taken once at 9 points, so indentation columns keep one width whatever size is set later.
    m_gridPitch = Pitch();
}

LinePrinter::~LinePrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

void LinePrinter::SetFontSize(int points)
{
    m_font.setPointSizeF(points);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void LinePrinter::SetBold(bool bold)
{
    m_font.setBold(bold);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void LinePrinter::Begin()
{
    if (m_started)
        return;
    m_started = true;
    // With m_failed set printing goes on without drawing: positions and page counts still advance,
    // and EndDoc returns false.
    m_pages = 1;
    // An output that cannot be opened prints nothing; EndDoc then reports it.
    m_failed = !m_document.Open() || !m_painter.begin(&m_device);
    if (m_failed)
        return;
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
}

double LinePrinter::ToDevice(double inches) const
{
    return inches * m_device.logicalDpiY();
}

double LinePrinter::LineHeight() const
{
    return QFontMetricsF(m_font, &m_device).lineSpacing() / m_device.logicalDpiY();
}

double LinePrinter::PageBottom() const
{
    const double height = double(m_device.height()) / m_device.logicalDpiY();
    // E.g. an 11-inch portrait page leaves 11 − 1 − 0.5 = 9.5 inches of lines below the origin.
    return height - (m_landscape ? kTopLandscape : kTopPortrait) - kBottomMargin;
}

double LinePrinter::Pitch() const
{
    return QFontMetricsF(m_font, &m_device).horizontalAdvance(u'0') / m_device.logicalDpiX();
}

double LinePrinter::UsableWidth() const
{
    return double(m_device.width()) / m_device.logicalDpiX() - kLeft - kRightMargin;
}

int LinePrinter::Across(int lead) const
{
    // E.g. 7.85 inches usable, a lead of 4 grid columns at 0.075 inch and a pitch of 0.1 inch give
    // (7.85 − 0.3) / 0.1 = 75 characters; never fewer than 1.
    return std::max(1, int((UsableWidth() - lead * m_gridPitch) / Pitch()));
}

void LinePrinter::Print(const QString& text)
{
    Begin();
    const double usable = UsableWidth();
    for (const QStringView raw : QStringView(text).split(u'\n')) {
        QString line = PageText::ExpandTabs(raw.toString());
        while (line.endsWith(u' '))
            line.chop(1);
        // Leading blanks are character columns of the 9-point grid at every font size, so that a
        // title placed in a column stands where the column is.
        int lead = 0;
        while (lead < line.size() && line.at(lead) == u' ')
            ++lead;
        // An indent past half the usable width is not taken as indentation: lead becomes 0 and the
        // blanks stay in the printed text.
        if (lead * m_gridPitch > usable / 2)
            lead = 0;
        QString body = line.mid(lead);
        const int across = Across(lead);
        // A line wider than the paper goes on at the next line, at the same indentation, broken
        // at a blank as the page model breaks its lines.
        while (body.size() > across) {
            const QString split = PageText::AddCRLFToString(body, across);
            const qsizetype cut = split.indexOf(u'\n');
            PrintOne(lead * m_gridPitch, split.left(cut));
            body = split.mid(cut + 1);
        }
        PrintOne(lead * m_gridPitch, body);
    }
}

void LinePrinter::PrintCut(const QString& line)
{
    Begin();
    PrintOne(0, line.left(Across(0)));
}

void LinePrinter::PrintOne(double left, const QString& text)
{
    TakePendingBreak();
    const double height = LineHeight();
    // The page must already hold something, so a line taller than a whole page prints on an empty
    // page instead of breaking again and again.
    if (m_y + height > PageBottom() && m_pageHasInk) {
        NewPage();
        TakePendingBreak();
    }
    // An empty text still moves the position down one line, which is how blank lines are printed.
    if (!text.isEmpty() && !m_failed) {
        const double top = m_landscape ? kTopLandscape : kTopPortrait;
        const double ascent = QFontMetricsF(m_font, &m_device).ascent();
        m_painter.drawText(QPointF(ToDevice(kLeft + left), ToDevice(top + m_y) + ascent), text);
    }
    m_pageHasInk = true;
    m_y += height;
}

void LinePrinter::NewPage()
{
    // The page itself starts with the next line, so that a break after the last page of a
    // document leaves no empty page behind.
    if (m_started && m_pageHasInk)
        m_breakPending = true;
}

void LinePrinter::TakePendingBreak()
{
    if (!m_breakPending)
        return;
    m_breakPending = false;
    m_device.newPage();
    ++m_pages;
    m_pageHasInk = false;
    m_y = 0;
}

void LinePrinter::PaintPicture(const QImage& picture, double left, double top)
{
    Begin();
    TakePendingBreak();
    // A picture with no stored resolution counts as 96 dots per inch: 960 pixels wide is 10
    // inches, and with 5 inches of room both sides are halved.
    const double dpiX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() * 0.0254 : 96.0;
    double width = picture.width() / dpiX;
    double height = picture.height() / dpiY;
    const double pageWidth = double(m_device.width()) / m_device.logicalDpiX();
    const double room = std::min((pageWidth - kLeft - kRightMargin - left) / width,
                                 (PageBottom() - top) / height);
    if (room < 1) {
        width *= std::max(room, 0.0);
        height *= std::max(room, 0.0);
    }
    const double origin = m_landscape ? kTopLandscape : kTopPortrait;
    if (!m_failed)
        m_painter.drawImage(QRectF(ToDevice(kLeft + left), ToDevice(origin + top), ToDevice(width),
                               ToDevice(height)),
                        picture);
    m_pageHasInk = true;
    // The position moves below the picture only where the picture ends lower than the current
    // line.
    m_y = std::max(m_y, top + height);
}

bool LinePrinter::EndDoc()
{
    if (!m_started)
        return true;
    // Close runs only when the painter ended and nothing failed; a started document whose painter
    // never began reports false.
    const bool ended = m_painter.isActive() ? m_painter.end() : false;
    return ended && !m_failed && m_document.Close();
}

void LinePrinter::KillDoc()
{
    if (m_painter.isActive())
        m_painter.end();
    if (m_started)
        m_document.Abandon();
}
