#include "ControlPicture.h"

#include "ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ControlPicture {
namespace {

bool inside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

bool fits(QImageReader& reader)
{
    const QSize size = reader.size();
    return size.isValid() && size.width() <= kMaxSide && size.height() <= kMaxSide;
}

QPixmap missing()
{
    QImageReader reader(Service<ProgramFolder>::get().path() + QStringLiteral("/Images/missing.gif"));
    const QImage image = reader.read();
    if (!image.isNull())
        return QPixmap::fromImage(image);
    // Without the program's picture the place still shows that something is missing.
    QPixmap empty(32, 32);
    empty.fill(Qt::lightGray);
    QPainter painter(&empty);
    painter.setPen(Qt::red);
    painter.drawLine(0, 0, 31, 31);
    painter.drawLine(0, 31, 31, 0);
    return empty;
}

} // namespace

QString PathIn(const QString& psFolder, const QString& psName)
{
    const QString name = QString(psName).replace(u'\\', u'/').trimmed();
    if (name.isEmpty() || name.startsWith(u'/') || (name.size() > 1 && name[1] == u':') ||
        name.split(u'/').contains(QStringLiteral("..")))
        return {};
    const QString folder = QDir::cleanPath(QString(psFolder).replace(u'\\', u'/'));
    const QString path = QDir::cleanPath(folder + u'/' + name);
    if (!inside(path, folder))
        return {};
    const QFileInfo file(path);
    // A link inside the folder may still lead out of it; one that leads nowhere has no canonical
    // path and so lies nowhere inside.
    if ((file.exists() || file.isSymLink()) &&
        !inside(file.canonicalFilePath(), QFileInfo(folder).canonicalFilePath()))
        return {};
    return path;
}

QString WritablePathIn(const QString& psFolder, const QString& psName)
{
    const QString path = PathIn(psFolder, psName);
    const QFileInfo place(path);
    // A folder or any other thing but a plain file in the picture's place would take no picture.
    if (path.isEmpty() || place.isSymLink() || (place.exists() && !place.isFile()))
        return {};
    return path;
}

bool Decodes(const QByteArray& pbytData)
{
    QBuffer buffer;
    buffer.setData(pbytData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return fits(reader) && !reader.read().isNull();
}

QPixmap Load(const QString& psPath, bool* pbLoaded)
{
    QImage image;
    if (!psPath.isEmpty() && QFileInfo(psPath).isFile()) {
        QImageReader reader(psPath);
        if (fits(reader))
            image = reader.read();
    }
    if (pbLoaded)
        *pbLoaded = !image.isNull();
    return image.isNull() ? missing() : QPixmap::fromImage(image);
}

} // namespace ControlPicture
