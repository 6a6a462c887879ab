/*
 * Reads the references of all the items in one call, then builds each CReference lazily in a cache
 * indexed by row. Items that share a row therefore share one object.
 */
#include "ReferencesOfItems.h"

#include "CReferences.h"
#include "VbConvert.h"

ReferencesOfItems::ReferencesOfItems(CFileAccess& access, const QStringList& psIDs,
                                     const QString& psType)
    : m_read(access.RetrieveReferencesOfEach(psIDs, psType)),
      m_built(size_t(m_read.rows.upperBound(2)) + 1)
{
}

void ReferencesOfItems::addTo(qsizetype item, KeyedList<std::shared_ptr<CReference>>& list) const
{
    // A read failure that belongs to this item is raised before any reference is added.
    if (const std::exception_ptr& failure = m_read.failureOf[size_t(item)])
        std::rethrow_exception(failure);
    const std::span<const int> rows = m_read.rowsOf(item);
    // The count is checked against 16 bits before anything is added, as the single-item read does.
    Vb::checkedInt16(int32_t(rows.size()));
    list.reserve(list.Count() + int(rows.size()));
    for (int row : rows) {
        std::shared_ptr<CReference>& built = m_built[size_t(row)];
        // A row that cannot be built is tried again by every item that has it, and fails alike.
        if (!built)
            built = CReferences::ReferenceOfRow(m_read.rows, row);
        list.Add(built, built->Key());
    }
}
