/*
 * Tries a pending write, and after each failure asks through a message box whether to retry, until
 * the write lands or the candidate declines.
 */
#include "PendingWrite.h"

#include "MessageBox.h"
#include "Service.h"

#include <utility>

namespace app {

bool PendingWrite::Offer(bool lastOffer, std::exception_ptr failed) const
{
    for (;;) {
        if (!failed) {
            try {
                write();
                return true;
            } catch (...) {
                failed = std::current_exception();
            }
        }
        // std::exchange clears failed, so the next pass tries the write again; told may throw
        // instead, which leaves Offer.
        const QString prompt = told(std::exchange(failed, nullptr)) +
                               QStringLiteral("\n\nRetry now?  ") +
                               (lastOffer ? cancelGivesUp : cancelKeeps);
        if (Service<MessageBox>::get().Show(prompt, 5 + 48, title) != MessageBox::Retry)
            return false;
    }
}

} // namespace app
