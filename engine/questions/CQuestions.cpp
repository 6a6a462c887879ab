/*
 * Holds a test session's questions in a keyed collection and moves a 1-based current position
 * through them. The position follows one of two orders: the default order, which uses each
 * question's original position, or a custom order, which uses its custom position, 0 for a
 * question left out. Marked, objective or adaptive navigation sets the custom order. Retrieve
 * picks candidate IDs from the data-access object's held rows, filters or shuffles them, builds
 * each CQuestion from its row with its case-study link and references, then groups case-study
 * questions and renumbers the default order. Initialize must run first, since most members call
 * IsInitialized, and lookups by position go through a cached index that is dropped when the
 * collection changes.
 */
#include "CQuestions.h"

#include "CAdaptiveTest.h"
#include "CCaseStudyQuestionLinks.h"
#include "CFileAccess.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestion.h"
#include "CReferences.h"
#include "CaseFold.h"
#include "Common.h"
#include "ErrorCodes.h"
#include "ObjectRef.h"
#include "QuestionSetFilters.h"
#include "QuestionSetQueues.h"
#include "ReferencesOfItems.h"
#include "TextFormIndex.h"
#include "TextKey.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QHash>
#include <QStringList>
#include <limits>
#include <optional>

namespace {

// Class name given to the trap sites and raised errors here.
const QString kClass = QStringLiteral("CQuestions");
// Kind of item whose references ReferencesOfItems reads for the questions built in
// RetrieveFromDatabase.
const QString kQuestionReferences = QStringLiteral("QUESTION");
// The difficulty at which the adaptive engine places a session's first question.
constexpr int16_t kAdaptiveStartDifficulty = enuDifficultyMedium;

// Columns of the question rows (those of the Questions section).
namespace Column {
// Indices into the held TableArray, read as rows(column, row); columns 14 and 15 and those below 2
// are not read here.
constexpr int QuestionID = 2;
constexpr int ObjectiveID = 3;
constexpr int Question = 4;
constexpr int Explanation = 5;
constexpr int FreeQuestion = 6;
constexpr int RandomizeAnswers = 7;
constexpr int Difficulty = 8;
constexpr int GraphicFileName = 9;
constexpr int GraphicHeight = 10;
constexpr int GraphicWidth = 11;
constexpr int QuestionType = 12;
constexpr int SubObjectiveID = 13;
// Read only when the held rows carry XML (held.withXml).
constexpr int XMLQuestion = 16;
} // namespace Column

} // namespace

// The collection exists from construction; only Clear sets it to null, after which questions()
// raises ObjectNotSet.
CQuestions::CQuestions() : m_questions(std::make_unique<QuestionCollection>()) {}

CQuestions::~CQuestions() = default;

int16_t CQuestions::TotalQuestions() const
{
    // Count narrowed through Vb::checkedInt16 to the 16-bit type the navigation positions use.
    return Vb::checkedInt16(Count());
}

void CQuestions::setUseOriginalNavOrder(bool value)
{
    raiseOrLog(m_err, QString(), navigationSite(QStringLiteral("UseOriginalNavOrder"), true), [&] {
        if (value) {
            m_navOrderTypeInUse = enuDefault;
            // The current ID is read before m_useOriginalNavOrder changes, so it is found under
            // the order still in use; its original position then becomes the current one. Turning
            // the flag off leaves the position as it is.
            const QString current = GetCurrentQuestionID(kProgramCallerMarker);
            m_currentNavPosition = objectRef(Item(current)).OriginalNavPosition();
        }
        m_useOriginalNavOrder = value;
    });
}

int16_t CQuestions::UnansweredQuestions(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("UnansweredQuestions"), false),
                      [&] {
                          IsInitialized();
                          return countWhere(&CQuestion::IsAnswered, false);
                      });
}

