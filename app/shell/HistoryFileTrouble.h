#pragma once

#include "CError.h"
#include "PathTrouble.h"

#include <QString>
#include <type_traits>

namespace app {

// What keeps the program from using the history database once a use of it failed, as the failed
// statement answered it (SQLite's result code) and, where that names the file system, as the place
// shows it, told in one sentence that names the file: `The test history file
// "/opt/kv/KvLocal.mdb" is in use by another program.` The engine's chain goes to the log; the
// candidate reads the sentence.
class HistoryFileTrouble {
public:
    // Runs body, one use of the history database named by connectString. Its failure is written
    // to the log and raised again as an application error whose text is that sentence, unless it
    // is one of the engine's own answers (an application error such as a user name that is
    // taken, neither "Could not connect to specified database." nor the unanticipated), which
    // passes unchanged, or a failure that nothing outside the program explains, which passes
    // unchanged for its own error report.
    template <class Body>
    static auto Run(CError& err, const QString& psClass, const QString& psProcedure,
                    const QString& connectString, PathTrouble::Use use, Body&& body)
        -> std::invoke_result_t<Body>
    {
        try {
            return body();
        } catch (...) {
            raiseSentence(err, psClass, psProcedure, connectString, use);
        }
    }

    // The cause as the end of that sentence about the file at path, from what the failed call
    // answered ("is in use by another program", "is empty", "is read-only" ...); an empty text
    // where nothing outside the program explains the failure.
    static QString Cause(const QString& path, PathTrouble::Use use, const FailedCall& failed);

private:
    // Call only inside a catch block.
    [[noreturn]] static void raiseSentence(CError& err, const QString& psClass,
                                           const QString& psProcedure, const QString& connectString,
                                           PathTrouble::Use use);
};

} // namespace app
