/*
 * Fills an EditionSettings from the values compiled into the build, each converted from UTF-8. The
 * two update phrases become the phrase list. The key and both passwords are wrapped in
 * EditionSecret, so they have no text form.
 */
#include "EditionSettings.h"

#include "EditionValues.h"

namespace app {

EditionSettings EditionSettings::FromBuild()
{
    return {QString::fromUtf8(EditionValues::ArticlePageAddress),
            QString::fromUtf8(EditionValues::KnowledgePoolAddress),
            QString::fromUtf8(EditionValues::KnowledgePoolProductCode),
            QString::fromUtf8(EditionValues::KnowledgePoolInstallationId),
            QString::fromUtf8(EditionValues::KnowledgePoolUserToken),
            {QString::fromUtf8(EditionValues::UpdatePhrase1),
             QString::fromUtf8(EditionValues::UpdatePhrase2)},
            EditionSecret(QString::fromUtf8(EditionValues::UpdateAccessKey)),
            EditionSecret(QString::fromUtf8(EditionValues::HistoryDbPassword)),
            EditionSecret(QString::fromUtf8(EditionValues::BuiltInProfilePassword))};
}

} // namespace app