int16_t CQuestions::AnsweredQuestions(bool pbRaiseErrors)
{
    // The flag only chooses the parent handed to raiseOrLog: the program-caller marker when true,
    // an empty parent otherwise.
    const QString parent = pbRaiseErrors ? kProgramCallerMarker : QString();
    return raiseOrLog(m_err, parent, navigationSite(QStringLiteral("AnsweredQuestions"), false),
                      [&] {
                          IsInitialized();
                          return countWhere(&CQuestion::IsAnswered, true);
                      });
}

int16_t CQuestions::MarkedQuestions(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("MarkedQuestions"), false),
                      [&] {
                          IsInitialized();
                          return countWhere(&CQuestion::IsMarked, true);
                      });
}

int16_t CQuestions::CorrectQuestions(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("CorrectQuestions"), false),
                      [&] {
                          IsInitialized();
                          return countWhere(&CQuestion::IsCorrect, true);
                      });
}

std::shared_ptr<CQuestion> CQuestions::Item(const QVariant& vntIndexKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("Item"), false), [&] {
        IsInitialized();
        // Looks up by index or key, as the collection's Item does.
        return questions().Item(vntIndexKey);
    });
}

int32_t CQuestions::Count() const
{
    return questions().Count();
}

int16_t CQuestions::JumpToQuestionID(QVariant& psQuestionID, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, navigationSite(QStringLiteral("JumpToQuestionID"), true), [&] {
            IsInitialized();
            // psQuestionID is in-out: the caller's variant is replaced by its text form. Under
            // custom order the position set and returned is the custom one, which is 0 for a
            // question left out of that order; returnTo and NavigateByMarked rely on that 0.
            psQuestionID = Vb::textForm(psQuestionID);
            const auto question = Item(psQuestionID, kProgramCallerMarker);
            m_currentNavPosition = m_useOriginalNavOrder ? question->OriginalNavPosition()
                                                         : question->CustomNavPosition();
            return m_currentNavPosition;
        });
}

QString CQuestions::GetCurrentQuestionID(const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, navigationSite(QStringLiteral("GetCurrentQuestionID"), true), [&] {
            IsInitialized();
            // Passing false defers to m_useOriginalNavOrder, so the ID is read under the order in
            // use.
            return GetIDForQuestionNumber(m_currentNavPosition, false, kProgramCallerMarker);
        });
}

QString CQuestions::GetIDForQuestionNumber(int16_t piNavPosition, bool pbUseOriginalNavOrder,
                                           const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, navigationSite(QStringLiteral("GetIDForQuestionNumber"), true), [&] {
            IsInitialized();
            // Original order applies if the caller asks for it or it is the order in use; a
            // position no question holds gives an empty ID.
            const auto question =
                questionAt(piNavPosition, pbUseOriginalNavOrder || m_useOriginalNavOrder);
            return question ? question->QuestionID() : QString();
        });
}

QString CQuestions::GetNextQuestionID(const QString& psParent)
{
    return raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("GetNextQuestionID"), true),
                      [&] {
                          IsInitialized();
                          return step(1, true);
                      });
}

QString CQuestions::GetPreviousQuestionID(const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      navigationSite(QStringLiteral("GetPreviousQuestionID"), true), [&] {
                          IsInitialized();
                          return step(-1, true);
                      });
}

void CQuestions::Clear(const QString& psParent)
{
    raiseOrLog(m_err, psParent, plainSite(QStringLiteral("Clear"), false), [&] {
        IsInitialized();
        // Drops the collection object itself, not just its entries, along with the cached position
        // index.
        m_questions.reset();
        m_positionIndex = {};
    });
}

void CQuestions::ClearCustomNavOrder(const QString& psParent)
{
    // Custom position 0 marks a question as outside the custom order, whose positions start at 1.
    // Unlike most members this does not check IsInitialized.
    raiseOrLog(m_err, psParent, navigationSite(QStringLiteral("ClearCustomNavOrder"), false), [&] {
        for (const auto& question : questions())
            question->setCustomNavPosition(0);
    });
}

