#pragma once

#include <QString>
#include <QStringList>

// The edition's learning-plan texts: the publisher named in the plan's explanation, and the words
// (upper case) of which a product title must hold one for an unspecified reference to be listed.
namespace app::LearningPlanSettings {

inline QString LearningPlanPublisher()
{
    return QStringLiteral("Halvord Press");
}

inline QStringList LearningPlanKeywords()
{
    return {QStringLiteral("HALVORD"), QStringLiteral("QUILLET"), QStringLiteral("FENLOW")};
}

} // namespace app::LearningPlanSettings
