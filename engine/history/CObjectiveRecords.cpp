#include "CObjectiveRecords.h"

#include "CObjectiveRecord.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CObjectiveRecords");
} // namespace

CObjectiveRecords::CObjectiveRecords()
    : m_col(std::make_unique<KeyedList<std::shared_ptr<CObjectiveRecord>>>())
{
}

CObjectiveRecords::~CObjectiveRecords() = default;

int32_t CObjectiveRecords::Count() const
{
    return items().Count();
}

std::shared_ptr<CObjectiveRecord> CObjectiveRecords::Item(const QVariant& vntIndexKey,
                                                          const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return items().Item(vntIndexKey);
    });
}

bool CObjectiveRecords::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false},
                      [&] {
                          const QString key = Vb::textForm(pvKey);
                          for (int position = 1; position <= Count(); ++position)
                              if (objectRef(Item(position, QString())).Key() == key)
                                  return true;
                          return false;
                      });
}

std::vector<std::shared_ptr<CObjectiveRecord>> CObjectiveRecords::NewEnum() const
{
    std::vector<std::shared_ptr<CObjectiveRecord>> all;
    for (const auto& record : items())
        all.push_back(record);
    return all;
}

void CObjectiveRecords::Initialize(std::shared_ptr<CFileAccess> poFileAccess,
                                   const QString& psErrorKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poFileAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CObjectiveRecords::Clear(const QString&)
{
    wrapErrors(m_err, kClass, QStringLiteral("Clear"), [&] {
        IsInitialized();
        m_col.reset();
    });
}

std::shared_ptr<CObjectiveRecord>
CObjectiveRecords::Add(int32_t plTestID, int32_t plCustomerID, const QString& psStartTime,
                       const QString& psObjectiveID, int16_t piTotalQuestions,
                       int16_t piCorrectQuestions, int16_t piNumberAnswered,
                       const QString& psParent)
{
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
        items().Add(record, record->Key());
        return record;
    });
}

void CObjectiveRecords::Retrieve(const QString&, const QString&) {}

void CObjectiveRecords::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        items().Remove(vntIndexKey);
    });
}

void CObjectiveRecords::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

KeyedList<std::shared_ptr<CObjectiveRecord>>& CObjectiveRecords::items() const
{
    if (!m_col)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *m_col;
}
