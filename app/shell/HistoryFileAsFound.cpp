#include "HistoryFileAsFound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// Where SQLite looks for a file's rollback journal.
QString journalOf(const QString& path)
{
    return path + QStringLiteral("-journal");
}

// The copies of the file: its name, a dot and 32 hexadecimal digits, each with its journal. Files
// set aside ("KvLocal-20260314-093000.mdb") and any other file beside it do not match.
QStringList copiesOf(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copy(QStringLiteral("^") +
                                      QRegularExpression::escape(file.fileName()) +
                                      QStringLiteral("\\.[0-9a-f]{32}(-journal)?$"),
                                  QRegularExpression::CaseInsensitiveOption);
    const QDir folder = file.dir();
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (copy.match(name).hasMatch())
            copies << folder.filePath(name);
    return copies;
}

// Gives the file a second name in its folder.
bool addName(const QString& path, const QString& name)
{
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(name).constData()) == 0;
}

// The other name of a file that stands under two in its folder, or "" when it stands under one.
QString otherNameOf(const QString& path)
{
    struct stat copy {};
    if (::stat(QFile::encodeName(path).constData(), &copy) != 0 || copy.st_nlink < 2)
        return {};
    const QDir folder = QFileInfo(path).dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString other = folder.filePath(name);
        struct stat file {};
        if (other != path && ::stat(QFile::encodeName(other).constData(), &file) == 0 &&
            file.st_dev == copy.st_dev && file.st_ino == copy.st_ino)
            return other;
    }
    return {};
}

// Removes the copies of the file. A copy that a start killed while setting it aside left standing
// under its name set aside too first gets its journal beside that name.
void removeCopiesOf(const QString& path)
{
    for (const QString& copy : copiesOf(path)) {
        if (copy.endsWith(QStringLiteral("-journal")))
            continue;
        const QString aside = otherNameOf(copy);
        if (!aside.isEmpty() && QFileInfo::exists(journalOf(copy)) &&
            !QFile::rename(journalOf(copy), journalOf(aside)))
            return;
    }
    for (const QString& copy : copiesOf(path))
        QFile::remove(copy);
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
    // The copy's own name goes last: until its journal stands beside the name set aside, the copy
    // stands under both, and a start that would remove it puts the journal there instead. Where
    // the folder takes no second name for a file, the copy is moved at once.
    if (!addName(m_copy, psAside) && !QFile::rename(m_copy, psAside))
        return false;
    const QString copy = std::exchange(m_copy, QString());
    // A step that fails leaves what a kill there leaves, for the next start to finish.
    if (!QFile::rename(journalOf(copy), journalOf(psAside)))
        return false;
    QFile::remove(copy);
    // Whatever of the journal was not played is not the new history's either.
    return (!QFileInfo::exists(journal) || QFile::remove(journal)) && QFile::remove(m_path);
}

} // namespace app
