#include "PlainToolTip.h"

namespace PlainToolTip {

QString of(const QString& content)
{
    // Empty content stays empty, so no tip shows.
    if (content.isEmpty())
        return {};
    // For example, a<b turns into a&lt;b.
    return QStringLiteral("<p style='white-space:pre'>") + content.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace PlainToolTip
