/*
 * Holds one objective's session result in memory only. Key joins the test, customer, start time
 * and objective into one text, PercentCorrect derives a rounded percentage from the question
 * counts, and Insert only checks that Initialize ran first.
 */
#include "CObjectiveRecord.h"

#include "ErrorCodes.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {
const QString kClass = QStringLiteral("CObjectiveRecord");
} // namespace

CObjectiveRecord::CObjectiveRecord() = default;

CObjectiveRecord::~CObjectiveRecord() = default;

QString CObjectiveRecord::Key() const
{
    // The numbers are written in decimal and the texts as given; test 5, customer 12, start "S"
    // and objective "O1", for example, give "5-12-S-O1".
    return QString::number(m_testID) + u'-' + QString::number(m_customerID) + u'-' + m_startTime +
           u'-' + m_objectiveID;
}

int16_t CObjectiveRecord::PercentCorrect()
{
    return wrapErrors(m_err, kClass, QStringLiteral("PercentCorrect"), [&] {
        // No questions give no quotient (0 ÷ 0 is not a number, n ÷ 0 infinite): the
        // conversion fails on both instead of inventing a percentage.
        return Vb::toInt16(double(m_correctQuestions) / double(m_totalQuestions) * 100.0);
    });
}

void CObjectiveRecord::Initialize(std::shared_ptr<CFileAccess>)
{
    // The argument is ignored; only the flag that Insert checks is set.
    m_initialized = true;
}

void CObjectiveRecord::Insert()
{
    wrapErrors(m_err, kClass, QStringLiteral("Insert"), [&] { IsInitialized(); });
}

void CObjectiveRecord::IsInitialized()
{
    if (!m_initialized)
        m_err.RaiseApplicationErr(kClass, QStringLiteral("IsInitialized"), errNotInitialized,
                                  QStringLiteral("Object Not Initialized"));
}
