#pragma once

namespace app {

class Program;

// Makes the program's question window and fills the question-window hooks with its members; the
// hooks keep the window for as long as the program runs.
void InstallQuestionWindow(Program& program);

} // namespace app
