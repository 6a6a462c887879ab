#pragma once

#include "CAdaptiveTest.h"
#include "CQuestion.h"
#include "CQuestions.h"
#include "CTest.h"
#include "TestDoubles.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The session fixture: test 7, objectives A and B, three single-choice questions per objective
// and difficulty (a11 .. a33, b11 .. b33; A.1, A.2 and B.1 as sub-objectives), each with the
// answers "R" (right) and "W" (wrong). Seven questions are free. Passing score 700, timer 30
// minutes, 10 questions by default.
inline QString sessionFixture()
{
    return QStringLiteral(KV_TEST_DATA_DIR "/session/session.zuv");
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The session's question IDs in default order.
inline QStringList idsOf(const CQuestions& questions)
{
    QStringList ids;
    for (const auto& question : questions.NewEnum())
        ids << question->QuestionID();
    return ids;
}

// How a candidate meets a question: R answers right, W wrong, - submits no answer.
inline QVariant answerFor(QChar how)
{
    if (how == u'-')
        return QVariant();
    return QVariantList{QVariant(), QString(how)};
}

struct AnswerResult {
    ReturnType result;
    bool moveOn;
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0))), clockScope(clock) {}

    // A copy of content (the fixture when empty) in the program folder, so that the test-record
    // file the session writes beside it stays there.
    QString install(const QByteArray& content = {}, const QString& name = "session.zuv")
    {
        const QString path = folder.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content.isEmpty() ? fileBytes(sessionFixture()) : content);
        return path;
    }

    // The fixture with its header row replaced.
    QByteArray withHeader(const QByteArray& row) const
    {
        QByteArray content = fileBytes(sessionFixture());
        const qsizetype start = content.indexOf("\n1=") + 1;
        const qsizetype end = content.indexOf("\r\n", start);
        return content.replace(start, end - start, row);
    }

    // A test initialised and retrieved as the main window does it.
    std::unique_ptr<CTest> loaded(const QString& path)
    {
        auto test = std::make_unique<CTest>();
        EXPECT_EQ(test->Initialize(path, QStringLiteral("LocalIface"), 3), enuSUCCESS);
        EXPECT_EQ(test->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker), enuSUCCESS);
        return test;
    }

    // Starts a session as the options window does, with the questions in file order.
    ReturnType start(CTest& test, int16_t mode, int16_t displayMode = ansrWhenComplete,
                     const QStringList& objectives = {"A", "B"}, int16_t count = 18,
                     int16_t timerMode = timrText, QVariant* missedMode = nullptr,
                     const QString& missed = {})
    {
        return test.StartTest(mode, true, displayMode, "False", QString(), QVariant(objectives),
                              count, 0, timerMode, 42, 0, false, missedMode, missed);
    }

    // Shows the question as the question window does, then hands the candidate's answer over.
    AnswerResult answer(CTest& test, const QString& id, QChar how, bool marked = false)
    {
        if (const auto question = test.Questions()->Item(id)) {
            TableArray rows;
            question->GetAnswerText(rows);
        }
        bool moveOn = false;
        const ReturnType result =
            test.ProcessLocalEngineQuestion(moveOn, id, marked, answerFor(how));
        return {result, moveOn};
    }

    // Walks the session as the question window does, from the current question to each next
    // one, answering each question as how says; returns the questions met in order.
    QStringList walk(CTest& test, const std::function<QChar(const CQuestion&)>& how)
    {
        QStringList met;
        CQuestions& questions = *test.Questions();
        QString id = questions.GetCurrentQuestionID();
        while (!id.isEmpty()) {
            met << id;
            const QChar given = how(*questions.Item(id));
            if (given != u'.') {
                EXPECT_EQ(answer(test, id, given).result, enuSUCCESS) << id.toStdString();
            }
            id = questions.GetNextQuestionID();
        }
        return met;
    }

    TempProgramFolder folder;
    FixedClock clock;
    Service<Clock>::Scoped clockScope;
};
