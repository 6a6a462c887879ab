#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

// Another program's connection to a SQLite file, holding it with a transaction that it begins at
// once ("BEGIN IMMEDIATE" to write, "BEGIN EXCLUSIVE" to commit) and rolls back when it goes. A
// reader ("BEGIN" and a query read) holds it from the first row it reads: a viewer, a backup.
class DatabaseHeldElsewhere {
public:
    DatabaseHeldElsewhere(const QString& path, const QString& begin, const QString& read = {})
        : m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName))
    {
        m_db.setDatabaseName(path);
        EXPECT_TRUE(m_db.open());
        EXPECT_TRUE(QSqlQuery(m_db).exec(begin));
        if (!read.isEmpty()) {
            QSqlQuery query(m_db);
            EXPECT_TRUE(query.exec(read));
            EXPECT_TRUE(query.next());
        }
    }
    ~DatabaseHeldElsewhere()
    {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kName);
    }
    DatabaseHeldElsewhere(const DatabaseHeldElsewhere&) = delete;
    DatabaseHeldElsewhere& operator=(const DatabaseHeldElsewhere&) = delete;

private:
    inline static const QString kName = QStringLiteral("held-elsewhere");
    QSqlDatabase m_db;
};
