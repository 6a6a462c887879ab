/*
 * Supplies the plan's fixed explanation text and the keyword test for references of unspecified
 * type. Both draw on the edition values held in the unnamed namespace.
 */
#include "LearningPlanSettings.h"

#include <QStringList>
#include <algorithm>

namespace LearningPlanSettings {
namespace {

QString LearningPlanPublisher()
{
    return QStringLiteral("Halvord Press");
}

// In upper case.
QStringList LearningPlanKeywords()
{
    // Kept in upper case because the title is upper-cased before the search, which makes the match
    // ignore letter case.
    return {QStringLiteral("HALVORD"), QStringLiteral("QUILLET"), QStringLiteral("FENLOW")};
}

} // namespace

QString LearningPlanExplanation()
{
    return QStringLiteral("Find the objectives for which you need to improve your skills. The "
                          "learning plan below provides recommended references to content "
                          "published by ") +
           LearningPlanPublisher() +
           QStringLiteral(" to increase your knowledge and give you the skills you need to meet "
                          "your goals.");
}

bool ListsUnspecifiedProduct(const QString& productTitle)
{
    const QString upper = productTitle.toUpper();
    const QStringList keywords = LearningPlanKeywords();
    // Any keyword anywhere in the title counts, even inside another word; an empty title never
    // matches.
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](const QString& word) { return upper.contains(word); });
}

} // namespace LearningPlanSettings
