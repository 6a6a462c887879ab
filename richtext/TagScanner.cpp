#include "TagScanner.h"

#include "TagLanguage.h"

#include <array>
#include <optional>
#include <vector>

namespace {

// "[font" followed by a blank opens a font tag with attributes. Without the blank, "[fonts]" or
// "[fontface]" would be taken for a tag and vanish.
constexpr QStringView kFontWithAttributes = u"[font ";

// The passes whose tag names begin with each letter, in pass order: a tag is compared with those
// alone instead of with every name of the language.
using PassesByInitial = std::array<std::vector<int>, 26>;

const PassesByInitial& passesByInitial()
{
    static const PassesByInitial passes = [] {
        PassesByInitial result;
        for (int pass = 0; pass < int(TagLanguage::kPasses.size()); ++pass)
            result[TagLanguage::kPasses[pass].opening[1].unicode() - u'a'].push_back(pass);
        return result;
    }();
    return passes;
}

std::optional<TagToken> classify(QStringView tag, int32_t pos)
{
    const bool closing = tag.size() > 2 && tag[1] == u'/';
    // Setting the lower-case bit folds an ASCII capital onto its letter and moves no other
    // character into the letters' range.
    const char16_t initial = tag.size() > 2 ? tag[closing ? 2 : 1].unicode() | 0x20 : 0;
    if (initial >= u'a' && initial <= u'z') {
        for (int pass : passesByInitial()[initial - u'a']) {
            const TagLanguage::TagPair& pair = TagLanguage::kPasses[pass];
            if (TagLanguage::sameTagName(tag, closing ? pair.closing : pair.opening))
                return TagToken{pos, int32_t(tag.size()), pass, closing};
        }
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
