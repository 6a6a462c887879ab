#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class CSubObjective;

// The sub-objectives of one objective, in the row order of the SubObjectives section, keyed by
// sub-objective ID.
class CSubObjectives {
public:
    CSubObjectives();
    ~CSubObjectives();

    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by sub-objective ID (a text); always raises.
    std::shared_ptr<CSubObjective> Item(const QVariant& vntIndexKey);
    // True when some item's Key equals pvKey exactly (letter case counts).
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The items in collection order.
    std::vector<std::shared_ptr<CSubObjective>> NewEnum() const;
    // Always raises its failures; psParent is not consulted.
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent = QString());
    // Releases the collection for good: every later member that uses it fails.
    void Clear();
    // 1-based position of the first item whose SubObjectiveID equals the ID exactly; 0 for none.
    int16_t GetOrdinalPosition(const QString& psSubObjectiveID);
    // Adds the sub-objectives of psObjectiveID read through the data-access object; the
    // collection is not emptied first.
    ReturnType Retrieve(const QString& psObjectiveID);
    // Whether some item's SubObjectiveID equals the ID exactly (letter case counts); always
    // raises its failures.
    bool SubObjectiveIDExists(const QString& psSubObjectiveID);

    // Guards: each raises "Object not initialized." or "Object not retrieved." for the calling
    // member's own trap.
    void IsInitialized();
    void IsRetrieved();

private:
    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    ObjectCollection<CSubObjective> m_col;
    bool m_initialized = false;
    // Set once Retrieve has loaded every row, so that the retrieved guard can pass at all.
    bool m_retrieved = false;
    QString m_errorKey;
};