void CQuestions::Remove(const QVariant& vntIndexKey, const QString& psParent)
{
    raiseOrLog(m_err, psParent, plainSite(QStringLiteral("Remove"), false), [&] {
        IsInitialized();
        questions().Remove(vntIndexKey);
        // Later entries shift down while their stored positions stay, so the cached index is
        // dropped; questionAt's fast path checks the stored position before using an entry.
        m_positionIndex = {};
    });
}

std::vector<std::shared_ptr<CQuestion>> CQuestions::NewEnum() const
{
    // A snapshot: adding or removing questions later does not change the vector returned.
    std::vector<std::shared_ptr<CQuestion>> all;
    all.reserve(size_t(questions().Count()));
    for (const auto& question : questions())
        all.push_back(question);
    return all;
}

void CQuestions::Retrieve(CObjectives& poObjectives, int16_t piTotalQuestions, bool pbFreeTest,
                          bool pbRandomizeQuestions, int16_t piTestingMode, int32_t plTestID,
                          CAdaptiveTest* poAdaptiveTest, bool pbMissedQuestionMode,
                          const QVariant& pvMissedQuestionArray, const QString& psParent)
{
    raiseOrLog(m_err, psParent, plainSite(QStringLiteral("Retrieve"), true), [&] {
        IsInitialized();

        // Read where the data-access object holds them, as the questions are below.
        const CFileAccess::HeldQuestionRows held =
            objectRef(m_dataAccess).RetrieveHeldQuestionIDs(poObjectives, pbFreeTest);
        const TableArray& rows = *held.held;
        // Every candidate is looked up in the missed list: indexed once, each lookup is direct.
        std::optional<TextFormIndex> missed;
        if (pbMissedQuestionMode)
            missed.emplace(pvMissedQuestionArray);
        // Each candidate is a string list of ID, objective ID and difficulty, keyed by its ID.
        QuestionSetCandidates candidates;
        candidates.reserve(int(held.rows.size()));
        for (int row : held.rows) {
            const QVariant& questionID = rows(Column::QuestionID, row);
            if (missed && !m_common.IsInArray(questionID, *missed))
                continue;
            const QString id = questionID.toString();
            candidates.Add({id, rows(Column::ObjectiveID, row).toString(),
                            rows(Column::Difficulty, row).toString()},
                           id);
        }

        QuestionSetQueues queues(m_common);
        // The queues receive the candidates in the order they end in, shuffled or as read.
        if (pbRandomizeQuestions) {
            Randomize(candidates, queues);
        } else {
            for (const QStringList& candidate : candidates)
                queues.add(candidate);
        }

        // Adaptive mode hands the candidates to the adaptive test before building them, then lets
        // it lay out the custom order from kAdaptiveStartDifficulty, and navigation switches to
        // that custom order.
        if (piTestingMode == tstAdaptive) {
            if (poAdaptiveTest == nullptr)
                m_err.RaiseApplicationErr(kClass, QStringLiteral("Retrieve"), errNotInitialized,
                                          QStringLiteral("Adaptive Class is nothing"));
            poAdaptiveTest->RetrieveQuestions(candidates);
            RetrieveFromDatabase(candidates, plTestID);
            poAdaptiveTest->SetCustomNav(*this, kAdaptiveStartDifficulty);
            m_navOrderTypeInUse = enuCustom;
            m_useOriginalNavOrder = false;
        } else {
            // Missed mode skips NonRandomFilter, so every missed candidate read above goes on to
            // be built.
            if (!pbMissedQuestionMode)
                QuestionSetFilters::NonRandomFilter(piTotalQuestions, poObjectives, candidates,
                                                    queues);
            RetrieveFromDatabase(candidates, plTestID);
            m_navOrderTypeInUse = enuDefault;
            m_useOriginalNavOrder = true;
        }

        *m_questions = ReorderForCaseStudy(std::move(questions()));
        // ReorderForCaseStudy has just renumbered the original positions, so the cached index is
        // dropped.
        m_positionIndex = {};
    });
}

bool CQuestions::ItemExists(const QVariant& pvKey, const QString& psParent)
{
    return raiseOrLog(m_err, psParent, plainSite(QStringLiteral("ItemExists"), false), [&] {
        // Compares keys with QString ==, so letter case counts here; there is no IsInitialized
        // check.
        const QString key = Vb::textForm(pvKey);
        for (const auto& question : questions())
            if (question->Key() == key)
                return true;
        return false;
    });
}

