#include "PlainXmlTexts.h"

#include <QStringView>

namespace PlainXmlTexts {
namespace {

bool isNameStart(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// White space as XML has it, without the carriage return, which XML would turn into a line feed.
bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A character of character data that reads as it stands: no reference ("&"), no carriage
// return, no character that XML forbids and no half of a surrogate pair.
bool isPlainDataChar(char16_t c)
{
    return c != u'&' && c != u'\r' && (c >= 0x20 || c == u'\t' || c == u'\n') &&
           !(c >= 0xD800 && c <= 0xDFFF) && c < 0xFFFE;
}

// Reads the text as a tree of elements without attributes, holding plain character data;
// anything else fails the read.
class Reader {
public:
    Reader(QStringView xml, const QStringList& names, int maxDepth)
        : m_xml(xml), m_names(names), m_maxDepth(maxDepth), m_texts(size_t(names.size()))
    {
    }

    std::optional<std::vector<QStringList>> read()
    {
        skipSpace();
        if (!startTag())
            return std::nullopt;
        while (!m_open.empty()) {
            if (!data() || m_at >= m_xml.size())
                return std::nullopt;
            const bool closing = m_at + 1 < m_xml.size() && m_xml[m_at + 1] == u'/';
            const bool read = closing ? endTag() : startTag();
            if (!read)
                return std::nullopt;
        }
        skipSpace();
        if (m_at != m_xml.size())
            return std::nullopt;
        return std::move(m_texts);
    }

private:
    void skipSpace()
    {
        while (m_at < m_xml.size() && isSpace(m_xml[m_at].unicode()))
            ++m_at;
    }

    QStringView name()
    {
        const qsizetype begin = m_at;
        if (m_at < m_xml.size() && isNameStart(m_xml[m_at].unicode()))
            ++m_at;
        while (m_at > begin && m_at < m_xml.size() && isNameChar(m_xml[m_at].unicode()))
            ++m_at;
        const QStringView found = m_xml.sliced(begin, m_at - begin);
        // Names beginning with "xml" are reserved.
        return found.startsWith(u"xml", Qt::CaseInsensitive) ? QStringView() : found;
    }

    bool take(char16_t c)
    {
        if (m_at >= m_xml.size() || m_xml[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    // "<name>" or "<name/>", at a "<".
    bool startTag()
    {
        if (!take(u'<'))
            return false;
        const QStringView element = name();
        // An element of a wanted name holds character data alone.
        if (element.isEmpty() || m_wanted >= 0 || int(m_open.size()) >= m_maxDepth)
            return false;
        skipSpace();
        const qsizetype wanted = m_names.indexOf(element);
        if (take(u'/')) {
            if (!take(u'>'))
                return false;
            if (wanted >= 0)
                m_texts[size_t(wanted)].append(QString());
            return true;
        }
        if (!take(u'>'))
            return false;
        m_open.push_back(element);
        m_wanted = wanted;
        m_dataBegin = m_at;
        return true;
    }

    // "</name>" closing the element opened last, at a "</".
    bool endTag()
    {
        const qsizetype dataEnd = m_at;
        m_at += 2;
        const QStringView element = name();
        skipSpace();
        if (element != m_open.back() || !take(u'>'))
            return false;
        if (m_wanted >= 0)
            m_texts[size_t(m_wanted)].append(
                m_xml.sliced(m_dataBegin, dataEnd - m_dataBegin).trimmed().toString());
        m_wanted = -1;
        m_open.pop_back();
        return true;
    }

    // The character data up to the next "<"; "]]>" is no character data.
    bool data()
    {
        const qsizetype begin = m_at;
        for (; m_at < m_xml.size() && m_xml[m_at] != u'<'; ++m_at) {
            const char16_t c = m_xml[m_at].unicode();
            if (!isPlainDataChar(c))
                return false;
            if (c == u'>' && m_at - begin >= 2 && m_xml[m_at - 1] == u']' &&
                m_xml[m_at - 2] == u']')
                return false;
        }
        return true;
    }

    QStringView m_xml;
    const QStringList& m_names;
    int m_maxDepth;
    std::vector<QStringList> m_texts;
    qsizetype m_at = 0;
    std::vector<QStringView> m_open;
    // The wanted name of the innermost open element, or -1; where its data begins.
    qsizetype m_wanted = -1;
    qsizetype m_dataBegin = 0;
};

} // namespace

std::optional<std::vector<QStringList>> read(const QString& xml, const QStringList& names,
                                             int maxDepth)
{
    return Reader(xml, names, maxDepth).read();
}

} // namespace PlainXmlTexts
