/*
 * Converts a ScoreHistoryRecord to and from the fourteen-slot row the history database exchanges,
 * where slot i in fromRow matches element i in toRow. Only the two passing counts map an invalid
 * or Null slot to no value, and no value back to an Empty QVariant.
 */
#include "ScoreHistoryRecord.h"

#include "VbConvert.h"

namespace {

// An invalid slot (QVariantList::value past the end of a short row) or a Null gives no value here
// instead of reaching Vb::toInt16.
std::optional<int> optionalCount(const QVariant& slot)
{
    if (!slot.isValid() || Vb::isNull(slot))
        return std::nullopt;
    return Vb::toInt16(slot);
}

QVariant slotOf(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

ScoreHistoryRecord ScoreHistoryRecord::fromRow(const QVariantList& row)
{
    ScoreHistoryRecord record;
    record.recordID = Vb::toInt32(row.value(0));
    record.userID = Vb::toInt32(row.value(1));
    record.testName = row.value(2).toString();
    record.dateStarted = row.value(3);
    record.dateEnded = row.value(4);
    record.elapsedTime = row.value(5).toString();
    record.testMode = row.value(6).toString();
    record.totalQuestions = Vb::toInt16(row.value(7));
    record.correctQuestions = Vb::toInt16(row.value(8));
    record.percentage = Vb::toInt16(row.value(9));
    record.passingMinCorrect = optionalCount(row.value(10));
    record.passingPercentage = optionalCount(row.value(11));
    // Any stored value other than 1 reads as not passed; toRow writes only 1 or 0.
    record.passed = Vb::toInt16(row.value(12)) == 1;
    record.vendorTest = row.value(13).toString();
    return record;
}

QVariantList ScoreHistoryRecord::toRow() const
{
    return {recordID,
            userID,
            testName,
            dateStarted,
            dateEnded,
            elapsedTime,
            testMode,
            totalQuestions,
            correctQuestions,
            percentage,
            slotOf(passingMinCorrect),
            slotOf(passingPercentage),
            passed ? 1 : 0,
            vendorTest};
}
