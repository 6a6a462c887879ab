#include "OrrinControl.h"

#include "RenderedText.h"
#include "TagLanguage.h"
#include "TagLineBreaks.h"
#include "TagScanner.h"
#include "TaggedTextRenderer.h"
#include "Twips.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QPalette>
#include <QScopeGuard>
#include <QStyle>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>

namespace {

constexpr int32_t kDefaultTextWidth = 9675;
constexpr int32_t kInitialBoxWidth = 2415;
constexpr int32_t kInitialBoxHeight = 855;
// The strip of the control right of and below the box.
constexpr int32_t kControlMargin = 10;
constexpr int32_t kFitStep = 500;
constexpr int16_t kMostFitSteps = 3;
// The largest box side the control takes (32767 pixels at 96 dots per inch); a larger value is
// brought down to it, so that the box plus its margin and steps always fits the size type.
constexpr int32_t kLargestSize = 491505;
// Pixels between the box's edge and its text. The measuring document uses the same, so that a
// text in the base font fits the measured box without a scroll bar.
constexpr qreal kTextMargin = 2;
// Distinct formats remembered while one text is written.
constexpr std::size_t kFormatsKept = 32;
// Colour values with any bit above blue's name system colours, which the box does not take.
constexpr uint32_t kLargestRgbValue = 0x00FFFFFF;

QFont baseFont()
{
    return QFont(TagLanguage::kBaseFontName, TagLanguage::kBaseFontSize);
}

QColor toColor(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

uint32_t toColourValue(const QColor& color)
{
    return TagLanguage::colourValue(uint32_t(color.red()), uint32_t(color.green()),
                                    uint32_t(color.blue()));
}

// Only what differs from the base format is written: the rest comes from the document's default
// font and the box's text colour, and fewer properties make a cheaper layout.
QTextCharFormat charFormat(const TextRunFormat& format)
{
    const TextRunFormat base;
    QTextCharFormat result;
    if (format.colour != base.colour)
        result.setForeground(toColor(format.colour));
    if (format.bold)
        result.setFontWeight(QFont::Bold);
    if (format.italic)
        result.setFontItalic(true);
    if (format.strike)
        result.setFontStrikeOut(true);
    if (format.underline)
        result.setFontUnderline(true);
    if (format.fontName != base.fontName)
        result.setFontFamilies(QStringList{format.fontName});
    if (format.pointSize != base.pointSize)
        result.setFontPointSize(format.pointSize);
    return result;
}

// Lines break between words only, as the label that measures the text breaks them; a word wider
// than the box overflows and shows the horizontal scroll bar that fitting removes.
void setUpDocument(QTextDocument& document)
{
    document.setDefaultFont(baseFont());
    document.setDocumentMargin(kTextMargin);
    document.setUndoRedoEnabled(false);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
}

void setWrapWidthIfChanged(QTextEdit& box, int width)
{
    // Every change of the width lays the whole document out again.
    if (box.lineWrapColumnOrWidth() != width)
        box.setLineWrapColumnOrWidth(width);
}

void allowScrollBars(QTextEdit& box, bool allowed)
{
    const Qt::ScrollBarPolicy policy = allowed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    box.setHorizontalScrollBarPolicy(policy);
    box.setVerticalScrollBarPolicy(policy);
}

} // namespace

OrrinControl::OrrinControl(QWidget* parent)
    : QWidget(parent), m_box(new QTextEdit(this)), m_boxWidth(kInitialBoxWidth),
      m_boxHeight(kInitialBoxHeight), m_width(kInitialBoxWidth + kControlMargin),
      m_height(kInitialBoxHeight + kControlMargin)
{
    m_box->setObjectName(QStringLiteral("rtxtFormattedText"));
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->setReadOnly(true);
    m_box->setAcceptRichText(false);
    m_box->setAcceptDrops(false);
    m_box->setUndoRedoEnabled(false);
    // The control sets the width its text wraps at itself, from the box's size and the scroll bar
    // it will show: a box that is not on screen yet has no true viewport to wrap at.
    m_box->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_box->setWordWrapMode(QTextOption::WordWrap);
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Text, toColor(TagLanguage::kBlack));
    m_box->setPalette(palette);
    setUpDocument(*m_box->document());
    setAutoFillBackground(true);
    placeBox();
    sizeToBox();
}

void OrrinControl::setActualRichTextboxHeight(int32_t value)
{
    if (value < 1)
        return;
    m_boxHeight = std::min(value, kLargestSize);
    placeBox();
    sizeToBox();
}

