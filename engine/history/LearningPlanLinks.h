#pragma once

#include <QString>
#include <array>
#include <cstdint>

class QSettings;

// The further-information links that a learning-plan row of a course, book or guide falls back
// on when neither the reference nor its product has one: the publisher's page for that kind of
// resource. They are settings, so that a reseller can point them at its own pages.
class LearningPlanLinks {
public:
    // The built-in addresses.
    LearningPlanLinks();
    // The addresses in the group "LearningPlan" of the settings (keys "CourseLink", "BookLink",
    // "VandrelLink", "OskaryLink", "FenlowGuidesLink"), each missing or empty one built in.
    static LearningPlanLinks read(const QSettings& settings);
    // The current user's settings of the engine.
    static LearningPlanLinks fromUserSettings();

    // The link of reference type 11 to 15; empty for any other.
    QString forMediaType(int32_t mediaType) const;

private:
    std::array<QString, 5> m_links;
};
