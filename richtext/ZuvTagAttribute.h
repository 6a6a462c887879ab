#pragma once

#include <QString>

// One name and value of a "[font ...]" opening tag. The name arrives lower-cased from the parser;
// the value keeps its letter case.
class ZuvTagAttribute {
public:
    QString AttributeName() const { return m_attributeName; }
    void setAttributeName(const QString& value) { m_attributeName = value; }
    QString AttributeValue() const { return m_attributeValue; }
    void setAttributeValue(const QString& value) { m_attributeValue = value; }

private:
    QString m_attributeName;
    QString m_attributeValue;
};
