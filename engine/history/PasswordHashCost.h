#pragma once

#include "Service.h"

#include <cstddef>

// The work the password hash spends on each password: interactive limits in the program. Tests and
// tools that hash many passwords put the lowest limits in place through Service<PasswordHashCost>;
// a stored hash carries its own limits, so checking it needs no setting.
struct PasswordHashCost {
    unsigned long long opsLimit;
    std::size_t memLimit;

    static PasswordHashCost interactive();
    static PasswordHashCost lowest();
};

template <> PasswordHashCost& Service<PasswordHashCost>::defaultInstance();
