/*
 * Holds one reference's fields as plain values for readers. The setters store their arguments
 * unchanged and the getters return them unchanged. Setting the ID also rebuilds the text Key, so
 * the Key and ReferenceID always agree.
 */
#pragma once

#include <QString>
#include <cstdint>

// One study reference joined with the fields of its reference product that the readers need.
class CReference {
public:
    // The reference ID as a text, made once: every item that lists the reference is keyed by it.
    QString Key() const { return m_key; }
    int32_t ReferenceID() const { return m_referenceID; }
    int32_t ReferenceProductID() const { return m_referenceProductID; }
    QString Reference() const { return m_reference; }
    QString ReferenceProduct() const { return m_referenceProduct; }
    QString Publisher() const { return m_publisher; }
    QString FurtherInfoLink() const { return m_furtherInfoLink; }
    QString FurtherInfoDescription() const { return m_furtherInfoDescription; }
    QString PageStart() const { return m_pageStart; }
    QString PageEnd() const { return m_pageEnd; }
    QString Chapter() const { return m_chapter; }
    QString PublisherKey() const { return m_publisherKey; }
    int32_t MediaType() const { return m_mediaType; }
    // The two reference-product fields have setters next to their getters, and none of the other
    // setters touches them.
    void setRefProductDescription(const QString& value) { m_refProductDescription = value; }
    QString RefProductDescription() const { return m_refProductDescription; }
    void setRefProductFurtherInfoLink(const QString& value) { m_refProductFurtherInfoLink = value; }
    QString RefProductFurtherInfoLink() const { return m_refProductFurtherInfoLink; }

    // Internal to the engine: the reference collection fills these.
    void setReferenceID(int32_t value)
    {
        m_referenceID = value;
        // The Key is rebuilt on every call. For example, setting 42 makes the Key "42".
        m_key = QString::number(value);
    }
    void setReferenceProductID(int32_t value) { m_referenceProductID = value; }
    void setReference(const QString& value) { m_reference = value; }
    void setReferenceProduct(const QString& value) { m_referenceProduct = value; }
    void setPublisher(const QString& value) { m_publisher = value; }
    void setFurtherInfoLink(const QString& value) { m_furtherInfoLink = value; }
    void setFurtherInfoDescription(const QString& value) { m_furtherInfoDescription = value; }
    void setPageStart(const QString& value) { m_pageStart = value; }
    void setPageEnd(const QString& value) { m_pageEnd = value; }
    void setChapter(const QString& value) { m_chapter = value; }
    void setPublisherKey(const QString& value) { m_publisherKey = value; }
    void setMediaType(int32_t value) { m_mediaType = value; }

private:
    int32_t m_referenceID = 0;
    // The default "0" matches the default ID, so the Key agrees with ReferenceID even before
    // setReferenceID runs.
    QString m_key = QStringLiteral("0");
    int32_t m_referenceProductID = 0;
    QString m_reference;
    QString m_referenceProduct;
    QString m_publisher;
    QString m_furtherInfoLink;
    QString m_furtherInfoDescription;
    QString m_pageStart;
    QString m_pageEnd;
    QString m_chapter;
    QString m_publisherKey;
    // 0 until setMediaType stores a value.
    int32_t m_mediaType = 0;
    QString m_refProductDescription;
    QString m_refProductFurtherInfoLink;
};
