#pragma once

#include "Twips.h"

namespace app::PictureFit {

// The size a picture is shown at: the size the test file stores for it, made smaller, keeping its
// proportions, until it fits the area the window can show (all in twips). The stored size is
// content: a small picture stored as many thousand twips would otherwise be drawn, and held in
// memory, at that size. An area of no size leaves the stored size as it is.
Twips::Rect Within(Twips::Rect stored, double areaWidth, double areaHeight);

} // namespace app::PictureFit