void OrrinControl::setActualRichTextboxWidth(int32_t value)
{
    if (value < 1)
        return;
    m_boxWidth = std::min(value, kLargestSize);
    placeBox();
    sizeToBox();
}

uint32_t OrrinControl::ActualBackcolor() const
{
    return toColourValue(m_box->palette().color(QPalette::Base));
}

void OrrinControl::setActualBackcolor(uint32_t value)
{
    if (value > kLargestRgbValue)
        return;
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base, toColor(value));
    m_box->setPalette(palette);
}

void OrrinControl::Fill(const QString& pstrText, int32_t plngInitialWidthSizeOfControl, int32_t)
{
    const int32_t width = plngInitialWidthSizeOfControl < 1
                              ? kDefaultTextWidth
                              : std::min(plngInitialWidthSizeOfControl, kLargestSize);
    setActualBackcolor(TagLanguage::kWhite);
    QString text = pstrText;
    const RenderedText rendered = ContainsTags(text, false) ? TaggedTextRenderer::Render(text)
                                                            : TaggedTextRenderer::Untagged(text);
    clearBox();
    m_boxWidth = width;
    // Until the box has its new size it shows no bar: a box on screen that showed one at its old
    // size, for the old text or the new, would keep it at the new, since each bar leaves the text
    // too little room for the other to go.
    allowScrollBars(*m_box, false);
    if (showsAsTyped(rendered, pstrText)) {
        // The box holds what the measure would lay out, at the measure's width (the box has no
        // frame): its own layout gives the height, and the text is laid out once.
        setWrapWidthIfChanged(*m_box, Twips::toPixels(*this, width));
        writeRuns(rendered);
        m_boxHeight = twipsHeight(m_box->document()->documentLayout()->documentSize().height());
        resizeBox();
    } else {
        // Measured with the tags still in the text, as typed.
        m_boxHeight = measuredHeight(pstrText, width);
        // Sized before the text goes in, so that the text is laid out once, at its width.
        placeBox();
        writeRuns(rendered);
    }
    // The box shows the bars its text needs at its size; fitting removes them next.
    allowScrollBars(*m_box, true);
    if (rendered.background)
        setActualBackcolor(*rendered.background);

    FitToText();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toColor(TagLanguage::kWhite));
    setPalette(palette);
    sizeToBox();
}

bool OrrinControl::ContainsTags(QString& pstrText, bool pbDropLineBreaks)
{
    const std::vector<TagToken> tags = TagScanner::Scan(pstrText);
    const bool found =
        std::any_of(tags.begin(), tags.end(), [](const TagToken& tag) { return !tag.closing; });
    if (found && pbDropLineBreaks)
        pstrText = TagLineBreaks::DropNextToTags(pstrText, tags);
    return found;
}

void OrrinControl::RemoveScrollbars()
{
    FitToText();
    sizeToBox();
}

// Widens the box, then heightens it, by fixed steps while a scroll bar shows; a box that still
// needs one after three steps keeps it.
void OrrinControl::FitToText()
{
    // The text stays as it is while the box is fitted, so each wrap width needs laying out once.
    std::vector<TextSize> sizes;
    m_textSizes = &sizes;
    const auto forgetSizes = qScopeGuard([this] { m_textSizes = nullptr; });
    int16_t steps = 0;
    while (HasHorizontalScrollbar() && ++steps <= kMostFitSteps) {
        m_boxWidth += kFitStep;
        placeBox();
    }
    steps = 0;
    while (HasVerticalScrollbar() && ++steps <= kMostFitSteps) {
        m_boxHeight += kFitStep;
        placeBox();
    }
}

bool OrrinControl::HasHorizontalScrollbar()
{
    return scrollBarsShown().horizontal;
}

bool OrrinControl::HasVerticalScrollbar()
{
    return scrollBarsShown().vertical;
}

