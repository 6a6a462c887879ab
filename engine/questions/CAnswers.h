#pragma once

#include "CAnswer.h"
#include "CError.h"
#include "ObjectCollection.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;

// The answers of one question in list order, keyed by answer ID (case-insensitive): loaded from
// the Answers section, optionally shuffled, marked by the answer check. Members taking psParent
// raise their failures when it is the program's caller marker and log them otherwise.
class CAnswers {
public:
    CAnswers();
    ~CAnswers();
    CAnswers(const CAnswers&) = delete;
    CAnswers& operator=(const CAnswers&) = delete;

    bool IsRetrieved() const { return m_retrieved; }
    // Fails (91) once Clear has released the list.
    int32_t Count() const;
    // The number of answers whose score value is exactly 1.
    int16_t NumCorrect(const QString& psParent = QString());
    // A number is a position, a text always a key.
    std::shared_ptr<CAnswer> Item(const QVariant& vntIndexKey, const QString& psParent = QString());
    // Whether some answer ID equals pvKey as text, letter case significant.
    bool ItemExists(const QVariant& pvKey, const QString& psParent = QString());
    // The answers in list order.
    std::vector<std::shared_ptr<CAnswer>> NewEnum() const;
    void Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the list without making a new one.
    void Clear(const QString& psParent = QString());
    std::shared_ptr<CAnswer> Add(const QString& psAnswerID, const QString& psAnswer,
                                 int16_t piScoreValue, bool pbAnswerSelected,
                                 const QString& psParent = QString());
    // Appends the question's answers in file order; piQuestionTotalScore receives the sum of the
    // positive score values.
    void Retrieve(const QString& psQuestionID, int16_t& piQuestionTotalScore,
                  const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // The first selected answer in list order; poAnswer is untouched when none is selected.
    bool GetSelectedAnswer(std::shared_ptr<CAnswer>& poAnswer, const QString& psParent = QString());
    // The value as text without its outer spaces and without backspace, tab, line-feed and
    // carriage-return characters; an empty text after a logged failure.
    QString RemoveSpecialChars(const QVariant& pvValue, const QString& psParent = QString());

private:
    void IsInitialized();

public:
    // Internal to the engine: puts the retrieved answers in random order; its failures are
    // always raised.
    void Randomize();

private:
    std::shared_ptr<CFileAccess> m_dataAccess;
    CError m_err;
    ObjectCollection<CAnswer> m_answers;
    bool m_initialized = false;
    bool m_retrieved = false;
    QString m_errorKey;
};
