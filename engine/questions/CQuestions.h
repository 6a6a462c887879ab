#pragma once

#include "CCommon.h"
#include "CError.h"
#include "EngineTypes.h"
#include "KeyedList.h"
#include "QuestionSetCandidates.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CAdaptiveTest;
class CFileAccess;
class CObjectives;
class CQuestion;
class QuestionSetQueues;
struct TrapSite;

// The questions of one session: selected per objective, shuffled, cut to the requested number,
// grouped by case study, and walked in the default order or a custom one (by objective, marked
// only, adaptive). Members taking psParent raise their failures when it is the program's caller
// marker and otherwise log them and return an empty result.
class CQuestions {
public:
    using QuestionCollection = KeyedList<std::shared_ptr<CQuestion>>;

    CQuestions();
    ~CQuestions();
    CQuestions(const CQuestions&) = delete;
    CQuestions& operator=(const CQuestions&) = delete;

    int16_t NavOrderTypeInUse() const { return m_navOrderTypeInUse; }
    void setNavOrderTypeInUse(int16_t value) { m_navOrderTypeInUse = value; }
    int16_t CurrentNavPosition() const { return m_currentNavPosition; }
    // Fails once Clear has dropped the questions.
    int16_t TotalQuestions() const;
    bool UseOriginalNavOrder() const { return m_useOriginalNavOrder; }
    // True returns to the default order keeping the current question current; False only
    // switches the flag. A failure is always logged.
    void setUseOriginalNavOrder(bool value);
    int16_t CustomNavLength() const { return m_customNavLength; }
    void setCustomNavLength(int16_t value) { m_customNavLength = value; }
    bool IncludesCaseStudyQuestions() const { return m_includesCaseStudyQuestions; }
    int16_t UnansweredQuestions(const QString& psParent = QString());
    // Raises its failures when pbRaiseErrors is true.
    int16_t AnsweredQuestions(bool pbRaiseErrors = false);
    int16_t MarkedQuestions(const QString& psParent = QString());
    int16_t CorrectQuestions(const QString& psParent = QString());
    // By question ID (a text) or 1-based position in the default order (a number).
    std::shared_ptr<CQuestion> Item(const QVariant& vntIndexKey,
                                    const QString& psParent = QString());
    // Fails once Clear has dropped the questions.
    int32_t Count() const;
    // psQuestionID is turned into its text form in place and always looked up as an ID. The
    // result is the new current position: 0 for a question outside the custom order in use.
    int16_t JumpToQuestionID(QVariant& psQuestionID, const QString& psParent = QString());
    QString GetCurrentQuestionID(const QString& psParent = QString());
    // The ID at a position of the order in use, or of the default order when asked; empty text
    // when no question stands there.
    QString GetIDForQuestionNumber(int16_t piNavPosition, bool pbUseOriginalNavOrder = false,
                                   const QString& psParent = QString());
    QString GetNextQuestionID(const QString& psParent = QString());
    QString GetPreviousQuestionID(const QString& psParent = QString());
    // Drops the question collection itself: every later member that reaches the questions fails.
    void Clear(const QString& psParent = QString());
    void ClearCustomNavOrder(const QString& psParent = QString());
    // The other questions keep their positions.
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // The questions in default order.
    std::vector<std::shared_ptr<CQuestion>> NewEnum() const;
    // Selects, orders and builds the session's questions; call once per set. pvMissedQuestionArray
    // is Empty or a QVariantList of question IDs.
    void Retrieve(CObjectives& poObjectives, int16_t piTotalQuestions, bool pbFreeTest,
                  bool pbRandomizeQuestions, int16_t piTestingMode, int32_t plTestID,
                  CAdaptiveTest* poAdaptiveTest = nullptr, bool pbMissedQuestionMode = false,
                  const QVariant& pvMissedQuestionArray = QVariant(),
                  const QString& psParent = QString());
    // Compares the question IDs exactly, letter case included.
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The questions without a case study first, then one block per case study in the order the
    // case studies first appear, renumbered 1 to n; rebuilds the case-study lists. Never fails.
    QuestionCollection ReorderForCaseStudy(const QuestionCollection& QuestionCol);
    // The same, reordering the collection given in place where it can.
    QuestionCollection ReorderForCaseStudy(QuestionCollection&& QuestionCol);
    QString GetFirstQuestionInCaseStudy(const QString& strCaseStudyID) const;
    QString PreviewNextQuestionID(const QString& psParent = QString());
    QString PreviewPreviousQuestionID(const QString& psParent = QString());
    // Empty text gives the first case study, a listed ID the one after it; else empty text.
    QString GetNextCaseStudy(const QVariant& strCaseStudyID) const;
    std::shared_ptr<CQuestion> ReturnCurrentQuestion(const QString& psParent = QString());
    int16_t NumberOfCaseStudysIncluded() const;

