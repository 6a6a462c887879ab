/*
 * Keeps the chapter list of a learning-plan row in arrival order and sorts a comma-separated list
 * for display. The constructor and merge both drop empty chapters, and merge also drops exact
 * duplicates. sorted works on its text argument alone and shares no state with a list object.
 */
#include "ChapterList.h"

#include "VbConvert.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Whole numbers up to this size are written in their plain form; beyond it a double no longer
// holds every digit, so the item keeps its own text.
constexpr double kLargestPlainNumber = 1e15;

QString numberText(const QString& item, double value)
{
    // Example: "05" converts to 5, which is whole, and is written "5"; "2.50" is not whole and
    // keeps its trimmed text.
    if (value == std::floor(value) && std::fabs(value) < kLargestPlainNumber)
        return QString::number(static_cast<qint64>(value));
    return Vb::trim(item);
}

} // namespace

ChapterList::ChapterList(const QString& first)
{
    if (!first.isEmpty())
        m_items << first;
}

void ChapterList::merge(const QString& chapter)
{
    if (!chapter.isEmpty() && !m_items.contains(chapter))
        m_items << chapter;
}

QString ChapterList::sorted(const QString& list)
{
    QStringList items = list.split(u',');
    // Drops empty pieces, so "3,,1," sorts as "1,3".
    items.removeAll(QString());
    // A single non-numeric item sends the whole list to text order: "2,x,10" gives "10,2,x".
    const bool numeric =
        !items.isEmpty() && std::all_of(items.begin(), items.end(),
                                        [](const QString& item) { return Vb::isNumeric(item); });
    if (!numeric) {
        std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
        return items.join(u',');
    }
    struct Number {
        double value;
        QString text;
    };
    std::vector<Number> numbers;
    for (const QString& item : items) {
        const double value = Vb::toDouble(item);
        numbers.push_back({value, numberText(item, value)});
    }
    // The sort is stable, so items of equal value, such as "5" and "05", keep their input order.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const Number& a, const Number& b) { return a.value < b.value; });
    QStringList texts;
    for (const Number& number : numbers)
        texts << number.text;
    return texts.join(u',');
}
