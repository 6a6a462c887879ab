/*
 * Trims paths and adds or removes a slash at either end. It also swaps one character for another
 * without changing the text's length.
 */
#include "TextRoutines.h"

#include "VbConvert.h"

namespace TextRoutines {

void addBeginSlash(QString& path, QChar slash)
{
    path = Vb::trim(path);
    if (!path.startsWith(slash))
        path.prepend(slash);
}

void addEndSlash(QString& path, QChar slash)
{
    path = Vb::trim(path);
    if (!path.endsWith(slash))
        path.append(slash);
}

void removeBeginSlash(QString& path)
{
    path = Vb::trim(path);
    // Only a backslash is taken off, whatever slash addBeginSlash or addEndSlash were given.
    if (path.startsWith(u'\\'))
        path.remove(0, 1);
}

QString replaceCharacter(QString text, const QString& find, const QString& replacement)
{
    if (find.size() != 1 || replacement.isEmpty())
        return text;
    // Only the first character of replacement is used: "a-b" with "-" and "+x" gives "a+b".
    text.replace(find.at(0), replacement.at(0), Qt::CaseSensitive);
    return text;
}

} // namespace TextRoutines
