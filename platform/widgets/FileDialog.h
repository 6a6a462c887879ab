#pragma once

#include "Service.h"

#include <QString>

class QWidget;

// The platform's dialog that asks where to save a file. Tests replace it to give the file name
// that a candidate would type.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    // The chosen path, or an empty text when the candidate cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& caption,
                                 const QString& suggestedPath, const QString& filter) = 0;
};

template <> FileDialog& Service<FileDialog>::defaultInstance();