    // Internal to the engine.
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // The IDs of the questions not answered correctly, last first, comma-separated.
    QString MissedQuestionsList();
    // Custom order of the marked questions; raises its failures.
    void NavigateByMarked();
    // Custom order grouped by the given objectives in their order; raises its failures.
    void NavigateByObjectives(CObjectives& poObjectives);

private:
    void IsInitialized();
    void IsRetrieved();
    void Randomize(QuestionSetCandidates& pcolQuestionList, QuestionSetQueues& pcolObjectiveQueues);
    void RetrieveFromDatabase(const QuestionSetCandidates& pcolQuestionList, int32_t plTestID);

    QuestionCollection& questions() const;
    // The first question, in default order, at the position of the chosen order; none when no
    // question stands there.
    std::shared_ptr<CQuestion> questionAt(int32_t position, bool originalOrder) const;
    // For each position of either order, the first question in default order that stands there.
    // Built when a lookup needs it; dropped with every change of the collection and outdated by
    // every change of a question's position, wherever it was made. Walking a custom order would
    // otherwise pass over the questions before each one it finds.
    // The questions of one order by position, one slot per position from the lowest to the
    // highest held: positions are 16 bits, and gapless in every order the engine builds.
    struct ByPosition {
        int32_t lowest = 0;
        std::vector<std::shared_ptr<CQuestion>> held;
        static ByPosition of(const QuestionCollection& all, int16_t (CQuestion::*position)() const);
        std::shared_ptr<CQuestion> find(int32_t position) const;
    };
    struct PositionIndex {
        bool built = false;
        uint64_t positionChanges = 0;
        ByPosition original;
        ByPosition custom;
    };
    const PositionIndex& positionIndex() const;
    // The next (step 1) or previous (step -1) question ID, moving there when asked.
    QString step(int step, bool move);
    // Jumps back to a question after a new custom order was built; no question means position 0.
    int16_t returnTo(const QString& questionID);
    int16_t countWhere(bool (CQuestion::*flag)() const, bool wanted) const;
    TrapSite navigationSite(const QString& procedure, bool severe) const;
    TrapSite plainSite(const QString& procedure, bool severe) const;

    std::unique_ptr<QuestionCollection> m_questions;
    mutable PositionIndex m_positionIndex;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    bool m_initialized = false;
    bool m_retrieved = false;
    int16_t m_currentNavPosition = 0;
    bool m_useOriginalNavOrder = false;
    int16_t m_navOrderTypeInUse = 0;
    int16_t m_customNavLength = 0;
    bool m_includesCaseStudyQuestions = false;
    // The case studies in the order of their blocks, each found by its ID exactly as listed: the
    // walk from one case study to the next asks for the position of every one in turn.
    struct CaseStudyOrder {
        std::vector<QString> listed;
        QHash<QString, int> indexOf;
    };
    // Absent until the first reordering.
    std::unique_ptr<CaseStudyOrder> m_caseStudies;
    std::unique_ptr<KeyedList<QString>> m_firstQuestions;
    CCommon m_common;
    CError m_err;
};
