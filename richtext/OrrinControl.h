#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

class QTextEdit;
struct RenderedText;

// Shows a question, answer or explanation written with bracket tags as formatted text, sized to
// it. The host calls Fill with the text and a width, then reads the control's size; it may colour
// the box afterwards. Sizes are twips, colours &H00BBGGRR values. The text is only ever inserted
// as plain characters with their formats, so nothing in it can act as markup of the toolkit or
// make the box fetch a file or address; the candidate cannot type into the box.
class OrrinControl : public QWidget {
    Q_OBJECT

public:
    explicit OrrinControl(QWidget* parent = nullptr);

    // A value below 1 changes nothing; otherwise the box takes it (at most 491505 twips) and the
    // control the box's size plus its margin.
    int32_t ActualRichTextboxHeight() const { return m_boxHeight; }
    void setActualRichTextboxHeight(int32_t value);
    int32_t ActualRichTextboxWidth() const { return m_boxWidth; }
    void setActualRichTextboxWidth(int32_t value);
    int32_t ActualUserControlHeight() const { return m_height; }
    int32_t ActualUserControlWidth() const { return m_width; }
    // The box's background. Only plain red, green and blue values are taken; a system colour (high
    // bit set) is ignored.
    uint32_t ActualBackcolor() const;
    void setActualBackcolor(uint32_t value);

    // Renders pstrText at the given width (9675 twips when below 1) and sizes box and control to
    // it. The height argument is accepted for the host's call shape; the measured height of the
    // text always replaces it.
    void Fill(const QString& pstrText, int32_t plngInitialWidthSizeOfControl = 0,
              int32_t plngInitialHeightSizeOfControl = 0);
    // Grows the box until its scroll bars go, at most three steps each way, then sizes the control
    // to it.
    void RemoveScrollbars();

    // Whether pstrText holds an opening tag of the language (any letter case), as the rendering
    // finds tags. With pbDropLineBreaks, the line break right behind each opening tag and right in
    // front of each closing tag of the pairs found leaves pstrText; otherwise, as Fill asks, the
    // text stays as it is.
    static bool ContainsTags(QString& pstrText, bool pbDropLineBreaks);

private:
    struct ScrollBars {
        bool horizontal = false;
        bool vertical = false;
    };
    struct TextSize {
        int wrapWidth;
        QSize size;
    };

    void FitToText();
    bool HasHorizontalScrollbar();
    bool HasVerticalScrollbar();
    ScrollBars scrollBarsShown();
    QSize textSizeAt(int wrapWidth);
    int32_t measuredHeight(const QString& text, int32_t width);
    int32_t twipsHeight(qreal pixels) const;
    static bool showsAsTyped(const RenderedText& rendered, const QString& text);
    void clearBox();
    void writeRuns(const RenderedText& rendered);
    void placeBox();
    void resizeBox();
    void sizeToBox();

    QTextEdit* m_box;
    int32_t m_boxWidth;
    int32_t m_boxHeight;
    int32_t m_width;
    int32_t m_height;
    // The sizes laid out while the box is being fitted, none otherwise.
    std::vector<TextSize>* m_textSizes = nullptr;
};
