/*
 * Stateless score arithmetic: mode names, elapsed text, whole percentages, passing thresholds,
 * bullet bars, chapter-list ordering and word capitalisation. GetScoreValue and PassingPercentage
 * build on WholePercent, SessionPercent on GetScoreValue, and SessionElapsedText on ElapsedText.
 */
#include "ScoreRules.h"

#include "ChapterList.h"
#include "EngineTypes.h"
#include "VbConvert.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ScoreRules {
namespace {

// The number an entry starts with; none for an entry that does not start with a digit.
std::optional<double> leadingNumber(const QString& entry)
{
    // Only the run of leading digits counts, so "3:2" gives 3 and "12a" gives 12; a sign or a
    // decimal point ends the run.
    qsizetype digits = 0;
    while (digits < entry.size() && entry.at(digits).isDigit())
        ++digits;
    if (digits == 0)
        return std::nullopt;
    return entry.left(digits).toDouble();
}

} // namespace

QString TestModeName(int16_t mode)
{
    switch (mode) {
    case tstStudy:
        return QStringLiteral("Study");
    case tstCert:
        return QStringLiteral("Certification");
    case tstCustom:
        return QStringLiteral("Custom");
    case tstAdaptive:
        return QStringLiteral("Adaptive");
    default:
        return {};
    }
}

QString ElapsedText(int64_t seconds, int16_t timerLength, bool timed)
{
    // A negative span (end before start) shows as "0:00".
    seconds = std::max<int64_t>(seconds, 0);
    // Example: with a timerLength of 60, 3725 seconds exceeds 3600, so the text is "60:00".
    // Otherwise 3725 would show as "62:05", with minutes never folded into hours.
    if (timed && timerLength > 0 && seconds > int64_t(timerLength) * 60)
        return QString::number(timerLength) + QStringLiteral(":00");
    return QString::number(seconds / 60) + u':' +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString SessionElapsedText(const QString& timerStartTime, const QString& testEndTime,
                           int16_t timerLength, int16_t timerMode)
{
    const QDateTime start = Vb::toDateTime(timerStartTime);
    return ElapsedText(start.secsTo(Vb::toDateTime(testEndTime)), timerLength,
                       timerMode != timrOff);
}

int WholePercent(int correct, int total)
{
    // Example: 2 of 3 is 66.67, which gives 67; with half-even rounding, 1 of 8 (12.5) gives 12.
    return total == 0 ? 0 : int(Vb::roundHalfEven(double(correct) / total * 100));
}

int GetScoreValue(int correct, int total, std::optional<double> percentage)
{
    if (percentage)
        return int(Vb::roundHalfEven(*percentage));
    // Example: 199 of 200 is 99.5, which half-even rounding would make 100; its floor is 99, so 99
    // is returned.
    if (total != 0 && std::floor(double(correct) / total * 100) == 99)
        return 99;
    return WholePercent(correct, total);
}

int SessionPercent(int correct, int counted)
{
    return GetScoreValue(correct, counted);
}

int NeededToPass(int passingScore1000, int counted)
{
    if (counted < 1)
        return 0;
    const double share = passingScore1000 / 1000.0;
    // Example: a passingScore1000 of 700 with 12 counted gives 8.4, rounded to 8. Since 0.7
    // exceeds 8/12 (0.667), 9 are needed.
    int needed = int(Vb::roundHalfEven(share * counted));
    if (share > double(needed) / counted)
        ++needed;
    return needed;
}

int PassingPercentage(int needed, int counted)
{
    return counted < 1 ? 0 : WholePercent(needed, counted);
}

QString BulletBar(int percent)
{
    // Example: 100 percent gives 80 bullets and 55 gives 44; a negative percent gives none.
    return QString(qsizetype(std::max(0.0, Vb::roundHalfEven(percent * 0.8))), QChar(0x2022));
}

QString SortChapterList(const QString& text, const QString& prefix)
{
    QStringList numbered;
    QStringList appendices;
    // Empty entries from doubled or trailing commas are dropped. Entries are not trimmed, so "
    // Appendix A" with a leading space counts as numbered.
    for (const QString& entry : text.split(u',')) {
        if (entry.isEmpty())
            continue;
        if (entry.left(8).toLower() == QStringLiteral("appendix"))
            appendices << entry;
        else
            numbered << entry;
    }
    if (numbered.isEmpty() && appendices.isEmpty())
        return text;

    // Any mention of "lesson" in the numbered entries turns off prefix stripping and sorting for
    // all of them.
    const bool lessons = numbered.join(u',').toLower().contains(QStringLiteral("lesson"));
    const QString word = prefix.trimmed();
    // The part after the prefix word, whatever its letter case, so that "module 3" sorts as 3.
    QStringList bodies;
    for (const QString& entry : numbered) {
        // Example with prefix "Chapter ": "chapter 3" becomes the body "3", while "Chapter Intro"
        // is kept whole because no number follows the word.
        if (!lessons && entry.startsWith(word, Qt::CaseInsensitive) &&
            leadingNumber(entry.mid(word.size()).trimmed()))
            bodies << entry.mid(word.size()).trimmed();
        else
            bodies << entry;
    }
    if (!lessons) {
        const bool plainNumbers = std::all_of(bodies.begin(), bodies.end(),
                                              [](const QString& b) { return Vb::isNumeric(b); });
        if (plainNumbers && !bodies.isEmpty()) {
            bodies = ChapterList::sorted(bodies.join(u',')).split(u',');
        } else {
            // Entries such as "3:2" order by the number they start with; others keep their
            // order after them.
            std::stable_sort(bodies.begin(), bodies.end(), [](const QString& a, const QString& b) {
                const auto na = leadingNumber(a);
                const auto nb = leadingNumber(b);
                if (na && nb)
                    return *na < *nb;
                // Bodies with a number come before those without; two bodies without one compare
                // equal, so stable_sort keeps their order.
                return na.has_value() && !nb.has_value();
            });
        }
    }
    QStringList result;
    for (const QString& body : bodies)
        result << (leadingNumber(body) ? prefix + body : body);
    return (result + appendices).join(u',');
}

QString ProperCase(const QString& text)
{
    QString result = text.toLower();
    bool start = true;
    for (QChar& c : result) {
        if (c.isLetter() && start)
            c = c.toUpper();
        // A new word starts after anything but a letter, digit or apostrophe, so "o'brien-smith"
        // becomes "O'brien-Smith".
        start = !c.isLetterOrNumber() && c != u'\'';
    }
    return result;
}

} // namespace ScoreRules
