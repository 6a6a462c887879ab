/*
 * Splits font-tag attribute text into name/value pairs in one character scan, tracking whether it
 * is inside a value and how many quotes it has passed.
 */
#include "ZuvTagLocation.h"

#include "VbConvert.h"

KeyedList<ZuvTagAttribute> ZuvTagLocation::GetAttributes() const
{
    KeyedList<ZuvTagAttribute> attributes;
    QString name;
    QString value;
    bool inValue = false;
    int quotes = 0;
    for (QChar c : Vb::trim(m_rawAttributes)) {
        // An '=' restarts the value and its quote count even inside quotes, so a="b=c" yields no
        // attribute.
        if (c == u'=') {
            inValue = true;
            value.clear();
            quotes = 0;
        } else if (inValue) {
            if (c != u'"' && c != u'\'') {
                value += c;
                continue;
            }
            // The first quote only opens; the second ends the pair, e.g. size="12" gives name
            // "size", value "12".
            if (++quotes < 2)
                continue;
            ZuvTagAttribute attribute;
            attribute.setAttributeName(Vb::trim(name).toLower());
            attribute.setAttributeValue(value);
            attributes.Add(attribute);
            name.clear();
            value.clear();
            inValue = false;
            quotes = 0;
        } else {
            name += c;
        }
    }
    return attributes;
}
