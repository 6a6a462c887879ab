/*
 * Keeps one question's answers in a keyed list whose positions start at 1, and answers queries on
 * that list. Initialize must run first: it stores the data-access object and error key, and the
 * guarded members check it through IsInitialized. Retrieve appends the question's rows from the
 * data-access object and sums their positive scores. Randomize may reorder the list only after
 * Retrieve has finished. Every public body runs through raiseOrLog or wrapErrors with the class
 * and procedure names, so those helpers decide whether a failure is raised or logged.
 */
#include "CAnswers.h"

#include "CFileAccess.h"
#include "Common.h"
#include "ObjectRef.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {

const QString kClass = QStringLiteral("CAnswers");

} // namespace

CAnswers::CAnswers() = default;

CAnswers::~CAnswers() = default;

int32_t CAnswers::Count() const
{
    return m_answers.Count();
}

// Counts the answers whose score value is exactly 1, so scores 1, 0, 2, 1 give 2. Item gets the
// caller marker so that a lookup failure raises into this body instead of being logged.
int16_t CAnswers::NumCorrect(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("NumCorrect"), m_errorKey, false},
                      [&] {
                          // A 16-bit count: past 32,767 it overflows instead of wrapping.
                          int16_t correct = 0;
                          for (int32_t i = 1; i <= Count(); ++i)
                              if (Item(i, kProgramCallerMarker)->ScoreValue() == 1)
                                  correct = Vb::checkedInt16(int64_t(correct) + 1);
                          return correct;
                      });
}

std::shared_ptr<CAnswer> CAnswers::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    // IsInitialized runs before the lookup, so an object that was never initialized fails with its
    // own error instead of a lookup error.
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Item"), m_errorKey, false}, [&] {
        IsInitialized();
        return m_answers.items().Item(vntIndexKey);
    });
}

bool CAnswers::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("ItemExists"), m_errorKey, false},
                      [&] {
                          // A linear scan over the IDs rather than a keyed lookup, so letter case
                          // counts. With no answers it returns false without calling Item.
                          const QString key = Vb::textForm(pvKey);
                          for (int32_t i = 1; i <= Count(); ++i)
                              if (objectRef(Item(i)).AnswerID() == key)
                                  return true;
                          return false;
                      });
}

std::vector<std::shared_ptr<CAnswer>> CAnswers::NewEnum() const
{
    return m_answers.NewEnum();
}

void CAnswers::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent)
{
    // Marked severe, unlike most members here. Retrieve reads from the stored data-access object,
    // and m_initialized lets the guarded members run.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), m_errorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

void CAnswers::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Clear"), m_errorKey, false}, [&] {
        IsInitialized();
        m_answers.drop();
    });
}

std::shared_ptr<CAnswer> CAnswers::Add(const QString& psAnswerID, const QString& psAnswer,
                                       int16_t piScoreValue, bool pbAnswerSelected,
                                       const QString& psParent)
{
    return raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Add"), m_errorKey, false}, [&] {
        IsInitialized();
        auto answer = std::make_shared<CAnswer>();
        answer->setAnswerID(psAnswerID);
        answer->setAnswer(psAnswer);
        answer->setScoreValue(piScoreValue);
        answer->setAnswerSelected(pbAnswerSelected);
        // The new answer is keyed by psAnswerID, and CQuestion uses that key to find and remove
        // its pseudo answer.
        m_answers.items().Add(answer, psAnswerID);
        return answer;
    });
}

