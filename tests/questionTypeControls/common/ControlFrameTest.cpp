// What every question control shares: the safety answers and the picture fetch.
#include "ControlPicture.h"
#include "GuidToText.h"
#include "ObjectSafety.h"
#include "PictureFetch.h"

#include "FileSizeLimit.h"
#include "TestDoubles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// An identifier as it lies in memory.
QByteArray guid(const char* text)
{
    const QUuid id(QString::fromLatin1(text));
    QByteArray bytes(16, 0);
    uint32_t data1 = id.data1;
    uint16_t data2 = id.data2;
    uint16_t data3 = id.data3;
    memcpy(bytes.data(), &data1, 4);
    memcpy(bytes.data() + 4, &data2, 2);
    memcpy(bytes.data() + 6, &data3, 2);
    memcpy(bytes.data() + 8, id.data4, 8);
    return bytes;
}

TEST(ControlFrameTest, SafetyOptionsFollowTheInterface)
{
    EXPECT_EQ(GuidToText(guid("{37d84f60-42cb-11ce-8135-00aa004bb851}").constData()),
              "{37D84F60-42CB-11CE-8135-00AA004BB851}");
    EXPECT_EQ(GuidToText(nullptr), "");

    struct Case {
        const char* iid;
        uint32_t enabledBefore;
        int32_t result;
        uint32_t enabledAfter;
    };
    const Case cases[] = {
        {"{00020400-0000-0000-C000-000000000046}", 7, ObjectSafety::kSuccess, 2},
        {"{00000109-0000-0000-C000-000000000046}", 4, ObjectSafety::kSuccess, 5},
        {"{00000109-0000-0000-C000-000000000046}", 0, ObjectSafety::kSuccess, 1},
        {"{0000010A-0000-0000-C000-000000000046}", 2, ObjectSafety::kSuccess, 3},
        {"{37D84F60-42CB-11CE-8135-00AA004BB851}", 0, ObjectSafety::kSuccess, 1},
        {"{00000000-0000-0000-C000-000000000046}", 6, ObjectSafety::kNoInterface, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iid);
        const QByteArray id = guid(c.iid);
        uint32_t supported = 0;
        uint32_t enabled = c.enabledBefore;
        EXPECT_EQ(ObjectSafety::GetInterfaceSafetyOptions(id.constData(), &supported, &enabled),
                  c.result);
        EXPECT_EQ(supported, 3u);
        EXPECT_EQ(enabled, c.enabledAfter);
        EXPECT_EQ(ObjectSafety::SetInterfaceSafetyOptions(id.constData(), 3, 3),
                  ObjectSafety::kSuccess);
    }
}

// A web server on 127.0.0.1 that answers each path with a fixed body.
class PictureServer {
public:
    PictureServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                const QByteArray path = request.split(' ').value(1);
                requests << path;
                const QByteArray body = bodies.value(path);
                const QByteArray status = bodies.contains(path) ? "200 OK" : "404 Not Found";
                socket->write("HTTP/1.1 " + status +
                              "\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
    }

    QHash<QByteArray, QByteArray> bodies;
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
};

QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(ControlFrameTest, AMissingPictureIsFetchedIntoItsFolderOnlyWhenItIsAPicture)
{
    TempProgramFolder folder;
    const QString pictures = folder.file(QStringLiteral("Tests/pics"));
    PictureServer server;
    server.bodies["/shot.png"] = pngBytes(30, 20);
    server.bodies["/text.png"] = "no picture here";
    server.bodies["/escape/shot.png"] = pngBytes(30, 20);
    server.bodies["/../escape/shot.png"] = pngBytes(30, 20);
    server.bodies["/big.png"] = QByteArray(PictureFetch::kMaxBytes + 1024, 'x');

    // A fetch creates the folder and keeps the picture under its name.
    const QString fetched = PictureFetch::FetchIfMissing(server.address(), "shot.png", pictures);
    EXPECT_EQ(fetched, pictures + QStringLiteral("/shot.png"));
    EXPECT_EQ(QImage(fetched).size(), QSize(30, 20));
    // A picture that is there is not fetched again.
    PictureFetch::FetchIfMissing(server.address(), "shot.png", pictures);
    EXPECT_EQ(server.requests.size(), 1);

    struct Case {
        const char* location;
        const char* name;
        bool fetched;
        const char* kept;
    };
    const Case cases[] = {
        {"", "text.png", false, "text.png"},
        {"", "big.png", false, "big.png"},
        {"", "absent.png", false, "absent.png"},
        // The name is reduced to its last part: nothing lands outside the folder.
        {"", "../escape/shot.png", true, "shot.png"},
        {"file:///etc/", "hostname", false, "hostname"},
        {"ftp://127.0.0.1/", "shot.png", false, "shot.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pictures + QStringLiteral("/shot.png"));
        const QString location =
            QString::fromLatin1(c.location).isEmpty() ? server.address() : c.location;
        EXPECT_EQ(PictureFetch::DownloadImage(location, c.name, pictures), c.fetched);
        EXPECT_EQ(QFile::exists(pictures + u'/' + c.kept), c.fetched);
    }
    EXPECT_FALSE(QDir(folder.file(QStringLiteral("Tests/escape"))).exists());
    // No temporary file stays behind.
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A link in the picture's place in its folder, whether its target is there or not, is never
// written through, by a fetch of the bare name or of a name with folders, which lands on the same
// place: the fetch is refused before anything is asked of the server, the question shows the
// missing picture, and nothing is written where the link leads. A link to a picture inside the
// folder is still read.
TEST(ControlFrameTest, AFetchWritesNoPictureThroughALinkInItsPlace)
{
    struct Case {
        const char* name;
        // Where the link in the picture's place leads, from the picture folder.
        const char* target;
        // The size of the picture shown; none for the missing picture.
        QSize shown;
    };
    const Case cases[] = {
        {"dangling, out of the folder", "../../outside/shot.png", QSize()},
        {"dangling, inside the folder", "absent.png", QSize()},
        {"dangling, through a second link", "hop.png", QSize()},
        {"to a picture out of the folder", "../../outside/secret.png", QSize()},
        {"to a picture inside the folder", "other.png", QSize(7, 7)},
    };
    const QByteArray secret = pngBytes(5, 5);
    const QByteArray other = pngBytes(7, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        const QString pictures = folder.file(QStringLiteral("Tests/pics"));
        const QString outside = folder.file(QStringLiteral("outside"));
        QDir().mkpath(pictures);
        QDir().mkpath(outside);
        writeBytes(outside + QStringLiteral("/secret.png"), secret);
        writeBytes(pictures + QStringLiteral("/other.png"), other);
        ASSERT_EQ(
            symlink("../../outside/hop.png", qPrintable(pictures + QStringLiteral("/hop.png"))), 0);
        const QString place = pictures + QStringLiteral("/shot.png");
        ASSERT_EQ(symlink(c.target, qPrintable(place)), 0);
        PictureServer server;
        for (const char* path : {"/shot.png", "/sub/shot.png", "/sub%5Cshot.png",
                                 "/escape/shot.png", "/../escape/shot.png"})
            server.bodies[path] = pngBytes(30, 20);

        for (const char* name :
             {"shot.png", "sub/shot.png", "sub\\shot.png", "../escape/shot.png"}) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(PictureFetch::DownloadImage(server.address(), name, pictures));
        }
        for (const char* name : {"shot.png", "sub/shot.png", "sub\\shot.png"}) {
            SCOPED_TRACE(name);
            bool loaded = false;
            const QPixmap shown = ControlPicture::Load(
                PictureFetch::FetchIfMissing(server.address(), name, pictures), &loaded);
            EXPECT_EQ(loaded, c.shown.isValid());
            EXPECT_EQ(loaded ? shown.size() : QSize(), c.shown);
        }
        EXPECT_EQ(server.requests, QList<QByteArray>());
        EXPECT_EQ(QFile::symLinkTarget(place),
                  QFileInfo(pictures + u'/' + c.target).absoluteFilePath());
        EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{"secret.png"});
        EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{"hop.png", "other.png", "shot.png"}));
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tests/escape"))));
        EXPECT_EQ(readBytes(outside + QStringLiteral("/secret.png")), secret);
        EXPECT_EQ(readBytes(pictures + QStringLiteral("/other.png")), other);
    }
}

