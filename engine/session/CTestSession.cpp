// The session members of CTest: start, the session's row in the test-record file, answers,
// navigation, count-down and end.
#include "CTest.h"

#include "CAdaptiveTest.h"
#include "CFileAccess.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CTestRecord.h"
#include "Clock.h"
#include "ErrorCodes.h"
#include "ObjectRef.h"
#include "RecordFileTrouble.h"
#include "SessionRules.h"
#include "StoredTime.h"
#include "Trap.h"
#include "VbConvert.h"

#include <optional>

namespace {

// Class name given in the errors this file raises itself.
const QString kClass = QStringLiteral("CTest");
// Splits psMissedQuestionIDs, so "Q1,Q7" gives the two IDs Q1 and Q7.
const QString kMissedQuestionSeparator = QStringLiteral(",");
// Inclusive upper bound of the testing modes whose record row keeps the missed-question list;
// tstStudy is the lower bound.
constexpr int16_t kLastModeWithMissedList = tstCustom;
// The orders CustomNavigate switches to.
constexpr double kOriginalOrder = 1;
constexpr double kByObjective = 2;
constexpr double kMarkedOnly = 3;

// The session's times are kept in the stored form: they go into the record file and the history
// database, and are read back for the count-down.
QString now()
{
    // Reads the installed Clock service, so each call takes a fresh moment.
    return StoredTime::text(Service<Clock>::get().now());
}

// A tuple of values copied from a tuple of references.
template <class... T> std::tuple<std::decay_t<T>...> copied(const std::tuple<T...>& fields)
{
    // Returning converts each reference to its decayed value type, so the result holds copies that
    // later writes to the live fields leave unchanged.
    return fields;
}

} // namespace

// What StartTest changes, as it stood before: the start fields, the kept objectives and the
// adaptive engine. DropStart puts it back.
struct CTest::BeforeStart {
    decltype(copied(std::declval<CTest&>().startFields())) fields;
    CObjectives::List objectives;
    std::shared_ptr<CAdaptiveTest> adaptiveTest;
};

