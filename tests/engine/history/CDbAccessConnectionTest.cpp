/*
 * Tests the history database access class when it has no usable database, and how it handles its
 * connections. Each of the ten operations from everyOperation runs against a set of bad connection
 * strings, and its error number, source and description are checked. Operations marked
 * wrapsEverything report an unanticipated error under their own name with the connection message
 * inside it; the others report the connection error from OpenDBConnection. Further tests check
 * that no KvHistory connection stays registered, that another connection's write lock fails an
 * insert without leaving rows, the columns of a new database file, how connectString and
 * databasePath handle odd paths, and how SqlValue::prepare converts each kind of value.
 */
#include "ErrorCodes.h"
#include "HistoryDbFixture.h"
#include "SqlValue.h"
#include "VbConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// The exact description of a failed connect; wrapping operations carry it inside a longer
// description.
const QString kNoConnection = QStringLiteral("Could not connect to specified database.");

// Every operation, run with arguments that would succeed on a good database.
struct Operation {
    const char* name;
    std::function<void(CDbAccess&)> run;
    // True when a failure is reported as errUnanticipated under the operation's own name instead
    // of as the connection error.
    bool wrapsEverything;
};

std::vector<Operation> everyOperation()
{
    // Fourteen fields, the same count as the ScoreHistory columns checked below, with only index 2
    // set.
    const auto record = [] {
        QVariantList r(14);
        r[2] = QStringLiteral("T");
        return r;
    };
    const QVariantList user = {QVariant(), 1, "U", "", "", "", "", "", "p"};
    return {
        {"InsertScoreHistory",
         [=](CDbAccess& db) {
             db.InsertScoreHistory(1, record(), QVariant::fromValue(TableArray()));
         },
         true},
        {"RetrieveScoreHistory",
         [](CDbAccess& db) {
             QVariant out;
             db.RetrieveScoreHistory(1, QDateTime::currentDateTime(), out);
         },
         false},
        {"RetrieveScoreHistoryObjs",
         [](CDbAccess& db) {
             QVariant out;
             db.RetrieveScoreHistoryObjs(1, out);
         },
         false},
        {"RetrieveUser",
         [](CDbAccess& db) {
             QVariant out;
             db.RetrieveUser(QStringLiteral("U"), out);
         },
         false},
        {"InsertUser", [=](CDbAccess& db) { db.InsertUser(user); }, false},
        {"UpdateUser", [=](CDbAccess& db) { db.UpdateUser(user); }, false},
        {"DeleteUser", [](CDbAccess& db) { db.DeleteUser(1); }, false},
        {"UserExists", [](CDbAccess& db) { db.UserExists(QStringLiteral("U")); }, false},
        {"InsertLearningPlan",
         [](CDbAccess& db) { db.InsertLearningPlan(1, QVariant::fromValue(TableArray(11, 1))); },
         true},
        {"RetrieveLearningPlan",
         [](CDbAccess& db) {
             QVariant out;
             db.RetrieveLearningPlan(1, out);
         },
         false},
    };
}

// Scans Qt's registry of named connections; any name with the KvHistory prefix means an operation
// left its connection registered.
bool ownConnectionsLeft()
{
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("KvHistory")))
            return true;
    return false;
}

// An ASSERT here returns only from this helper, so the caller goes on after a failed open.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class HistoryDbConnection : public HistoryDbTest {};

TEST_F(HistoryDbConnection, NoConnectionWithoutAUsableDatabaseFile)
{
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("nowhere"));
    const QString corrupt = QDir(folder.path()).filePath(QStringLiteral("corrupt"));
    // The corrupt folder holds a KvLocal.mdb of 15 × 300 = 4500 bytes of text: the file exists but
    // is no database.
    QDir(folder.path()).mkpath(corrupt);
    writeFile(corrupt + QStringLiteral("/KvLocal.mdb"),
              QByteArray("not a database ").repeated(300));

    const struct {
        const char* name;
        std::optional<QString> connectStr;
    } cases[] = {
        {"before Initialize", std::nullopt},
        {"an empty connection string", QString()},
        {"a connection string without the file", QStringLiteral("Driver={QSQLITE};PWD=x")},
        {"a missing file", HistoryDatabaseFile::connectString(missing)},
        {"a file that is no database", HistoryDatabaseFile::connectString(corrupt)},
        {"a folder in place of the file",
         QStringLiteral("Driver={QSQLITE};DBQ={") + folder.path() + QStringLiteral("}")},
    };
    for (const auto& c : cases) {
        // A new object for each case, so nothing from one connection string carries into the next.
        CDbAccess access;
        if (c.connectStr)
            access.Initialize(*c.connectStr);
        for (const Operation& operation : everyOperation()) {
            SCOPED_TRACE(std::string(c.name) + ", " + operation.name);
            const AppError error = raisedBy([&] { operation.run(access); });
            if (operation.wrapsEverything) {
                EXPECT_EQ(error.number, errUnanticipated);
                EXPECT_EQ(error.source, QStringLiteral("CDbAccess.") + operation.name);
                EXPECT_TRUE(error.description.contains(kNoConnection));
            } else {
                EXPECT_EQ(error.number, errNoConnectToDB);
                EXPECT_EQ(error.source, QStringLiteral("CDbAccess.OpenDBConnection"));
                EXPECT_EQ(error.description, kNoConnection);
            }
            // The message must not reveal the folder's path.
            EXPECT_FALSE(error.description.contains(folder.path()));
            EXPECT_FALSE(ownConnectionsLeft());
        }
    }
    // Nothing was created on the way.
    EXPECT_FALSE(QFileInfo::exists(QDir(missing).filePath(QStringLiteral("KvLocal.mdb"))));
    // A failing connect must not rewrite the corrupt file, so its size is still 4500.
    EXPECT_EQ(QFileInfo(corrupt + QStringLiteral("/KvLocal.mdb")).size(), 15 * 300);
}

