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

class CAnswers;
class CFileAccess;
class CReferences;
struct TrapSite;

// One question of a test in progress: its fields, its answers (loaded on first need), its study
// references, the texts with which the question window shows the answers, and the answer check.
// Public methods taking psParent raise their failures when it is the program's caller marker and
// log them otherwise; the answer check always raises.
class CQuestion {
public:
    CQuestion();
    ~CQuestion();
    CQuestion(const CQuestion&) = delete;
    CQuestion& operator=(const CQuestion&) = delete;

    QString Key() const { return m_questionID; }
    QString XMLQuestion() const { return m_xmlQuestion; }
    void setXMLQuestion(const QString& value) { m_xmlQuestion = value; }
    int16_t TotalScoreValue() const { return m_totalScoreValue; }
    void setGraphicWidth(const QVariant& value) { m_graphicWidth = value; }
    QVariant GraphicWidth() const { return m_graphicWidth; }
    void setGraphicHeight(const QVariant& value) { m_graphicHeight = value; }
    QVariant GraphicHeight() const { return m_graphicHeight; }
    void setGraphicFileName(const QString& value) { m_graphicFileName = value; }
    QString GraphicFileName() const { return m_graphicFileName; }
    // A Difficulties code, as the question's row gives it; a row may hold another number.
    int16_t Difficulty() const { return m_difficulty; }
    bool RandomizeAnswers() const { return m_randomizeAnswers; }
    bool FreeQuestion() const { return m_freeQuestion; }
    QString Explanation() const { return m_explanation; }
    QString Question() const { return m_question; }
    QString ObjectiveID() const { return m_objectiveID; }
    int16_t OriginalNavPosition() const { return m_originalNavPosition; }
    void setCustomNavPosition(int16_t value);
    int16_t CustomNavPosition() const { return m_customNavPosition; }
    QString QuestionID() const { return m_questionID; }
    // A QuestionType value; kept as a plain number because the content file may hold others.
    int32_t QuestionType() const { return m_questionType; }
    void setIsMarked(bool value) { m_isMarked = value; }
    bool IsMarked() const { return m_isMarked; }
    void setIsAnswered(bool value) { m_isAnswered = value; }
    bool IsAnswered() const { return m_isAnswered; }
    // No object until the answers are loaded.
    std::shared_ptr<CAnswers> Answers() const { return m_answers; }
    bool IsCorrect() const { return m_isCorrect; }
    void setSubObjectiveID(const QString& value) { m_subObjectiveID = value; }
    QString SubObjectiveID() const { return m_subObjectiveID; }
    void setCaseStudyID(const QString& value) { m_caseStudyID = value; }
    QString CaseStudyID() const { return m_caseStudyID; }
    bool FirstQuestionInCaseStudy() const { return m_firstQuestionInCaseStudy; }
    void setFirstQuestionInCaseStudy(bool value) { m_firstQuestionInCaseStudy = value; }
    std::shared_ptr<CReferences> References() const { return m_references; }

    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    QString GetExplanationText(const QString& psParent = QString());
    // Elements 1..3: the trimmed file name without its leading backslash, height, width.
    QVariantList GetGraphicInfo(const QString& psParent = QString());
    QString GetQuestionText(const QString& psParent = QString());
    QString GetMarkedHTML(const QString& psParent = QString());
    // Fills AnswerArray (columns 0..3) with the answer rows the question window shows for the
    // choice, fill-in and hot-spot kinds. pbShowGraphics picks mark pictures / plain texts instead
    // of input fragments; a missing one counts as false.
    ReturnType GetAnswerText(TableArray& AnswerArray,
                             std::optional<bool> pbShowGraphics = std::nullopt,
                             const QString& psParent = QString());
    // Replaces the answer list (selections and pseudo answer included) and refills
    // TotalScoreValue.
    void RetrieveAnswers(const QString& psParent = QString());
    QVariantList GetXMLQuestionText(const QString& psParent = QString());
    // Elements 1..N the question array, N+1 the stored answer, N+2 (when asked) the candidate's.
    QVariantList GetXMLAnswerText(bool pbIncludeUserAnswer = false,
                                  const QString& psParent = QString());

    // Internal to the engine: the question set fills these while it builds the question; the
    // test object records an empty adaptive answer through setIsCorrect.
    void setDifficulty(int16_t value) { m_difficulty = value; }
    void setRandomizeAnswers(bool value) { m_randomizeAnswers = value; }
    void setFreeQuestion(bool value) { m_freeQuestion = value; }
    void setExplanation(const QString& value) { m_explanation = value; }
    void setQuestion(const QString& value) { m_question = value; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }
    void setOriginalNavPosition(int16_t value);
    // Grows at every change of any question's position in either order, so that an index of the
    // positions can tell that it is out of date.
    static uint64_t positionChanges();
    void setQuestionID(const QString& value) { m_questionID = value; }
    void setQuestionType(int32_t value) { m_questionType = value; }
    void setIsCorrect(bool value) { m_isCorrect = value; }

private:
    void IsInitialized();
    void GetAnswerTextForQuesBlank(TableArray& AnswerArray, bool pbShowGraphics);
    void GetAnswerTextForQuesMarlix(TableArray& AnswerArray, bool pbShowGraphics);

public:
    // Internal to the engine: the answer check. pvAnswerArray holds the candidate's answer as a
    // QVariantList (element 0 unused). Both return false and raise every failure.
    bool ProcessAnswer(const QVariant& pvAnswerArray);
    bool ClearAnswer();

private:
    void ClearAllAnswers();
    QString GetXMLParsedUserAnswerText();
    QString GetUserAnswerTextForQuesMultiMarlix();
    // Where a public method's failure is reported: its key names the question.
    TrapSite site(const QString& procedure, bool severe) const;

    QString m_questionID;
    QString m_question;
    QString m_explanation;
    bool m_freeQuestion = false;
    bool m_randomizeAnswers = false;
    int16_t m_difficulty = 0;
    QString m_graphicFileName;
    QVariant m_graphicHeight;
    QVariant m_graphicWidth;
    QString m_objectiveID;
    QString m_subObjectiveID;
    QString m_caseStudyID;
    int16_t m_originalNavPosition = 0;
    int16_t m_customNavPosition = 0;
    bool m_firstQuestionInCaseStudy = false;
    int32_t m_questionType = 0;
    QString m_xmlQuestion;
    int16_t m_totalScoreValue = 0;
    bool m_isMarked = false;
    bool m_isAnswered = false;
    bool m_isCorrect = false;
    std::shared_ptr<CAnswers> m_answers;
    std::shared_ptr<CReferences> m_references;
    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    bool m_initialized = false;
};