// Runs under raiseOrLog and gives enuSUCCESS when a first question exists; otherwise the error is
// raised or logged for psParent and enuFAILURE comes back. Any exception first runs
// closeAfterFailure and is then rethrown unchanged.
ReturnType CTest::StartTest(const QVariant& piTestingMode, const QVariant& pbAllowAnswerChanges,
                            const QVariant& piDisplayAnswerMode, const QVariant& pbGraphicsInline,
                            const QVariant& psResellerID, const QVariant& ObjectiveArray,
                            const QVariant& piNumberOfQuestions, const QVariant& piTimerLength,
                            const QVariant& piTimerMode, const QVariant& plCustomerID,
                            const QVariant& plPurchasedTestID,
                            const std::optional<QVariant>& pbRandomizeQuestions,
                            QVariant* pbMissedQuestionMode, const QVariant& psMissedQuestionIDs,
                            const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("StartTest"), true),
        [&] {
            // Cleared first, so a failure in the checks below leaves no snapshot from an earlier
            // start for DropStart to restore.
            m_beforeStart.reset();
            try {
                IsInitialized();
                IsRetrieved();
                // Taken before any field is set below, so it holds the values the test had before
                // this start.
                m_beforeStart = std::make_shared<BeforeStart>(
                    BeforeStart{copied(startFields()), m_objectives->Kept(), m_adaptiveTest});

                bool missedQuestionMode = false;
                QVariant missedQuestions;
                // An optional out-parameter: when given, it is written back as a plain bool, and
                // only a true mode reads the ID list.
                if (pbMissedQuestionMode) {
                    missedQuestionMode = Vb::toBool(*pbMissedQuestionMode);
                    *pbMissedQuestionMode = missedQuestionMode;
                    if (missedQuestionMode) {
                        QVariantList ids;
                        for (const QString& id :
                             Vb::split(Vb::textForm(psMissedQuestionIDs), kMissedQuestionSeparator))
                            ids.append(id);
                        missedQuestions = ids;
                    }
                }

                m_testingMode = Vb::toInt16(piTestingMode);
                m_allowAnswerChanges = Vb::toBool(pbAllowAnswerChanges);
                m_displayAnswerMode = Vb::toInt16(piDisplayAnswerMode);
                setGraphicsInline(Vb::textForm(pbGraphicsInline));
                m_resellerID = Vb::textForm(psResellerID);
                m_customerID = Vb::toInt32(plCustomerID);
                m_purchasedTestID = Vb::toInt32(plPurchasedTestID);
                // Zero or negative keeps the count the test already has, so 0 questions leaves
                // m_defaultQuestions as it is; the timer length follows the same rule.
                if (Vb::toDouble(piNumberOfQuestions) > 0)
                    m_defaultQuestions = Vb::toInt16(piNumberOfQuestions);
                if (Vb::toDouble(piTimerLength) > 0)
                    m_timerLength = Vb::toInt16(piTimerLength);
                m_timerMode = Vb::toInt16(piTimerMode);
                m_printButton = true;
                m_optionsButton = true;
                m_answersAfterTest = true;
                m_testOver = false;
                m_endPending = false;
                // Left as it was when the caller passes no value.
                if (pbRandomizeQuestions)
                    m_randomizeQuestions = Vb::toBool(*pbRandomizeQuestions);
                m_testStartTime = now();
                m_timerStartTime = now();

                // The objectives are reset from ObjectiveArray before retrieval, because Retrieve
                // selects the questions from them.
                m_objectives->ReinitObjectives(ObjectiveArray.toList());
                CFileAccess& access = objectRef(m_dataAccess);
                // The connection opened here is closed once retrieval ends; an exception in
                // between skips the close and goes to the catch.
                access.OpenDBConnection(QStringLiteral("READ"));
                m_questions->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
                // An adaptive start builds a new engine over the objectives and hands it to
                // Retrieve with no missed-question mode or list, so those arguments are ignored.
                if (adaptive()) {
                    m_adaptiveTest = std::make_shared<CAdaptiveTest>();
                    m_adaptiveTest->Initialize(*m_objectives, m_errorKey, true);
                    m_questions->Retrieve(*m_objectives, m_defaultQuestions, m_freeTest,
                                          m_randomizeQuestions, m_testingMode, m_id,
                                          m_adaptiveTest.get(), false, QVariant(),
                                          kProgramCallerMarker);
                } else {
                    m_questions->Retrieve(*m_objectives, m_defaultQuestions, m_freeTest,
                                          m_randomizeQuestions, m_testingMode, m_id, nullptr,
                                          missedQuestionMode, missedQuestions,
                                          kProgramCallerMarker);
                }
                access.CloseDBConnection();

                // A session without a first question would open an empty question window; the
                // caller learns it here, with the reason in the error.
                if (m_questions->GetIDForQuestionNumber(1, false, kProgramCallerMarker).isEmpty())
                    m_err.RaiseApplicationErr(
                        kClass, QStringLiteral("StartTest"), errNoRecordsFound,
                        adaptive() ? QStringLiteral("No question can be asked: an adaptive session "
                                                    "needs an objective with three questions of "
                                                    "every difficulty, and none of the chosen "
                                                    "objectives has them.")
                                   : QStringLiteral("No question can be asked: the chosen "
                                                    "objectives, number of questions and "
                                                    "missed-question list select none."));
            } catch (...) {
                // The rethrow lets raiseOrLog report the original error.
                closeAfterFailure();
                throw;
            }
            return enuSUCCESS;
        },
        enuFAILURE);
}

// Undoes the last StartTest from its snapshot. With no snapshot it does nothing, and because the
// snapshot is moved out, a second call does nothing either.
void CTest::DropStart()
{
    if (!m_beforeStart)
        return;
    const std::shared_ptr<BeforeStart> before = std::move(m_beforeStart);
    // Assigning the copied tuple back writes each value into the live fields that startFields
    // refers to.
    startFields() = before->fields;
    m_objectives->PutBack(before->objectives);
    // A question set is filled once: the next start fills a new one, as a loaded test has.
    m_questions = std::make_shared<CQuestions>();
    // The adaptive engine goes back to the one held before the start, or to none.
    m_adaptiveTest = before->adaptiveTest;
}

