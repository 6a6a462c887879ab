/*
 * Splits host lists and keeps empty parts: "a,,b" split at "," gives "a", "" and "b".
 */
#include "TextList.h"

QStringList TextList::split(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts);
}
