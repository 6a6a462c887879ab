#include "TestFolder.h"

#include <QDir>
#include <algorithm>

namespace app {

QStringList TestContentFiles(const QString& psFolder)
{
    // Files the program may not read are listed too: the scan names them instead of hiding them.
    QStringList names =
        QDir(psFolder).entryList({QStringLiteral("*.zuv")}, QDir::Files, QDir::Unsorted);
    // Name filters match without regard to case unless asked otherwise; the order is ours, not
    // the locale's collation, which would skip the "_" and "__" that mark demos and reviews.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace app
