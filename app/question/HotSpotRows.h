#pragma once

#include <QString>
#include <cstdint>

// The answer rows of a single hot spot as the engine gives them to the window: the candidate's
// point "XxY" and the correct rectangle "X1,Y1xX2,Y2", both in pixels of the question's picture,
// the same pixels that the hot-spot control takes and gives.
namespace app::HotSpotRows {

struct Point {
    int16_t x = 0;
    int16_t y = 0;
};

struct Rectangle {
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t height = 0;
};

// Split at every "x"; a part that is blank after trimming gives 0. A text without "x" fails
// (subscript out of range), a part that is no 16-bit number fails as its conversion does.
Point ParsePoint(const QString& psText);
// The two corners, split at every "x"; a corner without "," stays 0, 0. Width and height are 0
// when the second corner is not right of or below the first.
Rectangle ParseRectangle(const QString& psText);

} // namespace app::HotSpotRows
