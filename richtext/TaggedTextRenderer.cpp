#include "TaggedTextRenderer.h"

#include "TagLanguage.h"
#include "VbConvert.h"

#include <algorithm>

using TagLanguage::Effect;
using TagLanguage::kPasses;
using TagLanguage::PairKind;

namespace {

// The largest size in points the box accepts; a larger one would only make the layout huge.
constexpr double kLargestPointSize = 1638;

// The box holds a line break as one character: a carriage return with a line feed, or either
// alone, becomes one line feed before any tag is looked for.
QString boxContent(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString content = text;
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(u'\r', u'\n');
    return content;
}

} // namespace

struct TaggedTextRenderer::CharFormat {
    uint32_t colour = TagLanguage::kBlack;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    int fontName = 0;
    int pointSize = TagLanguage::kBaseFontSize;

    bool operator==(const CharFormat&) const = default;
};

// What one span sets; what it leaves unset it inherits from the spans of the same pass around it.
struct TaggedTextRenderer::FormatChange {
    std::optional<uint32_t> colour;
    std::optional<int> fontName;
    std::optional<int> pointSize;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;

    FormatChange inside(const FormatChange& outer) const
    {
        FormatChange combined = *this;
        combined.colour = colour ? colour : outer.colour;
        combined.fontName = fontName ? fontName : outer.fontName;
        combined.pointSize = pointSize ? pointSize : outer.pointSize;
        combined.bold = bold || outer.bold;
        combined.italic = italic || outer.italic;
        combined.strike = strike || outer.strike;
        combined.underline = underline || outer.underline;
        return combined;
    }

    void applyTo(CharFormat& format) const
    {
        if (colour)
            format.colour = *colour;
        if (fontName)
            format.fontName = *fontName;
        if (pointSize)
            format.pointSize = *pointSize;
        format.bold = format.bold || bold;
        format.italic = format.italic || italic;
        format.strike = format.strike || strike;
        format.underline = format.underline || underline;
    }
};

// The text between the tags of one pair, by position in the content.
struct TaggedTextRenderer::Span {
    int32_t start = 0;
    int32_t end = 0;
    FormatChange change;
};

RenderedText TaggedTextRenderer::Render(const QString& text)
{
    TaggedTextRenderer renderer(boxContent(text));
    for (int pass = 0; pass < int(kPasses.size()); ++pass)
        if (!renderer.m_tokensByPass[pass].empty())
            renderer.ApplyTagPair(pass);
    return renderer.Runs();
}

RenderedText TaggedTextRenderer::Untagged(const QString& text)
{
    RenderedText rendered;
    if (!text.isEmpty())
        rendered.runs.push_back({boxContent(text), TextRunFormat{}});
    return rendered;
}

TaggedTextRenderer::TaggedTextRenderer(QString content)
    : m_content(std::move(content)), m_fontNames{TagLanguage::kBaseFontName}
{
    m_fontNameIndex.insert(TagLanguage::kBaseFontName, 0);
    // Text without both brackets holds no tag: it shows unchanged.
    if (!m_content.contains(u'[') || !m_content.contains(u']'))
        return;
    for (const TagToken& token : TagScanner::Scan(m_content))
        m_tokensByPass[token.pass].push_back(token);
}

TaggedTextRenderer::~TaggedTextRenderer() = default;

void TaggedTextRenderer::ApplyTagPair(int pass)
{
    const TagLanguage::TagPair& pair = kPasses[pass];
    // Tags that an earlier background pair took out with its value are gone for every pass.
    std::vector<TagToken> tokens;
    for (const TagToken& token : m_tokensByPass[pass])
        if (!InBackgroundPair(token.pos))
            tokens.push_back(token);

    if (pair.kind == PairKind::Background) {
        for (const ZuvTagLocation& location : LocateBackgroundPairs(tokens)) {
            const QString value = location.ValueBetweenTags();
            if (auto colour = TagLanguage::namedColour(value))
                m_background = colour;
            else if (auto hex = TagLanguage::hexColour(Vb::trim(value)))
                m_background = hex;
        }
        return;
    }

    std::vector<Span>& spans = m_spansByPass.emplace_back();
    for (const ZuvTagLocation& location : LocatePairs(pass, tokens)) {
        const int32_t start = location.BeginTagPos() + location.LengthOfBeginTag();
        spans.push_back({start, std::max(start, location.EndTagPos()), ChangeFor(pass, location)});
    }
}

bool TaggedTextRenderer::InBackgroundPair(int32_t pos) const
{
    auto after = std::upper_bound(m_backgroundPairs.begin(), m_backgroundPairs.end(), pos,
                                  [](int32_t p, const Range& r) { return p < r.start; });
    return after != m_backgroundPairs.begin() && pos < std::prev(after)->end;
}