CQuestions::QuestionCollection
CQuestions::ReorderForCaseStudy(const QuestionCollection& QuestionCol)
{
    // Reorders a copy; the collection given is left as it was.
    return ReorderForCaseStudy(QuestionCollection(QuestionCol));
}

CQuestions::QuestionCollection CQuestions::ReorderForCaseStudy(QuestionCollection&& QuestionCol)
{
    // Case-study state is rebuilt on every call, so it reflects only the collection given here.
    m_caseStudies = std::make_unique<CaseStudyOrder>();
    m_firstQuestions = std::make_unique<KeyedList<QString>>();
    m_includesCaseStudyQuestions = false;

    // Case studies are told apart as the keyed lists tell their keys apart: without regard to case.
    // Each question is known by its position in the collection given.
    std::vector<int> outside;
    QHash<TextKey, std::vector<int>> blocks;
    QStringList blockOrder;
    // True while every question is there and stands under its own ID, exactly: then none is
    // skipped below, and the collection is reordered in place instead of built again.
    bool inPlace = QuestionCol.Count() <= std::numeric_limits<int16_t>::max();
    int position = 0;
    for (const auto& question : QuestionCol) {
        ++position;
        // A null entry can't be placed, so the collection must be rebuilt without it.
        if (!question) {
            inPlace = false;
            continue;
        }
        if (inPlace && QuestionCol.keyAt(position) != question->QuestionID())
            inPlace = false;
        const QString caseStudyID = question->CaseStudyID();
        if (caseStudyID.isEmpty()) {
            outside.push_back(position);
            continue;
        }
        auto& block = blocks[caseFolded(caseStudyID)];
        // The first question met of a case study flags it, records it as that study's first
        // question, and fixes the study's place in blockOrder.
        if (block.empty()) {
            m_includesCaseStudyQuestions = true;
            question->setFirstQuestionInCaseStudy(true);
            m_caseStudies->indexOf.insert(caseStudyID, int(m_caseStudies->listed.size()));
            m_caseStudies->listed.push_back(caseStudyID);
            m_firstQuestions->Add(question->QuestionID(), caseStudyID);
            blockOrder.append(caseFolded(caseStudyID));
        }
        block.push_back(position);
    }
    // Worked example: A (case study X), B (none), C (Y), D (x) give outside [2], blocks x to [1,4]
    // and y to [3], so the order is B, A, D, C, numbered 1 to 4.
    std::vector<int> order = std::move(outside);
    order.reserve(size_t(QuestionCol.Count()));
    for (const QString& caseStudy : blockOrder)
        for (int at : blocks.value(caseStudy))
            order.push_back(at);

    // permute may still decline the order; the collection is then rebuilt below.
    if (inPlace && QuestionCol.permute(order)) {
        int16_t placed = 0;
        for (const auto& question : QuestionCol)
            question->setOriginalNavPosition(++placed);
        return std::move(QuestionCol);
    }

    // A question that cannot be placed (its ID already placed, or no position left) is skipped,
    // so the positions stay gapless.
    QuestionCollection result;
    result.reserve(QuestionCol.Count());
    int16_t placed = 0;
    for (int at : order) {
        const auto& question = QuestionCol.at(at);
        const QString key = question->QuestionID();
        // The int16 cap keeps positions within OriginalNavPosition's type; a repeated ID keeps
        // only its first placement.
        if (placed == std::numeric_limits<int16_t>::max() || result.Exists(key))
            continue;
        result.Add(question, key);
        question->setOriginalNavPosition(++placed);
    }
    return result;
}

QString CQuestions::GetFirstQuestionInCaseStudy(const QString& strCaseStudyID) const
{
    // Empty before any reorder and for an unknown case study; the lookup matches keys as the keyed
    // list does.
    if (!m_firstQuestions)
        return {};
    const QString* questionID = m_firstQuestions->find(strCaseStudyID);
    return questionID ? *questionID : QString();
}

