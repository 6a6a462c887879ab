#include "PictureFetch.h"

#include "ControlPicture.h"

#include "WholeFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace PictureFetch {
namespace {

bool webAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"));
}

QString lastComponent(const QString& name)
{
    const QString last = QString(name).replace(u'\\', u'/').section(u'/', -1).trimmed();
    return last == QStringLiteral(".") || last == QStringLiteral("..") ? QString() : last;
}

QByteArray fetch(const QUrl& url, int deadlineMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QByteArray data;
    bool tooLarge = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        data += reply->readAll();
        if (data.size() > kMaxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer timeout starts again with every byte: only a deadline of its own ends a
    // transfer that trickles.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(deadlineMs);
    if (!reply->isFinished())
        loop.exec();
    if (!tooLarge)
        data += reply->readAll();
    const bool ok =
        !tooLarge && reply->error() == QNetworkReply::NoError && data.size() <= kMaxBytes;
    delete reply;
    return ok ? data : QByteArray();
}

} // namespace

bool DownloadImage(const QString& psLocation, const QString& psFileName, const QString& psFolder,
                   int piDeadlineMs)
{
    const QString name = lastComponent(psFileName);
    const QUrl url(psLocation + psFileName);
    if (name.isEmpty() || !webAddress(url))
        return false;
    const QString path = ControlPicture::WritablePathIn(psFolder, name);
    if (path.isEmpty())
        return false;
    const QByteArray data = fetch(url, piDeadlineMs);
    if (data.isEmpty() || !ControlPicture::Decodes(data))
        return false;
    // The fetch took its time: a link put in the picture's place meanwhile is not written through.
    if (ControlPicture::WritablePathIn(psFolder, name).isEmpty())
        return false;
    // Written when no call on the way failed.
    return !WholeFile::Replace(path, data);
}

QString FetchIfMissing(const QString& psLocation, const QString& psFileName,
                       const QString& psFolder)
{
    const QString path = ControlPicture::PathIn(psFolder, psFileName);
    if (path.isEmpty() || QFileInfo(path).isFile())
        return path;
    if (!webAddress(QUrl(psLocation + psFileName)))
        return path;
    QDir().mkpath(psFolder);
    // Whether or not the fetch succeeds, the caller loads what is there or the missing picture.
    DownloadImage(psLocation, psFileName, psFolder);
    return ControlPicture::PathIn(psFolder, lastComponent(psFileName));
}

} // namespace PictureFetch
