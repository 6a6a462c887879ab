#pragma once

#include <QString>

namespace app {

// One Help-menu entry of the private-label file: "caption|target|extra part".
struct PrivateLabelMenu {
    QString caption;
    QString target;
    QString extra;

    bool operator==(const PrivateLabelMenu&) const = default;
};

} // namespace app
