#include "LinkPolicy.h"

#include "PathTrouble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace app {
namespace {

// Long targets are cut in the message; the candidate only needs to recognise the link.
constexpr qsizetype kShownLength = 200;

QString shown(const QString& text)
{
    return text.size() > kShownLength ? text.left(kShownLength) + QStringLiteral("...") : text;
}

LinkPolicy::Decision refused(const QString& target)
{
    return {{},
            QStringLiteral("The link \"") + shown(target) +
                QStringLiteral("\" was not opened: only web pages (http or https addresses) and "
                               "files in the Tests folder can be opened.")};
}

// An address with a scheme, but not a Windows drive letter such as "C:".
bool hasScheme(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

// A document the desktop shows rather than runs: a web page, a PDF, plain text (tables of values
// and marked-up notes included) or a picture. Scripts and other text formats that a handler may
// run are none, even though they are text.
bool isDocumentType(const QMimeType& type)
{
    static const QStringList documents{QStringLiteral("text/plain"),
                                       QStringLiteral("text/csv"),
                                       QStringLiteral("text/markdown"),
                                       QStringLiteral("text/html"),
                                       QStringLiteral("application/xhtml+xml"),
                                       QStringLiteral("application/pdf")};
    const QString name = type.name();
    return documents.contains(name) ||
           (name.startsWith(QStringLiteral("image/")) && name != QStringLiteral("image/svg+xml"));
}

// The desktop picks the handler by name or by content, so both must say document; an empty file
// has no content to say anything.
bool isDocument(const QFileInfo& file)
{
    const QMimeDatabase types;
    const QMimeType byContent = types.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    return isDocumentType(types.mimeTypeForFile(file, QMimeDatabase::MatchExtension)) &&
           (file.size() == 0 || isDocumentType(byContent));
}

bool isInside(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && path.startsWith(folder + u'/');
}

LinkPolicy::Decision checkFile(const QString& target, const QString& path,
                               const QString& programFolder)
{
    const QString testsFolder = QDir::cleanPath(programFolder + QStringLiteral("/Tests"));
    QString absolute = QString(path).replace(u'\\', u'/');
    if (QDir::isRelativePath(absolute))
        absolute = programFolder + u'/' + absolute;
    absolute = QDir::cleanPath(absolute);
    if (!isInside(absolute, testsFolder))
        return refused(target);

    // A document that is gone or stands in the way is named for the candidate.
    const auto trouble = [&] {
        return LinkPolicy::Decision{{},
                                    PathTrouble::FileSentence(QStringLiteral("The document"),
                                                              absolute, PathTrouble::Use::Read)};
    };
    const QFileInfo file(absolute);
    if (!file.exists())
        return trouble();
    const QString real = file.canonicalFilePath();
    if (!isInside(real, QFileInfo(testsFolder).canonicalFilePath()))
        return refused(target);
    if (!file.isFile() || !QFile(real).open(QIODevice::ReadOnly))
        return trouble();
    if (file.isExecutable() || !isDocument(file))
        return {{},
                QStringLiteral("The file \"") + shown(target) +
                    QStringLiteral("\" in the Tests folder is not a document (a web page, PDF, "
                                   "plain text or picture) and was not opened.")};
    return {QUrl::fromLocalFile(real), {}};
}

} // namespace

LinkPolicy::Decision LinkPolicy::Check(const QString& target, const QString& programFolder)
{
    const QString trimmed = target.trimmed();
    if (trimmed.isEmpty())
        return {{}, QStringLiteral("The link has no target and was not opened.")};
    if (!hasScheme(trimmed))
        return checkFile(target, trimmed, programFolder);

    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
        !url.host().isEmpty())
        return {url, {}};
    if (url.isValid() && url.isLocalFile())
        return checkFile(target, url.toLocalFile(), programFolder);
    return refused(url.isValid() ? ShownAddress(url) : target);
}

QString LinkPolicy::ShownAddress(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}

} // namespace app
