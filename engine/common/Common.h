#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

// The engine library's own helper routines. Each traps its failures and raises them wrapped with
// the source "Common.<routine>"; they behave as the utility class's members of the same names,
// except that IsInArray fails for an argument that holds no list instead of answering false.
namespace Common {

void AddEndSlash(QString& path);
void RemoveBeginSlash(QString& path);
QString ReplaceCharacter(QString text, const QString& find, const QString& replacement);
bool IsInArray(const QVariant& value, const QVariant& array);
void ReturnRandom(std::vector<int16_t>& result, int16_t n);
int16_t ReturnRandomNumber(int16_t& lower, int16_t& upper);
// Sorts the items of a delimited list in ascending order: as numbers (16-bit, rounded) when every
// item is numeric, otherwise as texts of at most 255 characters. Empty items are dropped.
QString SortDelimitedStringUsingRecordset(const QString& list, const QString& delimiter);

} // namespace Common
