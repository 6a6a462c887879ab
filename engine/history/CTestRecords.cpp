/*
 * Loads the session rows of a test's record file into a keyed collection of CTestRecord objects
 * and answers lookups on that collection. Initialize binds the file-access object and must come
 * first: Item, Clear, Retrieve and Remove check the flag through IsInitialized. Retrieve reads the
 * whole table, filters it by the customer column, converts each row with recordOf and adds it
 * under its TestRecordID. Each public member runs its body through raiseOrLog with the error key
 * stored by Initialize, so a failure is raised or logged according to psParent.
 */
#include "CTestRecords.h"

#include "CFileAccess.h"
#include "CTestRecord.h"
#include "RecordFileTrouble.h"
#include "TestRecordFile.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QDateTime>
#include <optional>

namespace {

const QString kClass = QStringLiteral("CTestRecords");
// Retrieve compares this column before it converts the rest of a row, so a row of another user is
// skipped even when its other cells would not convert.
constexpr int kCustomerIDColumn = 3;

// The columns that an unfinished session leaves empty read as 0 or false; every other column
// must convert, or the whole read stops.
int16_t integerOrZero(const QVariant& cell)
{
    // Example: an empty cell gives 0 and "85" gives 85; any other text goes to the plain
    // conversion.
    return Vb::textForm(cell).isEmpty() ? 0 : Vb::toInt16(cell);
}

bool booleanOrFalse(const QVariant& cell)
{
    return Vb::textForm(cell).isEmpty() ? false : Vb::toBool(cell);
}

std::shared_ptr<CTestRecord> recordOf(const TableArray& rows, int row)
{
    // Cells are addressed column first, then row, both from 1: column 1 is the TestRecordID and
    // column 21 the missed-question list.
    const auto cell = [&](int column) -> const QVariant& { return rows(column, row); };
    auto record = std::make_shared<CTestRecord>();
    record->setTestRecordID(Vb::toInt32(cell(1)));
    record->setTestID(Vb::toInt32(cell(2)));
    record->setCustomerID(Vb::toInt32(cell(3)));
    record->setStartTime(Vb::textForm(cell(4)));
    record->setEndTime(Vb::textForm(cell(5)));
    record->setScore(integerOrZero(cell(6)));
    record->setPassed(booleanOrFalse(cell(7)));
    record->setAllObjectives(booleanOrFalse(cell(8)));
    record->setTimer(booleanOrFalse(cell(9)));
    record->setAllowChanges(booleanOrFalse(cell(10)));
    record->setQuestions(integerOrZero(cell(11)));
    // Unlike Score or Questions, StudyMode (and TestMode below) has no empty-cell default, so its
    // cell must convert for the row to load.
    record->setStudyMode(Vb::toInt16(cell(12)));
    record->setUnanswered(integerOrZero(cell(13)));
    record->setComments(Vb::textForm(cell(14)));
    record->setOverallRating(integerOrZero(cell(15)));
    record->setContact(booleanOrFalse(cell(16)));
    record->setEmail(Vb::textForm(cell(17)));
    record->setHideInList(booleanOrFalse(cell(18)));
    record->setPurchasedTestID(Vb::toInt32(cell(19)));
    record->setTestMode(Vb::toInt16(cell(20)));
    // Last, so that MissedQuestionTotal is counted from it.
    record->setMissedQuestionIDList(Vb::textForm(cell(21)));
    return record;
}

} // namespace

CTestRecords::CTestRecords() = default;

CTestRecords::~CTestRecords() = default;

int32_t CTestRecords::Count() const
{
    return m_col.Count();
}

std::shared_ptr<CTestRecord> CTestRecords::Item(const QVariant& vntIndexKey,
                                                const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        // IsInitialized runs first, so a lookup before Initialize fails along the same path as a
        // key that is not held.
        IsInitialized();
        return m_col.items().Item(vntIndexKey);
    });
}

std::vector<std::shared_ptr<CTestRecord>> CTestRecords::NewEnum() const
{
    return m_col.NewEnum();
}

void CTestRecords::Initialize(const QString& psTestFilePath, const QString& psErrorKey,
                              const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        // The access object may be null; retrieve then reads the test as one with no sessions and
        // adds no rows.
        m_dataAccess = existingTestRecordFile(psTestFilePath);
        // The key and the flag are set only after the bind succeeded; until then, members report
        // under an empty key.
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CTestRecords::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.drop();
    });
}

ReturnType CTestRecords::Retrieve(int32_t plUserID, const QString& psParent)
{
    return retrieve(plUserID, psParent);
}

