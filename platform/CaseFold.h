#pragma once

#include <QString>

// The case-folded form of a text, as keys are compared without regard to letter case. Keys are
// nearly always plain ASCII, whose folding is its lower case: that is found in one pass without
// the Unicode tables, and a key already folded is returned without a copy.
inline QString caseFolded(const QString& text)
{
    qsizetype firstUpper = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (c >= 0x80)
            return text.toCaseFolded();
        if (firstUpper < 0 && c >= u'A' && c <= u'Z')
            firstUpper = at;
    }
    if (firstUpper < 0)
        return text;
    QString folded = text;
    for (QChar* c = folded.data() + firstUpper; c != folded.data() + folded.size(); ++c) {
        if (c->unicode() >= u'A' && c->unicode() <= u'Z')
            *c = QChar(c->unicode() + (u'a' - u'A'));
    }
    return folded;
}
