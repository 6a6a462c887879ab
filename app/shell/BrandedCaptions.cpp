/*
 * Composes window and menu captions from a private label's names, with the product name standing
 * in whenever the label is absent or its application name is empty; each function builds its text
 * afresh from its arguments and keeps no state.
 */
#include "BrandedCaptions.h"

#include "CPrivateLabel.h"
#include "VersionInfo.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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

QString ShownMainCaption(const QString& caption, const QMdiArea* poWorkspace)
{
    const QList<QMdiSubWindow*> stacked =
        poWorkspace ? poWorkspace->subWindowList(QMdiArea::StackingOrder) : QList<QMdiSubWindow*>();
    // StackingOrder lists the bottom window first, so this reverse walk meets the top one first;
    // hidden children are skipped and the first visible one alone decides. A maximised "Test 1" on
    // top gives "caption - [Test 1]", while an unmaximised child on top returns the bare caption
    // even if a maximised one lies beneath it.
    for (auto child = stacked.rbegin(); child != stacked.rend(); ++child) {
        if (!(*child)->isVisibleTo(poWorkspace))
            continue;
        const QString title = (*child)->windowTitle();
        if (!(*child)->isMaximized() || title.isEmpty())
            return caption;
        return caption + QStringLiteral(" - [") + title + u']';
    }
    return caption;
}

QString AboutMenuCaption(const CPrivateLabel& poPrivateLabel)
{
    const QString company = poPrivateLabel.CompanyName();
    return QStringLiteral("&About ") +
           (company.isEmpty() ? QString() : company + QStringLiteral(" ")) +
           applicationName(&poPrivateLabel) + QStringLiteral("...");
}

} // namespace app::BrandedCaptions
