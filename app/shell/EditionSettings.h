#pragma once

#include "EditionSecret.h"

#include <QString>
#include <QStringList>

namespace app {

// The values an edition of the program is built with (the KV_EDITION_* entries of the build's
// cache): the web-link endpoints and codes, the update request's phrases, and the passwords and
// key, which are never shown or written anywhere.
struct EditionSettings {
    // The page that shows an article by its number (the web links of demo tests).
    QString ArticlePageAddress;
    // The page that takes the knowledge-pool query (the web links of every other test), with the
    // product code ("DX"), installation identifier ("LocalWID") and user token ("UE") it expects.
    QString KnowledgePoolAddress;
    QString KnowledgePoolProductCode;
    QString KnowledgePoolInstallationId;
    QString KnowledgePoolUserToken;
    // Lower-case Help-menu caption phrases that mark the product-update entries.
    QStringList UpdatePhrases;
    EditionSecret UpdateAccessKey;
    EditionSecret HistoryDbPassword;
    EditionSecret BuiltInProfilePassword;

    static EditionSettings FromBuild();
};

} // namespace app
