#pragma once

#include <QRect>
#include <cstdlib>
#include <gtest/gtest.h>

// Whether a window stands centred on its owner, within the pixel by which halves round; a failure
// names both places.
inline ::testing::AssertionResult centredOn(const QRect& window, const QRect& owner)
{
    const QPoint offCentre = window.center() - owner.center();
    if (std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1)
        return ::testing::AssertionSuccess();
    const auto place = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
               std::to_string(r.width()) + "x" + std::to_string(r.height());
    };
    return ::testing::AssertionFailure() << "at " << place(window) << " over " << place(owner);
}
