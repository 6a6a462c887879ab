#pragma once

#include <QString>
#include <span>

class QMainWindow;

namespace app {

// The main window's menu bar as data: every entry in menu order with its design caption ("&"
// before the access key), the menu it stands in and whether it shows at start. There are no
// shortcut keys.
namespace MainMenuTree {

enum class Kind { Menu, Command, Separator };

struct Entry {
    const char* name;
    Kind kind;
    // The entry's menu ("" for the titles of the menu bar).
    const char* parent;
    const char* caption;
    bool shownAtStart;
    bool checkable;
};

std::span<const Entry> Entries();

// Builds the menu bar of the window: one QAction per entry, named as the entry (a menu's action
// is the one that stands for it in its parent), with the caption, visibility and check box of
// the design, every entry enabled.
void Build(QMainWindow& poWindow);

} // namespace MainMenuTree
} // namespace app
