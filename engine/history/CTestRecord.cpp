#include "CTestRecord.h"

#include "CFileAccess.h"
#include "ErrorCodes.h"
#include "RecordFileTrouble.h"
#include "TestRecordFile.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QFileInfo>
#include <optional>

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
        m_troubleTold = false;
        m_insertedKey.clear();
    });
}

void CTestRecord::Insert()
{
    wrapErrorsPassing<RecordFileTrouble>(m_err, kClass, QStringLiteral("Insert"), [&] {
        IsInitialized();
        if (recordsNothing())
            return;
        useRecordFile(QStringLiteral("Insert"), [&] {
            // A file taken away since (one that refused an earlier start, say) is made anew, as
            // for the test's first session.
            if (!m_dataAccess || !QFileInfo::exists(m_dataAccess->FileName()))
                m_dataAccess = openTestRecordFile(m_testFilePath);
            m_dataAccess->InsertTestRecord(insertArray());
        });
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
    const QString source = kClass + QStringLiteral(".Update");
    const QString path = m_dataAccess->FileName();
    // A session whose row is gone (the file removed, replaced or edited meanwhile) has not been
    // recorded, and its caller must not report that it was. Once the caller has been told what
    // kept the end from the file, and the candidate may have put the file back or not, a row or
    // file still gone is written again whole.
    const bool writeWhole = m_troubleTold;
    m_troubleTold = true;
    if (!writeWhole && !QFileInfo::exists(path))
        throw RecordFileTrouble::Found(source, path, PathTrouble::Use::Update, QString());
    const int completed = useRecordFile(QStringLiteral("Update"), [&] {
        return m_dataAccess->UpdateTestRecord({QVariant(), m_score, m_passed, m_unanswered,
                                               m_testID, m_customerID, m_startTime,
                                               m_missedQuestionIDList, m_insertedKey, m_endTime},
                                              writeWhole ? insertArray() : QVariantList());
    });
    if (completed == 0)
        throw RecordFileTrouble(source, path,
                                QStringLiteral("is damaged: the row of this session is gone"));
    m_insertedKey = m_dataAccess->TestRecordKey();
    m_troubleTold = false;
}

QVariantList CTestRecord::insertArray() const
{
    return {QVariant(),     m_testID,    m_customerID, m_startTime,       m_timer,
            m_allowChanges, m_questions, m_studyMode,  m_purchasedTestID, m_testMode};
}

template <class Use>
auto CTestRecord::useRecordFile(const QString& procedure, Use&& use) -> std::invoke_result_t<Use>
{
    try {
        return use();
    } catch (...) {
        const AppError caught = AppError::current();
        const QString path =
            m_dataAccess ? m_dataAccess->FileName() : testRecordFileOf(m_testFilePath);
        if (const std::optional<RecordFileTrouble> trouble = RecordFileTrouble::Answered(
                kClass + u'.' + procedure, path, caught.failedCall,
                m_dataAccess ? m_dataAccess->DamagedTestRecord() : QString()))
            throw *trouble;
        // Nothing outside the program explains it: the error keeps its report, and its chain is
        // kept in the log.
        m_err.LogErrorMessage(caught, kClass, procedure, QString(), true);
        throw;
    }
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
