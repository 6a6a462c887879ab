#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <future>
#include <map>

namespace app {

// The private-label logos decoded away from the window thread. The start-up asks for them while
// the splash window stands, and the main window's load takes them ready instead of decoding them
// between the splash and its own first paint. A picture asked for ahead serves one taking; the
// next taking reads the file again, so that a later load sees the file as it is then.
class LogoPictures {
public:
    LogoPictures() = default;
    LogoPictures(const LogoPictures&) = delete;
    LogoPictures& operator=(const LogoPictures&) = delete;
    // Waits for the decodes still running: they read into this object.
    ~LogoPictures() = default;

    // Starts decoding every file of paths that is not decoding yet; empty paths are skipped.
    void Prefetch(const QStringList& paths);
    // The picture of the file, waiting for its decode when one was started, else read now; a null
    // picture when the file is missing or no picture.
    QPixmap Take(const QString& path);

private:
    std::map<QString, std::future<QImage>> m_decoding;
};

} // namespace app
