#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace Console {

// The console's reader of question and answer XML. It reads the document in one pass and keeps
// only what the console looks at: the first tabsperrow element and every control element with its
// child elements (and their own children, for list entries), in document order. A fault in the XML
// stops the reading there: what was read before stays, and ParseError says what went wrong.
class ConsoleXMLParser {
public:
    // One child element of a control (or of a child, for list entries): its local name, its whole
    // text content and, one level down, its own child elements.
    struct Element {
        QString name;
        QString text;
        std::vector<Element> children;
    };

    void ParseXML(const QString& XMLData);

    // The text of the first tabsperrow element, or nothing when the document has none.
    const std::optional<QString>& TabsPerRowText() const { return m_tabsPerRow; }
    // The control elements in document order; each one's children in their order.
    const std::vector<Element>& Controls() const { return m_controls; }
    // "" when the whole text was read; otherwise the reason with its line and position.
    const QString& ParseError() const { return m_error; }

private:
    std::optional<QString> m_tabsPerRow;
    std::vector<Element> m_controls;
    QString m_error;
};

} // namespace Console