// The bars the box shows at its size, decided as the scroll area decides them, but from the
// document itself: a box that is not on screen yet has not laid its bars out. A bar that shows
// takes its breadth from the room the text has, which may bring on the other bar.
OrrinControl::ScrollBars OrrinControl::scrollBarsShown()
{
    const int barBreadth = m_box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_box);
    const int frame = 2 * m_box->frameWidth();
    const int viewportWidth = Twips::toPixels(*this, m_boxWidth) - frame;
    const int viewportHeight = Twips::toPixels(*this, m_boxHeight) - frame;
    ScrollBars bars;
    for (;;) {
        const int textWidth = viewportWidth - (bars.vertical ? barBreadth : 0);
        const int textHeight = viewportHeight - (bars.horizontal ? barBreadth : 0);
        const QSize size = textSizeAt(textWidth);
        const ScrollBars before = bars;
        bars.horizontal = bars.horizontal || size.width() > textWidth;
        bars.vertical = bars.vertical || size.height() > textHeight;
        if (bars.horizontal == before.horizontal && bars.vertical == before.vertical) {
            setWrapWidthIfChanged(*m_box, textWidth);
            return bars;
        }
    }
}

// The size of the text wrapped at the width: while the box is fitted, a width laid out before is
// not laid out again, since every change of the width lays the whole text out anew.
QSize OrrinControl::textSizeAt(int wrapWidth)
{
    if (m_textSizes)
        for (const TextSize& known : *m_textSizes)
            if (known.wrapWidth == wrapWidth)
                return known.size;
    setWrapWidthIfChanged(*m_box, wrapWidth);
    const QSize size = m_box->document()->documentLayout()->documentSize().toSize();
    if (m_textSizes)
        m_textSizes->push_back({wrapWidth, size});
    return size;
}

// Stands in for a word-wrapping label that sizes itself to its caption: the height the text needs
// at the width in the base font.
int32_t OrrinControl::measuredHeight(const QString& text, int32_t width)
{
    QTextDocument measure;
    setUpDocument(measure);
    // Width before text, so that the text is laid out once.
    measure.setTextWidth(Twips::toPixels(*this, width));
    measure.setPlainText(text);
    return twipsHeight(measure.documentLayout()->documentSize().height());
}

int32_t OrrinControl::twipsHeight(qreal pixels) const
{
    return std::min(int32_t(qRound(Twips::fromPixels(*this, pixels))), kLargestSize);
}

// A text without tags shows as typed, in the base format and on the box's own background.
bool OrrinControl::showsAsTyped(const RenderedText& rendered, const QString& text)
{
    if (rendered.background)
        return false;
    if (rendered.runs.empty())
        return text.isEmpty();
    return rendered.runs.size() == 1 && rendered.runs.front().format == TextRunFormat{} &&
           rendered.runs.front().text == text;
}

// Through a cursor, so that the text goes in as characters, never through a markup reader. The
// shown text goes in with one insert, and only the runs that differ from the base format are
// formatted afterwards: every insert is an edit that the document settles with all its cursors,
// so one per run cost more than the formatting does.
void OrrinControl::writeRuns(const RenderedText& rendered)
{
    // A text uses a handful of formats; handing the document the same format object again spares
    // it working the format out each time.
    std::vector<std::pair<TextRunFormat, QTextCharFormat>> made;
    auto formatFor = [&](const TextRunFormat& format) {
        for (const auto& [runFormat, textFormat] : made)
            if (runFormat == format)
                return textFormat;
        if (made.size() == kFormatsKept)
            return charFormat(format);
        return made.emplace_back(format, charFormat(format)).second;
    };
    QString shown;
    qsizetype length = 0;
    for (const TextRun& run : rendered.runs)
        length += run.text.size();
    shown.reserve(length);
    for (const TextRun& run : rendered.runs)
        shown += run.text;
    QTextCursor cursor(m_box->document());
    cursor.beginEditBlock();
    cursor.insertText(shown, QTextCharFormat());
    const TextRunFormat base;
    int position = 0;
    for (const TextRun& run : rendered.runs) {
        const int end = position + int(run.text.size());
        if (run.format != base) {
            cursor.setPosition(position);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(formatFor(run.format));
        }
        position = end;
    }
    cursor.endEditBlock();
}

void OrrinControl::clearBox()
{
    QTextDocument& document = *m_box->document();
    document.clear();
    setUpDocument(document);
}

// The text wraps at the room the box leaves it beside the scroll bar it shows.
void OrrinControl::placeBox()
{
    resizeBox();
    scrollBarsShown();
}

void OrrinControl::resizeBox()
{
    m_box->setGeometry(0, 0, Twips::toPixels(*this, m_boxWidth),
                       Twips::toPixels(*this, m_boxHeight));
    m_box->update();
}

void OrrinControl::sizeToBox()
{
    m_width = m_boxWidth + kControlMargin;
    m_height = m_boxHeight + kControlMargin;
    resize(Twips::toPixels(*this, m_width), Twips::toPixels(*this, m_height));
}
