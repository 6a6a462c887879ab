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
// Extended codes of an I/O error that name the call that failed: a read, a question about the
// file's status, a lock to read, a question about the files beside it (its journal), a lock of any
// kind, a move to a place in the file. Most others name a write, a sync or a cut.
inline constexpr int IoErrorRead = 266;
inline constexpr int IoErrorShortRead = 522;
inline constexpr int IoErrorStatus = 1802;
inline constexpr int IoErrorReadLock = 2314;
inline constexpr int IoErrorAccess = 3338;
inline constexpr int IoErrorLock = 3850;
inline constexpr int IoErrorSeek = 5642;

// The primary code of a failure; an extended code carries it in its low byte.
inline int primaryCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}
} // namespace SqliteResult