TEST_F(HistoryDbConnection, EveryOperationClosesItsConnection)
{
    for (const Operation& operation : everyOperation()) {
        SCOPED_TRACE(operation.name);
        // Each operation succeeds on the fixture's working database, and its connection must be
        // gone afterwards.
        operation.run(db);
        EXPECT_FALSE(ownConnectionsLeft());
    }
    // The same after a failure inside an operation.
    raw("DROP TABLE UserAccts");
    // With its table dropped, UserExists fails inside its query and reports SQLite's message under
    // its own name.
    const AppError error = raisedBy([&] { db.UserExists(QStringLiteral("U")); });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, QStringLiteral("CDbAccess.UserExists"));
    EXPECT_TRUE(error.description.contains(QStringLiteral("no such table")));
    EXPECT_FALSE(ownConnectionsLeft());
}

TEST_F(HistoryDbConnection, WriteLockedByAnotherProgramFailsAndLeavesNothing)
{
    const QString name = QStringLiteral("test-lock");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        // BEGIN IMMEDIATE takes SQLite's write lock on the file, so the insert through db cannot
        // write, while reads still go through.
        QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));

        QVariantList record(14);
        record[2] = QStringLiteral("T");
        const AppError error =
            raisedBy([&] { db.InsertScoreHistory(1, record, QVariant::fromValue(TableArray())); });
        EXPECT_EQ(error.number, errUnanticipated);
        EXPECT_TRUE(error.description.contains(QStringLiteral("locked")));
        // Reading still works while the other program writes.
        EXPECT_FALSE(db.UserExists(QStringLiteral("U")));

        // Rollback and close before the scope ends; removeDatabase comes only after the handle is
        // gone, because Qt keeps a connection in use while a handle to it still exists.
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The failed insert left no row behind.
    EXPECT_EQ(count("ScoreHistory"), 0);
}

TEST_F(HistoryDbConnection, DatabaseFileIsCreatedOnceWithItsFourTables)
{
    // Column names of each table in declaration order.
    const QStringList expected[] = {
        {"RecordID", "UserID", "TestName", "DateStarted", "DateEnded", "ElapsedTime", "TestMode",
         "TotalQuestions", "OverallCorrectQues", "OverallQuePercentage", "PassingMinCorrectQues",
         "PassingPercentage", "Passed", "VendorTest"},
        {"ScoreHistoryID", "ObjectiveName", "CorrectPercentage", "CorrectQues", "TotalQues",
         "Position", "ObjectiveID"},
        {"ID", "UserName", "FirstName", "LastName", "Company", "JobTitle", "EmailAddress",
         "Password", "Active", "IsAdmin"},
        {"RecordID", "ScoreHistoryID", "ObjectiveID", "ObjectiveName", "ScorePercentageCorrectNum",
         "ScorePercentageCorrectText", "ReferenceProductID", "MediaType", "Reference",
         "RefProductDescription", "RefProductFurtherInfoLink", "ReferenceProduct", "Chapter",
         "Position"},
    };
    const char* tables[] = {"ScoreHistory", "ScoreHistoryObjectives", "UserAccts", "LearningPlans"};
    for (int i = 0; i < 4; ++i) {
        QStringList columns;
        for (const QVariantList& row :
             raw(QStringLiteral("SELECT name FROM pragma_table_info('%1')")
                     .arg(QLatin1String(tables[i]))))
            columns << row.at(0).toString();
        EXPECT_EQ(columns, expected[i]) << tables[i];
    }

    // An existing file is used as it is, and nothing is left beside it.
    db.InsertUser(QVariantList{QVariant(), 0, "Kept", "", "", "", "", "", ""});
    // On an existing file createIfMissing keeps its rows ("Kept" survives) and leaves no other
    // file beside it.
    HistoryDatabaseFile::createIfMissing(connectStr);
    EXPECT_TRUE(db.UserExists(QStringLiteral("Kept")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"KvLocal.mdb"}));

    // A folder that cannot hold the file.
    const AppError error = raisedBy([&] {
        // The parent folders do not exist, so the file cannot be made and creation reports
        // errNoConnectToDB.
        HistoryDatabaseFile::createIfMissing(
            HistoryDatabaseFile::connectString(folder.file(QStringLiteral("no/such/folder"))));
    });
    EXPECT_EQ(error.number, errNoConnectToDB);

    // A program folder whose name means something in a URI or a connection string.
    const QString odd = folder.file(QStringLiteral("odd #?%25 ü;{x}"));
    QDir().mkpath(odd);
    const QString oddConnectStr = HistoryDatabaseFile::connectString(odd);
    HistoryDatabaseFile::createIfMissing(oddConnectStr);
    CDbAccess access;
    access.Initialize(oddConnectStr);
    access.InsertUser(QVariantList{QVariant(), 0, "Odd", "", "", "", "", "", ""});
    // Inserted as "Odd" but looked up as "odd": the test expects the lookup to match in either
    // case.
    EXPECT_TRUE(access.UserExists(QStringLiteral("odd")));
    EXPECT_EQ(QDir(odd).entryList(QDir::Files), QStringList({"KvLocal.mdb"}));
}

