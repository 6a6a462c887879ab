#pragma once

// Column widths of the authoring grids, in twips.
enum GridWiths : int {
    enuID = 650,
    enuTiny = 1100,
    enuSmall = 1700,
    enuMedium = 3000,
    enuLarge = 3500,
    enuXtraLarge = 5500,
    enu2XtraLarge = 8150,
};
