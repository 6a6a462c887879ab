/*
 * Shared helpers for the rich-text tests: they find the control's text box by its object name and
 * read back what it shows as runs of equally formatted text, to compare with expected runs.
 * Expected runs are built by chaining modifiers on a text, each returning a changed copy, starting
 * from plain black text in the base font and size. runsOf walks the document block by block and
 * fragment by fragment. It fills unset formatting from the document's font and the box's text
 * colour and merges neighbours whose formatting matches.
 */
#pragma once

#include "OrrinControl.h"
#include "TagLanguage.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <cstdint>
#include <ostream>
#include <vector>

// One run of the box's text with the formatting a candidate sees.
struct ShownRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    // The defaults match an unformatted run, so an expected run names only what differs.
    uint32_t colour = TagLanguage::kBlack;
    QString font = TagLanguage::kBaseFontName;
    int size = TagLanguage::kBaseFontSize;

    ShownRun(const char* runText) : text(QString::fromUtf8(runText)) {}
    ShownRun(const QString& runText) : text(runText) {}
    // Each modifier returns a changed copy, so ShownRun("x").b().i() builds a bold italic run and
    // leaves the original alone.
    ShownRun b() const
    {
        return with([](ShownRun& r) { r.bold = true; });
    }
    ShownRun i() const
    {
        return with([](ShownRun& r) { r.italic = true; });
    }
    ShownRun s() const
    {
        return with([](ShownRun& r) { r.strike = true; });
    }
    ShownRun u() const
    {
        return with([](ShownRun& r) { r.underline = true; });
    }
    ShownRun in(uint32_t value) const
    {
        return with([&](ShownRun& r) { r.colour = value; });
    }
    ShownRun face(const QString& name, int points) const
    {
        return with([&](ShownRun& r) {
            r.font = name;
            r.size = points;
        });
    }

    // Compares the text and every formatting field.
    bool operator==(const ShownRun&) const = default;

private:
    template <class F> ShownRun with(F&& change) const
    {
        ShownRun copy = *this;
        change(copy);
        return copy;
    }
};

// Shows a run in failure messages. The colour is printed in hex, and the stream is set back to
// decimal afterwards.
inline void PrintTo(const ShownRun& run, std::ostream* os)
{
    *os << '"' << run.text.toStdString() << '"' << (run.bold ? " bold" : "")
        << (run.italic ? " italic" : "") << (run.strike ? " strike" : "")
        << (run.underline ? " underline" : "") << " colour=" << std::hex << run.colour << std::dec
        << ' ' << run.font.toStdString() << ' ' << run.size;
}

inline QTextEdit* boxOf(OrrinControl& control)
{
    // Null when the control has no child with this name.
    return control.findChild<QTextEdit*>(QStringLiteral("rtxtFormattedText"));
}

inline uint32_t colourValueOf(const QColor& color)
{
    return TagLanguage::colourValue(uint32_t(color.red()), uint32_t(color.green()),
                                    uint32_t(color.blue()));
}

// The box's text as runs of equal formatting, as shown: what a run does not set comes from the
// document's font and the box's text colour. A line break belongs to the run before it.
inline std::vector<ShownRun> runsOf(OrrinControl& control)
{
    std::vector<ShownRun> runs;
    const QTextEdit* box = boxOf(control);
    const QTextDocument* document = box->document();
    const QFont base = document->defaultFont();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A block break is added to the run before it. The first block adds none, and a break met
        // before any run exists is lost.
        if (block != document->begin() && !runs.empty())
            runs.back().text += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            ShownRun run(fragment.text());
            // Bold only when the weight is exactly QFont::Bold.
            run.bold = format.fontWeight() == QFont::Bold;
            run.italic = format.fontItalic();
            run.strike = format.fontStrikeOut();
            run.underline = format.fontUnderline();
            run.colour = colourValueOf(format.hasProperty(QTextFormat::ForegroundBrush)
                                           ? format.foreground().color()
                                           : box->palette().color(QPalette::Text));
            run.font = format.hasProperty(QTextFormat::FontFamilies)
                           ? format.fontFamilies().toStringList().value(0)
                           : base.family();
            run.size = format.hasProperty(QTextFormat::FontPointSize) ? int(format.fontPointSize())
                                                                      : base.pointSize();
            // Copies the last run with this run's text so that the comparison below tests
            // formatting only. Equal formatting extends the last run: two bold fragments a and b
            // become one bold run ab.
            ShownRun previous = runs.empty() ? run : runs.back();
            previous.text = run.text;
            if (!runs.empty() && previous == run)
                runs.back().text += run.text;
            else
                runs.push_back(run);
        }
    }
    return runs;
}
