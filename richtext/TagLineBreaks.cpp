#include "TagLineBreaks.h"

#include "TagLanguage.h"

#include <algorithm>
#include <array>

namespace TagLineBreaks {
namespace {

using TagLanguage::kPasses;

// Pairs that do the same to their text are the long and the short form of one tag.
bool sameTag(int pass, int other)
{
    return kPasses[pass].effect == kPasses[other].effect &&
           kPasses[pass].colour == kPasses[other].colour;
}

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The length of the line break that begins at pos, 0 when none does.
qsizetype breakAt(const QString& text, qsizetype pos)
{
    if (pos >= text.size() || !isBreak(text[pos]))
        return 0;
    return text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n' ? 2 : 1;
}

// The length of the line break that ends at pos, 0 when none does.
qsizetype breakBefore(const QString& text, qsizetype pos)
{
    if (pos < 1 || !isBreak(text[pos - 1]))
        return 0;
    return text[pos - 1] == u'\n' && pos >= 2 && text[pos - 2] == u'\r' ? 2 : 1;
}

} // namespace

QString DropNextToTags(const QString& text, const std::vector<TagToken>& tags)
{
    std::array<bool, kPasses.size()> opened{};
    for (const TagToken& tag : tags)
        if (!tag.closing)
            for (int pass = 0; pass < int(kPasses.size()); ++pass)
                opened[pass] = opened[pass] || sameTag(pass, tag.pass);

    // The tags come in text order and never overlap, so the breaks to drop do too; the one
    // break between an opening and a closing tag may be named by both.
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const TagToken& tag : tags) {
        if (!opened[tag.pass])
            continue;
        const qsizetype end = tag.pos + tag.length;
        const qsizetype length = tag.closing ? breakBefore(text, tag.pos) : breakAt(text, end);
        const qsizetype from = tag.closing ? tag.pos - length : end;
        if (length == 0 || from < copied)
            continue;
        result += QStringView(text).sliced(copied, from - copied);
        copied = from + length;
    }
    result += QStringView(text).sliced(copied);
    return result;
}

} // namespace TagLineBreaks
