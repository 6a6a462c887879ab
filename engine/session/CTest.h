#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

class CAdaptiveTest;
class CCaseStudys;
class CFileAccess;
class CObjectives;
class CQuestions;
class CRecommendations;
class CReferenceProducts;
class CTestRecord;
struct RecordFileTrouble;
struct TrapSite;

// One test content file and the one session of it: the header, objectives and case studies read
// from the file, the options of the session, its questions, count-down, end and scores, and the
// session's row in the test-record file. Members taking psParent raise their failures wrapped when
// it is the program's caller marker and otherwise log them and return their failure value. The
// members stand in the order in which the test-taking program binds to them.
class CTest {
public:
    CTest();
    ~CTest();
    CTest(const CTest&) = delete;
    CTest& operator=(const CTest&) = delete;

    QString VendorTest() const { return m_vendorTest; }
    // The interactive question types of the file, comma-separated.
    QString XMLContentTypes() const { return m_xmlContentTypes; }
    std::shared_ptr<CTestRecord> TestRecord() const { return m_testRecord; }
    int32_t DSNType() const { return m_dsnType; }
    void setGraphicsLocation(const QString& value) { m_graphicsLocation = value; }
    QString GraphicsLocation() const { return m_graphicsLocation; }
    // Takes a text and keeps it as a flag; gives the flag back as "True" or "False".
    void setGraphicsInline(const QString& value);
    QString GraphicsInline() const;
    bool FreeTest() const { return m_freeTest; }
    void setAllowAnswerChanges(bool value) { m_allowAnswerChanges = value; }
    bool AllowAnswerChanges() const { return m_allowAnswerChanges; }
    int32_t CustomerID() const { return m_customerID; }
    int32_t PurchasedTestID() const { return m_purchasedTestID; }
    bool BetaTest() const { return m_betaTest; }
    void setDisplayAnswerMode(int16_t value) { m_displayAnswerMode = value; }
    int16_t DisplayAnswerMode() const { return m_displayAnswerMode; }
    void setDefaultQuestions(int16_t value) { m_defaultQuestions = value; }
    int16_t DefaultQuestions() const { return m_defaultQuestions; }
    int16_t TestingMode() const { return m_testingMode; }
    bool TestOver() const { return m_testOver; }
    void setTimerMode(int16_t value) { m_timerMode = value; }
    int16_t TimerMode() const { return m_timerMode; }
    QString TestStartTime() const { return m_testStartTime; }
    QString TestEndTime() const { return m_testEndTime; }
    void setTimerStartTime(const QString& value) { m_timerStartTime = value; }
    QString TimerStartTime() const { return m_timerStartTime; }
    void setTimerLength(int16_t value) { m_timerLength = value; }
    // Minutes.
    int16_t TimerLength() const { return m_timerLength; }
    QString Description() const { return m_description; }
    float Version() const { return m_version; }
    QString VersionUpdate() const { return m_versionUpdate; }
    QString Name() const { return m_name; }
    int32_t ID() const { return m_id; }
    // On the 1000-point scale.
    int16_t PassingScore() const { return m_passingScore; }
    std::shared_ptr<CQuestions> Questions() const { return m_questions; }
    std::shared_ptr<CObjectives> Objectives() const { return m_objectives; }
    // Filled by RetrieveReferenceProducts.
    std::shared_ptr<CReferenceProducts> ReferenceProducts() const { return m_referenceProducts; }
    bool RandomizeQuestions() const { return m_randomizeQuestions; }
    QString ResellerID() const { return m_resellerID; }
    bool PrintButton() const { return m_printButton; }
    void setPrintButton(bool value) { m_printButton = value; }
    bool OptionsButton() const { return m_optionsButton; }
    void setOptionsButton(bool value) { m_optionsButton = value; }
    bool AnswersAfterTest() const { return m_answersAfterTest; }
    void setAnswersAfterTest(bool value) { m_answersAfterTest = value; }
    int16_t ProductType() const { return m_productType; }
    void setProductType(int16_t value) { m_productType = value; }
    // The path given to Initialize; empty text after a logged failure.
    QString TestFileName(const QString& psParent = QString());
    QString PermittedModes() const { return m_permittedModes; }
    void setPermittedModes(const QString& value) { m_permittedModes = value; }
    QString EmailCommentsTo() const { return m_emailCommentsTo; }
    void setEmailCommentsTo(const QString& value) { m_emailCommentsTo = value; }
    // The number of questions the file holds.
    int16_t TotalQuestions() const { return m_totalQuestions; }
    // Present from the start of an adaptive session.
    std::shared_ptr<CAdaptiveTest> AdaptiveTest() const { return m_adaptiveTest; }
    // Filled by RetrieveRecomendations.
    std::shared_ptr<CRecommendations> Recommendations() const { return m_recommendations; }
    std::shared_ptr<CCaseStudys> CaseStudys() const { return m_caseStudys; }
    QString About() const;
    // Binds the object to the test content file at psConnectStr (which must exist) and the
    // session's row to the test-record file beside it.
    ReturnType Initialize(const QString& psConnectStr, const QString& psErrorKey,
                          const QVariant& pvDSNType, const QString& psParent = QString());
    // The picture folder, trimmed and ending in "/"; empty text when the test names none.
    QString GetGraphicsLocation(const QString& psParent = QString());
    // Row 1 of pScoreArray (columns 1..6): ID, name, answered, correct, questions (adaptive:
    // answered), empty. piPercentScore: correct / base * 1000 as a double, unrounded, or the
    // 16-bit 0 when nothing is answered; in an adaptive session the adaptive average (at most
    // 100).
    ReturnType GetScoreByTest(TableArray& pScoreArray, QVariant& piPercentScore,
                              bool pbScoreOnlyQuestionsTaken = false,
                              const QString& psParent = QString());
    // One row per objective of the session (adaptive: per adaptive objective): ID, text,
    // answered, correct, questions, test ID (adaptive: the objective's point average).
    ReturnType GetScoreByObjective(TableArray& pScoreArray, const QString& psParent = QString());
    // One row per sub-objective of the session's objectives: ID, text, answered, correct,
    // questions, objective ID.
    ReturnType GetScoreBySubObjective(TableArray& pScoreArray, const QString& psParent = QString());
    // Seconds left of the timer; below 0 once the time is up. 0 after a logged failure.
    int16_t GetTimeRemaining(const QString& psParent = QString());
    // The study references of one question ("QUESTION") or objective ("OBJECTIVE") as a
    // FullReferencesArray in pvReferenceArray, left Empty when it has none; an empty psPublisher
    // takes every publisher.
    ReturnType GetReferences(const QVariant& pvID, const QString& psType,
                             QVariant& pvReferenceArray, const QString& psPublisher = QString(),
                             const QString& psParent = QString());
    // Loads the header, the objectives with their sub-objectives, and the case studies; a file
    // cut short, missing sections or with a damaged row is refused (see retrieve).
    ReturnType Retrieve(const QVariant& plTestID, const QVariant& pbFreeTest,
                        const QString& psParent = QString());
    // Loads the test's reference products into ReferenceProducts. A product whose ID, cost, kind
    // or test the file does not give as a number refuses the test with an application error that
    // leaves unwrapped and names the file and the product ("The test file ... cannot be opened:
    // ...").
    void RetrieveReferenceProducts(const QString& psParent = QString());
    // Loads the test's recommendations into Recommendations; always raises its failures.
    void RetrieveRecomendations(const QVariant& pvResellerID = 0);
    // Starts a session with the candidate's options: keeps only the chosen objectives and
    // selects the questions. pbMissedQuestionMode, when given, is written back as a flag. Fails
    // when the options leave no question to ask.
    ReturnType StartTest(const QVariant& piTestingMode, const QVariant& pbAllowAnswerChanges,
                         const QVariant& piDisplayAnswerMode, const QVariant& pbGraphicsInline,
                         const QVariant& psResellerID, const QVariant& ObjectiveArray,
                         const QVariant& piNumberOfQuestions, const QVariant& piTimerLength,
                         const QVariant& piTimerMode, const QVariant& plCustomerID,
                         const QVariant& plPurchasedTestID,
                         const std::optional<QVariant>& pbRandomizeQuestions = std::nullopt,
                         QVariant* pbMissedQuestionMode = nullptr,
                         const QVariant& psMissedQuestionIDs = QVariant(),
                         const QString& psParent = QString());
    // Puts the test back as it stood before the last StartTest, whether that succeeded or not:
    // every objective, an empty question set, the options and times it had. For a start
    // that cannot go on (its row refused by the record file), so that the same start can be made
    // again. Nothing when no start is kept.
    void DropStart();
    // Scores the session, which is then over (TestOver), and completes its row in the test-record
    // file (writing the row first when the start never wrote it). A record file that refuses the
    // end leaves the session over with its end pending, for RecordEnd.
    ReturnType EndTest(bool pbScoreOnlyQuestionsTaken = false, const QString& psParent = QString());
    // True while the scored session's end is not in its test-record file.
    bool EndPending() const { return m_endPending; }
    // Writes the pending end of the scored session into its test-record file, as EndTest would
    // have written it; nothing when no end is pending.
    ReturnType RecordEnd(const QString& psParent = QString());
    QString DisplayQuestionFormBegin(const QString& psAction, const QVariant& psQuestionID) const;
    QString DisplayQuestionFormEnd() const;
    // 1 the order of selection, 2 grouped by objective, 3 marked questions only; other values
    // change nothing.
    ReturnType CustomNavigate(const QVariant& sType, const QString& psParent = QString());
    // Records the mark and the answer (Empty: no answer) of one question. pbDoNavigate tells the
    // question window to move on (true) or to stay and show the answer (false).
    ReturnType ProcessLocalEngineQuestion(bool& pbDoNavigate, const QString& psQuestionID,
                                          bool pbMarked, const QVariant& pvAnswerArray,
                                          const QString& psParent = QString());
    // Appends the session's row to the test-record file; always raises its failures.
    void WriteTestRecord();
    // The header alone.
    ReturnType RetrieveTestOnly(const QVariant& plTestID, const QVariant& pbFreeTest,
                                const QString& psParent = QString());
    // Entries 0..26, with the test ID in 2, the name in 3 and the exam code in 9; untouched when
    // the file holds no header row.
    ReturnType RetrieveTestArr(const QVariant& plTestID, const QVariant& pbFreeTest,
                               QVariantList& pvTestArr, const QString& psParent = QString());
    // The learning plan of the scored session (LearningPlanBuilder), or Empty when no reference
    // of its questions qualifies.
    ReturnType GetLearningPlan(QVariant& pvLearningPlanArray, const QString& psParent = QString());

private:
    void IsInitialized();
    void IsRetrieved();
    void FillProperties(const TableArray& header, const QVariant& pbFreeTest);
    ReturnType ProcessAdaptiveQuestion(bool& pbDoNavigate, const QString& psQuestionID,
                                       bool pbMarked, const QVariant& pvAnswerArray,
                                       bool pbRaiseErrors);
    void FillTestArr(const TableArray& header, QVariantList& pvTestArr);

