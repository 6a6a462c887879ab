#pragma once

#include <QSqlError>

// SQLite's result codes, which the driver gives as the native error code of a failure: the extended
// code of a failed statement, the primary code alone of a failed opening.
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
// file's status, the release of a lock, a lock to read, a question about the files beside it (its
// journal), a question about another's lock, a lock of any kind, a move to a place in the file, a
// read that the disk failed (which SQLite takes for a damaged file system). Most others name a
// write, a sync or a cut.
inline constexpr int IoErrorRead = 266;
inline constexpr int IoErrorShortRead = 522;
inline constexpr int IoErrorStatus = 1802;
inline constexpr int IoErrorUnlock = 2058;
inline constexpr int IoErrorReadLock = 2314;
inline constexpr int IoErrorAccess = 3338;
inline constexpr int IoErrorCheckReservedLock = 3594;
inline constexpr int IoErrorLock = 3850;
inline constexpr int IoErrorSeek = 5642;
inline constexpr int IoErrorCorruptFs = 8458;

// The code of a failure as the driver gives it, extended where SQLite named the call that failed.
inline int resultCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt();
}

// The primary code of a failure; an extended code carries it in its low byte.
inline int primaryCode(const QSqlError& error)
{
    return resultCode(error) & 0xFF;
}
} // namespace SqliteResult
