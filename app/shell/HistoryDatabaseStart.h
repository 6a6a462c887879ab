#pragma once

#include "AppError.h"

#include <QString>

namespace app {

// The history database file as the program finds it at start, made ready before anything reads
// it. A candidate's history is never thrown away: a file left with the journal of a write that
// never finished is brought back to its last committed state and used; a file that is no history
// database (garbage, cut short, empty, without the tables or without the columns the program
// writes) is set aside as it was found under a dated name beside it and a new one is made; a file
// that another program keeps from being read is waited for, then left alone, and one that it is
// only writing is used; a file that cannot be written is named at once, not when a finished test
// cannot be saved. The candidate is told what the failed call answered, in the words of the save
// (HistoryFileTrouble). Whatever happens, tests can still be taken.
class HistoryDatabaseStart {
public:
    enum class Outcome {
        // A history database with its tables, found or newly made.
        Ready,
        // The file found was set aside and a new, empty database made in its place.
        Replaced,
        // Another program kept the file from being read for longer than the wait.
        Locked,
        // No history database can be used: it cannot be made, read or written.
        Unusable,
    };

    struct Result {
        Outcome outcome = Outcome::Ready;
        // What the candidate is told, in plain words that name the file; empty when Ready.
        QString message;
        // Where a file that was set aside went.
        QString setAsideAs;
    };

    // The database named by the connection string; waits up to lockWaitMs for a held file.
    static Result Prepare(const QString& connectString, int lockWaitMs);
    // What the candidate is told when a use of the history failed once the start found it ready,
    // from the error that the use raised (the sentence of HistoryFileTrouble): the run goes on
    // without it, as after a check that failed.
    static QString FailedAfterCheck(const QString& connectString, const AppError& failure);
    // The title of the candidate's message.
    static QString MessageTitle();
};

} // namespace app