    TrapSite site(const QString& procedure, bool severe) const;
    // The read steps shared by the three retrieve members; withCollections (the load for a
    // session) first refuses a file that is not whole (refuse: "The test file ... is
    // incomplete: ..."), then loads the objectives and case studies.
    ReturnType retrieve(const QString& procedure, const QVariant& plTestID,
                        const QVariant& pbFreeTest, const QString& psParent, bool withCollections,
                        QVariantList* testArr);
    // Closes the content file, keeping the failure in flight.
    void closeAfterFailure() noexcept;
    // A file the candidate cannot sit is told in one sentence, not as a failure of the engine: the
    // refusal is raised unwrapped to the program, or logged as severe for any other caller.
    void refuse(const AppError& refusal, const QString& psParent, const QString& procedure);
    bool adaptive() const { return m_testingMode == tstAdaptive; }
    // Completes the session's row with the end that EndTest scored; what keeps the record file
    // from taking it is kept in trouble and the end stays pending.
    ReturnType writeEnd(std::optional<RecordFileTrouble>& trouble);

    // The options and times that StartTest sets, and whether WriteTestRecord wrote the row.
    auto startFields()
    {
        return std::tie(m_testingMode, m_allowAnswerChanges, m_displayAnswerMode, m_graphicsInline,
                        m_resellerID, m_customerID, m_purchasedTestID, m_defaultQuestions,
                        m_timerLength, m_timerMode, m_printButton, m_optionsButton,
                        m_answersAfterTest, m_testOver, m_endPending, m_randomizeQuestions,
                        m_testStartTime, m_timerStartTime, m_recordWritten);
    }
    // What the last StartTest changed, as it stood before, for DropStart.
    struct BeforeStart;
    std::shared_ptr<BeforeStart> m_beforeStart;

