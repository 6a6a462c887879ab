#pragma once

#include "FileDialog.h"

#include <QString>
#include <deque>

// A save-file dialog that answers with the paths a test gives it, in turn, then with answer, and
// remembers what it offered.
class ScriptedFileDialog : public FileDialog {
public:
    ScriptedFileDialog() : m_scope(*this) {}
    QString SaveFileName(QWidget*, const QString& caption, const QString& suggestedPath,
                         const QString&) override
    {
        offeredCaption = caption;
        offeredPath = suggestedPath;
        ++shown;
        if (answers.empty())
            return answer;
        const QString next = answers.front();
        answers.pop_front();
        return next;
    }
    std::deque<QString> answers;
    QString answer;
    QString offeredCaption;
    QString offeredPath;
    int shown = 0;

private:
    Service<FileDialog>::Scoped m_scope;
};
