#pragma once

#include <QString>
#include <QUrl>

namespace app {

// Which targets a link from the private-label file or from a test may open with the desktop's
// programs: web pages (http and https addresses) and files inside the Tests folder, nothing else.
// A link is outside content, so a file that is not a document (web page, PDF, plain text such as
// CSV or Markdown, or picture, judged by its name and its content), or a path that leaves the
// Tests folder (through "..", an absolute path or a symbolic link) is refused.
class LinkPolicy {
public:
    struct Decision {
        // What to open; empty when nothing is.
        QUrl url;
        // Why the target was refused, for the candidate; empty when it was not.
        QString refusal;
    };

    // Relative paths are taken from the program folder; "\" separates folders as well as "/".
    // A file in the Tests folder that is missing, is a folder or cannot be read is refused with
    // the sentence that names it and what stands in the way.
    static Decision Check(const QString& target, const QString& programFolder);
    // A web address as the candidate is shown it: without its query, where codes and names
    // travel.
    static QString ShownAddress(const QUrl& url);
};

} // namespace app
