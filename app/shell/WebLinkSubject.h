#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace app {

// What the web links send about the candidate and the loaded test.
struct WebLinkSubject {
    struct Candidate {
        QString firstName;
        QString lastName;
        QString userName;
    };

    bool demoTest = false;
    std::optional<int32_t> testId;
    std::optional<Candidate> candidate;
};

} // namespace app
