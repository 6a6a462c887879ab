/*
 * Resolves names from test content to paths below the program's Tests folder. Both functions
 * accept backslash or slash locations, turn drive-rooted or climbing ones into the empty text, and
 * clean the result. PathOf also demands an existing file whose resolved path stays inside the
 * folder.
 */
#include "TestsPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace app::TestsPicture {
namespace {

// Only a whole ".." segment counts, so "a..b" passes; callers have already turned backslashes into
// slashes.
bool climbs(const QString& path)
{
    return path.split(u'/').contains(QStringLiteral(".."));
}

bool isInside(const QString& path, const QString& folder)
{
    // The "/" after the folder keeps ".../Tests2/x" from passing as inside ".../Tests". An empty
    // folder, which is what canonicalFilePath gives for a missing folder, contains nothing.
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

} // namespace

QString PathOf(const QString& psProgramFolder, const QString& psGraphicsLocation,
               const QString& psFileName)
{
    const QString location = QString(psGraphicsLocation).replace(u'\\', u'/').trimmed();
    const QString name = QString(psFileName).replace(u'\\', u'/').trimmed();
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (name.isEmpty() || name.startsWith(u'/') || drive.match(name).hasMatch() ||
        drive.match(location).hasMatch() || climbs(name) || climbs(location))
        return {};

    const QString testsFolder = QDir::cleanPath(psProgramFolder + QStringLiteral("/Tests"));
    const QString path = QDir::cleanPath(testsFolder + u'/' + location + u'/' + name);
    if (!isInside(path, testsFolder))
        return {};
    const QFileInfo file(path);
    // canonicalFilePath is empty for a missing file, so existence is checked before it.
    if (!file.exists())
        return {};
    // A link inside the folder may still lead out of it.
    const QString real = file.canonicalFilePath();
    if (!file.isFile() || !isInside(real, QFileInfo(testsFolder).canonicalFilePath()))
        return {};
    return real;
}

// Nothing is checked on disk here: "Net\Pics" gives "<program>/Tests/Net/Pics" whether or not it
// exists.
QString FolderOf(const QString& psProgramFolder, const QString& psGraphicsLocation)
{
    const QString location = QString(psGraphicsLocation).replace(u'\\', u'/').trimmed();
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (drive.match(location).hasMatch() || climbs(location))
        return {};
    const QString testsFolder = QDir::cleanPath(psProgramFolder + QStringLiteral("/Tests"));
    return QDir::cleanPath(testsFolder + u'/' + location);
}

} // namespace app::TestsPicture
