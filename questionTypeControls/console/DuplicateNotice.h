#pragma once

#include <QString>

namespace Console {

// Who tells the candidate that a collection's Add refused an object under a key it already holds:
// Add itself, with the collection's message, or a caller that gathers the refusals of a whole
// question into one message.
enum class DuplicateNotice { ShownByAdd, LeftToCaller };

// Shows the collection's message for a refused duplicate in a box with an OK button, unless the
// caller tells of it.
void TellDuplicate(const QString& message, DuplicateNotice notice);

} // namespace Console
