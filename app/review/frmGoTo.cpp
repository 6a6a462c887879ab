#include "frmGoTo.h"

namespace app {

frmGoTo::frmGoTo(RunningProgram& program)
    : frmKvGoTo(program, {QStringLiteral("frmGoTo"),
                          QStringLiteral("GoTo Question"),
                          QStringLiteral("Go to which Question?"),
                          4155,
                          3345,
                          // The frame holds the rows down to the buttons, inside the window.
                          {120, 120, 3855, 2895},
                          {240, 1800, 1455, 255},
                          {1560, 1800, 2055, 285},
                          {1200, 2280, 1215, 375},
                          {2520, 2280, 1215, 375},
                          false,
                          false})
{
}

} // namespace app
