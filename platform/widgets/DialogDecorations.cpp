#include "DialogDecorations.h"

namespace DialogDecorations {

Qt::WindowFlags Of(Qt::WindowFlags window)
{
    constexpr Qt::WindowFlags titleBar =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
        Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint | Qt::WindowCloseButtonHint;
    // Customising the title bar keeps Qt from adding the buttons a window of the kind has by
    // default.
    return (window & ~titleBar) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowCloseButtonHint;
}

} // namespace DialogDecorations
