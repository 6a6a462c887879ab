#pragma once

#include "AppError.h"
#include "Clock.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RandomSource.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// A message box that records what it was asked to show and answers from a script (OK when the
// script is empty).
class ScriptedMessageBox : public MessageBox {
public:
    struct Shown {
        QString prompt;
        int16_t style;
        QString title;
    };

    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        shown.push_back({prompt, style, title});
        if (answers.empty())
            return Ok;
        const int16_t answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<Shown> shown;
    std::deque<int16_t> answers;
};

// Draws that tie every time: each shuffle keeps the order it was given.
class TiedDraws : public RandomSource {
public:
    float Rnd() override { return 0.5f; }
    void Randomize() override {}
};

// A fresh program folder for the duration of a test. As installed, it holds a Tests folder,
// empty until a test adds its files: a program that finds none says so at start.
class TempProgramFolder {
public:
    TempProgramFolder() : m_folder(m_dir.path()), m_scope(m_folder)
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Tests"));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    FixedProgramFolder m_folder;
    Service<ProgramFolder>::Scoped m_scope;
};

// Runs body and returns the AppError it raised; fails the test when it raised none.
inline AppError raisedBy(const std::function<void()>& body)
{
    try {
        body();
    } catch (const AppError& e) {
        return e;
    }
    ADD_FAILURE() << "no error was raised";
    return {};
}
