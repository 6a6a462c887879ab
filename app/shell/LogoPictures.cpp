#include "LogoPictures.h"

#include <QImageReader>

namespace app {

void LogoPictures::Prefetch(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (path.isEmpty() || m_decoding.count(path))
            continue;
        // A QImage may be made on any thread; only the QPixmap belongs to the window thread.
        m_decoding.emplace(
            path, std::async(std::launch::async, [path] { return QImageReader(path).read(); }));
    }
}

QPixmap LogoPictures::Take(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    const auto decoding = m_decoding.find(path);
    if (decoding == m_decoding.end())
        return QPixmap(path);
    const QImage image = decoding->second.get();
    m_decoding.erase(decoding);
    return QPixmap::fromImage(image);
}

} // namespace app
