#include "TestFolder.h"

#include <QDir>
#include <algorithm>

namespace app {

QStringList TestContentFiles(const QString& psFolder)
{
    // Files the program may not read are listed too: the scan names them instead of hiding them.
    // The ending is tested here rather than by a name filter, whose pattern is compiled anew at
    // every listing and costs more than the listing itself.
    QStringList names;
    for (const QString& name : QDir(psFolder).entryList(QDir::Files, QDir::Unsorted))
        if (name.endsWith(QLatin1String(".zuv"), Qt::CaseInsensitive))
            names.append(name);
    // The order is ours, not the locale's collation, which would skip the "_" and "__" that mark
    // demos and reviews.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace app
