#pragma once

#include "KeyedList.h"
#include "ZuvTagAttribute.h"

#include <QString>
#include <cstdint>

// Where one occurrence of a tag pair stands in the box's content, what stood between the tags of
// a background pair, and the attribute text of a font opening. The properties store exactly what
// they are given.
class ZuvTagLocation {
public:
    // Position of the "[" of the opening tag.
    int32_t BeginTagPos() const { return m_beginTagPos; }
    void setBeginTagPos(int32_t value) { m_beginTagPos = value; }
    // Position of the "]" that ends an opening tag with attributes.
    int32_t BeginTagClosingCharPos() const { return m_beginTagClosingCharPos; }
    void setBeginTagClosingCharPos(int32_t value) { m_beginTagClosingCharPos = value; }
    // Position of the closing tag; the end of the content for an opening closed there.
    int32_t EndTagPos() const { return m_endTagPos; }
    void setEndTagPos(int32_t value) { m_endTagPos = value; }
    // EndTagPos less the opening tag's length; -1 for a font pair with nothing between its tags.
    int32_t NewEndPosOfValueBetweenTags() const { return m_newEndPosOfValueBetweenTags; }
    void setNewEndPosOfValueBetweenTags(int32_t value) { m_newEndPosOfValueBetweenTags = value; }
    // The colour value between the tags of a background pair.
    QString ValueBetweenTags() const { return m_valueBetweenTags; }
    void setValueBetweenTags(const QString& value) { m_valueBetweenTags = value; }
    // The text between "[font" and the "]" of the opening tag, as written (usually with a leading
    // blank); "" for a bare "[font]".
    QString RawAttributes() const { return m_rawAttributes; }
    void setRawAttributes(const QString& value) { m_rawAttributes = value; }
    int32_t LengthOfBeginTag() const { return m_lengthOfBeginTag; }
    void setLengthOfBeginTag(int32_t value) { m_lengthOfBeginTag = value; }
    int32_t LengthOfEndTag() const { return m_lengthOfEndTag; }
    void setLengthOfEndTag(int32_t value) { m_lengthOfEndTag = value; }

    // The name="value" pairs of RawAttributes in the order written. Either quote character opens
    // and closes a value; a value that is never closed gives no attribute. Never fails.
    KeyedList<ZuvTagAttribute> GetAttributes() const;

private:
    int32_t m_beginTagPos = 0;
    int32_t m_beginTagClosingCharPos = 0;
    int32_t m_endTagPos = 0;
    int32_t m_newEndPosOfValueBetweenTags = 0;
    QString m_valueBetweenTags;
    QString m_rawAttributes;
    int32_t m_lengthOfBeginTag = 0;
    int32_t m_lengthOfEndTag = 0;
};
