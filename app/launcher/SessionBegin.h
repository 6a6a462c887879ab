#pragma once

#include <QString>

class CError;

namespace app {

class RunningProgram;

// What a window that starts a session does once the engine holds the session: the count-down
// (for a timed session), the session's menus, its row in the record file, the test in progress
// and the first question. Whatever stops it on the way (the record file refusing the row above
// all) undoes every step before the error goes on: no count-down, the menus of the test's options,
// no test in progress, no question window. The window that started it stays as it was, and the
// same start can be made again once the cause is gone.
void BeginSession(RunningProgram& program, ::CError& err, const QString& className,
                  bool pbInitializeAdaptiveQuestNumOrder);

} // namespace app