QString CQuestions::PreviewNextQuestionID(const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      navigationSite(QStringLiteral("PreviewNextQuestionID"), true), [&] {
                          IsInitialized();
                          return step(1, false);
                      });
}

QString CQuestions::PreviewPreviousQuestionID(const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      navigationSite(QStringLiteral("PreviewPreviousQuestionID"), true), [&] {
                          IsInitialized();
                          return step(-1, false);
                      });
}

QString CQuestions::GetNextCaseStudy(const QVariant& strCaseStudyID) const
{
    // Case studies follow the order of their first questions. Example with X then Y listed: an
    // empty ID gives X, X gives Y, and Y or an unknown ID gives empty.
    if (!m_caseStudies)
        return {};
    const std::vector<QString>& listed = m_caseStudies->listed;
    const QString caseStudyID = strCaseStudyID.toString();
    if (caseStudyID.isEmpty())
        return listed.empty() ? QString() : listed.front();
    const int index = m_caseStudies->indexOf.value(caseStudyID, -1);
    return index >= 0 && size_t(index) + 1 < listed.size() ? listed[size_t(index) + 1] : QString();
}

std::shared_ptr<CQuestion> CQuestions::ReturnCurrentQuestion(const QString& psParent)
{
    return raiseOrLog(m_err, psParent,
                      navigationSite(QStringLiteral("ReturnCurrentQuestion"), true), [&] {
                          IsInitialized();
                          // The question at the current position is the one listed under the
                          // current ID: a question is listed under its own ID, which never
                          // changes, and no other ID matches it in any letter case. So it is
                          // returned without looking that ID up.
                          const auto current =
                              questionAt(m_currentNavPosition, m_useOriginalNavOrder);
                          // A question whose ID is empty counts as no current question.
                          return current && !current->QuestionID().isEmpty() ? current : nullptr;
                      });
}

int16_t CQuestions::NumberOfCaseStudysIncluded() const
{
    // 0 until ReorderForCaseStudy has run.
    return m_caseStudies ? int16_t(m_caseStudies->listed.size()) : int16_t(0);
}

void CQuestions::Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                            const QString& psParent)
{
    // The site takes psErrorKey directly because m_errorKey is only set inside; IsInitialized is
    // not called, as this is what satisfies it.
    raiseOrLog(m_err, psParent, {kClass, QStringLiteral("Initialize"), psErrorKey, true}, [&] {
        m_dataAccess = std::move(poDataAccess);
        m_errorKey = psErrorKey;
        m_initialized = true;
    });
}

QString CQuestions::MissedQuestionsList()
{
    return wrapErrors(m_err, kClass, QStringLiteral("MissedQuestionsList"), [&] {
        QStringList missed;
        for (const auto& question : questions())
            if (!question->IsCorrect())
                missed.prepend(question->QuestionID());
        return missed.join(u',');
    });
}

void CQuestions::NavigateByMarked()
{
    wrapErrors(m_err, kClass, QStringLiteral("NavigateByMarked"), [&] {
        IsInitialized();
        // Read before the order switches, so it names the question at the current position of the
        // old order.
        const QString remembered = GetCurrentQuestionID();
        m_useOriginalNavOrder = false;
        ClearCustomNavOrder(kProgramCallerMarker);
        int16_t placed = 0;
        // Marked questions get custom positions 1, 2, 3 and so on in collection order; the rest
        // keep 0.
        for (const auto& question : questions())
            if (question->IsMarked())
                question->setCustomNavPosition(placed = Vb::checkedInt16(int32_t(placed) + 1));
        m_customNavLength = placed;
        // returnTo gives 0 when nothing was current or the remembered question is unmarked; the
        // position then moves to the first marked question, or stays 0 when none is marked.
        if (returnTo(remembered) == 0) {
            const QString first = GetIDForQuestionNumber(1, false, kProgramCallerMarker);
            if (!first.isEmpty())
                returnTo(first);
        }
        m_navOrderTypeInUse = enuMarked;
    });
}

