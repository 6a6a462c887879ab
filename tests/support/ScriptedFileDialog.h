#pragma once

#include "FileDialog.h"

#include <QString>

// A save-file dialog that answers with the path a test gives it and remembers what it offered.
class ScriptedFileDialog : public FileDialog {
public:
    ScriptedFileDialog() : m_scope(*this) {}
    QString SaveFileName(QWidget*, const QString& caption, const QString& suggestedPath,
                         const QString&) override
    {
        offeredCaption = caption;
        offeredPath = suggestedPath;
        return answer;
    }
    QString answer;
    QString offeredCaption;
    QString offeredPath;

private:
    Service<FileDialog>::Scoped m_scope;
};
