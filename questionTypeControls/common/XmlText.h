#pragma once

#include <QString>

// Texts written into the controls' answer strings, which the engine reads with an XML parser.
namespace XmlText {

// The text with "&", "<", ">" and the double quote written as entities, so that an item text or
// caption reads back unchanged in element content and in double-quoted attributes alike.
QString escape(const QString& text);

} // namespace XmlText
