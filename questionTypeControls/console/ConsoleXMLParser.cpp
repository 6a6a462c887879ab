/*
 * Reads the console's question XML in one QXmlStreamReader pass. ParseXML clears the last results,
 * keeps the whole text of the first tabsperrow and, for each control, its child elements read by
 * readElement, which goes one level further and folds deeper elements into text. A reader error
 * makes atEnd true, ending every loop with what was read so far kept beside the error text.
 */
#include "ConsoleXMLParser.h"

#include <QXmlStreamReader>

namespace Console {
namespace {

// An element's child elements with their texts, one level down; deeper elements only add their
// text. Reads up to the element's end.
ConsoleXMLParser::Element readElement(QXmlStreamReader& reader, bool withChildren)
{
    ConsoleXMLParser::Element element{reader.name().toString(), {}, {}};
    while (!reader.atEnd()) {
        // Called just after the element's start tag; nested end tags are consumed by the inner
        // reads, so the first end tag seen here is this element's own.
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            element.text += reader.text();
            break;
        case QXmlStreamReader::StartElement:
            if (withChildren) {
                element.children.push_back(readElement(reader, false));
                element.text += element.children.back().text;
            } else {
                // readElementText reads to this child's end, so <b>x<c>y</c></b> gives b the text
                // "xy" and no children.
                element.text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            break;
        case QXmlStreamReader::EndElement:
            return element;
        default:
            break;
        }
    }
    return element;
}

} // namespace

void ConsoleXMLParser::ParseXML(const QString& XMLData)
{
    m_tabsPerRow.reset();
    m_controls.clear();
    m_error.clear();
    QXmlStreamReader reader(XMLData);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"tabsperrow" && !m_tabsPerRow) {
            m_tabsPerRow = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.name() == u"control") {
            Element control{reader.name().toString(), {}, {}};
            while (!reader.atEnd()) {
                const QXmlStreamReader::TokenType token = reader.readNext();
                if (token == QXmlStreamReader::StartElement)
                    control.children.push_back(readElement(reader, true));
                else if (token == QXmlStreamReader::EndElement)
                    break;
            }
            m_controls.push_back(std::move(control));
        }
    }
    if (reader.hasError())
        m_error = QStringLiteral("Incorrect XML -- Parser Error: %1 Line: %2 Line Pos: %3")
                      .arg(reader.errorString())
                      .arg(reader.lineNumber())
                      .arg(reader.columnNumber());
}

} // namespace Console
