/*
 * Converts between the objective structs and the 1-based, six-column table used for the history
 * database. fromRows reads columns 1 to 6 in the same order that toRows writes them.
 */
#include "ScoreHistoryObjective.h"

#include "TableArray.h"
#include "VbConvert.h"

std::vector<ScoreHistoryObjective> ScoreHistoryObjective::fromRows(const TableArray& rows)
{
    std::vector<ScoreHistoryObjective> objectives;
    // Rows are walked from 1, so an empty table yields no objectives.
    for (int row = 1; row <= rows.upperBound(2); ++row)
        objectives.push_back({rows(1, row).toString(), Vb::toInt16(rows(2, row)),
                              Vb::toInt16(rows(3, row)), Vb::toInt16(rows(4, row)),
                              Vb::toInt16(rows(5, row)), rows(6, row).toString()});
    return objectives;
}

TableArray ScoreHistoryObjective::toRows(const std::vector<ScoreHistoryObjective>& objectives)
{
    // Returning the empty table keeps toRows from building a table with no rows.
    if (objectives.empty())
        return TableArray();
    // Row j takes objectives[j-1], so the vector's order is the row order: with two objectives,
    // the second lands in row 2.
    TableArray rows(6, int(objectives.size()));
    for (int row = 1; row <= int(objectives.size()); ++row) {
        const ScoreHistoryObjective& objective = objectives[size_t(row - 1)];
        rows(1, row) = objective.objectiveName;
        rows(2, row) = objective.totalQuestions;
        rows(3, row) = objective.correctQuestions;
        rows(4, row) = objective.percentage;
        rows(5, row) = objective.position;
        rows(6, row) = objective.objectiveID;
    }
    return rows;
}
