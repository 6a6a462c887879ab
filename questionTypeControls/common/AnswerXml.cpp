/*
 * XmlEscape finds the first character that needs an entity and returns the text unchanged when
 * there is none. Otherwise it copies the part before that character in one step, then writes each
 * later character either as its entity or as itself.
 */
#include "AnswerXml.h"

#include <algorithm>

namespace {

bool needsEntity(QChar c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'';
}

} // namespace

QString XmlEscape(const QString& psText)
{
    // Most texts hold none of the five characters: they are written as they are, without a copy.
    const auto first = std::find_if(psText.begin(), psText.end(), needsEntity);
    if (first == psText.end())
        return psText;
    QString escaped;
    // The extra 16 leaves room for a few entities before the string grows; "a&b" (3) becomes
    // "a&amp;b" (7).
    escaped.reserve(psText.size() + 16);
    // first - begin is the length of the prefix that holds none of the five characters.
    escaped.append(psText.constData(), first - psText.begin());
    for (auto it = first; it != psText.end(); ++it) {
        const QChar c = *it;
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&apos;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
