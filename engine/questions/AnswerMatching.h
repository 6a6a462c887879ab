#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The comparisons behind the answer check of the interactive kinds. Answers of the record kinds
// are compared record by record, letter case aside; hot areas are matched to points one to one.
namespace AnswerMatching {

// Kinds 5 to 8: the candidate holds exactly the stored records, each as often as stored, in any
// order. An answer without records is never correct.
bool sameRecords(const QString& psCandidate, const QString& psStored, const QString& psSeparator);

// Kinds 13 and 14: each stored record equals a whole record of the candidate (one candidate
// record per stored record); the candidate may hold further records. An answer without records
// is never correct.
bool holdsRecords(const QString& psCandidate, const QString& psStored, const QString& psSeparator);

// A click on a multiple hot spot and a stored hot area, edges belonging to the area.
struct Point {
    int16_t x = 0;
    int16_t y = 0;
};
struct Area {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    bool holds(const Point& p) const
    {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
};

// Whether every point can take an area of its own and every area is taken: a perfect matching,
// so the order of the clicks does not matter even when areas overlap.
bool coverOneToOne(const std::vector<Point>& points, const std::vector<Area>& areas);

} // namespace AnswerMatching
