#pragma once

#include "PlainXmlTexts.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QStringList>

// An element's attributes as "name=value" texts in name order, from the DOM or from the one-pass
// reader of plain XML, so that the two readings compare as lists.
inline QStringList attributeTexts(const QDomElement& element)
{
    QStringList texts;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.size(); ++i)
        texts << attributes.item(i).nodeName() + u'=' + attributes.item(i).nodeValue();
    texts.sort();
    return texts;
}

inline QStringList attributeTexts(const PlainXmlTexts::Attributes& attributes)
{
    QStringList texts;
    for (const auto& [name, value] : attributes)
        texts << name.toString() + u'=' + value.toString();
    texts.sort();
    return texts;
}
