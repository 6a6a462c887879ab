#pragma once

#include "CConsoleCtrls.h"

#include <QString>
#include <cstdint>

namespace Console {

// One page of the simulated dialog: its caption, its background picture and its controls.
struct CConsoleTab {
    QString Caption;
    // Relative to the pictures folder the host passes.
    QString ImageFileName;
    int32_t ImageHeight = 0;
    int32_t ImageWidth = 0;
    CConsoleCtrls ConsoleControls;
};

} // namespace Console
