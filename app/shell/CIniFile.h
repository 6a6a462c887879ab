#pragma once

#include "CError.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace app {

// The reader of one INI settings file: sections in brackets, then lines of key = value. Sections
// and keys match without regard to letter case; white space around keys and values and one pair
// of quotes around a value are dropped; lines starting with ";" are comments; the first of two
// equal sections or keys wins. The file is read again on every call, in the Windows code page,
// unless ReadOnce has read it for the calls that follow.
class CIniFile {
public:
    QString FileName() const { return m_fileName; }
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

private:
    QStringList lines() const;

    QString m_fileName;
    std::optional<QStringList> m_lines;
    bool m_initialized = false;
    mutable CError m_err;
};

} // namespace app
