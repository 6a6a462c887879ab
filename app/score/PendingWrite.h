#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace app {

// A write that the live score report owes the candidate's records: the session's end into its
// record file, the results into the history database. What keeps it from landing is told in one
// box with Retry and Cancel; Cancel keeps it for the report's next offer (the report shown again
// or closed), or gives it up at the last offer, when the report closes.
struct PendingWrite {
    // The box's title.
    QString title;
    // Tries the write once.
    std::function<void()> write;
    // The sentence of what kept the write from landing, for one of its failures; rethrows a
    // failure that no Retry can mend, which leaves the offer.
    std::function<QString(const std::exception_ptr&)> told;
    // What Cancel does, while another offer is to come and at the last.
    QString cancelKeeps;
    QString cancelGivesUp;

    // Tries the write until it lands or the candidate answers Cancel; true once it landed.
    // failed is a try made already, whose failure is told first.
    bool Offer(bool lastOffer, std::exception_ptr failed = nullptr) const;
};

} // namespace app
