#pragma once

namespace app {

// The range of a scroll bar over a picture, in twips. The design's bars hold at most 32767 steps;
// a longer span is spread over them, so that any picture scrolls to its far edge.
class PictureScroll {
public:
    static constexpr int kLargestMaximum = 32767;

    // psSpan: how far the picture can move, in twips (negative counts as 0).
    explicit PictureScroll(double psSpan);

    // The bar's maximum: the span, rounded, at most 32767.
    int Maximum() const;
    // How far the picture stands moved at the bar's value, in twips.
    double Offset(int piValue) const;

private:
    double m_span;
};

} // namespace app
