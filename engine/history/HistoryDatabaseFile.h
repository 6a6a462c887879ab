#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The history database file "KvLocal.mdb" in the program folder, and the connection string that
// names it: "Driver={QSQLITE};DBQ={path}", where a "}" inside the braces is written twice. The file
// has no database password; a PWD clause, like any other clause, is ignored.
class HistoryDatabaseFile {
public:
    static QString connectString(const QString& programFolder);
    // The path that the DBQ clause names; empty when there is none.
    static QString databasePath(const QString& connectStr);
    // Run at start-up: when the named file does not exist, creates it with its four tables. An
    // existing file is used as it is. Fails with errNoConnectToDB when the file cannot be made,
    // carrying what the call that failed answered.
    static void createIfMissing(const QString& connectStr);
    // The four tables, each with the columns that the program reads and writes, as it makes them.
    static std::vector<std::pair<QString, QStringList>> tableColumns();
};
