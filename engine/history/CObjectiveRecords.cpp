/*
 * Keeps CObjectiveRecord items in m_col under their Key. Initialize must run first: it stores the
 * data access handed to each new record and the error key that later calls report with. Add
 * builds, initialises and fills a record before storing it, and Item, Remove and Clear check
 * initialisation before touching the collection. Most members report errors through raiseOrLog
 * with the caller's parent name, while Clear uses wrapErrors. Retrieve loads nothing and only
 * marks the collection as retrieved.
 */
#include "CObjectiveRecords.h"

#include "CObjectiveRecord.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CObjectiveRecords");
} // namespace

CObjectiveRecords::CObjectiveRecords() = default;

CObjectiveRecords::~CObjectiveRecords() = default;

int32_t CObjectiveRecords::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CObjectiveRecord> CObjectiveRecords::Item(const QVariant& vntIndexKey,
                                                          const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

bool CObjectiveRecords::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false}, [&] {
            // HasKey is given a lookup by position that goes through Item with an empty parent
            // name.
            return m_col.HasKey(pvKey, [&](int position) { return Item(position, QString()); });
        });
}

std::vector<std::shared_ptr<CObjectiveRecord>> CObjectiveRecords::NewEnum() const
{
    return m_col.NewEnum();
}

void CObjectiveRecords::Initialize(std::shared_ptr<CFileAccess> poFileAccess,
                                   const QString& psErrorKey, const QString& psParent)
{
    // psErrorKey is passed rather than m_errorKey, because m_errorKey is not yet set while this
    // call runs.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poFileAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CObjectiveRecords::Clear(const QString&)
{
    // The argument is ignored, and every item is dropped.
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        m_col.drop();
    });
}

std::shared_ptr<CObjectiveRecord>
CObjectiveRecords::Add(int32_t plTestID, int32_t plCustomerID, const QString& psStartTime,
                       const QString& psObjectiveID, int16_t piTotalQuestions,
                       int16_t piCorrectQuestions, int16_t piNumberAnswered,
                       const QString& psParent)
{
    // The four setters that Key reads (test, customer, start time and objective) all run before
    // Key is taken for the collection, and Insert runs before the record is stored.
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Add"), m_errorKey, true}, [&] {
        IsInitialized();
        auto record = std::make_shared<CObjectiveRecord>();
        record->Initialize(m_dataAccess);
        record->setTestID(plTestID);
        record->setCustomerID(plCustomerID);
        record->setStartTime(psStartTime);
        record->setObjectiveID(psObjectiveID);
        record->setTotalQuestions(piTotalQuestions);
        record->setCorrectQuestions(piCorrectQuestions);
        record->setAnsweredQuestions(piNumberAnswered);
        record->Insert();
        m_col.items().Add(record, record->Key());
        return record;
    });
}

void CObjectiveRecords::Retrieve(const QString&, const QString& psParent)
{
    // Both arguments are used only for error reporting, and no initialisation check runs.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true},
               [&] { m_retrieved = true; });
}

void CObjectiveRecords::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.items().Remove(vntIndexKey);
    });
}

void CObjectiveRecords::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CObjectiveRecords::IsRetrieved()
{
    if (!m_retrieved)
        raiseNotRetrieved(m_err, kClass);
}
