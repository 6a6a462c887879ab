#pragma once

#include "CFileAccess.h"
#include "CQuestion.h"
#include "CXMLParser.h"
#include "InteractiveKinds.h"
#include "Trap.h"

#include <QStringList>
#include <memory>

// A question of the shipped sample test ("Storage Administration Practice"), read from its file
// with its answers, as a session holds it. The interactive kinds are questions 47 (drag and
// connect), 48 (create a tree), 50 (build list), 51 (reorder list) and 52 (build and reorder).
class SampleQuestion {
public:
    explicit SampleQuestion(const QString& id)
    {
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(QStringLiteral(KV_SHIPPED_DATA_DIR
                                          "/Tests/Storage Administration Practice.zuv"),
                           enuOpen);
        const QStringList fields =
            access->RetrieveRecord(QStringLiteral("Questions"), id, QString())
                .split(QStringLiteral("<z|>"));
        m_question = std::make_shared<CQuestion>();
        m_question->Initialize(access, QStringLiteral("SampleQuestion"), kProgramCallerMarker);
        m_question->setQuestionID(id);
        m_question->setQuestionType(fields.value(10).toInt());
        m_question->setXMLQuestion(fields.value(14));
        m_question->RetrieveAnswers(kProgramCallerMarker);
        const QVariantList texts = m_question->GetXMLAnswerText(true, kProgramCallerMarker);
        // Element 0 is unused; then the question's values, the correct answer and the
        // candidate's recorded answer.
        for (qsizetype i = 1; i + 2 < texts.size(); ++i)
            m_values << texts[i].toString();
        m_correct = texts.value(texts.size() - 2).toString();
    }

    // The values that Init takes and the correct answer in the form ShowAnswer takes.
    const QStringList& values() const { return m_values; }
    const QString& correct() const { return m_correct; }

    // Whether the engine judges the answer string right.
    bool judgesRight(const QString& answer)
    {
        m_question->ProcessAnswer(QVariantList{QVariant(), answer});
        return m_question->IsCorrect();
    }

    // An answer string as the engine's reader hands it back to ShowAnswer when the question is
    // shown again.
    QString shownForm(const QString& answer)
    {
        CXMLParser parser;
        return interactiveKind(m_question->QuestionType())->displayForm(parser, answer);
    }

private:
    std::shared_ptr<CQuestion> m_question;
    QStringList m_values;
    QString m_correct;
};
