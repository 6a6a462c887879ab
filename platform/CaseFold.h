#pragma once

#include <QString>
#include <QStringView>

// The lower case of a plain ASCII character, which is its case-folded form; any other character
// as it is.
inline char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether two texts are equal once their ASCII letters are lowered; other characters must match
// as they are.
inline bool equalLoweringAscii(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype at = 0; at < a.size(); ++at)
        if (asciiLower(a[at].unicode()) != asciiLower(b[at].unicode()))
            return false;
    return true;
}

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
    for (QChar* c = folded.data() + firstUpper; c != folded.data() + folded.size(); ++c)
        *c = QChar(asciiLower(c->unicode()));
    return folded;
}