void CQuestions::NavigateByObjectives(CObjectives& poObjectives)
{
    wrapErrors(m_err, kClass, QStringLiteral("NavigateByObjectives"), [&] {
        IsInitialized();
        const QString remembered = GetCurrentQuestionID();
        m_useOriginalNavOrder = false;
        ClearCustomNavOrder(kProgramCallerMarker);
        // Each objective's questions in default order, gathered in one pass instead of one pass
        // per objective.
        QHash<TextKey, std::vector<std::shared_ptr<CQuestion>>> byObjective;
        for (const auto& question : questions())
            byObjective[question->ObjectiveID()].push_back(question);
        int16_t placed = 0;
        // Objectives fix the order of the groups and collection order holds within each group; a
        // question whose objective is not listed keeps custom position 0.
        for (const auto& objective : poObjectives.NewEnum()) {
            const auto found = byObjective.constFind(objective->ObjectiveID());
            if (found == byObjective.cend())
                continue;
            for (const auto& question : *found)
                question->setCustomNavPosition(placed = Vb::checkedInt16(int32_t(placed) + 1));
        }
        m_customNavLength = placed;
        // No fallback here: if the remembered question got no custom position, the current
        // position becomes 0.
        returnTo(remembered);
        m_navOrderTypeInUse = enuObjective;
    });
}

void CQuestions::IsInitialized()
{
    if (!m_initialized)
        raiseNotInitialized(m_err, kClass);
}

void CQuestions::IsRetrieved()
{
    // m_retrieved is set only at the end of RetrieveFromDatabase.
    if (!m_retrieved)
        m_err.RaiseError(AppError(errNotRetrieved, kClass, m_err.LoadString(errNotRetrieved)),
                         kClass, QStringLiteral("IsRetrieved"));
}

void CQuestions::Randomize(QuestionSetCandidates& pcolQuestionList,
                           QuestionSetQueues& pcolObjectiveQueues)
{
    wrapErrors(m_err, kClass, QStringLiteral("Randomize"), [&] {
        IsInitialized();
        std::vector<int16_t> order;
        // order receives the drawn positions for the Count candidates.
        Common::ReturnRandom(order, Vb::checkedInt16(pcolQuestionList.Count()));
        // A draw that is an order of every candidate (always, but for draws that tie at the top)
        // moves the entries in place; any other takes the long way, which fails as it always did.
        if (pcolQuestionList.permute(order)) {
            for (const QStringList& candidate : pcolQuestionList)
                pcolObjectiveQueues.add(candidate);
            return;
        }
        QuestionSetCandidates shuffled;
        shuffled.reserve(int(order.size()));
        // Rebuild path: each drawn candidate is copied, with its key when it has one, and queued
        // in drawn order.
        for (int16_t position : order) {
            const QStringList& candidate = pcolQuestionList.at(position);
            if (const std::optional<QString> key = pcolQuestionList.keyAt(position))
                shuffled.Add(candidate, *key);
            else
                shuffled.Add(candidate);
            pcolObjectiveQueues.add(candidate);
        }
        pcolQuestionList = std::move(shuffled);
    });
}