// A background pair takes the first closing tag behind its opening; the opening, the value and
// the closing leave the text together. An opening with no closing behind it stays as typed.
std::vector<ZuvTagLocation>
TaggedTextRenderer::LocateBackgroundPairs(const std::vector<TagToken>& tokens)
{
    std::vector<ZuvTagLocation> locations;
    auto it = tokens.begin();
    for (;;) {
        const auto opening =
            std::find_if(it, tokens.end(), [](const TagToken& t) { return !t.closing; });
        const auto closing =
            std::find_if(opening, tokens.end(), [](const TagToken& t) { return t.closing; });
        if (closing == tokens.end())
            return locations;
        ZuvTagLocation location;
        location.setBeginTagPos(opening->pos);
        location.setEndTagPos(closing->pos);
        location.setLengthOfBeginTag(opening->length);
        location.setLengthOfEndTag(closing->length);
        location.setNewEndPosOfValueBetweenTags(closing->pos - opening->length);
        const int32_t valueStart = opening->pos + opening->length;
        location.setValueBetweenTags(m_content.mid(valueStart, closing->pos - valueStart));
        const Range pair{opening->pos, closing->pos + closing->length};
        m_removed.push_back(pair);
        m_backgroundPairs.push_back(pair);
        locations.push_back(location);
        it = closing + 1;
    }
}

// Pairs a pass's tags by nesting, so that pairs of one tag inside each other each format the
// text between their own tags. A closing tag with no open opening before it is text. Openings
// left open at the end close at the end of the text when a closing tag of the pair still follows
// the first of them, or when the pair has no closing tag at all; otherwise they are text.
std::vector<ZuvTagLocation> TaggedTextRenderer::LocatePairs(int pass,
                                                            const std::vector<TagToken>& tokens)
{
    const TagLanguage::TagPair& pair = kPasses[pass];
    std::vector<std::pair<const TagToken*, const TagToken*>> pairs;
    std::vector<const TagToken*> open;
    int32_t lastClosing = -1;
    for (const TagToken& token : tokens) {
        if (!token.closing) {
            open.push_back(&token);
        } else if (!open.empty()) {
            pairs.emplace_back(open.back(), &token);
            open.pop_back();
            lastClosing = token.pos;
        }
    }
    if (!open.empty() && (lastClosing < 0 || open.front()->pos < lastClosing))
        for (const TagToken* opening : open)
            pairs.emplace_back(opening, nullptr);
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.first->pos < b.first->pos; });

    const int32_t contentEnd = int32_t(m_content.size());
    std::vector<ZuvTagLocation> locations;
    locations.reserve(pairs.size());
    for (const auto& [opening, closing] : pairs) {
        ZuvTagLocation location;
        location.setBeginTagPos(opening->pos);
        location.setEndTagPos(closing ? closing->pos : contentEnd);
        location.setLengthOfBeginTag(opening->length);
        location.setLengthOfEndTag(int32_t(pair.closing.size()));
        int32_t newEnd = location.EndTagPos() - opening->length;
        if (pair.kind == PairKind::Attribute) {
            const int32_t closingChar = opening->pos + opening->length - 1;
            const int32_t attributesStart = opening->pos + int32_t(pair.opening.size()) - 1;
            location.setBeginTagClosingCharPos(closingChar);
            location.setRawAttributes(
                m_content.mid(attributesStart, closingChar - attributesStart));
            if (newEnd == opening->pos)
                newEnd = -1;
        }
        location.setNewEndPosOfValueBetweenTags(newEnd);
        m_removed.push_back({opening->pos, opening->pos + opening->length});
        if (closing)
            m_removed.push_back({closing->pos, closing->pos + closing->length});
        locations.push_back(location);
    }
    return locations;
}

TaggedTextRenderer::FormatChange TaggedTextRenderer::ChangeFor(int pass,
                                                               const ZuvTagLocation& location)
{
    const TagLanguage::TagPair& pair = kPasses[pass];
    FormatChange change;
    switch (pair.effect) {
    case Effect::Colour:
        change.colour = pair.colour;
        break;
    case Effect::Bold:
        change.bold = true;
        break;
    case Effect::Italic:
        change.italic = true;
        break;
    case Effect::Strike:
        change.strike = true;
        break;
    case Effect::Underline:
        change.underline = true;
        break;
    case Effect::Font:
        change = FontAttributes(location);
        break;
    case Effect::Code:
        change.fontName = FontNameIndex(TagLanguage::kCodeFontName);
        change.pointSize = TagLanguage::kCodeFontSize;
        break;
    case Effect::Background:
        break;
    }
    return change;
}

