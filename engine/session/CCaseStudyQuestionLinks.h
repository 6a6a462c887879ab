#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "KeyedList.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class CFileAccess;

// The map from question ID to case-study ID of one test, as its QuestionCaseStudyLinks section
// lists it. The question set builds one each time it reads a session's questions and stamps every
// question with its case study.
class CCaseStudyQuestionLinks {
public:
    CCaseStudyQuestionLinks();
    ~CCaseStudyQuestionLinks();
    CCaseStudyQuestionLinks(const CCaseStudyQuestionLinks&) = delete;
    CCaseStudyQuestionLinks& operator=(const CCaseStudyQuestionLinks&) = delete;

    // The number of links loaded (a 32-bit integer).
    QVariant Count() const;
    // The case-study IDs in row order.
    std::vector<QString> NewEnum() const;
    // enuFAILURE after a failure that it logged (no data-access object); the links then stay
    // uninitialised.
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent = QString());
    // The case-study ID linked to a question ID (a text), or at a position (a number); empty text
    // when there is none. Raises only when the object is not initialised.
    QString Item(const QVariant& vntIndexKey);

    // Internal to the engine: loads the links; enuFAILURE after a failure that it logged. A
    // question ID in two rows (letter case ignored) fails at the second.
    ReturnType Retrieve(int32_t plTestID, const QString& psParent = QString());

private:
    void IsInitialized();

    KeyedList<QString> m_links;
    std::shared_ptr<CFileAccess> m_dataAccess;
    CError m_err;
    QString m_errorKey;
    bool m_initialized = false;
};
