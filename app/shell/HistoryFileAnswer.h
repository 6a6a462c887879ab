#pragma once

#include "FailedCall.h"

#include <QString>

namespace app {

// What SQLite says of the history database file when it reads it and tries a change to it: its
// pages must be sound, its four tables hold the program's columns, and it must take a change, one
// begun and rolled back. The answer is SQLite's own, read from its result codes; what a caller
// makes of it (a lock met by a change may be worth a wait, or worth telling) is the caller's.
class HistoryFileAnswer {
public:
    enum class Found {
        Good,
        // Garbage, cut short, empty, or without the tables or columns the program uses.
        NotADatabase,
        // Another program holds the file.
        Locked,
        // The file, or its folder where the journal goes, cannot be written.
        ReadOnly,
        // Any other failure.
        Failed,
    };
    // Where the first failure met the file.
    enum class Step { Read, Change };

    struct Finding {
        Found found = Found::Good;
        Step step = Step::Read;
        // What SQLite answered to the statement that failed; a code of 0 where every statement
        // succeeded and the file lacked what the program keeps in it.
        FailedCall failed;
    };

    // Asks SQLite of the existing file at path, waiting up to lockWaitMs for a held file. Reading
    // may replay the journal of a write that never finished, as SQLite's own recovery does. A file
    // is found no history database only where a second look finds it so too: a read that the disk
    // failed once looks to SQLite like a damaged page.
    static Finding Ask(const QString& path, int lockWaitMs);
    // Whether another program holds a lock on the file at path, as the system lists the locks
    // that it granted. SQLite answers "busy" both where a program holds the file and where the
    // file system grants no lock at all (a share without its lock service): only a lock that
    // stands in the way tells the two apart. The program's own locks are none of another's. The
    // list is this machine's: where it names no lock of the program's own on the file, the file
    // system is asked too, which on a share knows other machines' locks. False where neither
    // reports one, or the list cannot be read. Asking never drops a lock of the program's: a
    // descriptor of the file, whose closing would, is opened only while it holds none.
    static bool HeldElsewhere(const QString& path);
};

} // namespace app
