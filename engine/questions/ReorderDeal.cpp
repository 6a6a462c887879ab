#include "ReorderDeal.h"

#include <QList>
#include <QStringList>

namespace ReorderDeal {

namespace {
const QString kSeparator = QStringLiteral(",");
} // namespace

QString outOfRightOrder(const QString& psDealt, const QString& psRight)
{
    QStringList items = psDealt.split(kSeparator);
    // An item without a text stays out of the answer, and in its place.
    QList<qsizetype> places;
    QStringList texts;
    for (qsizetype at = 0; at < items.size(); ++at) {
        if (items[at].isEmpty())
            continue;
        places << at;
        texts << items[at];
    }
    if (places.size() < 2 || texts.join(kSeparator).toUpper() != psRight.toUpper())
        return psDealt;
    for (qsizetype k = 0; k < places.size(); ++k)
        items[places[k]] = texts[(k + places.size() - 1) % places.size()];
    return items.join(kSeparator);
}

} // namespace ReorderDeal
