#pragma once

#include "CaseFold.h"

#include <QString>
#include <iterator>

// A key folded for one lookup. A short ASCII key (nearly every key) is folded into the object
// itself, so that a lookup allocates nothing; text() lasts as long as the object.
class FoldedKey {
public:
    explicit FoldedKey(const QString& key)
    {
        if (key.size() <= qsizetype(std::size(m_buffer))) {
            qsizetype at = 0;
            for (; at < key.size() && key[at].unicode() < 0x80; ++at) {
                const char16_t c = key[at].unicode();
                m_buffer[at] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
            }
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
    // The folded text as a text of its own, to keep beyond the object: key itself when folding
    // changed nothing, so that keeping it copies nothing.
    QString kept(const QString& key) const
    {
        if (m_text == key)
            return key;
        if (m_text.constData() != reinterpret_cast<const QChar*>(m_buffer))
            return m_text;
        return QString(m_text.constData(), m_text.size());
    }

private:
    char16_t m_buffer[32];
    QString m_text;
};
