#pragma once

#include "FailedCall.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <string>

// The error in flight: every failure inside the engine and the programs travels as one of these.
// A negative number is an application error; a positive one is a run-time error of the platform
// (the numbers of the classic run-time library: 5, 6, 9, 13, 91 ...).
struct AppError : std::exception {
    int32_t number = 0;
    QString source;
    QString description;
    // The call outside the program whose failure this error is, kept through every wrapping.
    FailedCall failedCall;

    AppError() = default;
    AppError(int32_t number, QString source, QString description, FailedCall failedCall = {});

    const char* what() const noexcept override;

    // The exception currently being handled, as an AppError. Any other C++ exception is treated
    // like a platform error with its own number and text. Call only inside a catch block.
    static AppError current();

private:
    mutable std::string m_what;
};

// Run-time error numbers the platform layer raises, with their classic texts.
namespace RuntimeError {
inline constexpr int32_t InvalidProcedureCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t ArrayFixedOrLocked = 10;
inline constexpr int32_t TypeMismatch = 13;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t BadFileMode = 54;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
inline constexpr int32_t ObjectNotSet = 91;
inline constexpr int32_t InvalidUseOfNull = 94;
inline constexpr int32_t ObjectRequired = 424;
inline constexpr int32_t NotSupported = 438;
inline constexpr int32_t DuplicateKey = 457;
inline constexpr int32_t Internal = 51;

QString text(int32_t number);

// Raises the run-time error with its classic text. The source is the engine's application title.
[[noreturn]] void raise(int32_t number);
[[noreturn]] void raise(int32_t number, const QString& description);
// The error of a call outside the program that failed, carrying what the call answered.
[[noreturn]] void raise(int32_t number, FailedCall failed);
[[noreturn]] void raise(int32_t number, const QString& description, FailedCall failed);
} // namespace RuntimeError

// The engine library's application title: the source of run-time errors and of event-log entries.
inline const QString kApplicationTitle = QStringLiteral("Corvane");