// A refusal from the record file is held in trouble rather than thrown through raiseOrLog, then
// reported afterwards by raiseOrLogRefusal; the value returned is raiseOrLog's.
ReturnType CTest::EndTest(bool pbScoreOnlyQuestionsTaken, const QString& psParent)
{
    std::optional<RecordFileTrouble> trouble;
    const ReturnType result = raiseOrLog(
        m_err, psParent, site(QStringLiteral("EndTest"), true),
        [&] {
            IsInitialized();
            IsRetrieved();
            // Set before scoring, then copied into the record row below.
            m_testEndTime = now();

            TableArray scores;
            QVariant percent;
            // Fills the score arrays and the overall percent; pbScoreOnlyQuestionsTaken is passed
            // on to the scoring.
            GetScoreByTest(scores, percent, pbScoreOnlyQuestionsTaken, kProgramCallerMarker);
            const int16_t score = Vb::toInt16(percent);

            CTestRecord& record = *m_testRecord;
            record.setEndTime(m_testEndTime);
            record.setScore(score);
            record.setPassed(SessionRules::passed(score, m_passingScore, adaptive()));
            record.setUnanswered(m_questions->UnansweredQuestions(kProgramCallerMarker));
            // Scored before the candidate's eyes, the session takes no answer any more, whatever
            // its record file does; an end the file refuses waits for RecordEnd.
            m_testOver = true;
            // Set before writeEnd, which clears it only on success, so a refused write leaves
            // RecordEnd something to retry.
            m_endPending = true;
            return writeEnd(trouble);
        },
        enuFAILURE);
    if (trouble)
        raiseOrLogRefusal(m_err, psParent, site(QStringLiteral("EndTest"), true), *trouble);
    return result;
}

// Writes an end that EndTest could not write: while m_endPending is set it retries writeEnd, and
// otherwise it succeeds without touching the record file.
ReturnType CTest::RecordEnd(const QString& psParent)
{
    std::optional<RecordFileTrouble> trouble;
    const ReturnType result = raiseOrLog(
        m_err, psParent, site(QStringLiteral("RecordEnd"), true),
        [&] { return m_endPending ? writeEnd(trouble) : enuSUCCESS; }, enuFAILURE);
    if (trouble)
        raiseOrLogRefusal(m_err, psParent, site(QStringLiteral("RecordEnd"), true), *trouble);
    return result;
}

// Only RecordFileTrouble is caught and handed back through trouble; other exceptions reach the
// caller's raiseOrLog. m_endPending is cleared only after Update returns.
ReturnType CTest::writeEnd(std::optional<RecordFileTrouble>& trouble)
{
    CTestRecord& record = *m_testRecord;
    // What keeps the record file from taking the end reaches the program as it is, for the
    // candidate to put right and record the end again.
    try {
        // A session whose start did not record it still ends with its row completed.
        if (!m_recordWritten)
            WriteTestRecord();
        const int16_t mode = record.TestMode();
        // Modes from tstStudy through kLastModeWithMissedList store the missed questions; any
        // other mode stores an empty list.
        record.setMissedQuestionIDList(mode >= tstStudy && mode <= kLastModeWithMissedList
                                           ? m_questions->MissedQuestionsList()
                                           : QString());
        record.Update();
    } catch (const RecordFileTrouble& found) {
        trouble = found;
        return enuFAILURE;
    }
    m_endPending = false;
    return enuSUCCESS;
}

// Opens the question window's POST form, with the question ID as a hidden field;
// DisplayQuestionFormEnd closes it.
QString CTest::DisplayQuestionFormBegin(const QString& psAction, const QVariant& psQuestionID) const
{
    // The values go into markup, so they are escaped and quoted.
    const auto escaped = [](const QString& text) {
        // toHtmlEscaped leaves single quotes alone, and these attributes are single-quoted, so
        // it's becomes it&#39;s.
        return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
    };
    return QStringLiteral("<FORM ACTION='") + escaped(psAction) +
           QStringLiteral("' METHOD='POST' name='displayquestion'>") +
           QStringLiteral("<input type='hidden' name='QuestionId' value='") +
           escaped(Vb::textForm(psQuestionID)) + QStringLiteral("'>");
}

QString CTest::DisplayQuestionFormEnd() const
{
    return QStringLiteral("</FORM>");
}

// sType is compared as a number: "2" orders by objective, and any value other than 1, 2 or 3
// changes nothing and still succeeds.
ReturnType CTest::CustomNavigate(const QVariant& sType, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("CustomNavigate"), true),
        [&] {
            const double type = Vb::toDouble(sType);
            if (type == kOriginalOrder)
                m_questions->setUseOriginalNavOrder(true);
            else if (type == kByObjective)
                m_questions->NavigateByObjectives(*m_objectives);
            else if (type == kMarkedOnly)
                m_questions->NavigateByMarked();
            return enuSUCCESS;
        },
        enuFAILURE);
}

