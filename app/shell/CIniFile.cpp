#include "CIniFile.h"

#include "ErrorCodes.h"
#include "Trap.h"
#include "Win1252.h"

#include <QFile>

namespace app {
namespace {

const QString kClass = QStringLiteral("CIniFile");

// The longest value the settings-file calls hand back: their buffer holds 700 characters with
// the terminating NUL.
constexpr qsizetype kMaxValue = 699;

// The file's lines with their outer white space removed. Files written on Windows are in its code
// page; a UTF-8 file from a newer editor announces itself with a byte-order mark.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else
        text = Win1252::decode(bytes);
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        lines.append(line.trimmed());
    return lines;
}

bool isComment(const QString& line)
{
    return line.isEmpty() || line.startsWith(u';');
}

// The name of the section that the line opens, when it opens one.
std::optional<QString> sectionName(const QString& line)
{
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return line.mid(1, close - 1).trimmed();
}

// The lines of the first section of that name.
QStringList sectionLines(const QStringList& lines, const QString& section)
{
    QStringList found;
    bool inside = false;
    for (const QString& line : lines) {
        if (isComment(line))
            continue;
        if (const auto name = sectionName(line)) {
            if (inside)
                break;
            inside = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inside)
            found.append(line);
    }
    return found;
}

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

std::optional<QString> valueOf(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return unquoted(line.mid(equals + 1).trimmed());
    }
    return std::nullopt;
}

} // namespace

void CIniFile::Initialize(const QString& psFilePath)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Initialize"), [&] {
        m_fileName = psFilePath;
        m_lines.reset();
        m_initialized = true;
    });
}

void CIniFile::IsInitialized() const
{
    if (!m_initialized)
        m_err.RaiseApplicationErr(kClass, QStringLiteral("IsInitialized"), errNotInitialized,
                                  QStringLiteral("IniFile class not initialized."));
}

void CIniFile::ReadOnce()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ReadOnce"), [&] {
        IsInitialized();
        m_lines = linesOf(m_fileName);
    });
}

QStringList CIniFile::lines() const
{
    return m_lines ? *m_lines : linesOf(m_fileName);
}

QString CIniFile::ReadINISetting(const QString& psSection, const QString& psKey,
                                 const QString& psDefault) const
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("ReadINISetting"), [&] {
        IsInitialized();
        QString value =
            valueOf(sectionLines(lines(), psSection), psKey).value_or(psDefault).left(kMaxValue);
        return value.replace(QStringLiteral("[break]"), QStringLiteral("\r\n"));
    });
}

QString CIniFile::ReadINISection(const QString& psSection) const
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("ReadINISection"), [&] {
        QString text;
        for (const QString& line : sectionLines(lines(), psSection))
            text += line + QChar(u'\0');
        return text;
    });
}

} // namespace app
