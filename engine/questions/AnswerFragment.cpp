/*
 * Escapes and unescapes attribute text with one table of five references, so unescaped(escaped(x))
 * gives back x for any text.
 */
#include "AnswerFragment.h"

#include <algorithm>
#include <array>
#include <utility>

namespace AnswerFragment {
namespace {

// Each character and its reference; "&" comes first on writing, so that no reference is escaped
// again.
constexpr std::array<std::pair<char16_t, const char16_t*>, 5> kReferences{{
    {u'&', u"&amp;"},
    {u'\'', u"&#39;"},
    {u'"', u"&quot;"},
    {u'<', u"&lt;"},
    {u'>', u"&gt;"},
}};

} // namespace

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto* found = std::find_if(kReferences.begin(), kReferences.end(),
                                         [c](const auto& entry) { return entry.first == c; });
        if (found == kReferences.end())
            result.append(c);
        else
            result.append(QStringView(found->second));
    }
    return result;
}

QString unescaped(QStringView attribute)
{
    QString result;
    result.reserve(attribute.size());
    for (qsizetype at = 0; at < attribute.size();) {
        const auto* found =
            attribute.at(at) != u'&'
                ? kReferences.end()
                : std::find_if(kReferences.begin(), kReferences.end(), [&](const auto& entry) {
                      return attribute.sliced(at).startsWith(QStringView(entry.second));
                  });
        if (found == kReferences.end()) {
            // An unknown reference such as "&copy;" and a lone "&" are copied one character at a
            // time.
            result.append(attribute.at(at));
            ++at;
        } else {
            result.append(QChar(found->first));
            at += QStringView(found->second).size();
        }
    }
    return result;
}

} // namespace AnswerFragment
