#pragma once

#include "CaseFold.h"
#include "FoldedKey.h"
#include "KeyHash.h"

#include <QString>

// Whether two keys are the same without regard to letter case: their case-folded forms are equal.
// Plain ASCII keys (nearly all of them) are compared a character at a time, without folding
// either into a text of its own.
inline bool sameKey(const QString& a, const QString& b)
{
    const auto isAscii = [](const QString& text) {
        for (const QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    };
    if (!isAscii(a) || !isAscii(b))
        return caseFolded(a) == caseFolded(b);
    return equalLoweringAscii(a, b);
}

// A text as the key of a QHash whose keys are told apart without regard to letter case. The text is
// kept as given, so that keeping it shares the text instead of storing a folded copy; it is folded
// only to hash it, once, when the key is made. The hash is kept with the text: a lookup passes over
// the keys of other hashes in its bucket without reading their texts, which lie elsewhere in
// memory.
class CaseBlindKey {
public:
    CaseBlindKey(const QString& text)
        : m_text(text), m_hash(KeyHash::hash(FoldedKey(text).text()))
    {
    }

    size_t hash() const { return m_hash; }
    bool operator==(const CaseBlindKey& other) const
    {
        return m_hash == other.m_hash && sameKey(m_text, other.m_text);
    }

private:
    QString m_text;
    size_t m_hash;
};

// The hash of the folded key, under the key hash's seed like every text key.
inline size_t qHash(const CaseBlindKey& key, size_t = 0)
{
    return key.hash();
}
