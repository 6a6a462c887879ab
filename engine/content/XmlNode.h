#pragma once

#include <QDomElement>
#include <QDomNode>
#include <QDomNodeList>
#include <QString>

// Reads from a DOM that must hold what is asked for: a missing element, child or attribute fails
// with 91 (object not set), naming what was missing but never a value, since values of answer
// XML are the correct answers.
namespace XmlNode {

// The text content of a node, surrounding white space removed (one rule for question and answer
// XML, so that an indented authored answer compares equal to a control's compact one).
QString text(const QDomNode& node);
// The first element of the list.
QDomElement first(const QDomNodeList& elements, const QString& tagName);
// The first child node of any kind.
QDomNode firstChild(const QDomNode& node);
// The first child element of that name.
QDomElement child(const QDomElement& element, const QString& childName);
// The text of the first child element of that name.
QString childText(const QDomElement& element, const QString& childName);
QString attribute(const QDomElement& element, const QString& name);
// The attribute of the element's parent element; the root element has none.
QString parentAttribute(const QDomElement& element, const QString& name);

} // namespace XmlNode
