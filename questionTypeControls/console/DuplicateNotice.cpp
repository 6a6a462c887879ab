/*
 * Shows a refused duplicate's message through the MessageBox service, only when Add tells of it.
 */
#include "DuplicateNotice.h"

#include "MessageBox.h"

namespace Console {

void TellDuplicate(const QString& message, DuplicateNotice notice)
{
    if (notice == DuplicateNotice::ShownByAdd)
        Service<MessageBox>::get().Show(message, 0, QString());
}

} // namespace Console
