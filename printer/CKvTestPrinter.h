#pragma once

#include "CError.h"
#include "ScoreHistoryObjective.h"
#include "ScoreHistoryRecord.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CAnswer;
class CAnswers;
class CObjective;
class CQuestion;
class CRecommendation;
class CReferenceProduct;
class CSubObjective;
class CSubObjectives;
class CTest;
class LinePrinter;
class QPrinter;
class TableArray;

// One print job: the test it prints from, the printer it prints on and what the client handed
// over, with the page model that every layout shares and the layouts themselves (questions with
// their answers, the score report with its recommendations, the learning plan, and the authoring
// layout of a whole test for test types other than 1). The job reads the client's test object as
// it is, and tells how it ended through TestPrinterDone.
class CKvTestPrinter : public QObject {
    Q_OBJECT

public:
    // The end codes of TestPrinterDone. A failed job is told as well, so that no client is left
    // waiting for a job that will never end.
    static constexpr int16_t kDoneAuthoringTest = 1;
    static constexpr int16_t kDoneAuthoringRange = 2;
    static constexpr int16_t kDoneTestEngineJob = 3;
    static constexpr int16_t kDoneCancelled = 4;
    static constexpr int16_t kDoneFailed = 5;

    CKvTestPrinter();
    ~CKvTestPrinter() override;

    std::shared_ptr<CTest> Test() const { return m_test; }
    int16_t TestType() const { return m_testType; }
    QString StudentFirstName() const { return m_studentFirstName; }
    QString StudentLastName() const { return m_studentLastName; }
    // True when a learning plan was handed over and holds rows.
    bool LearningPlanAvailable() const;
    // Ends the job without printing.
    void CancelPrinting();
    // Tells that the job ended in a failure, which its caller has shown.
    void EndFailedJob();
    void SetPrinter(std::shared_ptr<QPrinter> poPrinter);
    std::shared_ptr<QPrinter> GetPrinter() const { return m_printer; }
    // poPrinter null takes the printing layer's default printer. A past session's score record
    // with its objective rows, and a learning plan; no record and an invalid plan are missing
    // arguments.
    void Initialize(std::shared_ptr<CTest> poTest, int16_t piTestType, const QString& psAppPath,
                    std::shared_ptr<QPrinter> poPrinter, const QString& psStudentFirstName,
                    const QString& psStudentLastName,
                    const std::optional<ScoreHistoryRecord>& pScoreHistory,
                    const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                    const QVariant& pvarrLearningPlan);
    // Paper, orientation and the characters per line of the printer.
    void InitPrinter(bool pbLandscapeOrientation);
    // 1 question-number order, 2 objective order, 3 marked order: the order stays in force in the
    // session afterwards, so the caller keeps the candidate's place when it must not move.
    void SortQuestions(int16_t piSortType);
    void SetDuplexPrintingOn();
    // The authoring layout, for test types other than 1: the whole test (header, objectives,
    // questions, reference products, recommendations).
    void PrintTest();
    // The authoring layout of the header and the questions at collection positions start to end
    // (1 and the question count when missing or not numbers), then the recommendations if asked.
    void PrintAuthoringTest(const QVariant& pvStartQuestion, const QVariant& pvEndQuestion,
                            bool pbPrintRecommendations);
    // The job: piPrintMode -99 no questions, 0 the current question, 1 a range by number in the
    // order in force, 2 a selection by status; then the score report and the learning plan.
    void PrintTestEngineTest(int16_t piPrintMode, const QVariant& pvStartQuestion,
                             const QVariant& pvEndQuestion, bool pbUnanswered, bool pbCorrect,
                             bool pbIncorrect, bool pbMarked, bool pbPrintScore,
                             bool pbIsTestHistoryRequest, bool pbPrintLearningPlan);

