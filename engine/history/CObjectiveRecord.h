#pragma once

#include "CError.h"

#include <QString>
#include <cstdint>
#include <memory>

class CFileAccess;

// The result of one exam objective in one session. Nothing stores these records: Insert only
// checks that the record was initialised.
class CObjectiveRecord {
public:
    CObjectiveRecord();
    ~CObjectiveRecord();
    CObjectiveRecord(const CObjectiveRecord&) = delete;
    CObjectiveRecord& operator=(const CObjectiveRecord&) = delete;

    // TestID, CustomerID, StartTime and ObjectiveID joined by "-".
    QString Key() const;
    QString ObjectiveID() const { return m_objectiveID; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }
    int32_t TestID() const { return m_testID; }
    void setTestID(int32_t value) { m_testID = value; }
    int32_t CustomerID() const { return m_customerID; }
    void setCustomerID(int32_t value) { m_customerID = value; }
    QString StartTime() const { return m_startTime; }
    void setStartTime(const QString& value) { m_startTime = value; }
    int16_t TotalQuestions() const { return m_totalQuestions; }
    void setTotalQuestions(int16_t value) { m_totalQuestions = value; }
    int16_t CorrectQuestions() const { return m_correctQuestions; }
    void setCorrectQuestions(int16_t value) { m_correctQuestions = value; }
    int16_t AnsweredQuestions() const { return m_answeredQuestions; }
    void setAnsweredQuestions(int16_t value) { m_answeredQuestions = value; }
    // CorrectQuestions ÷ TotalQuestions × 100, halves to even; fails when there are no questions.
    int16_t PercentCorrect();
    // A record stores nothing, so it keeps no data access; this only marks it initialised.
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess);
    void Insert();

private:
    void IsInitialized();

    CError m_err;
    bool m_initialized = false;
    QString m_objectiveID;
    int32_t m_testID = 0;
    int32_t m_customerID = 0;
    QString m_startTime;
    int16_t m_totalQuestions = 0;
    int16_t m_correctQuestions = 0;
    int16_t m_answeredQuestions = 0;
};
