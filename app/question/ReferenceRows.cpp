/*
 * Turns one row of a references table into the four labels of the reference list. It reads the
 * row's cells by column and writes back only the link's default description in column 5.
 */
#include "ReferenceRows.h"

namespace app {

QString GetReferenceLinkFile(const TableArray& pvReferences, int piRow)
{
    return pvReferences(4, piRow).toString();
}

std::vector<ReferenceRow> ReferenceRowsOf(TableArray& prReferences, int piRow)
{
    const auto cell = [&](int column) { return prReferences(column, piRow).toString(); };

    ReferenceRow title{ReferenceRow::Title, cell(3), {}, {}, true};

    ReferenceRow product{ReferenceRow::Product, cell(9) + QStringLiteral(", ") + cell(10),
                         QStringLiteral("RP:") + cell(2),
                         QStringLiteral("Click here for more Reference Product Information"), true};

    QString link = GetReferenceLinkFile(prReferences, piRow);
    // One pair of angle brackets around the link is dropped, so "<a/b.htm>" gives "a/b.htm".
    if (link.startsWith(u'<'))
        link.remove(0, 1);
    if (link.endsWith(u'>'))
        link.chop(1);
    if (!link.isEmpty() && cell(5).isEmpty())
        prReferences(5, piRow) = QStringLiteral("Click here for further information.");
    ReferenceRow further{ReferenceRow::Link, cell(5), link, link, !link.isEmpty()};

    // Column 8 gets the "Chapter:" prefix only when a page follows: 8 "3", 6 "12", 7 "15" give
    // "Chapter: 3, pg. 12 - 15"; without a page, column 8 stands bare.
    QString location = cell(8);
    if (!cell(6).isEmpty()) {
        if (!location.isEmpty())
            location = QStringLiteral("Chapter: ") + location + QStringLiteral(", ");
        location += QStringLiteral("pg. ") + cell(6);
    }
    if (!cell(7).isEmpty())
        location += QStringLiteral(" - ") + cell(7);
    ReferenceRow where{ReferenceRow::Location, location, {}, {}, true};

    return {title, product, further, where};
}

} // namespace app
