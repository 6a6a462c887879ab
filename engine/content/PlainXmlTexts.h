#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The texts of the elements of a few names, read in one pass of a stream reader: showing a list
// question needs three of its elements, and building a DOM for every question shown costs several
// times that pass.
//
// Only plain XML is read so: no DTD, entity reference, comment, processing instruction or CDATA
// section, no element of a wanted name holding another element, and no nesting beyond maxDepth.
// Any other text, and any text that does not read as XML, gives nothing, and the caller leaves it
// to the DOM, which then makes of it what it always made (its texts, or its error and place).
// Within those limits the texts are the DOM's: the character data of each element without the
// runs of white space alone, that the DOM drops, and with surrounding white space removed.
namespace PlainXmlTexts {

// For each of names, the texts of its elements in document order.
std::optional<std::vector<QStringList>> read(const QString& xml, const QStringList& names,
                                             int maxDepth);

} // namespace PlainXmlTexts
