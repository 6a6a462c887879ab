#pragma once

#include "CError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The reader and writer of one INI settings file: sections in brackets, then lines of key = value.
// Sections and keys match without regard to letter case; white space around keys and values and
// one pair of quotes around a value are dropped; lines starting with ";" are comments; the first
// of two equal sections or keys wins. The file is read again on every call, in the Windows code
// page, unless ReadOnce has read it for the calls that follow. A write replaces the whole file
// through a temporary file and a rename, so that a write that fails leaves the old file whole.
class CIniFile {
public:
    QString FileName() const { return m_fileName; }
    // Points the object at another file; whether it was initialised stays as it was.
    void setFileName(const QString& psFileName);
    void Initialize(const QString& psFilePath);
    // Returns quietly once Initialize has run; otherwise raises errNotInitialized.
    void IsInitialized() const;
    // Reads the file now and answers every later call from what it read: a caller that reads many
    // settings at one moment sees one state of the file and reads it once.
    void ReadOnce();

    // The key's value, or psDefault when the file, section or key is missing. At most 699
    // characters are returned; each "[break]" in them becomes a line break.
    QString ReadINISetting(const QString& psSection, const QString& psKey,
                           const QString& psDefault) const;
    // Every line of the section but comments and blank lines, as written, each ended by a NUL.
    QString ReadINISection(const QString& psSection) const;
    // Writes the value under the key, adding the key, the section or the file when missing; the
    // other lines of the file stay as they were. "1" when written, "0" when not: a section, key or
    // value that would break the file's lines, a text the file's code page cannot hold, or a file
    // that cannot be written.
    QString WriteINISetting(const QString& psSection, const QString& psKey, const QString& psValue);
    // Replaces every line of the section with the NUL-separated lines of psSectionText, adding the
    // section when missing; psKey is not used. "1" or "0" as for WriteINISetting.
    QString WriteINISection(const QString& psSection, const QString& psKey,
                            const QString& psSectionText);

private:
    QStringList lines() const;
    // Saves the lines as the whole file in the encoding it was read in; false when not written.
    bool save(const QStringList& rawLines, bool utf8);

    QString m_fileName;
    std::optional<QStringList> m_lines;
    bool m_initialized = false;
    mutable CError m_err;
};

} // namespace app
