#pragma once

#include <cstdint>

// The numbers under which files are open in this process: each open takes the lowest free number
// from 1 on and gives it back when the file is closed.
namespace FileNumbers {
int32_t take();
void giveBack(int32_t number);
} // namespace FileNumbers
