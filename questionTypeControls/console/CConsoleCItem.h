#pragma once

#include <QString>

namespace Console {

// One entry of a simulated combo box or list box.
struct CConsoleCItem {
    QString Value;
    bool IsSelectedByDefault = false;
    // Nothing in the library sets it; building the dialog consults it beside the default flag.
    bool IsSelectedInAnswer = false;
};

} // namespace Console
