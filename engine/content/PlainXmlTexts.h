#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

// The texts of the elements of a few names, read in one pass over the text: showing a list
// question needs three of its elements, and building a DOM for every question shown costs many
// times that pass.
//
// Only plain XML is read so: elements without attributes, named with ASCII letters, digits, "_",
// "." and "-", nesting no deeper than maxDepth, around character data without references, carriage
// returns or characters that XML forbids; no declaration, comment, processing instruction or
// CDATA section; no element of a wanted name holding another element. Any other text gives
// nothing, also well-formed XML, and the caller leaves it to the DOM, which then makes of it what
// it always made (its texts, or its error and place). Within those limits the texts are the
// DOM's: each element's character data with surrounding white space removed.
namespace PlainXmlTexts {

// For each of names, the texts of its elements in document order.
std::optional<std::vector<QStringList>> read(const QString& xml, const QStringList& names,
                                             int maxDepth);

// The attributes of an element, names and values as they stand in the text.
using Attributes = std::vector<std::pair<QStringView, QStringView>>;
// The value of the attribute of that name, if the element has it.
std::optional<QStringView> valueOf(const Attributes& attributes, QStringView name);

// An element of the wanted name, with what the DOM tells of it.
struct Element {
    Attributes attributes;
    // The attributes of the element that holds it; nothing for the root.
    std::optional<Attributes> parentAttributes;
    QString text;
};

// For each of names, its elements in document order, from plain XML as above whose elements may
// also carry attributes: each once, separated by white space, their values in single or double
// quotes holding plain character data without tabs, line feeds (which the DOM would turn into
// spaces) or "<". The views point into xml.
std::optional<std::vector<std::vector<Element>>> readElements(const QString& xml,
                                                              const QStringList& names,
                                                              int maxDepth);

} // namespace PlainXmlTexts
