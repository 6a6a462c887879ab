#pragma once

#include "CFileAccess.h"
#include "CQuestion.h"
#include "Trap.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <memory>

// A question of the sample practice test that ships in the program folder, with its answers, as
// the engine reads and checks it: the controls' tests compile an answer and hand it to this.
namespace SampleQuestion {

// The pictures folder of the sample test.
inline QString pictureFolder()
{
    return QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/StorageAdmin");
}

inline QString testFile()
{
    return QStringLiteral(KV_TEST_DATA_DIR "/../../data/Tests/Storage Administration Practice.zuv");
}

// The question's XML body: the last field of its row in the Questions section.
inline QString xmlOf(const QString& id)
{
    QFile file(testFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&file);
    bool inQuestions = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'['))
            inQuestions = line == QStringLiteral("[Questions]");
        else if (inQuestions && line.startsWith(id + u'='))
            return line.split(QStringLiteral("<z|>")).last();
    }
    return {};
}

inline std::shared_ptr<CQuestion> load(const QString& id, int32_t kind)
{
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(testFile(), enuOpen);
    auto question = std::make_shared<CQuestion>();
    question->Initialize(access, QStringLiteral("2101"), kProgramCallerMarker);
    question->setQuestionID(id);
    question->setQuestionType(kind);
    question->setXMLQuestion(xmlOf(id));
    question->RetrieveAnswers(kProgramCallerMarker);
    return question;
}

// The engine's answer-text array of the question as texts, element 0 left out.
inline QStringList answerTexts(CQuestion& question)
{
    QStringList texts;
    const QVariantList array = question.GetXMLAnswerText(true, kProgramCallerMarker);
    for (int i = 1; i < array.size(); ++i)
        texts << array[i].toString();
    return texts;
}

// Whether the engine judges the compiled answer right.
inline bool judgedRight(const QString& id, int32_t kind, const QString& answer)
{
    auto question = load(id, kind);
    question->ProcessAnswer(QVariantList{QVariant(), answer});
    return question->IsCorrect();
}

} // namespace SampleQuestion
