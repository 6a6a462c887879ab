/*
 * Turns colour names and "#RRGGBB" values into &H00BBGGRR colours and matches tag names. hexColour
 * reads three digit pairs through hexPair and hexDigit and packs them with colourValue.
 */
#include "TagLanguage.h"

#include "CaseFold.h"

namespace TagLanguage {

namespace {

// Gives -1 for anything that is not an ASCII hexadecimal digit, so hexPair can reject the pair.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Needs at least two characters; hexColour's padding always supplies them. "1F" gives 1*16+15 =
// 31.
std::optional<uint32_t> hexPair(QStringView digits)
{
    const int high = hexDigit(digits[0]);
    const int low = hexDigit(digits[1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    return uint32_t(high * 16 + low);
}

} // namespace

std::optional<uint32_t> namedColour(const QString& name)
{
    static const std::array<std::pair<QStringView, uint32_t>, 6> names = {{{u"black", kBlack},
                                                                           {u"blue", kBlue},
                                                                           {u"green", kGreen},
                                                                           {u"red", kRed},
                                                                           {u"white", kWhite},
                                                                           {u"yellow", kYellow}}};
    // The comparison is exact, so "Red" or " red" gives nothing.
    for (const auto& [colourName, colour] : names)
        if (name == colourName)
            return colour;
    return std::nullopt;
}

std::optional<uint32_t> hexColour(const QString& value)
{
    if (!value.startsWith(u'#'))
        return std::nullopt;
    // Padding makes short values read missing digits as F: "#F0" becomes "F0FFFFFF", giving red
    // 240, green 255 and blue 255. Only the first six digits are read.
    const QString digits = value.mid(1) + QStringLiteral("FFFFFF");
    const auto red = hexPair(QStringView(digits).mid(0, 2));
    const auto green = hexPair(QStringView(digits).mid(2, 2));
    const auto blue = hexPair(QStringView(digits).mid(4, 2));
    if (!red || !green || !blue)
        return std::nullopt;
    return colourValue(*red, *green, *blue);
}

bool sameTagName(QStringView text, QStringView tag)
{
    return equalLoweringAscii(text, tag);
}

} // namespace TagLanguage
