#pragma once

#include <functional>

class QLabel;
class QWidget;

// A label that opens something when clicked looks like a link: blue, with the pointing hand,
// and underlined where the window underlines its links. It is one for the keyboard too, as
// clickByKeys makes it.
void showAsLink(QLabel& label, bool underlined, std::function<void()> open);

// A label or picture that acts when clicked, whatever it looks like, is reached by the keyboard
// as well: a Tab stop that shows its focus and calls click on Return, Enter or Space, as a click
// does. Once is enough for a control made so again.
void clickByKeys(QWidget& control, std::function<void()> click);
