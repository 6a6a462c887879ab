#pragma once

#include "KeyHash.h"

#include <QString>

// A text as the key of a QHash, hashed with the engine's own key hash instead of Qt's. Made
// implicitly from a QString, so that the hash's lookups take the text as they did. The hash is
// made once and kept with the text: a lookup passes over the keys of other hashes in its bucket
// without reading their texts, which lie elsewhere in memory, and growing the hash hashes no text
// again.
class TextKey {
public:
    TextKey(const QString& text) : m_text(text), m_hash(KeyHash::hash(m_text)) {}
    TextKey(QString&& text) : m_text(std::move(text)), m_hash(KeyHash::hash(m_text)) {}

    const QString& text() const { return m_text; }
    size_t hash() const { return m_hash; }
    bool operator==(const TextKey& other) const
    {
        return m_hash == other.m_hash && m_text == other.m_text;
    }

private:
    QString m_text;
    size_t m_hash;
};

// QHash's own seed is not used: the key hash has its own, drawn once per process.
inline size_t qHash(const TextKey& key, size_t = 0) { return key.hash(); }
