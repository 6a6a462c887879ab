/*
 * Holds the sub-objectives of one objective. Initialize stores the data access and error key.
 * Retrieve reads that objective's rows and adds one CSubObjective per row, keyed by sub-objective
 * ID. ItemExists, GetOrdinalPosition and SubObjectiveIDExists walk the items directly, with no
 * guard. Item, Clear and Retrieve need Initialize first.
 */
#include "CSubObjectives.h"

#include "CFileAccess.h"
#include "CSubObjective.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace {
const QString kClass = QStringLiteral("CSubObjectives");
}

CSubObjectives::CSubObjectives() = default;

CSubObjectives::~CSubObjectives() = default;

int32_t CSubObjectives::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CSubObjective> CSubObjectives::Item(const QVariant& vntIndexKey)
{
    // With no psParent to consult, a failure here is always raised.
    return wrapErrors(m_err, kClass, QStringLiteral("Item"), [&] {
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

bool CSubObjectives::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false},
        [&] {
            // A numeric key is compared by its text form with each Key, never used as a position.
            const QString key = Vb::textForm(pvKey);
            // No initialised guard: before Initialize this walks whatever the collection holds.
            for (const auto& item : m_col.items())
                if (item->Key() == key)
                    return true;
            return false;
        },
        false);
}

std::vector<std::shared_ptr<CSubObjective>> CSubObjectives::NewEnum() const
{
    return m_col.NewEnum();
}

ReturnType CSubObjectives::Initialize(std::shared_ptr<CFileAccess> poDataAccess,
                                      const QString& psErrorKey, const QString& /*psParent*/)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        // Cleared first, so the flag is set only after both assignments have run.
        m_initialized = false;
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
        return enuSUCCESS;
    });
}

void CSubObjectives::Clear()
{
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        m_col.drop();
    });
}

int16_t CSubObjectives::GetOrdinalPosition(const QString& psSubObjectiveID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("GetOrdinalPosition"), [&] {
        int16_t position = 0;
        for (const auto& item : m_col.items()) {
            // Counted through checkedInt16, so a walk past 32767 items fails rather than wrapping.
            // A match on the second item returns 2.
            position = Vb::checkedInt16(int32_t(position) + 1);
            if (item->SubObjectiveID() == psSubObjectiveID)
                return position;
        }
        return int16_t(0);
    });
}

bool CSubObjectives::SubObjectiveIDExists(const QString& psSubObjectiveID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("SubObjectiveIDExists"), [&] {
        for (const auto& item : m_col.items())
            if (item->SubObjectiveID() == psSubObjectiveID)
                return true;
        return false;
    });
}

ReturnType CSubObjectives::Retrieve(const QString& psObjectiveID)
{
    return wrapErrors(m_err, kClass, QStringLiteral("Retrieve"), [&] {
        IsInitialized();
        // Columns used: 2 for the ID, 3 for the text and 4 for the parent objective ID.
        const TableArray rows = objectRef(m_dataAccess).RetrieveSubObjectives(psObjectiveID);
        const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
        for (int row = 1; row <= lastRow; ++row) {
            auto subObjective = std::make_shared<CSubObjective>();
            // No parent is passed; CSubObjective::Initialize raises its failures whatever psParent
            // holds.
            subObjective->Initialize(m_dataAccess, m_errorKey);
            subObjective->setSubObjectiveID(rows(2, row).toString());
            subObjective->setSubObjective(rows(3, row).toString());
            subObjective->setObjectiveID(rows(4, row).toString());
            // Each row is added as soon as it is built. A failure at a later row leaves the
            // earlier ones added and m_retrieved unset.
            m_col.items().Add(subObjective, subObjective->SubObjectiveID());
        }
        // Set only after every row was added, so IsRetrieved passes only after a complete read.
        m_retrieved = true;
        return enuSUCCESS;
    });
}

void CSubObjectives::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CSubObjectives::IsRetrieved()
{
    if (!m_retrieved)
        raiseNotRetrieved(m_err, kClass);
}
