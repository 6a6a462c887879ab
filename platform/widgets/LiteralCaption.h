#pragma once

#include <QString>

// A caption of a button, tab or option that shows content (a name from a test file) exactly as
// written: Qt takes a single "&" in such a caption as the mark of a shortcut letter and hides it,
// so every "&" is doubled to stand for itself.
namespace LiteralCaption {

QString of(const QString& content);

} // namespace LiteralCaption