void CQuestions::RetrieveFromDatabase(const QuestionSetCandidates& pcolQuestionList,
                                      int32_t plTestID)
{
    wrapErrors(m_err, kClass, QStringLiteral("RetrieveFromDatabase"), [&] {
        IsInitialized();
        // The candidates are copied into the list type the data-access object reads from.
        QuestionCandidateList listed;
        listed.reserve(pcolQuestionList.Count());
        for (const QStringList& candidate : pcolQuestionList)
            listed.append(candidate);
        // Read where the data-access object holds them: the session reads each row once.
        const CFileAccess::HeldQuestionRows held =
            objectRef(m_dataAccess).RetrieveHeldQuestions(listed);
        const TableArray& rows = *held.held;

        // Case-study links of the test give each built question its case-study ID.
        CCaseStudyQuestionLinks links;
        links.Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
        links.Retrieve(plTestID, kProgramCallerMarker);

        // The rows of the questions to build, in the order of the candidates.
        std::vector<int> built;
        built.reserve(size_t(pcolQuestionList.Count()));
        QStringList builtIDs;
        builtIDs.reserve(pcolQuestionList.Count());
        for (const QStringList& candidate : pcolQuestionList) {
            const auto found =
                held.firstRowOf.constFind(candidate.value(QuestionSetCandidate::QuestionID));
            // Candidates with no held row are skipped, and row 0 counts as not found.
            if (found == held.firstRowOf.cend() || *found == 0)
                continue;
            built.push_back(*found);
            builtIDs.append(rows(Column::QuestionID, *found).toString());
        }
        // The references of every question are read together, when the first question needs
        // them: a question that fails to build before then leaves the content unread, as it did
        // when each question read its own.
        std::optional<ReferencesOfItems> references;

        // The cache is dropped before adding; new questions go after any already held.
        m_positionIndex = {};
        if (m_questions)
            m_questions->reserve(m_questions->Count() + int(built.size()));
        int32_t position = 1;
        for (qsizetype index = 0; index < qsizetype(built.size()); ++index) {
            const int row = built[size_t(index)];
            auto question = std::make_shared<CQuestion>();
            question->Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            question->setQuestionID(rows(Column::QuestionID, row).toString());
            question->setObjectiveID(rows(Column::ObjectiveID, row).toString());
            question->setQuestion(rows(Column::Question, row).toString());
            question->setExplanation(rows(Column::Explanation, row).toString());
            question->setFreeQuestion(Vb::toBool(rows(Column::FreeQuestion, row)));
            question->setRandomizeAnswers(Vb::toBool(rows(Column::RandomizeAnswers, row)));
            question->setDifficulty(Vb::toInt16(rows(Column::Difficulty, row)));
            question->setGraphicFileName(rows(Column::GraphicFileName, row).toString());
            question->setGraphicHeight(rows(Column::GraphicHeight, row));
            question->setGraphicWidth(rows(Column::GraphicWidth, row));
            question->setQuestionType(Vb::toInt32(rows(Column::QuestionType, row)));
            question->setSubObjectiveID(rows(Column::SubObjectiveID, row).toString());
            if (held.withXml)
                question->setXMLQuestion(rows(Column::XMLQuestion, row).toString());
            question->setIsAnswered(false);
            question->setIsMarked(false);
            question->setCaseStudyID(links.Item(question->QuestionID()));
            // Original positions count from 1 in build order; Retrieve renumbers them afterwards
            // in ReorderForCaseStudy.
            question->setOriginalNavPosition(Vb::checkedInt16(position++));
            questions().Add(question, question->Key());

            CReferences& itsReferences = *question->References();
            itsReferences.Initialize(m_dataAccess, m_errorKey, kProgramCallerMarker);
            // Built once and shared: index picks this question's entry, since builtIDs follows the
            // same order as built.
            if (!references)
                references.emplace(*m_dataAccess, builtIDs, kQuestionReferences);
            itsReferences.Retrieve(*references, index, QString());
        }
        // Every retrieval restarts navigation at the first position.
        m_currentNavPosition = 1;
        m_retrieved = true;
    });
}

CQuestions::QuestionCollection& CQuestions::questions() const
{
    // Null only after Clear.
    if (!m_questions)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *m_questions;
}

std::shared_ptr<CQuestion> CQuestions::questionAt(int32_t position, bool originalOrder) const
{
    // The collection stands in default order, so a default position is normally its own index;
    // the index below serves custom positions and a collection changed since.
    if (originalOrder && position >= 1 && position <= questions().Count()) {
        const auto& candidate = questions().at(position);
        if (candidate->OriginalNavPosition() == position)
            return candidate;
    }
    // Example: with four questions and the second removed, at(2) holds the question stored as
    // position 3, so the check above fails and the index finds no question for position 2.
    const PositionIndex& index = positionIndex();
    return (originalOrder ? index.original : index.custom).find(position);
}

