#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// One open connection to the history database file, for the length of one operation. It opens only
// a file that exists and reads as a database; it never creates one. Each connection has its own
// name and is removed again when the object goes, rolling back a transaction it left open.
class HistoryConnection {
public:
    // Fails when the file is missing, is no database, stays locked, or the driver is missing.
    explicit HistoryConnection(const QString& databasePath);
    ~HistoryConnection();
    HistoryConnection(const HistoryConnection&) = delete;
    HistoryConnection& operator=(const HistoryConnection&) = delete;

    // A forward-only statement, ready for its values in the order of its placeholders.
    QSqlQuery prepare(const QString& sql);
    // Binds the values in order and runs the statement; a refusal fails with the database's text.
    void run(QSqlQuery& statement, const QVariantList& values);
    // Takes the write lock at once, so that a check made inside holds until the commit.
    void beginTransaction();
    void commitTransaction();

private:
    void openFile(const QString& databasePath);
    void execute(const QString& sql);
    void release() noexcept;

    QString m_name;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
};
