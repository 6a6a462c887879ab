#pragma once

#include "CAnswer.h"
#include "CAnswers.h"
#include "CFileAccess.h"
#include "CQuestion.h"
#include "Trap.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

// The answers of every question kind, as a test content file holds them.
inline std::shared_ptr<CFileAccess> answersFile()
{
    auto access = std::make_shared<CFileAccess>();
    access->Initialize(QStringLiteral(KV_TEST_DATA_DIR "/questions/answers.zuv"), enuOpen);
    return access;
}

// A question of the fixture with its answers loaded.
inline std::shared_ptr<CQuestion> loadedQuestion(const QString& id, int32_t kind,
                                                 const QString& xmlQuestion = QString())
{
    auto question = std::make_shared<CQuestion>();
    question->Initialize(answersFile(), QStringLiteral("T1"), kProgramCallerMarker);
    question->setQuestionID(id);
    question->setQuestionType(kind);
    question->setXMLQuestion(xmlQuestion);
    question->RetrieveAnswers(kProgramCallerMarker);
    return question;
}

// The candidate's answer as the question window hands it over: element 0 unused.
inline QVariantList userAnswer(const QStringList& entries)
{
    QVariantList answer{QVariant()};
    for (const QString& entry : entries)
        answer.append(entry);
    return answer;
}

// The answer XML of the list kinds (build list, reorder list, build and reorder).
inline QString items(const QStringList& texts)
{
    QString xml = QStringLiteral("<answer>");
    for (const QString& text : texts)
        xml += QStringLiteral("<answeritem><answeritemtext>%1</answeritemtext></answeritem>")
                   .arg(text);
    return xml + QStringLiteral("</answer>");
}

inline QStringList selectedIds(CAnswers& answers)
{
    QStringList ids;
    for (const auto& answer : answers.NewEnum())
        if (answer->AnswerSelected())
            ids << answer->AnswerID();
    return ids;
}

inline QStringList answerIds(CAnswers& answers)
{
    QStringList ids;
    for (const auto& answer : answers.NewEnum())
        ids << answer->AnswerID();
    return ids;
}

// The error reports a test wrote: the severe log and the daily logs, all read as text.
struct WrittenLogs {
    QString severe;
    QString daily;
};

inline WrittenLogs writtenLogs(const QString& folder)
{
    WrittenLogs logs;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        (name == QStringLiteral("severe.log") ? logs.severe : logs.daily) +=
            QString::fromLatin1(file.readAll());
    }
    return logs;
}
