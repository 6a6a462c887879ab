#pragma once

#include "CError.h"
#include "CReference.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class ReferencesOfItems;
class TableArray;

// The study references of one question or objective, keyed by reference ID. Members taking
// psParent raise their failures when it is the program's caller marker and log them otherwise.
class CReferences {
public:
    CReferences();
    ~CReferences();
    CReferences(const CReferences&) = delete;
    CReferences& operator=(const CReferences&) = delete;

    // A number is a position, a text always a key.
    std::shared_ptr<CReference> Item(const QVariant& vntIndexKey,
                                     const QString& psParent = QString());
    // Fails (91) once Clear has released the collection.
    int32_t Count() const;
    // The references in collection order.
    std::vector<std::shared_ptr<CReference>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the collection without making a new one.
    void Clear(const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // Adds the references of one item (psType "OBJECTIVE" or "QUESTION") to those held; an Empty
    // pvPublisherKeyWhere means every publisher.
    void Retrieve(const QVariant& pvID, const QString& psType,
                  const QVariant& pvPublisherKeyWhere = QVariant(),
                  const QString& psParent = QString());
    // Retrieve of one item of several read together, without its own pass over the content.
    void Retrieve(const ReferencesOfItems& read, qsizetype item,
                  const QString& psParent = QString());
    // Empty when the collection is empty, else a TableArray (columns 1..10, one row per reference,
    // the count in (0, 0)).
    QVariant ReturnFullReferencesArray(const QString& psParent = QString());

    // Internal to the engine: the reference in that row of RetrieveReferences' rows.
    static std::shared_ptr<CReference> ReferenceOfRow(const TableArray& rows, int row);

private:
    void IsInitialized();

    ObjectCollection<CReference> m_references;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    bool m_initialized = false;
    CError m_err;
};
