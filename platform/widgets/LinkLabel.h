#pragma once

#include <functional>

class QLabel;

// A label that opens something when clicked looks like a link: blue, with the pointing hand,
// and underlined where the window underlines its links. It is one for the keyboard too: a Tab stop
// that shows its focus and calls open on Return, Enter or Space, as a click opens it.
void showAsLink(QLabel& label, bool underlined, std::function<void()> open);
