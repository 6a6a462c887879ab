#pragma once

#include <QString>

// The edition's learning-plan texts: the publisher whom the plan's explanation names, and the
// words of which a product title must hold one for a reference of unspecified type to be listed.
// The score report and the printed plan both read them here.
namespace LearningPlanSettings {

// The explanation above the plan.
QString LearningPlanExplanation();

// Whether the plan lists a reference of unspecified type to a product of that title: the title
// holds one of the edition's words, letter case aside.
bool ListsUnspecifiedProduct(const QString& productTitle);

} // namespace LearningPlanSettings