// Something other than a plain file in the picture's place takes no picture: the fetch is refused
// before anything is asked of the server, however often the question is shown, the question shows
// the missing picture, and the place stays as it was. A plain file there, a picture that no longer
// decodes, is still replaced by a fetch.
TEST(ControlFrameTest, AFetchAsksNothingWhereSomethingButAPlainFileStandsInItsPlace)
{
    struct Case {
        const char* name;
        std::function<void(const QString& place)> make;
    };
    const Case cases[] = {
        {"an empty folder", [](const QString& place) { ASSERT_TRUE(QDir().mkpath(place)); }},
        {"a folder holding a file",
         [](const QString& place) {
             ASSERT_TRUE(QDir().mkpath(place));
             writeBytes(place + QStringLiteral("/note.txt"), "kept");
         }},
        {"a named pipe",
         [](const QString& place) { ASSERT_EQ(mkfifo(qPrintable(place), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        const QString pictures = folder.file(QStringLiteral("Tests/pics"));
        QDir().mkpath(pictures);
        const QString place = pictures + QStringLiteral("/shot.png");
        c.make(place);
        const QFileInfo before(place);
        const QStringList held = QDir(place).entryList(QDir::Files);
        PictureServer server;
        server.bodies["/shot.png"] = pngBytes(30, 20);
        EXPECT_FALSE(PictureFetch::DownloadImage(server.address(), "shot.png", pictures));
        for (int shown = 0; shown < 2; ++shown) {
            bool loaded = true;
            ControlPicture::Load(
                PictureFetch::FetchIfMissing(server.address(), "shot.png", pictures), &loaded);
            EXPECT_FALSE(loaded);
        }
        EXPECT_EQ(server.requests, QList<QByteArray>());
        EXPECT_EQ(QFileInfo(place).isDir(), before.isDir());
        EXPECT_EQ(QDir(pictures).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                           QDir::System),
                  QStringList{"shot.png"});
        EXPECT_EQ(QDir(place).entryList(QDir::Files), held);
    }

    TempProgramFolder folder;
    const QString pictures = folder.file(QStringLiteral("Tests/pics"));
    QDir().mkpath(pictures);
    writeBytes(pictures + QStringLiteral("/shot.png"), "no longer a picture");
    PictureServer server;
    server.bodies["/shot.png"] = pngBytes(30, 20);
    EXPECT_TRUE(PictureFetch::DownloadImage(server.address(), "shot.png", pictures));
    EXPECT_EQ(QImage(pictures + QStringLiteral("/shot.png")).size(), QSize(30, 20));
}

// A web server on 127.0.0.1 that answers every request with one picture, sent whole or one byte
// at a time at a steady pace, as a slow or hostile server may send it.
class TricklingServer {
public:
    TricklingServer(QByteArray body, int msPerByte) : m_body(std::move(body)), m_pace(msPerByte)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                              QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
                if (m_pace == 0) {
                    socket->write(m_body);
                    return;
                }
                auto* timer = new QTimer(socket);
                auto sent = std::make_shared<qsizetype>(0);
                QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent] {
                    socket->write(m_body.mid((*sent)++, 1));
                    if (*sent == m_body.size())
                        timer->stop();
                });
                timer->start(m_pace);
            });
        });
    }
    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
    }

private:
    QByteArray m_body;
    int m_pace;
    QTcpServer m_server;
};

// A picture that the disk cannot take whole is not kept: neither a picture cut short under its
// name nor a temporary file stays. The limits cross both the write buffer, whose bytes reach the
// file only as it is committed, and the larger writes that go straight to it.
TEST(ControlFrameTest, AFetchedPictureTheDiskCannotTakeWholeIsNotKept)
{
    TempProgramFolder folder;
    const QString pictures = folder.file(QStringLiteral("Tests/pics"));
    QDir().mkpath(pictures);
    PictureServer server;
    QImage noise(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x * y) % 256));
    QByteArray large;
    QBuffer buffer(&large);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    ASSERT_GT(large.size(), 16 * 1024);
    const QByteArray small = pngBytes(30, 20);

    const QString kept = pictures + QStringLiteral("/shot.png");
    for (const QByteArray& bytes : {small, large}) {
        server.bodies["/shot.png"] = bytes;
        const long long step = bytes.size() > 16 * 1024 ? 509 : 7;
        for (long long limit = 0; limit < bytes.size(); limit += step) {
            SCOPED_TRACE(
                QStringLiteral("%1 of %2 bytes").arg(limit).arg(bytes.size()).toStdString());
            bool fetched = false;
            {
                FileSizeLimit cap(limit);
                fetched = PictureFetch::DownloadImage(server.address(), "shot.png", pictures);
            }
            EXPECT_FALSE(fetched);
            EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden), QStringList{});
        }
        ASSERT_TRUE(PictureFetch::DownloadImage(server.address(), "shot.png", pictures));
        QFile whole(kept);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        EXPECT_EQ(whole.readAll(), bytes);
        whole.remove();
    }
}

TEST(ControlFrameTest, AFetchEndsAtItsDeadlineHoweverSteadilyTheBytesCome)
{
    struct Case {
        const char* name;
        int msPerByte;
        bool fetched;
    };
    // The picture trickles for several seconds, each byte well inside the transfer timeout; the
    // deadline is far shorter than that and far longer than a whole picture takes.
    const QByteArray picture = pngBytes(30, 20);
    ASSERT_GT(picture.size(), 60);
    const Case cases[] = {{"one byte every 100 ms", 100, false}, {"all at once", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        const QString pictures = folder.file(QStringLiteral("Tests/pics"));
        QDir().mkpath(pictures);
        TricklingServer server(picture, c.msPerByte);
        EXPECT_EQ(PictureFetch::DownloadImage(server.address(), "shot.png", pictures, 2000),
                  c.fetched);
        EXPECT_EQ(QFile::exists(pictures + QStringLiteral("/shot.png")), c.fetched);
        EXPECT_EQ(QDir(pictures).entryList(QDir::Files | QDir::Hidden).size(), c.fetched ? 1 : 0);
    }
}

} // namespace
