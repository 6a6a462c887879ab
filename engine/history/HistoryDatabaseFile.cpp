#include "HistoryDatabaseFile.h"

#include "CError.h"
#include "ErrorCodes.h"
#include "SqliteResult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

namespace {

const QString kFileName = QStringLiteral("KvLocal.mdb");

// Date-times are texts in one fixed form (yyyy-MM-dd HH:mm:ss) that compares as it sorts. The
// objective table keeps the question count in CorrectPercentage and the percent in TotalQues:
// databases written before hold their rows that way.
const char* const kTables[] = {
    "CREATE TABLE ScoreHistory ("
    "RecordID INTEGER PRIMARY KEY AUTOINCREMENT, UserID INTEGER, TestName TEXT, "
    "DateStarted TEXT, DateEnded TEXT, ElapsedTime TEXT, TestMode TEXT, TotalQuestions INTEGER, "
    "OverallCorrectQues INTEGER, OverallQuePercentage INTEGER, PassingMinCorrectQues INTEGER, "
    "PassingPercentage INTEGER, Passed INTEGER, VendorTest TEXT)",
    "CREATE TABLE ScoreHistoryObjectives ("
    "ScoreHistoryID INTEGER, ObjectiveName TEXT, CorrectPercentage INTEGER, CorrectQues INTEGER, "
    "TotalQues INTEGER, Position INTEGER, ObjectiveID TEXT)",
    "CREATE TABLE UserAccts ("
    "ID INTEGER PRIMARY KEY AUTOINCREMENT, UserName TEXT, FirstName TEXT, LastName TEXT, "
    "Company TEXT, JobTitle TEXT, EmailAddress TEXT, Password TEXT, Active INTEGER DEFAULT 1, "
    "IsAdmin INTEGER)",
    "CREATE TABLE LearningPlans ("
    "RecordID INTEGER PRIMARY KEY AUTOINCREMENT, ScoreHistoryID INTEGER, ObjectiveID TEXT, "
    "ObjectiveName TEXT, ScorePercentageCorrectNum INTEGER, ScorePercentageCorrectText TEXT, "
    "ReferenceProductID INTEGER, MediaType INTEGER, Reference TEXT, RefProductDescription TEXT, "
    "RefProductFurtherInfoLink TEXT, ReferenceProduct TEXT, Chapter TEXT, Position INTEGER)",
};

// Builds the tables in a file of its own; what SQLite answered to the step that failed, or nothing
// when every step succeeded.
FailedCall writeTables(const QString& path)
{
    const QString name = QStringLiteral("KvHistoryCreate-") + QUuid::createUuid().toString();
    FailedCall failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        const auto answered = [&](const QSqlError& error) {
            failed = {FailedCall::Step::Database, SqliteResult::resultCode(error)};
        };
        if (!db.open()) {
            answered(db.lastError());
        } else {
            QStringList steps = {QStringLiteral("BEGIN")};
            for (const char* table : kTables)
                steps << QString::fromLatin1(table);
            steps << QStringLiteral("COMMIT");
            QSqlQuery statement(db);
            for (const QString& step : steps)
                if (!statement.exec(step)) {
                    answered(statement.lastError());
                    break;
                }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failed;
}

} // namespace

std::vector<std::pair<QString, QStringList>> HistoryDatabaseFile::tableColumns()
{
    // Read from the statements that make the tables, so that the two never differ.
    std::vector<std::pair<QString, QStringList>> tables;
    for (const char* statement : kTables) {
        const QString text = QString::fromLatin1(statement);
        const qsizetype open = text.indexOf(u'(');
        const QString name = text.left(open).section(u' ', 2, 2);
        QStringList columns;
        for (const QString& column : text.mid(open + 1).chopped(1).split(u','))
            columns << column.trimmed().section(u' ', 0, 0);
        tables.emplace_back(name, columns);
    }
    return tables;
}

QString HistoryDatabaseFile::connectString(const QString& programFolder)
{
    QString path = QDir(programFolder).filePath(kFileName);
    path.replace(u'}', QStringLiteral("}}"));
    return QStringLiteral("Driver={QSQLITE};DBQ={") + path + u'}';
}

QString HistoryDatabaseFile::databasePath(const QString& connectStr)
{
    const qsizetype length = connectStr.size();
    qsizetype at = 0;
    while (at < length) {
        const qsizetype equals = connectStr.indexOf(u'=', at);
        if (equals < 0)
            break;
        const QString key = connectStr.mid(at, equals - at).trimmed();
        at = equals + 1;
        while (at < length && connectStr.at(at).isSpace())
            ++at;
        QString value;
        qsizetype end = 0;
        if (at < length && connectStr.at(at) == u'{') {
            // A braced value runs to the first single "}"; "}}" stands for one "}".
            for (++at; at < length; ++at) {
                if (connectStr.at(at) == u'}' &&
                    (at + 1 == length || connectStr.at(at + 1) != u'}'))
                    break;
                if (connectStr.at(at) == u'}')
                    ++at;
                value += connectStr.at(at);
            }
            end = connectStr.indexOf(u';', at);
        } else {
            end = connectStr.indexOf(u';', at);
            value = connectStr.mid(at, (end < 0 ? length : end) - at).trimmed();
        }
        if (key.compare(QStringLiteral("DBQ"), Qt::CaseInsensitive) == 0)
            return value;
        if (end < 0)
            break;
        at = end + 1;
    }
    return {};
}

void HistoryDatabaseFile::createIfMissing(const QString& connectStr)
{
    const QString path = databasePath(connectStr);
    if (!path.isEmpty()) {
        if (QFileInfo::exists(path))
            return;
        // The tables are built under a name of their own and the finished file is then moved
        // into place, so that no half-made file is ever taken for the database, and a file that
        // another program put there meanwhile is kept.
        const QString building =
            path + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128);
        FailedCall failed = writeTables(building);
        if (!failed) {
            failed = FailedCall::Of(FailedCall::Step::Make,
                                    [&] { return QFile::rename(building, path); });
            if (failed && QFileInfo::exists(path))
                failed = {};
        }
        QFile::remove(building);
        if (!failed)
            return;
        // What refused the file goes on with the error, for the program to tell.
        throw AppError(errNoConnectToDB, QStringLiteral("HistoryDatabaseFile.createIfMissing"),
                       CError().LoadString(errNoConnectToDB), failed);
    }
    CError err;
    err.RaiseApplicationErr(QStringLiteral("HistoryDatabaseFile"),
                            QStringLiteral("createIfMissing"), errNoConnectToDB,
                            err.LoadString(errNoConnectToDB));
}
