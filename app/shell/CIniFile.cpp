#include "CIniFile.h"

#include "ErrorCodes.h"
#include "Trap.h"
#include "WholeFile.h"
#include "Win1252.h"

#include <QFile>

namespace app {
namespace {

const QString kClass = QStringLiteral("CIniFile");

// The longest value the settings-file calls hand back: their buffer holds 700 characters with
// the terminating NUL.
constexpr qsizetype kMaxValue = 699;

// The file's text and whether it is UTF-8. Files written on Windows are in its code page; a UTF-8
// file from a newer editor announces itself with a byte-order mark.
QString textOf(const QString& path, bool* utf8 = nullptr)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const bool isUtf8 = bytes.startsWith("\xEF\xBB\xBF");
    if (utf8)
        *utf8 = isUtf8;
    return isUtf8 ? QString::fromUtf8(bytes.mid(3)) : Win1252::decode(bytes);
}

// The file's lines as written, without their line ends; no line for the end of the last one.
QStringList rawLinesOf(const QString& path, bool* utf8 = nullptr)
{
    const QString text = textOf(path, utf8);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

// The file's lines with their outer white space removed.
QStringList linesOf(const QString& path)
{
    QStringList lines;
    for (const QString& line : textOf(path).split(u'\n'))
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

// The settings-file calls' result as the writers hand it on: nonzero when written.
QString resultText(bool written)
{
    return written ? QStringLiteral("1") : QStringLiteral("0");
}

bool breaksLines(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

// A line the writers may put into a section: one that neither ends the line early nor reads as
// the start of another section.
bool isSafeLine(const QString& line)
{
    return !breaksLines(line) && !line.trimmed().startsWith(u'[');
}

// Where the first section of that name stands among the raw lines: its heading, and the end of
// its body (the next heading or the end of the file). No heading when there is no such section.
struct SectionPlace {
    qsizetype heading = -1;
    qsizetype end = -1;
};

SectionPlace findSection(const QStringList& rawLines, const QString& section)
{
    SectionPlace place;
    for (qsizetype i = 0; i < rawLines.size(); ++i) {
        const QString line = rawLines[i].trimmed();
        if (isComment(line))
            continue;
        const auto name = sectionName(line);
        if (!name)
            continue;
        if (place.heading >= 0) {
            place.end = i;
            return place;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0)
            place.heading = i;
    }
    if (place.heading >= 0)
        place.end = rawLines.size();
    return place;
}

// The end of the section's last line that is not blank: new lines go there, so that the blank
// lines that part it from the next section stay after it.
qsizetype endOfContent(const QStringList& rawLines, const SectionPlace& place)
{
    qsizetype end = place.end;
    while (end > place.heading + 1 && rawLines[end - 1].trimmed().isEmpty())
        --end;
    return end;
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

void CIniFile::setFileName(const QString& psFileName)
{
    m_fileName = psFileName;
    m_lines.reset();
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

QString CIniFile::WriteINISetting(const QString& psSection, const QString& psKey,
                                  const QString& psValue)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("WriteINISetting"), [&] {
        IsInitialized();
        const QString key = psKey.trimmed();
        if (psSection.contains(u']') || breaksLines(psSection) || key.isEmpty() ||
            key.contains(u'=') || key.startsWith(u';') || !isSafeLine(key) || breaksLines(psValue))
            return resultText(false);
        bool utf8 = false;
        QStringList raw = rawLinesOf(m_fileName, &utf8);
        const SectionPlace place = findSection(raw, psSection);
        if (place.heading < 0) {
            raw << u'[' + psSection + u']' << key + u'=' + psValue;
            return resultText(save(raw, utf8));
        }
        for (qsizetype i = place.heading + 1; i < place.end; ++i) {
            const QString line = raw[i].trimmed();
            const qsizetype equals = line.indexOf(u'=');
            if (isComment(line) || equals < 0)
                continue;
            // The file keeps its own spelling of the key.
            const QString written = line.left(equals).trimmed();
            if (written.compare(key, Qt::CaseInsensitive) == 0) {
                raw[i] = written + u'=' + psValue;
                return resultText(save(raw, utf8));
            }
        }
        raw.insert(endOfContent(raw, place), key + u'=' + psValue);
        return resultText(save(raw, utf8));
    });
}

QString CIniFile::WriteINISection(const QString& psSection, const QString& /*psKey*/,
                                  const QString& psSectionText)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("WriteINISection"), [&] {
        IsInitialized();
        if (psSection.contains(u']') || breaksLines(psSection))
            return resultText(false);
        QStringList entries = psSectionText.split(QChar(u'\0'), Qt::SkipEmptyParts);
        for (const QString& entry : entries)
            if (!isSafeLine(entry))
                return resultText(false);
        bool utf8 = false;
        QStringList raw = rawLinesOf(m_fileName, &utf8);
        const SectionPlace place = findSection(raw, psSection);
        if (place.heading < 0) {
            raw << u'[' + psSection + u']' << entries;
            return resultText(save(raw, utf8));
        }
        const qsizetype end = endOfContent(raw, place);
        raw.remove(place.heading + 1, end - place.heading - 1);
        for (qsizetype i = 0; i < entries.size(); ++i)
            raw.insert(place.heading + 1 + i, entries[i]);
        return resultText(save(raw, utf8));
    });
}

bool CIniFile::save(const QStringList& rawLines, bool utf8)
{
    const QString text = rawLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray bytes;
    if (utf8) {
        bytes = "\xEF\xBB\xBF" + text.toUtf8();
    } else {
        bytes = Win1252::encode(text);
        // A character the code page lacks would come back as "?": nothing is written rather
        // than a changed value.
        if (Win1252::decode(bytes) != text)
            return false;
    }
    if (const FailedCall failed = WholeFile::Replace(m_fileName, bytes))
        return false;
    if (m_lines)
        m_lines = linesOf(m_fileName);
    return true;
}

} // namespace app
