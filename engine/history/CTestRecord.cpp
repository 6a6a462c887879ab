#include "CTestRecord.h"

#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "TestRecordFile.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CTestRecord");
} // namespace

CTestRecord::CTestRecord() = default;

CTestRecord::~CTestRecord() = default;

void CTestRecord::setMissedQuestionIDList(const QString& value)
{
    m_missedQuestionIDList = value;
    m_missedQuestionTotal =
        Vb::trim(value).isEmpty() ? 0 : Vb::checkedInt16(value.split(u',').size());
}

void CTestRecord::Initialize(const QString& psConnectString, const QVariant& pvDSNType,
                             const QVariant& pvTestHistoryLevel)
{
    wrapErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        m_testFilePath = psConnectString;
        m_dataAccess = existingTestRecordFile(psConnectString);
        m_dsnType = pvDSNType;
        m_testHistoryLevel = pvTestHistoryLevel;
        m_initialized = true;
        m_inserted = false;
        m_insertedKey.clear();
    });
}

void CTestRecord::Insert()
{
    wrapErrors(m_err, kClass, QStringLiteral("Insert"), [&] {
        IsInitialized();
        if (recordsNothing())
            return;
        if (!m_dataAccess)
            m_dataAccess = openTestRecordFile(m_testFilePath);
        m_dataAccess->InsertTestRecord({QVariant(), m_testID, m_customerID, m_startTime, m_timer,
                                        m_allowChanges, m_questions, m_studyMode, m_purchasedTestID,
                                        m_testMode});
        m_insertedKey = m_dataAccess->TestRecordKey();
        m_inserted = true;
    });
}

void CTestRecord::Update()
{
    wrapErrors(m_err, kClass, QStringLiteral("Update"), [&] { IsInitialized(); });
    if (recordsNothing())
        return;
    if (!m_inserted)
        m_err.RaiseApplicationErr(kClass, QStringLiteral("Update"), errNotAllPropertiesSet,
                                  QStringLiteral("Attempt to update a TestRecord that has not "
                                                 "been inserted."));
    const int completed = wrapErrors(m_err, kClass, QStringLiteral("Update"), [&] {
        return m_dataAccess->UpdateTestRecord({QVariant(), m_score, m_passed, m_unanswered,
                                               m_testID, m_customerID, m_startTime,
                                               m_missedQuestionIDList, m_insertedKey});
    });
    // A session whose row is gone (the file replaced or edited meanwhile) has not been recorded,
    // and its caller must not report that it was.
    if (completed == 0)
        m_err.RaiseApplicationErr(kClass, QStringLiteral("Update"), errNoRecordsFound,
                                  QStringLiteral("The record of this session was not found in "
                                                 "the test-record file ") +
                                      m_dataAccess->FileName() +
                                      QStringLiteral(", so its end could not be recorded."));
}

bool CTestRecord::recordsNothing() const
{
    return Vb::holdsNumber(m_testHistoryLevel) &&
           Vb::toDouble(m_testHistoryLevel) == double(enuNoHistory);
}

void CTestRecord::IsInitialized()
{
    if (!m_initialized)
        m_err.RaiseApplicationErr(kClass, QStringLiteral("IsInitialized"), errNotInitialized,
                                  QStringLiteral("Object Not Initialized"));
}
