#include "DialogDecorations.h"

namespace DialogDecorations {
namespace {

// Customising the title bar keeps Qt from adding the buttons a window of the kind has by default.
Qt::WindowFlags customised(Qt::WindowFlags window, Qt::WindowFlags titleBar)
{
    constexpr Qt::WindowFlags anyTitleBar =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
        Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint | Qt::WindowCloseButtonHint;
    return (window & ~anyTitleBar) | Qt::CustomizeWindowHint | titleBar;
}

} // namespace

Qt::WindowFlags Of(Qt::WindowFlags window)
{
    return customised(window, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

Qt::WindowFlags TitleAlone(Qt::WindowFlags window)
{
    return customised(window, Qt::WindowTitleHint);
}

} // namespace DialogDecorations
