#include "BrandedCaptions.h"

#include "CPrivateLabel.h"
#include "VersionInfo.h"

namespace app::BrandedCaptions {
namespace {

// A private-label file without an application name leaves the product's own name in place of
// an empty caption.
QString applicationName(const CPrivateLabel* poPrivateLabel)
{
    const QString name = poPrivateLabel ? poPrivateLabel->ApplicationName() : QString();
    return name.isEmpty() ? VersionInfo::ProductName : name;
}

} // namespace

QString MainCaption(const CPrivateLabel* poPrivateLabel, const std::optional<QString>& pvText)
{
    const QString base = applicationName(poPrivateLabel);
    return pvText ? base + QStringLiteral("  -  ") + *pvText : base;
}

QString KeptMainCaption(const QString& shown, const QString& caption)
{
    const QString childStart = QStringLiteral(" - [");
    if (shown == caption || (shown.startsWith(caption + childStart) && shown.endsWith(u']')))
        return shown;
    const qsizetype child = shown.lastIndexOf(childStart);
    return child >= 0 && shown.endsWith(u']') ? caption + shown.mid(child) : caption;
}

QString AboutMenuCaption(const CPrivateLabel& poPrivateLabel)
{
    const QString company = poPrivateLabel.CompanyName();
    return QStringLiteral("&About ") +
           (company.isEmpty() ? QString() : company + QStringLiteral(" ")) +
           applicationName(&poPrivateLabel) + QStringLiteral("...");
}

} // namespace app::BrandedCaptions
