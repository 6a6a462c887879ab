#include "HistoryConnection.h"

#include "AppError.h"
#include "SqliteResult.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <atomic>

namespace {

// How long a statement waits for another program's lock on the file before it gives up.
constexpr int kBusyTimeoutMs = 2000;

QString uniqueConnectionName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("KvHistory-%1").arg(++counter);
}

// The driver's own text names the fault (locked, not a database, no such table) and never the
// values bound to the statement, nor the file's path; SQLite's result code goes with it, extended,
// so that the call that failed (a lock, a question about the file, a read) can be told.
[[noreturn]] void raiseRefused(const QSqlError& error)
{
    RuntimeError::raise(RuntimeError::Internal,
                        QStringLiteral("The history database refused the statement: ") +
                            error.databaseText(),
                        {FailedCall::Step::Database, SqliteResult::resultCode(error)});
}

} // namespace

HistoryConnection::HistoryConnection(const QString& databasePath)
    : m_name(uniqueConnectionName()),
      m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name))
{
    try {
        openFile(databasePath);
    } catch (...) {
        release();
        throw;
    }
}

HistoryConnection::~HistoryConnection()
{
    release();
}

void HistoryConnection::openFile(const QString& databasePath)
{
    if (databasePath.isEmpty())
        RuntimeError::raise(RuntimeError::FileNotFound);
    // Read and write without create: a missing file stays missing, also when it goes between a
    // check and the open.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(databasePath).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=rw"));
    m_db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    m_db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!m_db.open())
        raiseRefused(m_db.lastError());
    // SQLite reads the file only at the first statement: a file that is no database, or one held
    // locked by another program, shows itself here and not half-way through an operation.
    QSqlQuery probe = prepare(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    run(probe, {});
}

void HistoryConnection::release() noexcept
{
    if (m_inTransaction) {
        // Closing would roll back as well; saying so keeps the intent visible.
        QSqlQuery rollback(m_db);
        rollback.exec(QStringLiteral("ROLLBACK"));
        m_inTransaction = false;
    }
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

QSqlQuery HistoryConnection::prepare(const QString& sql)
{
    QSqlQuery statement(m_db);
    statement.setForwardOnly(true);
    if (!statement.prepare(sql))
        raiseRefused(statement.lastError());
    return statement;
}

void HistoryConnection::run(QSqlQuery& statement, const QVariantList& values)
{
    for (qsizetype position = 0; position < values.size(); ++position)
        statement.bindValue(int(position), values.at(position));
    if (!statement.exec())
        raiseRefused(statement.lastError());
}

void HistoryConnection::beginTransaction()
{
    execute(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void HistoryConnection::commitTransaction()
{
    execute(QStringLiteral("COMMIT"));
    m_inTransaction = false;
}

void HistoryConnection::execute(const QString& sql)
{
    QSqlQuery statement(m_db);
    if (!statement.exec(sql))
        raiseRefused(statement.lastError());
}
