// The score members of CTest: every call counts afresh from the session's questions, objectives
// and, in an adaptive session, the adaptive engine; nothing is stored.
#include "CTest.h"

#include "CAdaptiveObjective.h"
#include "CAdaptiveTest.h"
#include "CObjective.h"
#include "CObjectives.h"
#include "CQuestions.h"
#include "CSubObjective.h"
#include "CSubObjectives.h"
#include "ObjectRef.h"
#include "SessionRules.h"
#include "Trap.h"
#include "VbConvert.h"

namespace {

// Each score row has six columns, numbered 1 to 6.
constexpr int kScoreColumns = 6;

// Columns 3 to 5 of a score row: the questions answered, those answered correctly, and all of
// them.
void putCounts(TableArray& scores, int row, int16_t answered, int16_t correct, int16_t total)
{
    scores(3, row) = QVariant::fromValue(answered);
    scores(4, row) = QVariant::fromValue(correct);
    scores(5, row) = QVariant::fromValue(total);
}

// The counts of an objective or sub-objective, from the session's questions.
template <class Part>
void putScoreFields(TableArray& scores, int row, Part& part, CQuestions& questions)
{
    // All three counts start at 0 before GetScoreFields fills them.
    int16_t answered = 0;
    int16_t correct = 0;
    int16_t total = 0;
    part.GetScoreFields(questions, answered, correct, total, kProgramCallerMarker);
    putCounts(scores, row, answered, correct, total);
}

} // namespace

ReturnType CTest::GetScoreByTest(TableArray& pScoreArray, QVariant& piPercentScore,
                                 bool pbScoreOnlyQuestionsTaken, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetScoreByTest"), true),
        [&] {
            IsInitialized();
            // A single row of six columns, rebuilt on every call.
            pScoreArray = TableArray(kScoreColumns, 1);
            CQuestions& questions = *m_questions;
            int16_t answered = 0;
            int16_t correct = 0;
            int16_t total = 0;
            // In an adaptive session the question column repeats the answered count, and the
            // percent score comes from the adaptive engine rather than from the counts.
            if (adaptive()) {
                answered = questions.AnsweredQuestions(true);
                correct = questions.CorrectQuestions(kProgramCallerMarker);
                total = questions.AnsweredQuestions(true);
                piPercentScore = objectRef(m_adaptiveTest).TotalScore(true);
            } else {
                // Answered questions are the total less the unanswered ones. For example, with 40
                // questions, 30 answered and 24 correct, scoring only the questions taken gives 24
                // / 30 × 1000 = 800, and scoring all of them gives 24 / 40 × 1000 = 600.
                answered = Vb::checkedInt16(int32_t(questions.TotalQuestions()) -
                                            questions.UnansweredQuestions(kProgramCallerMarker));
                correct = questions.CorrectQuestions(kProgramCallerMarker);
                total = Vb::checkedInt16(questions.Count());
                piPercentScore = SessionRules::percentScore(
                    correct, answered, pbScoreOnlyQuestionsTaken ? answered : total);
            }
            pScoreArray(1, 1) = m_id;
            pScoreArray(2, 1) = m_name;
            putCounts(pScoreArray, 1, answered, correct, total);
            pScoreArray(6, 1) = QString();
            return enuSUCCESS;
        },
        enuFAILURE);
}

ReturnType CTest::GetScoreByObjective(TableArray& pScoreArray, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetScoreByObjective"), true),
        [&] {
            IsInitialized();
            // Adaptive rows follow the engine's objectives in order. Each row's text is looked up
            // in m_objectives by that objective's ID, and column 6 holds the objective's point
            // average.
            if (adaptive()) {
                CAdaptiveTest& engine = objectRef(m_adaptiveTest);
                const int32_t rows = engine.Count();
                pScoreArray = TableArray(kScoreColumns, rows);
                for (int32_t row = 1; row <= rows; ++row) {
                    const CAdaptiveObjective& objective = objectRef(engine.Item(row));
                    pScoreArray(1, row) = objective.ObjectiveID();
                    pScoreArray(2, row) =
                        objectRef(m_objectives->Item(objective.ObjectiveID(), kProgramCallerMarker))
                            .Objective();
                    putCounts(pScoreArray, row, objective.NumberAnswered(),
                              objective.NumberCorrect(), objective.NumberAnswered());
                    pScoreArray(6, row) = objective.TotalScore();
                }
                return enuSUCCESS;
            }
            // Non-adaptive rows follow m_objectives in order, with counts taken from the session's
            // questions and the test ID in column 6.
            const int32_t rows = m_objectives->Count();
            pScoreArray = TableArray(kScoreColumns, rows);
            for (int32_t row = 1; row <= rows; ++row) {
                CObjective& objective = objectRef(m_objectives->Item(row, kProgramCallerMarker));
                pScoreArray(1, row) = objective.ObjectiveID();
                pScoreArray(2, row) = objective.Objective();
                putScoreFields(pScoreArray, row, objective, *m_questions);
                pScoreArray(6, row) = m_id;
            }
            return enuSUCCESS;
        },
        enuFAILURE);
}

ReturnType CTest::GetScoreBySubObjective(TableArray& pScoreArray, const QString& psParent)
{
    return raiseOrLog(
        m_err, psParent, site(QStringLiteral("GetScoreBySubObjective"), true),
        [&] {
            IsInitialized();
            // The table starts with zero rows and grows by one row per sub-objective, so
            // objectives without sub-objectives yield an empty table. This method reads
            // m_objectives even in an adaptive session.
            int row = 0;
            pScoreArray = TableArray(kScoreColumns, row);
            for (const auto& objective : m_objectives->NewEnum()) {
                auto& subObjectives = objectRef(objective->SubObjectives());
                for (int32_t position = 1; position <= subObjectives.Count(); ++position) {
                    CSubObjective& subObjective = objectRef(subObjectives.Item(position));
                    pScoreArray.resizeRows(++row);
                    pScoreArray(1, row) = subObjective.SubObjectiveID();
                    pScoreArray(2, row) = subObjective.SubObjective();
                    putScoreFields(pScoreArray, row, subObjective, *m_questions);
                    // Column 6 links each row to its parent objective.
                    pScoreArray(6, row) = objective->ObjectiveID();
                }
            }
            return enuSUCCESS;
        },
        enuFAILURE);
}