// "color", "face" and "size" in the order written; an attribute that cannot be used is skipped.
TaggedTextRenderer::FormatChange TaggedTextRenderer::FontAttributes(const ZuvTagLocation& location)
{
    FormatChange change;
    for (const ZuvTagAttribute& attribute : location.GetAttributes()) {
        const QString name = attribute.AttributeName();
        const QString value = attribute.AttributeValue();
        if (name == u"color") {
            if (auto colour = TagLanguage::namedColour(value))
                change.colour = colour;
            else if (auto hex = TagLanguage::hexColour(value))
                change.colour = hex;
        } else if (name == u"face") {
            change.fontName = FontNameIndex(value);
        } else if (name == u"size" && Vb::isNumeric(value)) {
            const double points = Vb::roundHalfEven(Vb::toDouble(value));
            if (points >= 1 && points <= kLargestPointSize)
                change.pointSize = int(points);
        }
    }
    return change;
}

int TaggedTextRenderer::FontNameIndex(const QString& name)
{
    auto it = m_fontNameIndex.constFind(name);
    if (it != m_fontNameIndex.cend())
        return *it;
    m_fontNames.append(name);
    return *m_fontNameIndex.insert(name, int(m_fontNames.size()) - 1);
}

// The text falls into stretches between the edges of tags and spans, each of one format. Each
// pass formats its spans over them in turn; within a pass the spans nest (or follow one another),
// so one sweep with a stack of the spans open at each stretch does it, the innermost span winning.
RenderedText TaggedTextRenderer::Runs() const
{
    RenderedText rendered;
    rendered.background = m_background;
    const int32_t length = int32_t(m_content.size());
    // Edges are marked by position and read back in order, which sorts them in one pass over the
    // text without a branch per position; the same pass leaves, for each position, the stretch
    // that starts at or after it.
    std::vector<int32_t> stretchFrom(std::size_t(length) + 1, 0);
    stretchFrom[0] = 1;
    stretchFrom[length] = 1;
    for (const Range& range : m_removed)
        stretchFrom[range.start] = stretchFrom[range.end] = 1;
    for (const std::vector<Span>& spans : m_spansByPass)
        for (const Span& span : spans)
            stretchFrom[span.start] = stretchFrom[span.end] = 1;
    std::vector<int32_t> edges(std::size_t(length) + 1);
    qsizetype edgeCount = 0;
    for (int32_t pos = 0; pos <= length; ++pos) {
        const int32_t isEdge = stretchFrom[pos];
        edges[edgeCount] = pos;
        stretchFrom[pos] = int32_t(edgeCount);
        edgeCount += isEdge;
    }
    edges.resize(edgeCount);
    auto stretchAt = [&](int32_t pos) { return qsizetype(stretchFrom[pos]); };
    const qsizetype stretches = edgeCount - 1;

    std::vector<bool> removed(stretches, false);
    for (const Range& range : m_removed)
        for (auto k = stretchAt(range.start); edges[k] < range.end; ++k)
            removed[k] = true;

    std::vector<CharFormat> formats(stretches);
    for (const std::vector<Span>& spans : m_spansByPass) {
        struct Open {
            int32_t end;
            FormatChange change;
        };
        std::vector<Open> open;
        qsizetype cursor = 0;
        auto formatUpTo = [&](int32_t target) {
            while (edges[cursor] < target) {
                while (!open.empty() && open.back().end <= edges[cursor])
                    open.pop_back();
                if (open.empty()) {
                    cursor = stretchAt(target);
                    return;
                }
                for (const auto stop = stretchAt(std::min(target, open.back().end)); cursor < stop;
                     ++cursor)
                    open.back().change.applyTo(formats[cursor]);
            }
        };
        for (const Span& span : spans) {
            formatUpTo(span.start);
            while (!open.empty() && open.back().end <= span.start)
                open.pop_back();
            open.push_back(
                {span.end, open.empty() ? span.change : span.change.inside(open.back().change)});
        }
        formatUpTo(length);
    }

    const QStringView content(m_content);
    const CharFormat* previous = nullptr;
    for (qsizetype k = 0; k < stretches; ++k) {
        if (removed[k])
            continue;
        const QStringView text = content.mid(edges[k], edges[k + 1] - edges[k]);
        if (previous && *previous == formats[k]) {
            rendered.runs.back().text += text;
            continue;
        }
        previous = &formats[k];
        rendered.runs.push_back({text.toString(), RunFormat(formats[k])});
    }
    return rendered;
}

TextRunFormat TaggedTextRenderer::RunFormat(const CharFormat& format) const
{
    return {format.colour,   format.bold,      format.italic,
            format.strike,   format.underline, m_fontNames[format.fontName],
            format.pointSize};
}
