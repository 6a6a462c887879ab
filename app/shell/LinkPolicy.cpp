#include "LinkPolicy.h"

#include <QDir>
#include <QFileInfo>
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

    const QFileInfo file(absolute);
    if (!file.exists())
        return {};
    const QString real = file.canonicalFilePath();
    if (!isInside(real, QFileInfo(testsFolder).canonicalFilePath()) || !file.isFile())
        return refused(target);
    if (file.isExecutable() ||
        file.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0)
        return {{},
                QStringLiteral("The file \"") + shown(target) +
                    QStringLiteral("\" in the Tests folder is a program and was not started.")};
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
    // The message shows a web address without its query, where codes and names travel.
    return refused(url.isValid() ? url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo |
                                                       QUrl::RemoveFragment)
                                 : target);
}

} // namespace app