void CAnswers::Retrieve(const QString& psQuestionID, int16_t& piQuestionTotalScore,
                        const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Retrieve"), m_errorKey, true}, [&] {
        IsInitialized();
        // Read where the data-access object holds them: each question reads its rows once.
        const CFileAccess::HeldRows held =
            objectRef(m_dataAccess).RetrieveHeldAnswers(psQuestionID);
        const TableArray& rows = *held.held;
        // The total restarts at 0, but answers already in the list stay. If a row fails midway,
        // the caller's total holds the partial sum and the earlier rows remain added.
        piQuestionTotalScore = 0;
        m_answers.items().reserve(m_answers.items().Count() + int(held.rows.size()));
        for (int row : held.rows) {
            auto answer = std::make_shared<CAnswer>();
            // Columns 2, 4 and 6 of a held row give the answer ID, its text and its score value.
            answer->setAnswerID(Vb::textForm(rows(2, row)));
            answer->setAnswer(Vb::textForm(rows(4, row)));
            answer->setScoreValue(Vb::toInt16(rows(6, row)));
            // Only positive scores add to the total, so scores 2, 0, -1 and 3 give 5. The checked
            // add fails rather than going past 32,767.
            if (Vb::toDouble(rows(6, row)) > 0)
                piQuestionTotalScore =
                    Vb::checkedInt16(int64_t(piQuestionTotalScore) + Vb::toInt16(rows(6, row)));
            m_answers.items().Add(answer, answer->AnswerID());
        }
        // Set only after every row is in, so a failed load leaves Randomize refusing to run.
        m_retrieved = true;
    });
}

void CAnswers::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Remove"), m_errorKey, false}, [&] {
        IsInitialized();
        m_answers.items().Remove(vntIndexKey);
    });
}

bool CAnswers::GetSelectedAnswer(std::shared_ptr<CAnswer>& poAnswer, const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      {kClass, QStringLiteral("GetSelectedAnswer"), m_errorKey, false}, [&] {
                          for (int32_t i = 1; i <= Count(); ++i) {
                              std::shared_ptr<CAnswer> answer = Item(i);
                              if (objectRef(answer).AnswerSelected()) {
                                  poAnswer = answer;
                                  return true;
                              }
                          }
                          return false;
                      });
}

void CAnswers::Randomize()
{
    // Runs through wrapErrors, so its failures are raised and never only logged.
    wrapErrors(m_err, kClass, QStringLiteral("Randomize"), [&] {
        IsInitialized();
        if (!m_retrieved)
            throw AppError(0, QString(), QStringLiteral("Object not retrieved."));
        // An empty list returns before ReturnRandom is asked for an order of length zero.
        if (Count() == 0)
            return;
        std::vector<int16_t> order;
        // The check below compares order[k] with k+1, so order holds current positions 1..Count;
        // order[k] names the answer that moves to place k+1.
        Common::ReturnRandom(order, Vb::checkedInt16(Count()));
        // An order that leaves every answer in its place (always so for one answer) keeps the
        // list as it is, without building it anew.
        bool unmoved = true;
        for (size_t at = 0; at < order.size() && unmoved; ++at)
            unmoved = order[at] == int16_t(at + 1);
        if (unmoved)
            return;
        KeyedList<std::shared_ptr<CAnswer>> shuffled;
        // Items are read from the old list, which stays whole until replace. For example, order 3,
        // 1, 2 puts the old third answer first. Each answer keeps its ID as its key.
        for (int16_t position : order) {
            std::shared_ptr<CAnswer> answer = Item(position);
            shuffled.Add(answer, objectRef(answer).AnswerID());
        }
        m_answers.replace(std::move(shuffled));
    });
}

QString CAnswers::RemoveSpecialChars(const QVariant& pvValue, const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      {kClass, QStringLiteral("RemoveSpecialChars"), m_errorKey, false}, [&] {
                          QString kept;
                          // Trims both before and after stripping. For the text a, space, tab, the
                          // first trim leaves the trailing space behind the tab; stripping the tab
                          // then exposes it, and the second trim removes it.
                          for (const QChar c : Vb::trim(Vb::textForm(pvValue)))
                              if (c != u'\b' && c != u'\t' && c != u'\n' && c != u'\r')
                                  kept.append(c);
                          return Vb::trim(kept);
                      });
}

void CAnswers::IsInitialized()
{
    // Called at the start of the guarded members. raiseNotInitialized reports through m_err under
    // this class's name.
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}
