/*
 * Keeps where each section of one table file lies, and reuses that only while fstat shows the same
 * regular file, read in the same form, with times settled before the last whole read. read first
 * asks describes; on a match it finds the header among m_sections and returns either the held
 * whole-file bytes or just that body, read from its offset. Otherwise it reads the whole file,
 * splits it with TableFileText::splitBlocks, and records the identity, form, read time and bytes.
 * holds answers from the index alone, and clear forces the next read to be whole.
 */
#include "SectionIndex.h"

#include "AppError.h"

#include <QFile>
#include <sys/stat.h>

namespace {

bool operator<(const timespec& a, const timespec& b)
{
    // Orders by seconds first and only then by nanoseconds, so 5 s 900 ns comes before 6 s 0 ns.
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

bool operator==(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool SectionIndex::Identity::operator==(const Identity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified == other.modified && changed == other.changed;
}

std::optional<SectionIndex::Identity> SectionIndex::identityOf(const QFile& file)
{
    struct stat status {};
    if (fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return Identity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool SectionIndex::describes(const std::optional<Identity>& identity,
                             TableFileText::Form form) const
{
    // A file whose identity cannot be taken, or no recorded identity, never matches, so such a
    // file is read whole every time.
    if (!identity || !m_identity || !(*m_identity == *identity) || form != m_form)
        return false;
    // Only times a full step before the whole read prove that no later change shares them.
    const timespec settled{m_readAt.tv_sec - m_timestampStep, m_readAt.tv_nsec};
    // Example: read whole at 100.5 s with a step of 2 gives settled 98.5 s; a file changed at 99.0
    // s is not trusted and is read whole again.
    return identity->changed < settled && identity->modified < settled;
}

std::optional<TableFileText::Range> SectionIndex::find(QByteArrayView header) const
{
    for (const Section& section : m_sections) {
        if (section.headerLine.startsWith(header))
            return section.body;
    }
    return std::nullopt;
}

QByteArray SectionIndex::read(QFile& file, QByteArrayView header,
                              std::optional<TableFileText::Range>& body, TableFileText::Form form)
{
    const std::optional<Identity> identity = identityOf(file);
    if (describes(identity, form)) {
        body = find(header);
        if (!body)
            return {};
        // The held bytes are the whole file, and body keeps its whole-file offsets, which fit
        // them.
        if (!m_bytes.isNull())
            return m_bytes;
        const qint64 length = body->end - body->begin;
        QByteArray bytes;
        if (file.seek(body->begin))
            bytes = file.read(length);
        if (file.error() != QFileDevice::NoError)
            RuntimeError::raise(RuntimeError::PathFileAccess);
        // A file cut short since it was examined is read whole below.
        if (bytes.size() == length) {
            // The bytes returned are only the body, so its range now starts at 0.
            body = TableFileText::Range{0, length};
            return bytes;
        }
        // Rewinds for the whole read below, which also indexes the file anew.
        file.seek(0);
    }

    timespec readAt{};
    // The time is taken before readAll, so a change that lands during the read falls after readAt
    // and still counts as unsettled.
    clock_gettime(CLOCK_REALTIME, &readAt);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        RuntimeError::raise(RuntimeError::PathFileAccess);
    m_sections.clear();
    for (const TableFileText::Block& block : TableFileText::splitBlocks(bytes, form)) {
        // The lines before the first "[" line have no header and are no section.
        if (block.headerLine.isNull())
            continue;
        // The body starts after the header line and its line end.
        qsizetype begin = block.lines.begin;
        QByteArrayView line;
        // Called only to move begin past the header line and its line end; the line itself is not
        // used.
        TableFileText::nextLine(QByteArrayView(bytes), begin, line, form);
        // Offsets are into the whole file, which is why the body-only path above can seek to them.
        m_sections.append({block.headerLine.toByteArray(), {begin, block.lines.end}});
    }
    m_identity = identity;
    m_form = form;
    m_readAt = readAt;
    m_bytes = bytes;
    // Looked up in the fresh index, with whole-file offsets that match the bytes returned.
    body = find(header);
    return bytes;
}

std::optional<bool> SectionIndex::holds(const QFile& file, QByteArrayView header,
                                        TableFileText::Form form) const
{
    if (!describes(identityOf(file), form))
        return std::nullopt;
    return find(header).has_value();
}

void SectionIndex::clear()
{
    m_identity.reset();
    m_sections.clear();
    m_bytes.clear();
}
