#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// One hit of a text search over authored content: where it was found (area, item, field and
// position). The accessors store and return their values unchanged.
class CFindItem {
public:
    // Nothing sets this flag: it always reads false.
    bool FindItem() const { return false; }
    QString FindText() const { return m_findText; }
    void setFindText(const QString& value) { m_findText = value; }
    QString ReplaceText() const { return m_replaceText; }
    void setReplaceText(const QString& value) { m_replaceText = value; }
    QString FindArea() const { return m_findArea; }
    void setFindArea(const QString& value) { m_findArea = value; }
    QString FindFieldName() const { return m_findFieldName; }
    void setFindFieldName(const QString& value) { m_findFieldName = value; }
    // 1-based position of the first occurrence in the field.
    int16_t FindPosition() const { return m_findPosition; }
    void setFindPosition(int16_t value) { m_findPosition = value; }
    QVariant FindItemID() const { return m_findItemID; }
    void setFindItemID(const QVariant& value) { m_findItemID = value; }
    QVariant FindItemParentID() const { return m_findItemParentID; }
    void setFindItemParentID(const QVariant& value) { m_findItemParentID = value; }

private:
    QString m_findText;
    QString m_replaceText;
    QString m_findArea;
    QString m_findFieldName;
    int16_t m_findPosition = 0;
    QVariant m_findItemID;
    QVariant m_findItemParentID;
};
