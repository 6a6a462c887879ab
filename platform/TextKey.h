#pragma once

#include "KeyHash.h"

#include <QString>

// A text as the key of a QHash, hashed with the engine's own key hash instead of Qt's. Made
// implicitly from a QString, so that the hash's lookups take the text as they did.
class TextKey {
public:
    TextKey(const QString& text) : m_text(text) {}
    TextKey(QString&& text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    bool operator==(const TextKey& other) const { return m_text == other.m_text; }

private:
    QString m_text;
};

// QHash's own seed is not used: the key hash has its own, drawn once per process.
inline size_t qHash(const TextKey& key, size_t = 0) { return KeyHash::hash(key.text()); }
