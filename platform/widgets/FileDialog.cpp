/*
 * Supplies the default save-file dialog: Qt's own dialog, made once on first use and kept for the
 * program's life.
 */
#include "FileDialog.h"

#include <QFileDialog>

namespace {

class QtFileDialog : public FileDialog {
public:
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
    }
};

} // namespace

template <> FileDialog& Service<FileDialog>::defaultInstance()
{
    static QtFileDialog instance;
    return instance;
}
