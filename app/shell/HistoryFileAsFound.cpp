#include "HistoryFileAsFound.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace app {
namespace {

// Where SQLite looks for a file's rollback journal.
QString journalOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

} // namespace

HistoryFileAsFound::HistoryFileAsFound(const QString& psPath) : m_path(psPath)
{
    // An empty journal is never played.
    if (QFileInfo(journalOf(psPath)).size() == 0)
        return;
    m_copy = psPath + u'.' + QUuid::createUuid().toString(QUuid::Id128);
    m_kept = QFile::copy(psPath, m_copy) && QFile::copy(journalOf(psPath), journalOf(m_copy));
}

HistoryFileAsFound::~HistoryFileAsFound()
{
    if (m_copy.isEmpty())
        return;
    QFile::remove(m_copy);
    QFile::remove(journalOf(m_copy));
}

bool HistoryFileAsFound::SetAsideAs(const QString& psAside)
{
    if (m_copy.isEmpty())
        return QFile::rename(m_path, psAside);
    if (!m_kept || !QFile::rename(m_copy, psAside) ||
        !QFile::rename(journalOf(m_copy), journalOf(psAside)))
        return false;
    // Whatever of the journal was not played is not the new history's either.
    const QString journal = journalOf(m_path);
    return (!QFileInfo::exists(journal) || QFile::remove(journal)) && QFile::remove(m_path);
}

} // namespace app
