/*
 * Holds one test's objectives. Initialize binds the data access and error key. Retrieve reads the
 * Objectives rows through that access, and FillProperties turns each row into a CObjective, keyed
 * by objective ID, whose sub-objectives are read at once. ReinitObjectives later narrows the
 * collection through Remove, and FillAllObjectiveIDs lists what is left in a list box. Item, Clear
 * and Retrieve call the initialised guard first, so Initialize must come before them.
 */
#include "CObjectives.h"

#include "CFileAccess.h"
#include "CObjective.h"
#include "CSubObjectives.h"
#include "Common.h"
#include "ListBoxFiller.h"
#include "ObjectRef.h"
#include "Trap.h"

namespace {
const QString kClass = QStringLiteral("CObjectives");
// An Objectives section of any other width is not one this engine understands: no objectives.
constexpr int kObjectiveColumns = 9;
} // namespace

CObjectives::CObjectives() = default;

CObjectives::~CObjectives() = default;

int32_t CObjectives::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CObjective> CObjectives::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        // The guard raises inside the trap, so a call before Initialize is raised or logged by the
        // psParent rule like any other failure of Item.
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

std::vector<std::shared_ptr<CObjective>> CObjectives::NewEnum() const
{
    return m_col.NewEnum();
}

void CObjectives::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                             const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CObjectives::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.drop();
    });
}

ReturnType CObjectives::Retrieve(const QVariant& plTestID, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true},
        [&] {
            IsInitialized();
            // The test ID goes through Vb::toInt32 before the read, and the rows returned go
            // straight into FillProperties.
            FillProperties(
                objectRef(m_dataAccess).RetrieveObjectives(Vb::toInt32(plTestID), false));
            // This is reached only when the read and FillProperties both finished without raising,
            // so an interrupted Retrieve keeps m_retrieved as it was.
            m_retrieved = true;
            return enuSUCCESS;
        },
        enuFAILURE);
}

void CObjectives::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    // Remove calls no initialised guard, so it reaches the collection even before Initialize.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false},
               [&] { m_col.items().Remove(vntIndexKey); });
}

void CObjectives::FillAllObjectiveIDs(ListBoxFiller& poListBox)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillAllObjectiveIDs"), [&] {
        poListBox.Clear();
        // The delimiter is read once, not once per objective. For an objective with text T and ID
        // I, the item is T, then the delimiter, then I.
        const QString delimiter = m_common.ListBoxDelimeter();
        for (const auto& objective : NewEnum())
            poListBox.AddItem(objective->Objective() + delimiter + objective->ObjectiveID());
    });
}

void CObjectives::ReinitObjectives(const QVariantList& ObjectiveArray)
{
    wrapErrors(m_err, kClass, QStringLiteral("ReinitObjectives"), [&] {
        // Wrapped once because Common::IsInArray takes the chosen IDs as a QVariant.
        const QVariant chosen(ObjectiveArray);
        // NewEnum hands back a vector copy of the pointers, so Remove can drop items from the
        // collection while this loop walks the copy.
        for (const auto& objective : NewEnum())
            if (!Common::IsInArray(objective->ObjectiveID(), chosen))
                Remove(objective->ObjectiveID());
    });
}

void CObjectives::FillProperties(const TableArray& rows)
{
    wrapErrors(m_err, kClass, QStringLiteral("FillProperties"), [&] {
        // The width is the upper bound of dimension 1, and columns are 1-based up to 9. For any
        // other width the method returns at once and the collection is left as it was.
        if (rows.upperBound(1) != kObjectiveColumns)
            return;
        // The row count must fit in 16 bits; checkedInt16 fails for a larger table before any row
        // is read.
        const int16_t lastRow = Vb::checkedInt16(rows.upperBound(2));
        for (int row = 1; row <= lastRow; ++row) {
            auto objective = std::make_shared<CObjective>();
            // The program's caller marker as parent makes a child's failure raise into this trap
            // instead of being logged and passed over.
            objective->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            objective->setObjectiveID(rows(2, row).toString());
            objective->setObjective(rows(4, row).toString());
            objective->setDescription(rows(7, row).toString());
            objective->setFurtherInfoLink(rows(8, row).toString());
            objective->setFurtherInfoDescription(rows(9, row).toString());
            const auto subObjectives = objective->SubObjectives();
            subObjectives->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            // One read through the data access for each objective row, keyed by that row's
            // objective ID.
            subObjectives->Retrieve(objective->ObjectiveID());
            // The objective is added only after its sub-objectives loaded. If Retrieve raises,
            // this row is left out and the rows before it stay added.
            m_col.items().Add(objective, objective->ObjectiveID());
        }
    });
}

void CObjectives::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CObjectives::IsRetrieved()
{
    if (!m_retrieved)
        raiseNotRetrieved(m_err, kClass);
}
