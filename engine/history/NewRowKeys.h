#pragma once

#include "TableArray.h"

#include <QString>
#include <cstdint>

class CFileAccess;

// Keys for a row that the authoring members add to a held section. The data-access object takes
// a new row's record key (column 1) from the row itself, so the row must come with one that no
// held row carries; an ID the same way, or the insert would overwrite the product holding it.
namespace NewRowKeys {

// The section's next key from NextKeys, or one past the largest key of the held rows when that
// is larger (a file whose NextKeys entry lags behind its rows).
int16_t recordKey(CFileAccess& access, const QString& section, const TableArray& held);

// One past the largest number in the column of the held rows, and at least atLeast. Cells that
// hold no number (a row marked deleted) do not count.
int32_t nextNumber(const TableArray& held, int column, int32_t atLeast);

} // namespace NewRowKeys
