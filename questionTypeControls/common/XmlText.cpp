/*
 * Escapes the four characters that would break element content or a double-quoted attribute, and
 * copies every other character as it is.
 */
#include "XmlText.h"

QString XmlText::escape(const QString& text)
{
    QString escaped;
    // The result is at least as long as the input, so this avoids regrowth for texts with nothing
    // to escape.
    escaped.reserve(text.size());
    for (const QChar c : text) {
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
        default:
            escaped += c;
        }
    }
    return escaped;
}
