/*
 * Parses the engine's hot-spot rows into points and rectangles. Each text splits at "x", and every
 * part passes through coordinate, which trims it and makes a blank part 0. The rectangle's two
 * corners then become left, top, width and height.
 */
#include "HotSpotRows.h"

#include "AppError.h"
#include "VbConvert.h"

#include <QStringList>

namespace app::HotSpotRows {
namespace {

int16_t coordinate(const QString& text)
{
    const QString trimmed = Vb::trim(text);
    return trimmed.isEmpty() ? int16_t(0) : Vb::toInt16(QVariant(trimmed));
}

Point corner(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    if (Vb::trim(text).isEmpty() || comma < 0)
        return {};
    return {coordinate(text.left(comma)), coordinate(text.mid(comma + 1))};
}

} // namespace

Point ParsePoint(const QString& psText)
{
    const QStringList parts = psText.split(u'x');
    if (parts.size() < 2)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    return {coordinate(parts[0]), coordinate(parts[1])};
}

Rectangle ParseRectangle(const QString& psText)
{
    const QStringList parts = psText.split(u'x');
    if (parts.size() < 2)
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    const Point first = corner(parts[0]);
    const Point second = corner(parts[1]);
    // "10,20x50,35" gives left 10, top 20, width 40, height 15; a second corner left of or above
    // the first gives 0 on that side.
    return {first.x, first.y, int16_t(second.x > first.x ? second.x - first.x : 0),
            int16_t(second.y > first.y ? second.y - first.y : 0)};
}

} // namespace app::HotSpotRows
