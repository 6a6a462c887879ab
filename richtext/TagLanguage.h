#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

// The bracket-tag language of question, answer and explanation texts: the tag pairs in the order
// in which the rich-text box renders them, and the colour values the tags name.
namespace TagLanguage {

enum class PairKind { Plain, Background, Attribute };

// What a pair does to the text between its tags.
enum class Effect { Background, Colour, Bold, Italic, Strike, Underline, Font, Code };

struct TagPair {
    QStringView opening;
    QStringView closing;
    PairKind kind;
    Effect effect;
    // The text colour of a colour tag (&H00BBGGRR).
    uint32_t colour = 0;
};

// &H00BBGGRR, as the platform's colour values are written.
constexpr uint32_t colourValue(uint32_t red, uint32_t green, uint32_t blue)
{
    return red | (green << 8) | (blue << 16);
}

inline constexpr uint32_t kBlack = colourValue(0, 0, 0);
inline constexpr uint32_t kBlue = colourValue(0, 0, 255);
inline constexpr uint32_t kGreen = colourValue(0, 255, 0);
inline constexpr uint32_t kRed = colourValue(255, 0, 0);
inline constexpr uint32_t kWhite = colourValue(255, 255, 255);
inline constexpr uint32_t kYellow = colourValue(255, 255, 0);

// Later passes win where spans of different passes format the same attribute: an outer "[red]"
// recolours an inner "[blue]", a font colour beats every colour tag, "[code]" beats a font face.
inline constexpr std::array<TagPair, 16> kPasses = {{
    {u"[bgcolor]", u"[/bgcolor]", PairKind::Background, Effect::Background},
    {u"[black]", u"[/black]", PairKind::Plain, Effect::Colour, kBlack},
    {u"[blue]", u"[/blue]", PairKind::Plain, Effect::Colour, kBlue},
    {u"[green]", u"[/green]", PairKind::Plain, Effect::Colour, kGreen},
    {u"[red]", u"[/red]", PairKind::Plain, Effect::Colour, kRed},
    {u"[white]", u"[/white]", PairKind::Plain, Effect::Colour, kWhite},
    {u"[yellow]", u"[/yellow]", PairKind::Plain, Effect::Colour, kYellow},
    {u"[bold]", u"[/bold]", PairKind::Plain, Effect::Bold},
    {u"[b]", u"[/b]", PairKind::Plain, Effect::Bold},
    {u"[italic]", u"[/italic]", PairKind::Plain, Effect::Italic},
    {u"[i]", u"[/i]", PairKind::Plain, Effect::Italic},
    {u"[strike]", u"[/strike]", PairKind::Plain, Effect::Strike},
    {u"[underline]", u"[/underline]", PairKind::Plain, Effect::Underline},
    {u"[u]", u"[/u]", PairKind::Plain, Effect::Underline},
    {u"[font]", u"[/font]", PairKind::Attribute, Effect::Font},
    {u"[code]", u"[/code]", PairKind::Plain, Effect::Code},
}};

// The pass of the font pair, whose opening tag may carry attributes.
inline constexpr int kFontPass = 14;
static_assert(kPasses[kFontPass].kind == PairKind::Attribute);

inline const QString kBaseFontName = QStringLiteral("MS Sans Serif");
inline constexpr int kBaseFontSize = 8;
inline const QString kCodeFontName = QStringLiteral("Courier");
inline constexpr int kCodeFontSize = 8;

// "black", "blue", "green", "red", "white", "yellow": lower case only.
std::optional<uint32_t> namedColour(const QString& name);

// "#RRGGBB" in hexadecimal; missing digits count as F, digits beyond the sixth are ignored.
// Nothing when the value does not begin with "#" or a digit pair is not hexadecimal.
std::optional<uint32_t> hexColour(const QString& value);

// Tag names match without regard to letter case, but only the ASCII letters fold: the names are
// ASCII, and no other character may stand in for one of their letters.
bool sameTagName(QStringView text, QStringView tag);

} // namespace TagLanguage
