#pragma once

#include "LearningPlanLinks.h"
#include "TableArray.h"

#include <QVariant>
#include <memory>
#include <vector>

class CQuestion;

// Turns the objective scores of a scored session and the study references of its questions into
// the learning plan: one row per objective and study resource, with the objective's score, the
// resource (a course or book with the chapters that matter, or an article or guide) and a link
// for further information, ordered by objective ID (as text), kind of resource and title.
class LearningPlanBuilder {
public:
    explicit LearningPlanBuilder(LearningPlanLinks defaultLinks);

    // scoreByObjective: the ScoreByObjectiveArray (column 1 objective ID, 2 its text, 4 correct,
    // 5 total); questions: the session's questions in collection order, their references loaded.
    // Returns Empty when no reference qualifies, else a TableArray of columns 0 to 11 and rows 0 to
    // n (row 0 and column 0 empty): 1 objective ID, 2 objective text, 3 percent correct, 4 "c/t",
    // 5 product ID, 6 media type, 7 reference text, 8 product description, 9 link, 10 product
    // title, 11 chapter list. Any failure is raised; nothing is returned half-made.
    QVariant Build(const TableArray& scoreByObjective,
                   const std::vector<std::shared_ptr<CQuestion>>& questions) const;

private:
    LearningPlanLinks m_defaultLinks;
};