TEST(HistoryDatabaseFile, ConnectStringNamesTheFileWhateverItsPath)
{
    for (const QString& folder : {QStringLiteral("/opt/kv"), QStringLiteral("/tmp/a;b {c} }d"),
                                  QStringLiteral("/tmp/ünï code")}) {
        SCOPED_TRACE(folder.toStdString());
        // databasePath must give back folder + "/KvLocal.mdb" from the string that connectString
        // built, even when the folder holds ;, braces or spaces.
        EXPECT_EQ(HistoryDatabaseFile::databasePath(HistoryDatabaseFile::connectString(folder)),
                  folder + QStringLiteral("/KvLocal.mdb"));
    }
    // A braced value holding ; and a doubled }} does not end its pair early, and the dbq key is
    // found in lower case, with the spaces around key and value trimmed.
    EXPECT_EQ(HistoryDatabaseFile::databasePath(
                  QStringLiteral("Driver={Some Driver}; PWD={p;w}}}; dbq = /x/KvLocal.mdb ;")),
              QStringLiteral("/x/KvLocal.mdb"));
    // Without a DBQ key the path is empty.
    EXPECT_EQ(HistoryDatabaseFile::databasePath(QStringLiteral("Driver={QSQLITE}")), QString());
}

TEST(SqlValue, ValuesBecomeTheParametersOfTheirKind)
{
    // The 500 ms are dropped: the expected text below ends at 14:07:09.
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9, 500));
    const struct {
        const char* name;
        QVariant value;
        SQLConstants kind;
        QVariant expected; // Empty stands for NULL
    } cases[] = {
        {"empty text", QStringLiteral(""), sqlChar, QVariant()},
        {"Empty text", QVariant(), sqlChar, QVariant()},
        {"Null text", Vb::Null(), sqlChar, QVariant()},
        {"quotes and bars", QStringLiteral("O'Brien|a''b"), sqlChar,
         QStringLiteral("O'Brien|a''b")},
        {"number as text", 42, sqlChar, QStringLiteral("42")},
        {"empty number", QStringLiteral(""), sqlNumber, QVariant()},
        {"zero", 0, sqlNumber, qlonglong(0)},
        {"number text", QStringLiteral(" 12 "), sqlNumber, qlonglong(12)},
        {"fraction", 12.5, sqlNumber, 12.5},
        {"date-time", moment, sqlDate, QStringLiteral("2024-03-05 14:07:09")},
        {"date", moment.date(), sqlDateTime, QStringLiteral("2024-03-05 00:00:00")},
        {"date-time text", Vb::textForm(moment), sqlDateTime,
         QStringLiteral("2024-03-05 14:07:09")},
        {"empty date", QStringLiteral(""), sqlDate, QVariant()},
        {"true", true, sqlBoolean, qlonglong(-1)},
        {"Null flag", Vb::Null(), sqlBoolean, qlonglong(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In these cases empty text is NULL for every kind, numbers come back as qlonglong, a
        // boolean as -1 or 0, and dates as "yyyy-MM-dd HH:mm:ss" text, with a bare date at
        // midnight.
        const QVariant bound = SqlValue::prepare(c.value, c.kind);
        // An invalid expected value stands for NULL, so it is checked with isNull rather than by
        // equality.
        if (c.expected.isValid())
            EXPECT_EQ(bound, c.expected);
        else
            EXPECT_TRUE(Vb::isNull(bound));
    }

    const struct {
        const char* name;
        QVariant value;
        SQLConstants kind;
        int32_t number;
    } refused[] = {
        {"number with letters", QStringLiteral("12abc"), sqlNumber, RuntimeError::TypeMismatch},
        {"Null number", Vb::Null(), sqlNumber, RuntimeError::InvalidUseOfNull},
        {"date as number", moment, sqlNumber, RuntimeError::TypeMismatch},
        {"Null date", Vb::Null(), sqlDate, RuntimeError::InvalidUseOfNull},
        {"text that is no date", QStringLiteral("soon"), sqlDate, RuntimeError::TypeMismatch},
        {"number as date", 45000, sqlDate, RuntimeError::TypeMismatch},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Letters in a number, a Null number or date, a date as a number and a number as a date
        // each raise the runtime error named with the case.
        EXPECT_EQ(raisedBy([&] { SqlValue::prepare(c.value, c.kind); }).number, c.number);
    }
}
