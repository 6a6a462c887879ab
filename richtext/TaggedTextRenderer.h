#pragma once

#include "RenderedText.h"
#include "TagLanguage.h"
#include "TagScanner.h"
#include "ZuvTagLocation.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// Turns a text with bracket tags into formatted runs. Each tag pair is one pass, in the order of
// TagLanguage::kPasses; a pass pairs its own tags only, formats the text between them and takes
// them out, so where passes format the same attribute the later one wins.
//
// Only the tags themselves (and the colour value inside a background pair) ever leave the text:
// a closing tag with no opening before it, an opening that stays unclosed behind the last pair,
// and anything bracketed that is no tag stay visible as typed. An opening with no closing tag
// anywhere formats the rest of the text. The text is never read as any other markup.
class TaggedTextRenderer {
public:
    static RenderedText Render(const QString& text);
    // A text that holds no opening tag, which shows as typed in the base format: what Render
    // gives for it, without looking for tags again.
    static RenderedText Untagged(const QString& text);

private:
    struct CharFormat;
    struct FormatChange;
    struct Span;
    struct Range {
        int32_t start;
        int32_t end;
    };

    explicit TaggedTextRenderer(QString content);
    ~TaggedTextRenderer();

    void ApplyTagPair(int pass);
    std::vector<ZuvTagLocation> LocateBackgroundPairs(const std::vector<TagToken>& tokens);
    std::vector<ZuvTagLocation> LocatePairs(int pass, const std::vector<TagToken>& tokens);
    bool InBackgroundPair(int32_t pos) const;
    FormatChange ChangeFor(int pass, const ZuvTagLocation& location);
    FormatChange FontAttributes(const ZuvTagLocation& location);
    int FontNameIndex(const QString& name);
    RenderedText Runs() const;
    TextRunFormat RunFormat(const CharFormat& format) const;

    QString m_content;
    std::array<std::vector<TagToken>, TagLanguage::kPasses.size()> m_tokensByPass;
    // What leaves the text: tags, and background pairs with their values (kept apart as well,
    // since they take the tags inside them along).
    std::vector<Range> m_removed;
    std::vector<Range> m_backgroundPairs;
    // The spans of each pass in the order the passes ran, formatted once all passes have paired
    // their tags.
    std::vector<std::vector<Span>> m_spansByPass;
    QStringList m_fontNames;
    QHash<QString, int> m_fontNameIndex;
    std::optional<uint32_t> m_background;
};
