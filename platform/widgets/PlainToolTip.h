#pragma once

#include <QString>

// A tool tip that shows content (a link or a name from a test file) exactly as written: Qt takes
// any tool tip that looks like markup for rich text, so the content is escaped inside a rich-text
// frame of its own, which keeps it on one line as a plain tool tip would be.
namespace PlainToolTip {

QString of(const QString& content);

} // namespace PlainToolTip
