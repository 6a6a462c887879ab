#pragma once

#include <QString>

namespace app {

// The count-down label: whole minutes without leading zeros or upper limit, ":", the seconds in two
// digits ("120:07").
QString CountDownText(int piSeconds);

} // namespace app
