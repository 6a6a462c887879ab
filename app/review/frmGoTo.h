#pragma once

#include "frmKvGoTo.h"

namespace app {

class RunningProgram;

// The older form of the go-to dialog, "GoTo Question": the same choices and the same section
// rule, with the Question ID row always on show, and an empty or out-of-range number refused
// without a word.
class frmGoTo : public frmKvGoTo {
public:
    explicit frmGoTo(RunningProgram& program);
};

} // namespace app