CQuestions::ByPosition CQuestions::ByPosition::of(const QuestionCollection& all,
                                                  int16_t (CQuestion::*position)() const)
{
    // Builds a dense table from the lowest to the highest position found, so a lookup is one
    // subtraction; positions nobody holds stay null. Example: custom positions 0, 0, 1, 2 give
    // lowest 0 and three slots, slot 0 holding the first question left out of the custom order.
    ByPosition result;
    // An empty collection leaves held empty, so find gives null for every position.
    if (all.Count() == 0)
        return result;
    int32_t lowest = std::numeric_limits<int16_t>::max();
    int32_t highest = std::numeric_limits<int16_t>::min();
    for (const auto& question : all) {
        lowest = std::min<int32_t>(lowest, ((*question).*position)());
        highest = std::max<int32_t>(highest, ((*question).*position)());
    }
    result.lowest = lowest;
    result.held.resize(size_t(highest - lowest + 1));
    // The first question in default order keeps a position held twice.
    for (const auto& question : all) {
        auto& slot = result.held[size_t(((*question).*position)() - lowest)];
        if (!slot)
            slot = question;
    }
    return result;
}

std::shared_ptr<CQuestion> CQuestions::ByPosition::find(int32_t position) const
{
    // Positions outside the table give null.
    if (position < lowest || position - lowest >= int32_t(held.size()))
        return nullptr;
    return held[size_t(position - lowest)];
}

const CQuestions::PositionIndex& CQuestions::positionIndex() const
{
    const QuestionCollection& all = questions();
    const uint64_t changes = CQuestion::positionChanges();
    // Reused until a collection change drops it or CQuestion's position-change counter differs
    // from the one recorded when it was built.
    if (m_positionIndex.built && m_positionIndex.positionChanges == changes)
        return m_positionIndex;
    m_positionIndex = {true, changes, ByPosition::of(all, &CQuestion::OriginalNavPosition),
                       ByPosition::of(all, &CQuestion::CustomNavPosition)};
    return m_positionIndex;
}

QString CQuestions::step(int step, bool move)
{
    // Forward stops at TotalQuestions and backward at 1, giving an empty ID; a next position no
    // question holds does the same, and the position stays. Example: five questions at position 3,
    // step(1, true) returns the key at 4 and moves there; at 5 it returns empty.
    if (m_currentNavPosition == (step > 0 ? TotalQuestions() : int16_t(1)))
        return {};
    const auto question = questionAt(int32_t(m_currentNavPosition) + step, m_useOriginalNavOrder);
    if (!question)
        return {};
    if (move)
        m_currentNavPosition = Vb::checkedInt16(int32_t(m_currentNavPosition) + step);
    return question->Key();
}

int16_t CQuestions::returnTo(const QString& questionID)
{
    // An empty ID puts navigation at position 0; otherwise JumpToQuestionID sets and returns the
    // position.
    if (questionID.isEmpty()) {
        m_currentNavPosition = 0;
        return 0;
    }
    QVariant id(questionID);
    return JumpToQuestionID(id, kProgramCallerMarker);
}

int16_t CQuestions::countWhere(bool (CQuestion::*flag)() const, bool wanted) const
{
    // Counts questions whose predicate value equals wanted; the total goes through
    // Vb::checkedInt16.
    int32_t count = 0;
    for (const auto& question : questions())
        if (((*question).*flag)() == wanted)
            ++count;
    return Vb::checkedInt16(count);
}

// Trap site whose report adds a line with the current question position; severe is passed through
// to the site.
TrapSite CQuestions::navigationSite(const QString& procedure, bool severe) const
{
    // The position on entry, which the member may move before it fails.
    return {kClass, procedure, m_errorKey, severe, [position = m_currentNavPosition] {
                return QStringLiteral("\tCurrent Question:  ") + QString::number(position);
            }};
}

TrapSite CQuestions::plainSite(const QString& procedure, bool severe) const
{
    // The same site without the position line.
    return {kClass, procedure, m_errorKey, severe};
}
