/*
 * Shrinks the stored size by one factor of at most 1, so nothing grows: 4000 by 2000 in a 2000 by
 * 3000 area scales by 0.5 to 2000 by 1000.
 */
#include "PictureFit.h"

#include <algorithm>

namespace app::PictureFit {

Twips::Rect Within(Twips::Rect stored, double areaWidth, double areaHeight)
{
    if (areaWidth <= 0 || areaHeight <= 0 || stored.width <= 0 || stored.height <= 0)
        return stored;
    const double scale =
        std::min({1.0, areaWidth / stored.width, areaHeight / stored.height});
    stored.width *= scale;
    stored.height *= scale;
    return stored;
}

} // namespace app::PictureFit
