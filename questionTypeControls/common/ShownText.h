#pragma once

#include <QString>

// What a control shows of a text from the question. A text longer than any screen could show is
// cut, so that painting it stays quick; the control keeps the whole text for its answer.
namespace ShownText {

constexpr qsizetype kMaxCharacters = 1000;

// The text, or its first kMaxCharacters characters followed by an ellipsis.
QString cut(const QString& text);

} // namespace ShownText
