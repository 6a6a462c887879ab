/*
 * Small accessors over Qt DOM nodes that raise ObjectNotSet, naming the missing element, child or
 * attribute, instead of returning a null node or empty text.
 */
#include "XmlNode.h"

#include "AppError.h"

namespace {

[[noreturn]] void raiseMissing(const QString& what)
{
    // The detail is appended to the error's standard text after a colon.
    RuntimeError::raise(RuntimeError::ObjectNotSet, RuntimeError::text(RuntimeError::ObjectNotSet) +
                                                        QStringLiteral(": ") + what);
}

} // namespace

namespace XmlNode {

QString text(const QDomNode& node)
{
    // An element yields the text of all its descendants, while any other node yields its own
    // value; both are trimmed at their ends.
    const QString raw = node.isElement() ? node.toElement().text() : node.nodeValue();
    return raw.trimmed();
}

QDomElement first(const QDomNodeList& elements, const QString& tagName)
{
    // An empty list gives a null node at index 0, which becomes a null element and raises.
    const QDomElement element = elements.item(0).toElement();
    if (element.isNull())
        raiseMissing(QStringLiteral("no element <%1>").arg(tagName));
    return element;
}

QDomNode firstChild(const QDomNode& node)
{
    const QDomNode child = node.firstChild();
    if (child.isNull())
        raiseMissing(QStringLiteral("<%1> has no child node").arg(node.nodeName()));
    return child;
}

QDomElement child(const QDomElement& element, const QString& childName)
{
    const QDomElement found = element.firstChildElement(childName);
    if (found.isNull())
        raiseMissing(QStringLiteral("<%1> has no child <%2>").arg(element.tagName(), childName));
    return found;
}

QString childText(const QDomElement& element, const QString& childName)
{
    return text(child(element, childName));
}

QString attribute(const QDomElement& element, const QString& name)
{
    // Checked first because attribute() returns an empty text both for a missing attribute and for
    // an empty one.
    if (!element.hasAttribute(name))
        raiseMissing(QStringLiteral("<%1> has no attribute %2").arg(element.tagName(), name));
    return element.attribute(name);
}

QString parentAttribute(const QDomElement& element, const QString& name)
{
    // For the root element the parent is the document node, which is no element, so this raises
    // too.
    const QDomElement parent = element.parentNode().toElement();
    if (parent.isNull())
        raiseMissing(QStringLiteral("<%1> has no parent element").arg(element.tagName()));
    return attribute(parent, name);
}

} // namespace XmlNode
