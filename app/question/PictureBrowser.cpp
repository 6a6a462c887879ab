#include "PictureBrowser.h"

#include <QFileInfo>
#include <QImage>

namespace app {

PictureBrowser::PictureBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void PictureBrowser::Navigate(const QString& psPath)
{
    m_picture =
        psPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(psPath).absoluteFilePath());
    const bool shown = !m_picture.isEmpty() && !QImage(m_picture.toLocalFile()).isNull();
    m_location = shown ? m_picture.toString() : QString();
    // The one page that reaches Qt as markup is this one; the file's address goes into it
    // percent-encoded and escaped, so no name of a file can add markup of its own.
    setHtml(QStringLiteral("<html><body><img src=\"") +
            m_picture.toString(QUrl::FullyEncoded).toHtmlEscaped() +
            QStringLiteral("\"></body></html>"));
}

QVariant PictureBrowser::loadResource(int type, const QUrl& name)
{
    if (type != QTextDocument::ImageResource || m_picture.isEmpty() || name != m_picture)
        return {};
    const QImage picture(m_picture.toLocalFile());
    return picture.isNull() ? QVariant() : QVariant(picture);
}

} // namespace app
