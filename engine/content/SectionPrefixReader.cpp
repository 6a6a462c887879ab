#include "SectionPrefixReader.h"

#include "AppError.h"

#include <QFile>

namespace {

// A test header and the next keys fit in the first read; each further read doubles the last.
constexpr qint64 kFirstRead = 8 * 1024;

// Appends the next bytes of the file to bytes; false at the end of the file.
bool readMore(QFile& file, QByteArray& bytes, qint64& wanted)
{
    const qsizetype had = bytes.size();
    bytes.resize(had + wanted);
    const qint64 got = file.read(bytes.data() + had, wanted);
    if (got < 0 || file.error() != QFileDevice::NoError)
        RuntimeError::raise(RuntimeError::PathFileAccess);
    bytes.resize(had + got);
    wanted *= 2;
    return got > 0;
}

// Where the line that starts at pos ends and the next begins, as TableFileText::nextLine cuts
// lines; nothing while bytes stop before that is certain (a line end not seen yet, or a CR whose
// LF may still follow), unless the file has ended.
std::optional<TableFileText::Range> lineAt(QByteArrayView bytes, qsizetype pos, bool ended)
{
    const qsizetype cr = bytes.indexOf('\r', pos);
    if (cr < 0)
        return ended ? std::optional(TableFileText::Range{bytes.size(), bytes.size()})
                     : std::nullopt;
    if (cr + 1 == bytes.size() && !ended)
        return std::nullopt;
    const qsizetype next = cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? cr + 2 : cr + 1;
    return TableFileText::Range{cr, next};
}

} // namespace

QByteArray SectionPrefixReader::read(QFile& file, QByteArrayView header,
                                     std::optional<TableFileText::Range>& body)
{
    body.reset();
    QByteArray bytes;
    qint64 wanted = kFirstRead;
    bool ended = false;
    // The line not looked at yet, and where the wanted body begins once its header is found.
    qsizetype pos = 0;
    std::optional<qsizetype> begin;
    while (true) {
        ended = !readMore(file, bytes, wanted);
        const QByteArrayView view(bytes);
        while (pos < view.size()) {
            const std::optional<TableFileText::Range> end = lineAt(view, pos, ended);
            if (!end)
                break;
            const QByteArrayView line = view.sliced(pos, end->begin - pos);
            if (line.startsWith('[')) {
                // The next section's header line ends the body.
                if (begin) {
                    body = TableFileText::Range{*begin, pos};
                    return bytes;
                }
                if (line.startsWith(header))
                    begin = end->end;
            }
            pos = end->end;
        }
        if (ended) {
            if (begin)
                body = TableFileText::Range{*begin, bytes.size()};
            return bytes;
        }
    }
}
