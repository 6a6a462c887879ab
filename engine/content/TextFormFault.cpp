#include "TextFormFault.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace {

constexpr QByteArrayView kMarkedHeader = "\xEF\xBB\xBF[";
// A test file's first line, its header, fits in the first read.
constexpr qint64 kReadSize = 4096;

// Where the first CR or LF lies from `from` on, or -1.
qsizetype firstLineEnd(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype at = from; at < bytes.size(); ++at)
        if (bytes[at] == '\r' || bytes[at] == '\n')
            return at;
    return -1;
}

// Whether a line that begins with "[" follows an LF without a CR before it, from `from` on.
bool headerAfterLoneLf(QByteArrayView bytes, qsizetype from)
{
    for (qsizetype at = bytes.indexOf("\n[", from); at >= 0; at = bytes.indexOf("\n[", at + 1))
        if (at == 0 || bytes[at - 1] != '\r')
            return true;
    return false;
}

} // namespace

QString TextFormFault(const QString& psFileName)
{
    QFile file(psFileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes;
    qsizetype lineEnd = -1;
    while (lineEnd < 0) {
        const qsizetype from = bytes.size();
        bytes += file.read(kReadSize);
        if (bytes.size() == from)
            break;
        lineEnd = firstLineEnd(bytes, from);
    }
    QStringList faults;
    if (bytes.startsWith(kMarkedHeader))
        faults << QStringLiteral(
            "it begins with a UTF-8 byte-order mark, which the test file format does not take");
    if (lineEnd >= 0 && bytes[lineEnd] == '\n') {
        // Only a file whose first line ends in LF alone is read on, for a header that it hides.
        bytes += file.readAll();
        if (headerAfterLoneLf(bytes, lineEnd))
            faults << QStringLiteral(
                "its lines end in LF alone where the test file format needs CR LF");
    }
    return faults.join(QStringLiteral(", and "));
}
