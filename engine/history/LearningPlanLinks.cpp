/*
 * Keeps one further-information link for each reference type 11 to 15. The links start from the
 * built-in table below and can be replaced key by key from settings. The index into m_links is the
 * media type minus enuCourse, so the table's order must follow the enum.
 */
#include "LearningPlanLinks.h"

#include "AppError.h"
#include "ReferenceType.h"

#include <QSettings>

namespace {

struct DefaultLink {
    const char* key;
    const char* address;
};
// In the order of the reference types 11 to 15.
const DefaultLink kDefaults[] = {
    {"CourseLink", "https://www.example.com/courses"},
    {"BookLink", "https://www.example.com/books"},
    {"VandrelLink", "https://www.example.com/vandrel"},
    {"OskaryLink", "https://www.example.com/oskary"},
    {"FenlowGuidesLink", "https://www.example.com/fenlow-guides"},
};

} // namespace

LearningPlanLinks::LearningPlanLinks()
{
    // The built-in table must have at least as many entries as m_links; both hold five here.
    for (size_t i = 0; i < m_links.size(); ++i)
        m_links[i] = QString::fromLatin1(kDefaults[i].address);
}

LearningPlanLinks LearningPlanLinks::read(const QSettings& settings)
{
    LearningPlanLinks links;
    for (size_t i = 0; i < links.m_links.size(); ++i) {
        const QString value =
            settings.value(QStringLiteral("LearningPlan/") + QLatin1String(kDefaults[i].key))
                .toString();
        // A missing or empty setting keeps the built-in address, so a blank value in the settings
        // cannot clear a link.
        if (!value.isEmpty())
            links.m_links[i] = value;
    }
    return links;
}

LearningPlanLinks LearningPlanLinks::fromUserSettings()
{
    return read(QSettings(QSettings::UserScope, kApplicationTitle));
}

QString LearningPlanLinks::forMediaType(int32_t mediaType) const
{
    // Types 0 to 2 and any unknown value get no default; type 13, for example, reads index 2.
    if (mediaType < enuCourse || mediaType > eunFenlowGuides)
        return QString();
    return m_links[size_t(mediaType - enuCourse)];
}