// Records one answer from the question window and sets pbDoNavigate to say whether the window
// moves on; adaptive sessions go to ProcessAdaptiveQuestion instead.
ReturnType CTest::ProcessLocalEngineQuestion(bool& pbDoNavigate, const QString& psQuestionID,
                                             bool pbMarked, const QVariant& pvAnswerArray,
                                             const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("ProcessLocalEngineQuestion"), true),
        [&] {
            // Its failures are raised to this trap, so the window learns of them.
            if (adaptive())
                return ProcessAdaptiveQuestion(pbDoNavigate, psQuestionID, pbMarked, pvAnswerArray,
                                               true);

            CQuestion& question = objectRef(m_questions->Item(psQuestionID, kProgramCallerMarker));
            // The mark is kept even when the answer below is refused.
            question.setIsMarked(pbMarked);
            pbDoNavigate = true;
            // After the end the answer is refused with enuFAILURE, yet the window still moves on.
            if (m_testOver)
                return enuFAILURE;
            // When changes are not allowed, the first answer stands and the new one is dropped
            // without an error.
            if (!m_allowAnswerChanges && question.IsAnswered())
                return enuSUCCESS;
            // An absent answer clears the question, and the window moves on.
            if (!pvAnswerArray.isValid()) {
                question.ClearAnswer();
                return enuSUCCESS;
            }
            question.ProcessAnswer(pvAnswerArray);
            // With answers shown on incorrect ones, for example, a wrong answer gives false and
            // the window stays to show it.
            pbDoNavigate =
                SessionRules::moveOnAfterAnswer(m_displayAnswerMode, question.IsCorrect());
            return enuSUCCESS;
        },
        enuFAILURE);
}

// Inserts the session's row into the record file unless the test keeps no history.
// RecordFileTrouble passes through unwrapped so writeEnd can catch it, while other errors are
// wrapped under this class and method; m_recordWritten is set only after the insert.
void CTest::WriteTestRecord()
{
    wrapErrorsPassing<RecordFileTrouble>(m_err, kClass, QStringLiteral("WriteTestRecord"), [&] {
        CTestRecord& record = *m_testRecord;
        if (Vb::toDouble(record.TestHistoryLevel()) == double(enuNoHistory))
            return;
        record.setTestID(m_id);
        record.setCustomerID(m_customerID);
        record.setStartTime(m_testStartTime);
        record.setTimer(m_timerMode != timrOff);
        record.setAllowChanges(m_allowAnswerChanges);
        record.setQuestions(m_questions->TotalQuestions());
        record.setStudyMode(m_displayAnswerMode);
        record.setPurchasedTestID(m_purchasedTestID);
        record.setTestMode(m_testingMode);
        record.Insert();
        m_recordWritten = true;
    });
}

// Counts down from the stored timer start, so a 30-minute timer 90 seconds in gives 1710. Any
// error, the 16-bit overflow included, gives 0 by way of raiseOrLog.
int16_t CTest::GetTimeRemaining(const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetTimeRemaining"), false),
        [&] {
            IsInitialized();
            return SessionRules::secondsRemaining(Vb::toDateTime(m_timerStartTime),
                                                  Service<Clock>::get().now(), m_timerLength);
        },
        int16_t(0));
}

// With pbRaiseErrors the program caller marker becomes the parent, so failures are raised to the
// caller's trap; otherwise an empty parent is passed.
ReturnType CTest::ProcessAdaptiveQuestion(bool& pbDoNavigate, const QString& psQuestionID,
                                          bool pbMarked, const QVariant& pvAnswerArray,
                                          bool pbRaiseErrors)
{
    return raiseOrLog(
        m_err, pbRaiseErrors ? kProgramCallerMarker : QString(),
        site(QStringLiteral("ProcessAdaptiveQuestion"), true),
        [&] {
            CQuestion& question = objectRef(m_questions->Item(psQuestionID, kProgramCallerMarker));
            question.setIsMarked(pbMarked);
            // The adaptive engine has already placed the next question: the window moves on.
            pbDoNavigate = true;
            if (m_testOver)
                return enuFAILURE;
            if (!pvAnswerArray.isValid()) {
                // No answer counts as a wrong one at the question's difficulty.
                question.ClearAnswer();
                question.setIsAnswered(true);
                question.setIsCorrect(false);
            } else {
                question.ProcessAnswer(pvAnswerArray);
            }
            // The adaptive engine hears of the answer only on an adaptive test; otherwise the
            // answer is kept on the question alone.
            if (adaptive())
                objectRef(m_adaptiveTest).RecordAnswer(*m_questions, psQuestionID);
            return enuSUCCESS;
        },
        enuFAILURE);
}
