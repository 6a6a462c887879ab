#include "HistoryFileAsFound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace app {
namespace {

// Where SQLite looks for a file's rollback journal.
QString journalOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

// The copies of the file: its name, a dot and 32 hexadecimal digits, each with its journal. Files
// set aside ("KvLocal-20260314-093000.mdb") and any other file beside it do not match.
void removeCopiesOf(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copy(QStringLiteral("^") +
                                      QRegularExpression::escape(file.fileName()) +
                                      QStringLiteral("\\.[0-9a-f]{32}(-journal)?$"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (copy.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

} // namespace

HistoryFileAsFound::HistoryFileAsFound(const QString& psPath) : m_path(psPath)
{
    // An empty journal is never played.
    if (QFileInfo(journalOf(psPath)).size() == 0)
        return;
    // What an earlier start left of the same file and journal; its room may be needed now.
    removeCopiesOf(psPath);
    m_copy = psPath + u'.' + QUuid::createUuid().toString(QUuid::Id128);
    if (QFile::copy(psPath, m_copy) && QFile::copy(journalOf(psPath), journalOf(m_copy)))
        return;
    QFile::remove(m_copy);
    m_copy.clear();
}

HistoryFileAsFound::~HistoryFileAsFound()
{
    if (m_copy.isEmpty())
        return;
    QFile::remove(m_copy);
    QFile::remove(journalOf(m_copy));
}

void HistoryFileAsFound::RemoveCopies()
{
    removeCopiesOf(m_path);
    m_copy.clear();
}

bool HistoryFileAsFound::SetAsideAs(const QString& psAside)
{
    const QString journal = journalOf(m_path);
    // A journal left beside the file would be played into the new history made in its place.
    if (m_copy.isEmpty())
        return QFile::rename(m_path, psAside) &&
               (!QFileInfo::exists(journal) || QFile::rename(journal, journalOf(psAside)));
    if (!QFile::rename(m_copy, psAside) || !QFile::rename(journalOf(m_copy), journalOf(psAside)))
        return false;
    // Whatever of the journal was not played is not the new history's either.
    return (!QFileInfo::exists(journal) || QFile::remove(journal)) && QFile::remove(m_path);
}

} // namespace app
