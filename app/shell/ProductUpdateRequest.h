#pragma once

#include "CError.h"
#include "FailedCall.h"
#include "PrivateLabelMenu.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <utility>
#include <vector>

class QByteArray;
class TableArray;

namespace app {

class RunningProgram;
struct EditionSettings;

// The product-update request of a private-label Help-menu entry: the program's identity, version
// and the vendor codes of the installed tests, posted to the entry's web page. A browser cannot be
// handed a post, so the request is a local page holding a form that submits itself, opened in the
// desktop's browser. The values stand in the page HTML-escaped; the browser encodes them for the
// post. The access key goes only into that page, readable by the candidate alone and removed when
// the program ends, never into an address or a log.
class ProductUpdateRequest {
public:
    using Fields = std::vector<std::pair<QString, QString>>;

    explicit ProductUpdateRequest(RunningProgram& program);
    ~ProductUpdateRequest();

    // True when the caption, without its "&" and in any letter case, holds an update phrase.
    static bool IsUpdateCaption(const QString& psCaption, const QStringList& poPhrases);
    // Whether the Help menu offers the entry: one that opens its target always (the link rules
    // decide when it is chosen); an update entry only with an https page to post to.
    static bool IsOffered(const PrivateLabelMenu& poEntry);
    // The request's fields in their order; VendorNums only when the test list has a row.
    static Fields RequestFields(const EditionSettings& poEdition, const TableArray& poTestList,
                                const QString& psAppExe);
    // The page that posts the fields to the target as soon as the browser has loaded it.
    static QString FormPage(const QString& psCaption, const QUrl& poTarget, const Fields& poFields);

    // Sends the request; an entry that is no update entry, or whose target is no https page,
    // sends nothing. A page that cannot be written is told in one sentence naming it.
    void Post(const QString& psCaption, const QString& psTarget, const QString& psExtra);

private:
    // A path in the folder for temporary files that nothing stands at yet.
    QString NewPagePath();
    // Makes the page whole at the path; when it cannot, the call that failed, with nothing left
    // there.
    static FailedCall WritePage(const QString& psPath, const QByteArray& poHtml);

    RunningProgram& m_program;
    CError m_err;
    // The request pages of this run, removed when the program ends.
    QStringList m_pages;
    int m_pagesMade = 0;
};

} // namespace app
