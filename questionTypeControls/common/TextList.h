#pragma once

#include <QString>
#include <QStringList>

// The delimited lists that hosts pass to the controls: split at every separator, nothing trimmed
// or quoted, adjacent separators giving empty texts.
namespace TextList {

// An empty text is a list of no texts (where a plain split would give one empty text).
QStringList split(const QString& text, const QString& separator);

} // namespace TextList
