#pragma once

#include "CError.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class CObjectiveRecord;

// Per-objective results of sessions, keyed by their records' Key. Members taking psParent raise
// their failures when it is the program's caller marker and log them otherwise.
class CObjectiveRecords {
public:
    CObjectiveRecords();
    ~CObjectiveRecords();
    CObjectiveRecords(const CObjectiveRecords&) = delete;
    CObjectiveRecords& operator=(const CObjectiveRecords&) = delete;

    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by key (a text); nullptr after a logged failure.
    std::shared_ptr<CObjectiveRecord> Item(const QVariant& vntIndexKey,
                                           const QString& psParent = QString());
    // True when some record's Key equals pvKey exactly (letter case counts).
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The records in the order they were added.
    std::vector<std::shared_ptr<CObjectiveRecord>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poFileAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the collection for good; always raises its failures.
    void Clear(const QString& psParent = QString());
    // Makes, keys and holds a new record; nullptr after a logged failure.
    std::shared_ptr<CObjectiveRecord> Add(int32_t plTestID, int32_t plCustomerID,
                                          const QString& psStartTime, const QString& psObjectiveID,
                                          int16_t piTotalQuestions, int16_t piCorrectQuestions,
                                          int16_t piNumberAnswered,
                                          const QString& psParent = QString());
    // Nothing stores objective records, so there is nothing to load: marks the collection
    // retrieved and keeps the records it holds.
    void Retrieve(const QString& psObjectiveID, const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());

    // Guards: each raises "Object not initialized." or "Object not retrieved." for the calling
    // member's own trap.
    void IsInitialized();
    void IsRetrieved();

private:
    CError m_err;
    ObjectCollection<CObjectiveRecord> m_col;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    bool m_initialized = false;
    bool m_retrieved = false;
};