    int16_t CharactersPerLine() const { return m_charactersPerLine; }
    bool Landscape() const { return m_landscape; }
    // Pages of the last job; 0 when it printed nothing.
    int PagesPrinted() const { return m_pagesPrinted; }
    // The name of what is printed: the test's, or the past session's for a historical print.
    QString DocumentName() const;

signals:
    void TestPrinterDone(int16_t piMode);

private:
    void IsInitialized();
    // Runs the body of a job on a new document: ends the document and tells doneCode when the
    // body succeeds; abandons the document and passes the failure on (wrapped under procedure
    // unless it is an application error) when it fails.
    void RunJob(const QString& procedure, int16_t doneCode, const std::function<void()>& body);
    // Composition and printing of lines (the page model).
    void FormatPrintString(QString& line, int16_t column, const QString& value,
                           int16_t fontSize = 0);
    void PrintText(const QString& text);
    void PrintLabelled(const QString& label, int16_t column, const QString& value);
    void PrintLabelled(int16_t labelColumn, const QString& label, int16_t column,
                       const QString& value);
    void PrintLine();
    void PrintGraphicFile(const QString& psFileName, const QString& psTitle);
    QString PictureFolder() const;

    // Questions.
    void CustomPrintQuestions(bool pbUnanswered, bool pbCorrect, bool pbIncorrect, bool pbMarked);
    void PrintQuestion(CQuestion& question);
    void PrintAnswers(const std::shared_ptr<CAnswers>& answers);
    void PrintAnswer(CAnswer& answer, int position);
    void PrintQuorvixReferences(const QString& psQuestionID, const QString& psType);
    static QString FormatPageAndChapter(const QString& chapter, const QString& firstPage,
                                        const QString& lastPage);
    // The chapter with its pages when a page is given, else the chapter alone.
    static QString ChapterAndPages(const QString& chapter, const QString& firstPage,
                                   const QString& lastPage);

    // Authoring layout.
    void PrintTestHeader();
    void PrintObjectives();
    void PrintObjective(CObjective& objective);
    void PrintSubObjectives(CSubObjectives& subObjectives);
    void PrintSubObjective(CSubObjective& subObjective);
    // The references of a FullReferencesArray (Empty when there are none).
    void PrintReferences(const QVariant& references);
    void PrintReference(const TableArray& references, int row);
    void PrintQuestions();
    void PrintReferenceProducts();
    void PrintReferenceProduct(CReferenceProduct& product);
    void PrintAuthoringRecommendations();
    // The test's questions in collection order, sorted by the field SortQuestions chose.
    std::vector<std::shared_ptr<CQuestion>> AuthoringQuestions() const;

    // Score report.
    void PrintScoreReport(bool pbHistory);
    void PrintCurrentScoreReport();
    void PrintHistoricalScoreReport();
    // A report's title in large bold type, then the body's size.
    void PrintReportTitle(const QString& title);
    // The rule under a score report's totals and the heading of its objective lines.
    void PrintObjectiveScoreHeading();
    // One objective's line of a score report: score, "correct / total", objective name.
    void PrintObjectiveScoreRow(const QString& score, const QString& correct, const QString& total,
                                const QString& name);
    void PrintRecommendations();
    void PrintRecommendation(const std::shared_ptr<CRecommendation>& recommendation);
    QString GetElapsedTime() const;
    QString GetTestingMode() const;
    static int16_t GetScoreValue(const QVariant& correct, const QVariant& total);

    // Learning plan.
    void PrintLearningPlanReport(bool pbHistory);
    void PrintLearningPlan(bool pbHistory, const TableArray& plan);

    std::shared_ptr<CTest> m_test;
    int16_t m_testType = 0;
    QString m_studentFirstName;
    QString m_studentLastName;
    std::shared_ptr<QPrinter> m_printer;
    int16_t m_charactersPerLine = 103;
    bool m_landscape = false;
    QString m_appPath;
    std::optional<ScoreHistoryRecord> m_scoreHistory;
    std::vector<ScoreHistoryObjective> m_scoreHistoryObjectives;
    QVariant m_learningPlan;
    bool m_initialized = false;
    int m_pagesPrinted = 0;
    // The field an authoring print sorts the questions by; empty for the collection's order.
    QString m_authoringSortField;
    // The page writer while a job runs.
    std::unique_ptr<LinePrinter> m_page;
    CError m_err;
};
