#pragma once

#include "CFileAccess.h"
#include "CQuestion.h"
#include "CXMLParser.h"
#include "InteractiveKinds.h"
#include "Trap.h"

#include <QStringList>
#include <memory>

// A question of the shipped sample test ("Storage Administration Practice"), read from its file
// with its answers, as a session holds it. The interactive kinds are questions 46 to 55; the
// controls' tests compile an answer and hand it to the engine through this.
class SampleQuestion {
public:
    explicit SampleQuestion(const QString& id) : m_question(load(id))
    {
        const QStringList texts = answerTexts(*m_question);
        // The question's values, then the correct answer and the candidate's recorded answer.
        m_values = texts.mid(0, texts.size() - 2);
        m_correct = texts.value(texts.size() - 2);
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

    static QString testFile()
    {
        return QStringLiteral(KV_SHIPPED_DATA_DIR "/Tests/Storage Administration Practice.zuv");
    }

    // The pictures folder of the sample test.
    static QString pictureFolder()
    {
        return QStringLiteral(KV_SHIPPED_DATA_DIR "/Tests/StorageAdmin");
    }

    // The question with its answers; kind 0 takes the kind its row gives.
    static std::shared_ptr<CQuestion> load(const QString& id, int32_t kind = 0)
    {
        auto access = std::make_shared<CFileAccess>();
        access->Initialize(testFile(), enuOpen);
        const QStringList fields =
            access->RetrieveRecord(QStringLiteral("Questions"), id, QString())
                .split(QStringLiteral("<z|>"));
        auto question = std::make_shared<CQuestion>();
        question->Initialize(access, QStringLiteral("SampleQuestion"), kProgramCallerMarker);
        question->setQuestionID(id);
        question->setQuestionType(kind != 0 ? kind : fields.value(10).toInt());
        question->setXMLQuestion(fields.value(14));
        question->RetrieveAnswers(kProgramCallerMarker);
        return question;
    }

    // The engine's answer-text array of the question as texts, element 0 left out.
    static QStringList answerTexts(CQuestion& question)
    {
        QStringList texts;
        const QVariantList array = question.GetXMLAnswerText(true, kProgramCallerMarker);
        for (qsizetype i = 1; i < array.size(); ++i)
            texts << array[i].toString();
        return texts;
    }

    // Whether the engine judges the compiled answer right.
    static bool judgedRight(const QString& id, int32_t kind, const QString& answer)
    {
        auto question = load(id, kind);
        question->ProcessAnswer(QVariantList{QVariant(), answer});
        return question->IsCorrect();
    }

private:
    std::shared_ptr<CQuestion> m_question;
    QStringList m_values;
    QString m_correct;
};
