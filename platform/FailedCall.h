#pragma once

#include <cerrno>
#include <cstdint>

// What the system answered when a call outside the program failed: the errno of a file operation
// with the step it failed at, or SQLite's result code of a statement on a database file. It travels
// with the error raised for the failure (AppError), so that the cause told is the one that the
// call itself found, never one guessed afterwards by looking at the place again.
struct FailedCall {
    enum class Step : uint8_t {
        // No call outside the program failed: the failure is the program's own.
        None,
        // Opening the file to read it.
        Read,
        // Opening the file that is there to change it, or cutting it short.
        Change,
        // Making the file where none was.
        Make,
        // Writing a new file beside the one that is there and putting it in its place.
        Replace,
        // Writing bytes into the file.
        Write,
        // A statement on a database file; the code is SQLite's result code, primary or, where
        // the driver gave it, extended (its low byte the primary code).
        Database,
    };

    Step step = Step::None;
    int code = 0;

    explicit operator bool() const { return step != Step::None; }

    // Runs operation, a file operation of Qt that answers whether it succeeded; on failure, the
    // errno that its failing system call left, at that step. Qt names its file errors from errno
    // and leaves it as the failing call set it, so errno read at once is that call's. It is cleared
    // first: a refusal of Qt's own, with no system call behind it, reads as 0.
    template <class Operation> static FailedCall Of(Step step, Operation&& operation)
    {
        errno = 0;
        if (operation())
            return {};
        return {step, errno};
    }
};
