/*
 * Maps a bar value to a picture offset in proportion: a span of 65534 gives maximum 32767, value
 * 16000 moves 32000 twips, and the maximum returns the exact span.
 */
#include "PictureScroll.h"

#include <algorithm>
#include <cmath>

namespace app {

PictureScroll::PictureScroll(double psSpan) : m_span(std::max(psSpan, 0.0)) {}

int PictureScroll::Maximum() const
{
    return int(std::min(std::round(m_span), double(kLargestMaximum)));
}

double PictureScroll::Offset(int piValue) const
{
    const int maximum = Maximum();
    if (maximum <= 0)
        return 0;
    const int value = std::clamp(piValue, 0, maximum);
    return value == maximum ? m_span : m_span * value / maximum;
}

} // namespace app
