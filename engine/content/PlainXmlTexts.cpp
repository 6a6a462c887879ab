#include "PlainXmlTexts.h"

#include <QStringView>
#include <QVarLengthArray>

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

// Reads the text as a tree of elements holding plain character data, with attributes where they
// are allowed; anything else fails the read.
class Reader {
public:
    Reader(QStringView xml, const QStringList& names, int maxDepth, bool withAttributes)
        : m_xml(xml), m_names(names), m_maxDepth(maxDepth), m_withAttributes(withAttributes),
          m_texts(size_t(names.size())), m_elements(withAttributes ? size_t(names.size()) : 0)
    {
    }

    bool read()
    {
        skipSpace();
        if (!startTag())
            return false;
        while (!m_open.empty()) {
            if (!data() || m_at >= m_xml.size())
                return false;
            const bool closing = m_at + 1 < m_xml.size() && m_xml[m_at + 1] == u'/';
            const bool read = closing ? endTag() : startTag();
            if (!read)
                return false;
        }
        skipSpace();
        return m_at == m_xml.size();
    }

    std::vector<QStringList> texts() { return std::move(m_texts); }
    std::vector<std::vector<Element>> elements() { return std::move(m_elements); }

private:
    struct Open {
        QStringView name;
        Attributes attributes;
    };

    // Whether any white space was there.
    bool skipSpace()
    {
        const qsizetype begin = m_at;
        while (m_at < m_xml.size() && isSpace(m_xml[m_at].unicode()))
            ++m_at;
        return m_at > begin;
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

    // The attributes up to the end of a start tag, each after white space; the white space
    // before the end is passed over.
    bool attributes(Attributes& found)
    {
        for (;;) {
            const bool spaced = skipSpace();
            if (m_at >= m_xml.size() || m_xml[m_at] == u'/' || m_xml[m_at] == u'>')
                return true;
            const QStringView attribute = name();
            if (!m_withAttributes || !spaced || attribute.isEmpty() ||
                valueOf(found, attribute))
                return false;
            skipSpace();
            if (!take(u'='))
                return false;
            skipSpace();
            if (m_at >= m_xml.size() || (m_xml[m_at] != u'"' && m_xml[m_at] != u'\''))
                return false;
            const char16_t quote = m_xml[m_at++].unicode();
            const qsizetype begin = m_at;
            for (; m_at < m_xml.size() && m_xml[m_at] != quote; ++m_at) {
                const char16_t c = m_xml[m_at].unicode();
                if (!isPlainDataChar(c) || c == u'<' || c == u'\t' || c == u'\n')
                    return false;
            }
            if (!take(quote))
                return false;
            found.emplace_back(attribute, m_xml.sliced(begin, m_at - 1 - begin));
        }
    }

    // "<name attributes>" or "<name attributes/>", at a "<".
    bool startTag()
    {
        if (!take(u'<'))
            return false;
        const QStringView element = name();
        // An element of a wanted name holds character data alone.
        if (element.isEmpty() || m_wanted >= 0 || int(m_open.size()) >= m_maxDepth)
            return false;
        Attributes found;
        if (!attributes(found))
            return false;
        const qsizetype wanted = m_names.indexOf(element);
        if (wanted >= 0 && m_withAttributes)
            m_elements[size_t(wanted)].push_back({found,
                                  m_open.empty() ? std::nullopt
                                                 : std::optional(m_open.back().attributes),
                                  QString()});
        if (take(u'/')) {
            if (!take(u'>'))
                return false;
            if (wanted >= 0)
                m_texts[size_t(wanted)].append(QString());
            return true;
        }
        if (!take(u'>'))
            return false;
        m_open.push_back({element, std::move(found)});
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
        if (element != m_open.back().name || !take(u'>'))
            return false;
        if (m_wanted >= 0) {
            QString text = m_xml.sliced(m_dataBegin, dataEnd - m_dataBegin).trimmed().toString();
            if (m_withAttributes)
                m_elements[size_t(m_wanted)].back().text = text;
            m_texts[size_t(m_wanted)].append(std::move(text));
        }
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
    bool m_withAttributes;
    std::vector<QStringList> m_texts;
    // By name, only with attributes.
    std::vector<std::vector<Element>> m_elements;
    qsizetype m_at = 0;
    // Questions nest a few levels deep: the open elements stay on the stack.
    QVarLengthArray<Open, 8> m_open;
    // The wanted name of the innermost open element, or -1; where its data begins.
    qsizetype m_wanted = -1;
    qsizetype m_dataBegin = 0;
};

} // namespace

std::optional<std::vector<QStringList>> read(const QString& xml, const QStringList& names,
                                             int maxDepth)
{
    Reader reader(xml, names, maxDepth, false);
    if (!reader.read())
        return std::nullopt;
    return reader.texts();
}

std::optional<QStringView> valueOf(const Attributes& attributes, QStringView name)
{
    for (const auto& [attribute, value] : attributes)
        if (attribute == name)
            return value;
    return std::nullopt;
}

std::optional<std::vector<std::vector<Element>>> readElements(const QString& xml,
                                                              const QStringList& names,
                                                              int maxDepth)
{
    Reader reader(xml, names, maxDepth, true);
    if (!reader.read())
        return std::nullopt;
    return reader.elements();
}

} // namespace PlainXmlTexts
