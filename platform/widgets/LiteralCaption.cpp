#include "LiteralCaption.h"

namespace LiteralCaption {

QString of(const QString& content)
{
    // "Q&A" becomes "Q&&A", which the caption shows as Q&A.
    return QString(content).replace(u'&', QStringLiteral("&&"));
}

} // namespace LiteralCaption
