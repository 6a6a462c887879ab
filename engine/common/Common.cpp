/*
 * Wraps shared text, list and random routines so that any failure is raised again with the source
 * "Common" and the routine's name. It also sorts delimited lists: as numbers when every item is
 * numeric, otherwise as texts. Every routine reports through one shared error object.
 */
#include "Common.h"

#include "RandomOrder.h"
#include "TextFormIndex.h"
#include "TextRoutines.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QStringList>
#include <algorithm>

namespace Common {
namespace {

const QString kModule = QStringLiteral("Common");

// One error object serves every routine of the module.
CError& moduleError()
{
    // A function-local static, so the error object is built on first use and every routine reports
    // through the same one.
    static CError err;
    return err;
}

// Longest text the sort keeps for an item of a list that is not all numeric.
constexpr qsizetype kMaxSortText = 255;

// Each item is turned into a 16-bit integer, sorted, and written back as a number, so "10,2,3"
// becomes "2,3,10".
QString sortedNumbers(const QStringList& items, const QString& delimiter)
{
    std::vector<int16_t> values;
    values.reserve(size_t(items.size()));
    for (const QString& item : items)
        values.push_back(Vb::toInt16(item));
    std::stable_sort(values.begin(), values.end());
    QStringList texts;
    for (int16_t value : values)
        texts.append(QString::number(value));
    return texts.join(delimiter);
}

QString sortedTexts(QStringList items, const QString& delimiter)
{
    // Any item longer than the limit fails the whole sort before anything is ordered.
    for (const QString& item : items)
        if (item.size() > kMaxSortText)
            RuntimeError::raise(RuntimeError::Overflow);
    // The comparison is case-sensitive by character code, so capitals sort before small letters:
    // "b,a,A" gives "A,a,b".
    std::stable_sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    // Empty items sort first; the output only starts with the first value that has text.
    QString output;
    // Empty text sorts below every other text, so all empty items come first and are skipped this
    // way: ",b,,a" gives "a,b".
    for (const QString& item : items)
        output = output.isEmpty() ? item : output + delimiter + item;
    return output;
}

} // namespace

// Appends a forward slash, never a backslash, after trimming the path.
void AddEndSlash(QString& path)
{
    wrapErrors(moduleError(), kModule, QStringLiteral("AddEndSlash"),
               [&] { TextRoutines::addEndSlash(path, u'/'); });
}

// Only a leading backslash is removed; a leading forward slash stays.
void RemoveBeginSlash(QString& path)
{
    wrapErrors(moduleError(), kModule, QStringLiteral("RemoveBeginSlash"),
               [&] { TextRoutines::removeBeginSlash(path); });
}

QString ReplaceCharacter(QString text, const QString& find, const QString& replacement)
{
    return wrapErrors(moduleError(), kModule, QStringLiteral("ReplaceCharacter"), [&] {
        return TextRoutines::replaceCharacter(std::move(text), find, replacement);
    });
}

bool IsInArray(const QVariant& value, const QVariant& array)
{
    // Builds a new index on each call; an array that is not a list raises type mismatch, which is
    // then wrapped.
    return wrapErrors(moduleError(), kModule, QStringLiteral("IsInArray"),
                      [&] { return TextFormIndex(array).contains(value); });
}

void ReturnRandom(std::vector<int16_t>& result, int16_t n)
{
    wrapErrors(moduleError(), kModule, QStringLiteral("ReturnRandom"),
               [&] { RandomOrder::returnRandom(result, n); });
}

// Both bounds are passed by reference, so the caller's variables are changed as well.
int16_t ReturnRandomNumber(int16_t& lower, int16_t& upper)
{
    return wrapErrors(moduleError(), kModule, QStringLiteral("ReturnRandomNumber"),
                      [&] { return RandomOrder::returnRandomNumber(lower, upper); });
}

QString SortDelimitedStringUsingRecordset(const QString& list, const QString& delimiter)
{
    return wrapErrors(
        moduleError(), kModule, QStringLiteral("SortDelimitedStringUsingRecordset"), [&] {
            // Empty input returns the list unchanged and is not split.
            if (list.isEmpty() || delimiter.isEmpty())
                return list;
            const QStringList items = Vb::split(list, delimiter);
            const bool numeric = std::all_of(items.begin(), items.end(), [](const QString& item) {
                return Vb::isNumeric(item);
            });
            // One non-numeric item turns the whole list into a text sort: "10,9,x" stays "10,9,x",
            // because "10" sorts before "9".
            return numeric ? sortedNumbers(items, delimiter) : sortedTexts(items, delimiter);
        });
}

} // namespace Common
