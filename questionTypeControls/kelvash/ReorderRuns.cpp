#include "ReorderRuns.h"

namespace ReorderRuns {

bool everyOrderAnswersAlike(const QStringList& texts)
{
    // Neighbours of one text make a run of one text.
    for (qsizetype at = 1; at < texts.size(); ++at) {
        const QString& above = texts[at - 1];
        const QString& below = texts[at];
        if (!above.isEmpty() && !below.isEmpty() && above.toUpper() != below.toUpper())
            return false;
    }
    return true;
}

} // namespace ReorderRuns
