#pragma once

#include "CDbAccess.h"
#include "HistoryDatabaseFile.h"
#include "PasswordHashCost.h"
#include "TableArray.h"
#include "TestDoubles.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>

// Runs one statement on the database file past the class under test, on a connection of its own;
// returns the rows it gave.
inline QList<QVariantList> rawRows(const QString& path, const QString& sql,
                                   const QVariantList& values = {})
{
    const QString name = QStringLiteral("test-raw");
    QList<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        query.prepare(sql);
        for (qsizetype i = 0; i < values.size(); ++i)
            query.bindValue(int(i), values.at(i));
        EXPECT_TRUE(query.exec()) << sql.toStdString();
        while (query.next()) {
            QVariantList row;
            for (int column = 0; column < query.record().count(); ++column)
                row << query.value(column);
            rows << row;
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// A fresh history database file in a temporary program folder and an object initialised on it.
// Passwords are hashed at the lowest cost, which keeps the tests quick.
class HistoryDbTest : public ::testing::Test {
protected:
    HistoryDbTest()
    {
        HistoryDatabaseFile::createIfMissing(connectStr);
        db.Initialize(connectStr);
    }

    QList<QVariantList> raw(const QString& sql, const QVariantList& values = {}) const
    {
        return rawRows(path, sql, values);
    }
    int count(const QString& table) const
    {
        return raw(QStringLiteral("SELECT count(*) FROM ") + table).at(0).at(0).toInt();
    }

    TempProgramFolder folder;
    PasswordHashCost cheapest = PasswordHashCost::lowest();
    Service<PasswordHashCost>::Scoped hashCost{cheapest};
    QString connectStr = HistoryDatabaseFile::connectString(folder.path());
    QString path = HistoryDatabaseFile::databasePath(connectStr);
    CDbAccess db;
};
