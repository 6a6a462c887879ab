#pragma once

#include <QStringList>
#include <QtGlobal>

namespace app::CalculatorLauncher {

// The desktop calculators looked for on the search path, in this order.
const QStringList& Candidates();

// Brings up a calculator as a click on the Calculator button asks: an open one comes to the front
// (a window titled "Calculator", or the calculator this program started last while it runs), and
// only when there is none is the first calculator of the search path started, as a process of its
// own that the program neither waits for nor ends. False when none is installed or it did not
// start.
bool BringUp();

// The process of the calculator started last, 0 before the first start.
qint64 StartedProcess();

} // namespace app::CalculatorLauncher
