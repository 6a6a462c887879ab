#pragma once

#include "CaseFold.h"

#include <QString>
#include <iterator>

// A key folded for one hash of it. A short ASCII key (nearly every key) is folded into the object
// itself, so that hashing it allocates nothing; text() lasts as long as the object.
class FoldedKey {
public:
    explicit FoldedKey(const QString& key)
    {
        if (key.size() <= qsizetype(std::size(m_buffer))) {
            qsizetype at = 0;
            for (; at < key.size() && key[at].unicode() < 0x80; ++at)
                m_buffer[at] = asciiLower(key[at].unicode());
            if (at == key.size()) {
                m_text = QString::fromRawData(reinterpret_cast<const QChar*>(m_buffer), at);
                return;
            }
        }
        m_text = caseFolded(key);
    }
    FoldedKey(const FoldedKey&) = delete;
    FoldedKey& operator=(const FoldedKey&) = delete;

    const QString& text() const { return m_text; }

private:
    char16_t m_buffer[32];
    QString m_text;
};
