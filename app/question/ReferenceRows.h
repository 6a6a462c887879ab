#pragma once

#include "TableArray.h"

#include <QString>
#include <vector>

namespace app {

// One label of the reference list under the explanation.
struct ReferenceRow {
    enum Kind { Title, Product, Link, Location };
    Kind kind = Title;
    QString text;
    // "RP:" and the reference product's ID, a link, or empty for rows that do nothing on a click.
    QString tag;
    QString toolTip;
    bool visible = true;
};

// The four rows (title, product, link, location) of row piRow of a FullReferencesArray. Fills in
// the link's default description in column 5 of prReferences, as the list keeps it.
std::vector<ReferenceRow> ReferenceRowsOf(TableArray& prReferences, int piRow);

// Column 4 of the row: the further-information link, empty text when there is none.
QString GetReferenceLinkFile(const TableArray& pvReferences, int piRow);

} // namespace app
