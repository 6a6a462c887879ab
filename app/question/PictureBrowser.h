#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

namespace app {

// A read-only page that shows one picture file. The page is the program's own, built around the
// file's address; the browser loads that picture from the local disk and nothing else: no other
// resource, no network, no link followed.
class PictureBrowser : public QTextBrowser {
public:
    explicit PictureBrowser(QWidget* parent = nullptr);

    // Shows the picture file at psPath.
    void Navigate(const QString& psPath);
    // The address of the picture on show; empty while none could be shown.
    QString LocationURL() const { return m_location; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl m_picture;
    QString m_location;
};

} // namespace app
