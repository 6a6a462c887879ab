/*
 * Computes keys for new rows as the larger of a starting number and one past the largest numeric
 * cell in a column of the held rows.
 */
#include "NewRowKeys.h"

#include "CFileAccess.h"
#include "VbConvert.h"

#include <algorithm>
#include <limits>

namespace NewRowKeys {

int32_t nextNumber(const TableArray& held, int column, int32_t atLeast)
{
    int64_t next = atLeast;
    // A table without that column, or with no rows, leaves atLeast as the answer.
    if (held.upperBound(1) >= column) {
        for (int row = 1; row <= held.upperBound(2); ++row) {
            const QVariant& cell = held(column, row);
            if (Vb::isNumeric(cell))
                next = std::max<int64_t>(next, int64_t(Vb::toInt32(cell)) + 1);
        }
    }
    // Counting in 64 bits lets a held value at the int32 maximum be raised as an overflow instead
    // of wrapping.
    if (next > std::numeric_limits<int32_t>::max())
        RuntimeError::raise(RuntimeError::Overflow);
    return int32_t(next);
}

int16_t recordKey(CFileAccess& access, const QString& section, const TableArray& held)
{
    return Vb::checkedInt16(nextNumber(held, 1, access.GetNextAvailableKey(section)));
}

} // namespace NewRowKeys
