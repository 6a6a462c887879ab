#pragma once

#include <QString>
#include <vector>

class TableArray;

// One exam objective of a scored session as the history database keeps it, a row of
// ScoreHistoryObjectives.
struct ScoreHistoryObjective {
    QString objectiveName;
    // Stored in the column CorrectPercentage, as the table has always held it.
    int totalQuestions = 0;
    int correctQuestions = 0;
    // Whole percent; stored in the column TotalQues.
    int percentage = 0;
    // The objective's place in the report, from 1.
    int position = 0;
    QString objectiveID;

    // The rows of a ScoreObjectivesArray (columns 1 to 6 of rows 1 to n) as
    // CDbAccess::RetrieveScoreHistoryObjs gives them; a Null or a text where a number must be fails
    // as the run-time's conversions do.
    static std::vector<ScoreHistoryObjective> fromRows(const TableArray& rows);
    // The ScoreObjectivesArray that CDbAccess::InsertScoreHistory writes; no rows is the empty
    // array.
    static TableArray toRows(const std::vector<ScoreHistoryObjective>& objectives);

    bool operator==(const ScoreHistoryObjective& other) const = default;
};
