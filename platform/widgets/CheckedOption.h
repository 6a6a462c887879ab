#pragma once

class QRadioButton;

// Tab and Shift+Tab come into a group of options on the one chosen, as the arrow keys and a click
// leave the focus on the one they choose; on the one they reach while the chosen one is hidden or
// disabled, or none is chosen. Qt leaves the group's stop on the option that last had the focus,
// or on each of them until one had it, though another option was chosen since. A group is a
// button group, or else the auto-exclusive radio buttons of one parent.
void tabToCheckedOption(QRadioButton& poOption);
