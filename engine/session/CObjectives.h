#pragma once

#include "CCommon.h"
#include "CError.h"
#include "EngineTypes.h"
#include "ObjectCollection.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;
class CObjective;
class ListBoxFiller;

// The exam objectives of one test, in the row order of the Objectives section, keyed by objective
// ID; narrowed to the chosen objectives when a session starts.
class CObjectives {
public:
    CObjectives();
    ~CObjectives();

    // No guard; 0 before Initialize; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by objective ID (a text). On failure raises when psParent
    // is the program's caller marker, otherwise logs and returns nullptr.
    std::shared_ptr<CObjective> Item(const QVariant& vntIndexKey,
                                     const QString& psParent = QString());
    // The objectives in collection order.
    std::vector<std::shared_ptr<CObjective>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the collection for good: every later member that uses it fails.
    void Clear(const QString& psParent = QString());
    // Adds the objectives of the test, each with its sub-objectives; the collection is not emptied
    // first. enuFAILURE when a failure was logged.
    ReturnType Retrieve(const QVariant& plTestID, const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // Empties the list box and adds one item per objective: its text, the list-box delimiter and
    // its ID.
    void FillAllObjectiveIDs(ListBoxFiller& poListBox);

    // Engine-internal: keeps only the objectives whose ID (exactly) is an element of
    // ObjectiveArray, in their order.
    void ReinitObjectives(const QVariantList& ObjectiveArray);
    // Engine-internal: the objectives as they stand, and put back as they stood, so that a
    // session's start that is undone has every objective it narrowed again.
    using List = ObjectCollection<CObjective>::List;
    List Kept() const { return m_col.items(); }
    void PutBack(List poObjectives) { m_col.replace(std::move(poObjectives)); }

    // Guards: each raises "Object not initialized." or "Object not retrieved." for the calling
    // member's own trap.
    void IsInitialized();
    void IsRetrieved();

private:
    void FillProperties(const TableArray& rows);

    std::shared_ptr<CFileAccess> m_dataAccess;
    CCommon m_common;
    CError m_err;
    ObjectCollection<CObjective> m_col;
    bool m_initialized = false;
    // Set once Retrieve has loaded every objective; a failed Retrieve leaves it unset.
    bool m_retrieved = false;
    QString m_errorKey;
};