    std::shared_ptr<CFileAccess> m_dataAccess;
    std::shared_ptr<CTestRecord> m_testRecord;
    CError m_err;
    std::shared_ptr<CAdaptiveTest> m_adaptiveTest;
    std::shared_ptr<CObjectives> m_objectives;
    std::shared_ptr<CQuestions> m_questions;
    std::shared_ptr<CCaseStudys> m_caseStudys;
    std::shared_ptr<CReferenceProducts> m_referenceProducts;
    std::shared_ptr<CRecommendations> m_recommendations;
    int32_t m_id = 0;
    QString m_name;
    QString m_description;
    bool m_randomizeQuestions = false;
    float m_version = 0;
    QString m_graphicsLocation;
    bool m_betaTest = false;
    int16_t m_passingScore = 0;
    QString m_resellerID;
    int32_t m_customerID = 0;
    int32_t m_purchasedTestID = 0;
    bool m_freeTest = false;
    QString m_versionUpdate;
    bool m_printButton = false;
    bool m_optionsButton = false;
    bool m_answersAfterTest = false;
    bool m_testOver = false;
    int16_t m_totalQuestions = 0;
    int16_t m_defaultQuestions = 0;
    int16_t m_timerLength = 0;
    int16_t m_testingMode = 0;
    bool m_allowAnswerChanges = false;
    int16_t m_displayAnswerMode = 0;
    bool m_graphicsInline = false;
    QString m_testStartTime;
    QString m_testEndTime;
    QString m_timerStartTime;
    int16_t m_timerMode = 0;
    int32_t m_dsnType = 0;
    int16_t m_productType = 0;
    QString m_permittedModes;
    QString m_emailCommentsTo;
    QString m_xmlContentTypes;
    QString m_vendorTest;
    QString m_errorKey;
    bool m_initialized = false;
    bool m_retrieved = false;
    // Whether this session's row is in the test-record file, so that the end can complete it.
    bool m_recordWritten = false;
    // The session is scored and over, but its end has not reached the test-record file.
    bool m_endPending = false;
};
