#pragma once

namespace app {

class Program;

// Fills the print hooks that frmMain.MenuPrint calls: the printing layer's spooler is made at the
// first request, handed the loaded test (or a past session's report) and asked to show its print
// options; it is dropped when the test goes, when a request fails and when the program closes.
void InstallPrintRequests(Program& program);

} // namespace app
