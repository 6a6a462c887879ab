#pragma once

class QWidget;

namespace app {

// Brings a window of the main window's workspace to the front and gives it the focus.
void ActivateChild(QWidget& poWindow);
// The same for the question window, when it is loaded.
void ActivateQuestionWindow();

} // namespace app
