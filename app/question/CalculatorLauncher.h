#pragma once

#include <QStringList>

namespace app::CalculatorLauncher {

// The desktop calculators looked for on the search path, in this order.
const QStringList& Candidates();

// Starts the first calculator found on the search path as a process of its own, which the program
// neither waits for nor ends. False when none is installed or it did not start.
bool Start();

} // namespace app::CalculatorLauncher