ReturnType CTestRecords::RetrieveProfile(const QVariant& pvProfileID, const QString& psParent)
{
    // An invalid variant means there is no profile identifier, and nullopt makes retrieve skip the
    // customer filter; a valid one is converted to a 32-bit integer.
    return retrieve(pvProfileID.isValid() ? std::optional(Vb::toInt32(pvProfileID)) : std::nullopt,
                    psParent);
}

ReturnType CTestRecords::retrieve(std::optional<int32_t> user, const QString& psParent)
{
    const TrapSite site{kClass, QStringLiteral("Retrieve"), m_errorKey, true};
    // The source named in a trouble report; the unreadable-file case and the damaged-row case both
    // use it.
    const QString source = kClass + QStringLiteral(".Retrieve");
    // What keeps the record file from being read reaches the program as it is.
    std::optional<RecordFileTrouble> trouble;
    const ReturnType result = raiseOrLog(
        m_err, psParent, site,
        [&] {
            IsInitialized();
            // No record file yet: no session of this test was ever started.
            TableArray rows;
            if (m_dataAccess) {
                try {
                    rows = m_dataAccess->RetrieveTestRecords();
                } catch (...) {
                    // Catching here keeps the file's failure out of raiseOrLog's handling; the
                    // access object's own finding about the damaged row goes into the trouble,
                    // which is raised after raiseOrLog returns.
                    trouble = RecordFileTrouble::Found(source, m_dataAccess->FileName(),
                                                       PathTrouble::Use::Read,
                                                       m_dataAccess->DamagedTestRecord());
                    return enuFAILURE;
                }
            }
            // Rows run from 1 to upperBound(2), because the table's second dimension holds its
            // rows.
            for (int row = 1; row <= rows.upperBound(2); ++row) {
                std::shared_ptr<CTestRecord> record;
                try {
                    // The customer cell is compared as a double, so a stored 7 or 7.0 matches user
                    // 7; with no user, every row is taken. A cell that fails to convert lands in
                    // the catch below.
                    if (user && Vb::toDouble(rows(kCustomerIDColumn, row)) != double(*user))
                        continue;
                    record = recordOf(rows, row);
                } catch (...) {
                    trouble = RecordFileTrouble(
                        source, m_dataAccess->FileName(),
                        QStringLiteral("is damaged: the row %1 of the section [TestRecords] "
                                       "cannot be read")
                            .arg(Vb::textForm(rows(1, row))));
                    // Rows added before the damaged one stay in the collection, but m_retrieved
                    // stays false.
                    return enuFAILURE;
                }
                const QString key = QString::number(record->TestRecordID());
                // Keyed by the TestRecordID as text, which is how Item finds a record by key
                // rather than by position.
                m_col.items().Add(std::move(record), key);
            }
            m_retrieved = true;
            return enuSUCCESS;
        },
        enuFAILURE);
    // The trouble goes to raiseOrLogRefusal only after raiseOrLog has returned, and the result
    // stays enuFAILURE.
    if (trouble)
        raiseOrLogRefusal(m_err, psParent, site, *trouble);
    return result;
}

void CTestRecords::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        m_col.items().Remove(vntIndexKey);
    });
}

std::shared_ptr<CTestRecord> CTestRecords::PreviousSessionTestRecord(int32_t plTestID,
                                                                     const QString& psParent)
{
    // Unlike the other members, this one does not call IsInitialized; it scans the held records in
    // position order.
    return raiseOrLog(
        m_err, psParent, {kClass, QStringLiteral("PreviousSessionTestRecord"), m_errorKey, false},
        [&] {
            std::shared_ptr<CTestRecord> chosen;
            // Sessions that never ended keep an empty end time, which counts as the zero date
            // and so is never later than the start value.
            QDateTime latest = QDate(1899, 12, 30).startOfDay();
            for (int position = 1; position <= Count(); ++position) {
                const auto& record = m_col.items().at(position);
                if (record->TestID() != plTestID || Vb::trim(record->EndTime()).isEmpty())
                    continue;
                const QDateTime ended = Vb::toDateTime(record->EndTime());
                // Only a strictly later end replaces the current one: on equal end times the first
                // record found stays chosen, and an end at or before the zero date is never taken.
                if (ended > latest) {
                    latest = ended;
                    chosen = record;
                }
            }
            return chosen;
        });
}

void CTestRecords::IsInitialized()
{
    // Callers run this inside raiseOrLog, so the failure follows psParent's raise-or-log rule.
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
