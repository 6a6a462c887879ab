#pragma once

class QWidget;

// Where a top-level window of the program stands when it opens.
namespace WindowPlacement {

// Places window, at its present size, with the middle of its inner area on the middle of its
// owner's, the window of its parent widget. A window without an owner stays where it is. Placed
// by its inner area, it stands in the same middle whatever frame the window manager draws.
void CentreOnOwner(QWidget& window);

} // namespace WindowPlacement
