#pragma once

class QLabel;

// A label that opens something when clicked looks like a link: blue, with the pointing hand,
// and underlined where the window underlines its links.
void showAsLink(QLabel& label, bool underlined);
