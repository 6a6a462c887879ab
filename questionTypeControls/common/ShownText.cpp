/*
 * Cuts long texts for display: 1200 characters give the first 1000 and an ellipsis.
 */
#include "ShownText.h"

QString ShownText::cut(const QString& text)
{
    if (text.size() <= kMaxCharacters)
        return text;
    return text.left(kMaxCharacters) + QChar(0x2026);
}
