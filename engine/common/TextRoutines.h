#pragma once

#include <QChar>
#include <QString>

// Path-slash and character steps shared by the utility class and the helper module, which differ
// only in the error source their traps give. These do not trap.
namespace TextRoutines {

// Each trims the path (spaces only) and writes the trimmed text back, whether or not it then
// adds or removes the slash.
void addBeginSlash(QString& path, QChar slash);
void addEndSlash(QString& path, QChar slash);
// Removes one leading backslash.
void removeBeginSlash(QString& path);

// Overwrites every occurrence of the one character find with the first character of replacement;
// the length never changes. A find text that is not one character, or an empty replacement,
// changes nothing.
QString replaceCharacter(QString text, const QString& find, const QString& replacement);

} // namespace TextRoutines
