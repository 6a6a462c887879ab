#include "TagScanner.h"

#include "TagLanguage.h"

#include <optional>

namespace {

// "[font" followed by a blank opens a font tag with attributes. Without the blank, "[fonts]" or
// "[fontface]" would be taken for a tag and vanish.
constexpr QStringView kFontWithAttributes = u"[font ";

std::optional<TagToken> classify(QStringView tag, int32_t pos)
{
    for (int pass = 0; pass < int(TagLanguage::kPasses.size()); ++pass) {
        const TagLanguage::TagPair& pair = TagLanguage::kPasses[pass];
        if (TagLanguage::sameTagName(tag, pair.opening))
            return TagToken{pos, int32_t(tag.size()), pass, false};
        if (TagLanguage::sameTagName(tag, pair.closing))
            return TagToken{pos, int32_t(tag.size()), pass, true};
    }
    if (tag.size() > kFontWithAttributes.size() &&
        TagLanguage::sameTagName(tag.first(kFontWithAttributes.size()), kFontWithAttributes))
        return TagToken{pos, int32_t(tag.size()), TagLanguage::kFontPass, false};
    return std::nullopt;
}

} // namespace

std::vector<TagToken> TagScanner::Scan(QStringView content)
{
    std::vector<TagToken> tokens;
    qsizetype close = -1;
    for (qsizetype open = content.indexOf(u'['); open >= 0;) {
        if (close < open)
            close = content.indexOf(u']', open);
        if (close < 0)
            break;
        const qsizetype next = content.indexOf(u'[', open + 1);
        if (next < 0 || next > close)
            if (auto token = classify(content.mid(open, close - open + 1), int32_t(open)))
                tokens.push_back(*token);
        open = next;
    }
    return tokens;
}
