#pragma once

#include "CError.h"
#include "Currency.h"
#include "EngineTypes.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class CFileAccess;

// One reference product of a test: a book, course or other resource that the study references
// name by its ID. The accessors store and return their values unchanged; the authoring members
// write the product into the data-access object's held ReferenceProducts section, which reaches
// the file when the caller has the data-access object write its sections back.
class CReferenceProduct {
public:
    // The ID as decimal text: the product's key in its collection.
    QString Key() const { return QString::number(m_referenceProductID); }
    int32_t ReferenceProductID() const { return m_referenceProductID; }
    void setReferenceProductID(int32_t value) { m_referenceProductID = value; }
    QString Publisher() const { return m_publisher; }
    void setPublisher(const QString& value) { m_publisher = value; }
    QString ReferenceProduct() const { return m_referenceProduct; }
    void setReferenceProduct(const QString& value) { m_referenceProduct = value; }
    Currency Cost() const { return m_cost; }
    void setCost(Currency value) { m_cost = value; }
    // A web address, or for enuInternal products the name of a file in the test's picture folder.
    QString FurtherInfoLink() const { return m_furtherInfoLink; }
    void setFurtherInfoLink(const QString& value) { m_furtherInfoLink = value; }
    QString FurtherInfoDescription() const { return m_furtherInfoDescription; }
    void setFurtherInfoDescription(const QString& value) { m_furtherInfoDescription = value; }
    QString ISBN() const { return m_isbn; }
    void setISBN(const QString& value) { m_isbn = value; }
    QString Abbreviation() const { return m_abbreviation; }
    void setAbbreviation(const QString& value) { m_abbreviation = value; }
    QString Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    // A ReferenceType value.
    int16_t ReferenceType() const { return m_referenceType; }
    void setReferenceType(int16_t value) { m_referenceType = value; }
    QString CopyrightYear() const { return m_copyrightYear; }
    void setCopyrightYear(const QString& value) { m_copyrightYear = value; }
    QString GraphicLocation() const { return m_graphicLocation; }
    void setGraphicLocation(const QString& value) { m_graphicLocation = value; }
    // The picture's size, kept exactly as given (a number, a text or Empty).
    void setGraphicWidth(const QVariant& value) { m_graphicWidth = value; }
    QVariant GraphicWidth() const { return m_graphicWidth; }
    void setGraphicHeight(const QVariant& value) { m_graphicHeight = value; }
    QVariant GraphicHeight() const { return m_graphicHeight; }
    int32_t TestID() const { return m_testID; }
    void setTestID(int32_t value) { m_testID = value; }

    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess);
    // Adds the product to the held section as a new product: it gets the next record key and an
    // ID that no held product has, which becomes its ReferenceProductID. Validation errors
    // (errNullField) and other application errors pass unchanged; any other error is wrapped.
    void Insert();
    // Replaces the held row of the product with this ID by this product's fields.
    // errNoRecordsFound when no held product has the ID.
    void Update();
    // Drops the held row of the product with this ID; errNoRecordsFound when there is none.
    void Delete();

private:
    void IsInitialized();
    // The first rule that the product breaks raises errNullField with its text.
    void Validate();
    // The product as one row of the section (columns 1 to 16; row 0 and column 0 empty).
    TableArray sectionRow(const QVariant& recordKey) const;

    int32_t m_referenceProductID = 0;
    QString m_publisher;
    QString m_referenceProduct;
    Currency m_cost;
    QString m_furtherInfoLink;
    QString m_furtherInfoDescription;
    QString m_isbn;
    QString m_abbreviation;
    QString m_description;
    int16_t m_referenceType = 0;
    QString m_copyrightYear;
    QString m_graphicLocation;
    QVariant m_graphicWidth;
    QVariant m_graphicHeight;
    int32_t m_testID = 0;

    std::shared_ptr<CFileAccess> m_dataAccess;
    bool m_initialized = false;
    CError m_err;
};
