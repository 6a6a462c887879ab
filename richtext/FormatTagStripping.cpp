#include "FormatTagStripping.h"

#include <QStringView>
#include <array>

namespace {

constexpr QStringView kBackgroundOpen = u"[bgcolor]";
constexpr QStringView kBackgroundClose = u"[/bgcolor]";
constexpr QStringView kFontOpening = u"[font";

// Removed before the font tags with attributes are cut.
constexpr std::array<QStringView, 14> kFirstTags = {
    u"[bgcolor]", u"[/bgcolor]", u"[black]", u"[/black]", u"[blue]",  u"[/blue]", u"[bold]",
    u"[/bold]",   u"[b]",        u"[/b]",    u"[code]",   u"[/code]", u"[font]",  u"[/font]"};

// Removed after them. Long names stand before their short forms, so that "[bold]" is not read as
// text around a "[b]" where tags are glued together.
constexpr std::array<QStringView, 18> kLastTags = {
    u"[green]", u"[/green]", u"[italic]", u"[/italic]", u"[i]",         u"[/i]",
    u"[red]",   u"[/red]",   u"[strike]", u"[/strike]", u"[underline]", u"[/underline]",
    u"[u]",     u"[/u]",     u"[white]",  u"[/white]",  u"[yellow]",    u"[/yellow]"};

// Cuts every "[bgcolor]" that has a "[/bgcolor]" behind it, with that closing tag and the value
// between. A cut never makes a later block start before the cut, so one scan does it.
QString withoutBackgroundBlocks(const QString& text)
{
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype hit = text.indexOf(kBackgroundOpen, from, Qt::CaseSensitive);
        const qsizetype close =
            hit < 0 ? -1 : text.indexOf(kBackgroundClose, hit + kBackgroundOpen.size());
        if (close < 0)
            break;
        result += QStringView(text).mid(from, hit - from);
        from = close + kBackgroundClose.size();
    }
    if (from == 0)
        return text;
    result += QStringView(text).mid(from);
    return result;
}

// Cuts each "[font" through the first "]" behind it. A cut can glue a new "[font" together only
// from the four characters before it, so the search resumes there instead of at the start.
void removeFontOpenings(QString& text)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(kFontOpening, from, Qt::CaseSensitive);
        if (open < 0)
            return;
        const qsizetype close = text.indexOf(u']', open);
        // No "]" behind this "[font" means none behind any later one either.
        if (close < 0)
            return;
        text.remove(open, close - open + 1);
        from = qMax<qsizetype>(0, open - (kFontOpening.size() - 1));
    }
}

template <std::size_t N> void removeAll(QString& text, const std::array<QStringView, N>& tags)
{
    for (QStringView tag : tags)
        text.replace(tag.toString(), QString(), Qt::CaseSensitive);
}

} // namespace

QString RemoveSpecialZuvFormatTags(QString text)
{
    if (!text.contains(u']') || !text.contains(u'['))
        return text;
    text = withoutBackgroundBlocks(text);
    removeAll(text, kFirstTags);
    removeFontOpenings(text);
    removeAll(text, kLastTags);
    return text;
}
