#pragma once

#include <QSqlError>

// SQLite's primary result codes, which the driver gives as the native error code of a failure.
namespace SqliteResult {
inline constexpr int Permission = 3;
inline constexpr int Busy = 5;
inline constexpr int Locked = 6;
inline constexpr int ReadOnly = 8;
inline constexpr int IoError = 10;
inline constexpr int Corrupt = 11;
inline constexpr int Full = 13;
inline constexpr int CannotOpen = 14;
inline constexpr int NotADatabase = 26;
// Extended codes of an I/O error that name a read; the others name a write, a sync or a cut.
inline constexpr int IoErrorRead = 266;
inline constexpr int IoErrorShortRead = 522;

// The primary code of a failure; an extended code carries it in its low byte.
inline int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}
} // namespace SqliteResult
