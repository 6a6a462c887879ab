#pragma once

#include "CError.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <type_traits>

class CFileAccess;
class CObjectiveRecords;

// How much of a session is recorded; only enuNoHistory is told apart from the others.
enum TestHistoryLevel : int32_t {
    enuNoHistory = 1,
    enuTestHistory = 2,
    enuObjectiveHistory = 3,
    enuQuestionHistory = 4,
};

// One session's row in the test-record file beside a test content file (the content file's path
// with ".tst" appended): written when the session starts, completed when it ends. The properties
// are plain stored values, one per column of the row.
class CTestRecord {
public:
    CTestRecord();
    ~CTestRecord();
    CTestRecord(const CTestRecord&) = delete;
    CTestRecord& operator=(const CTestRecord&) = delete;

    // Nothing creates the per-objective records of a row: always nullptr.
    std::shared_ptr<CObjectiveRecords> ObjectiveRecords() const { return nullptr; }
    QVariant DSNType() const { return m_dsnType; }
    QVariant TestHistoryLevel() const { return m_testHistoryLevel; }

    int32_t TestRecordID() const { return m_testRecordID; }
    void setTestRecordID(int32_t value) { m_testRecordID = value; }
    int32_t TestID() const { return m_testID; }
    void setTestID(int32_t value) { m_testID = value; }
    int32_t CustomerID() const { return m_customerID; }
    void setCustomerID(int32_t value) { m_customerID = value; }
    QString StartTime() const { return m_startTime; }
    void setStartTime(const QString& value) { m_startTime = value; }
    QString EndTime() const { return m_endTime; }
    void setEndTime(const QString& value) { m_endTime = value; }
    int16_t Score() const { return m_score; }
    void setScore(int16_t value) { m_score = value; }
    bool Passed() const { return m_passed; }
    void setPassed(bool value) { m_passed = value; }
    bool AllObjectives() const { return m_allObjectives; }
    void setAllObjectives(bool value) { m_allObjectives = value; }
    bool Timer() const { return m_timer; }
    void setTimer(bool value) { m_timer = value; }
    bool AllowChanges() const { return m_allowChanges; }
    void setAllowChanges(bool value) { m_allowChanges = value; }
    int16_t Questions() const { return m_questions; }
    void setQuestions(int16_t value) { m_questions = value; }
    int16_t StudyMode() const { return m_studyMode; }
    void setStudyMode(int16_t value) { m_studyMode = value; }
    int16_t Unanswered() const { return m_unanswered; }
    void setUnanswered(int16_t value) { m_unanswered = value; }
    QString Comments() const { return m_comments; }
    void setComments(const QString& value) { m_comments = value; }
    int16_t OverallRating() const { return m_overallRating; }
    void setOverallRating(int16_t value) { m_overallRating = value; }
    bool Contact() const { return m_contact; }
    void setContact(bool value) { m_contact = value; }
    QString Email() const { return m_email; }
    void setEmail(const QString& value) { m_email = value; }
    bool HideInList() const { return m_hideInList; }
    void setHideInList(bool value) { m_hideInList = value; }
    int32_t PurchasedTestID() const { return m_purchasedTestID; }
    void setPurchasedTestID(int32_t value) { m_purchasedTestID = value; }
    int16_t TestMode() const { return m_testMode; }
    void setTestMode(int16_t value) { m_testMode = value; }
    QString MissedQuestionIDList() const { return m_missedQuestionIDList; }
    // Stores the text unchanged and counts its ","-separated pieces, empty ones included.
    void setMissedQuestionIDList(const QString& value);
    int16_t MissedQuestionTotal() const { return m_missedQuestionTotal; }

    // Binds the record to psConnectString + ".tst", creating that file with its TestRecords
    // header when it is missing.
    void Initialize(const QString& psConnectString, const QVariant& pvDSNType,
                    const QVariant& pvTestHistoryLevel);
    // Appends the session's row under one more than the largest key in the file; nothing at
    // history level enuNoHistory. What keeps the file from taking the row is raised as its
    // RecordFileTrouble.
    void Insert();
    // Writes the end values into the row that this record's Insert wrote, found by its key (the
    // current local time as the end); nothing at history level enuNoHistory. What keeps the file
    // from taking them is raised as its RecordFileTrouble, the file left as it was, among them a
    // file gone or without the session's row; after one, the next Update writes the row whole
    // where it is still gone.
    void Update();

private:
    void IsInitialized();
    // The values that Insert writes, as the insert array of the data-access object.
    QVariantList insertArray() const;
    // Runs a use of the record file: any failure in it is the file's, told by its trouble.
    template <class Use>
    auto useRecordFile(const QString& procedure, Use&& use) -> std::invoke_result_t<Use>;
    // History level enuNoHistory: the session leaves no row.
    bool recordsNothing() const;

    CError m_err;
    // The record file is bound when it exists and created by the first Insert otherwise.
    QString m_testFilePath;
    std::unique_ptr<CFileAccess> m_dataAccess;
    QVariant m_dsnType;
    QVariant m_testHistoryLevel;
    bool m_initialized = false;
    bool m_inserted = false;
    // The last Update raised what kept the end from the file, for the caller to tell.
    bool m_troubleTold = false;
    // The key of the row that Insert wrote: two sessions started in the same second share test,
    // user and start time, so only the key tells their rows apart.
    QString m_insertedKey;

    int32_t m_testRecordID = 0;
    int32_t m_testID = 0;
    int32_t m_customerID = 0;
    QString m_startTime;
    QString m_endTime;
    int16_t m_score = 0;
    bool m_passed = false;
    bool m_allObjectives = false;
    bool m_timer = false;
    bool m_allowChanges = false;
    int16_t m_questions = 0;
    int16_t m_studyMode = 0;
    int16_t m_unanswered = 0;
    QString m_comments;
    int16_t m_overallRating = 0;
    bool m_contact = false;
    QString m_email;
    bool m_hideInList = false;
    int32_t m_purchasedTestID = 0;
    int16_t m_testMode = 0;
    QString m_missedQuestionIDList;
    int16_t m_missedQuestionTotal = 0;
};
