#pragma once

// The history database file as the start finds it, made in a program folder of a test's own: a
// sound history, another program's database, the journal of a crashed write beside a file.
#include "ShellTestSupport.h"

#include "engine/history/HistoryDatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

// Runs the statements on the database file, each of which must succeed.
inline void runOn(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "run-on");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase("run-on");
}

// A history database made as the first start makes it, with one row, as bytes.
inline QByteArray soundDatabase(const TempProgramFolder& folder)
{
    const QString connect = HistoryDatabaseFile::connectString(folder.file("made"));
    QDir().mkpath(folder.file("made"));
    HistoryDatabaseFile::createIfMissing(connect);
    const QString path = HistoryDatabaseFile::databasePath(connect);
    runOn(path, {QStringLiteral("INSERT INTO UserAccts (UserName) VALUES ('someone')")});
    return readFile(path);
}

// A database file of another program: sound, but without the history's tables.
inline QByteArray otherDatabase(const TempProgramFolder& folder)
{
    const QString path = folder.file("other.db");
    runOn(path, {QStringLiteral("CREATE TABLE Notes (Text TEXT)")});
    return readFile(path);
}

// Leaves the database as a crash in the middle of a write leaves it: a write transaction large
// enough to reach the file before its commit, copied with its journal while it is open, so that
// the copy holds half-written pages and the journal that undoes them, and no process holds it.
inline void leaveHotJournal(const QString& path)
{
    const QString writing = path + QStringLiteral(".writing");
    ASSERT_TRUE(QFile::copy(path, writing));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "crashing");
        db.setDatabaseName(writing);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("PRAGMA journal_mode = DELETE"));
        ASSERT_TRUE(query.exec("PRAGMA cache_size = 4"));
        ASSERT_TRUE(query.exec("BEGIN"));
        for (int row = 0; row < 200; ++row)
            ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO UserAccts (UserName, Company) "
                                                  "VALUES ('half-written', '%1')")
                                       .arg(QString(2000, u'x'))));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(writing, path));
        ASSERT_TRUE(QFile::copy(writing + "-journal", path + "-journal"));
        query.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("crashing");
    QFile::remove(writing);
}

class HistoryAtStart : public ::testing::Test {
protected:
    QString connect() const { return HistoryDatabaseFile::connectString(folder.path()); }
    QString database() const { return folder.file("KvLocal.mdb"); }
    QStringList tables()
    {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "tables");
            db.setDatabaseName(database());
            db.open();
            QSqlQuery rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                           "LIKE 'sqlite_%' ORDER BY name",
                           db);
            while (rows.next())
                names << rows.value(0).toString();
        }
        QSqlDatabase::removeDatabase("tables");
        return names;
    }

    QStringList userNames()
    {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "users");
            db.setDatabaseName(database());
            db.open();
            QSqlQuery rows("SELECT UserName FROM UserAccts ORDER BY UserName", db);
            while (rows.next())
                names << rows.value(0).toString();
        }
        QSqlDatabase::removeDatabase("users");
        return names;
    }

    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5))};
    Service<Clock>::Scoped clockScope{clock};
};

inline const QStringList kHistoryTables = {"LearningPlans", "ScoreHistory",
                                           "ScoreHistoryObjectives", "UserAccts"};
