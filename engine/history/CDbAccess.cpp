/*
 * Reads and writes the local history database for score records, their objective rows, user
 * accounts and learning plans. Each public member runs its statements through operation or
 * transaction, which open the connection with an OpenScope and close it when the body ends,
 * whether it returns or throws. Caller arrays are unpacked by listOf, slotOf and tableOf, and
 * every value passes SQLPrepVal with its column kind from kScoreKinds, kObjectiveKinds or
 * kPlanKinds before being bound to a prepared statement. Rows read back are converted column by
 * column through the matching ReadAs table. moDbConnection and mbConnected are shared by all
 * members and are reset at the end of every operation.
 */
#include "CDbAccess.h"

#include "ErrorCodes.h"
#include "HistoryConnection.h"
#include "HistoryDatabaseFile.h"
#include "PasswordHash.h"
#include "TableArray.h"
#include "Trap.h"
#include "VbConvert.h"

#include <QVariantList>
#include <array>
#include <type_traits>

namespace {

// The class name given as the source of every error raised here.
const QString kClass = QStringLiteral("CDbAccess");

// The thirteen placeholders take UserID first, then slots 2 to 13 of the score array in that
// order; RecordID is left for the database to number.
const QString kInsertScoreHistory = QStringLiteral(
    "INSERT INTO ScoreHistory (UserID, TestName, DateStarted, DateEnded, ElapsedTime, TestMode, "
    "TotalQuestions, OverallCorrectQues, OverallQuePercentage, PassingMinCorrectQues, "
    "PassingPercentage, Passed, VendorTest) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Selects the 14 columns in slot order, so that slot n of the returned array is column n. ORDER BY
// RecordID makes the lowest-numbered record come first when several share a start time.
const QString kSelectScoreHistory = QStringLiteral(
    "SELECT RecordID, UserID, TestName, DateStarted, DateEnded, ElapsedTime, TestMode, "
    "TotalQuestions, OverallCorrectQues, OverallQuePercentage, PassingMinCorrectQues, "
    "PassingPercentage, Passed, VendorTest FROM ScoreHistory WHERE UserID = ? AND DateStarted = ? "
    "ORDER BY RecordID");
// The question count goes to CorrectPercentage and the percent to TotalQues, as the table has
// always held them.
const QString kInsertObjective = QStringLiteral(
    "INSERT INTO ScoreHistoryObjectives (ScoreHistoryID, ObjectiveName, CorrectPercentage, "
    "CorrectQues, TotalQues, Position, ObjectiveID) VALUES (?, ?, ?, ?, ?, ?, ?)");
// The columns are in the insert's order, so that kObjectiveReads and kObjectiveKinds index the
// same column.
const QString kSelectObjectives = QStringLiteral(
    "SELECT ScoreHistoryID, ObjectiveName, CorrectPercentage, CorrectQues, TotalQues, Position, "
    "ObjectiveID FROM ScoreHistoryObjectives WHERE ScoreHistoryID = ? ORDER BY Position");
// All accounts are fetched, and the name is matched row by row in nextAccountNamed, with column 1
// as the name column.
const QString kSelectUsers = QStringLiteral(
    "SELECT ID, UserName, FirstName, LastName, Company, JobTitle, EmailAddress, Password, Active, "
    "IsAdmin FROM UserAccts ORDER BY ID");
const QString kInsertUser = QStringLiteral(
    "INSERT INTO UserAccts (UserName, FirstName, LastName, Company, JobTitle, EmailAddress, "
    "Password, IsAdmin) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
// UpdateUser reads column 1 as the name to confirm and column 2 as the stored password.
const QString kSelectUserByID =
    QStringLiteral("SELECT ID, UserName, Password FROM UserAccts WHERE ID = ?");
// The placeholders take slots 3 to 7, then the password, then the ID, matching the order in which
// UpdateUser builds its values. UserName and IsAdmin are never changed here.
const QString kUpdateUser =
    QStringLiteral("UPDATE UserAccts SET FirstName = ?, LastName = ?, Company = ?, JobTitle = ?, "
                   "EmailAddress = ?, Password = ? WHERE ID = ?");
const QString kDeleteUser = QStringLiteral("DELETE FROM UserAccts WHERE ID = ?");
// The placeholders take the score record ID, columns 1 to 11 of a plan row, and then the row
// number as Position, so the stored order follows the caller's rows.
const QString kInsertPlanRow = QStringLiteral(
    "INSERT INTO LearningPlans (ScoreHistoryID, ObjectiveID, ObjectiveName, "
    "ScorePercentageCorrectNum, ScorePercentageCorrectText, ReferenceProductID, MediaType, "
    "Reference, RefProductDescription, RefProductFurtherInfoLink, ReferenceProduct, Chapter, "
    "Position) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// Position orders the rows but is not selected, so the table read back has 12 columns, with column
// 0 holding the score record ID.
const QString kSelectPlan = QStringLiteral(
    "SELECT ScoreHistoryID, ObjectiveID, ObjectiveName, ScorePercentageCorrectNum, "
    "ScorePercentageCorrectText, ReferenceProductID, MediaType, Reference, RefProductDescription, "
    "RefProductFurtherInfoLink, ReferenceProduct, Chapter FROM LearningPlans "
    "WHERE ScoreHistoryID = ? ORDER BY Position");

// How a column reaches the caller's array.
enum class ReadAs { Stored, Text, DateTime };

// How each slot of a score record is written and read. Slot 0 (RecordID) is never written, and
// slot 1 (UserID) is written from the caller's user identifier, not from the array.
constexpr std::array<SQLConstants, 14> kScoreKinds = {
    sqlNumber, sqlNumber, sqlChar,   sqlDate,   sqlDate,   sqlChar,   sqlChar,
    sqlNumber, sqlNumber, sqlNumber, sqlNumber, sqlNumber, sqlNumber, sqlChar};
// Slots 3 and 4 (the start and end times) are read back through storedDateTime, the text slots
// through SqlValue::text, and the rest as stored.
constexpr std::array<ReadAs, 14> kScoreReads = {
    ReadAs::Stored, ReadAs::Stored, ReadAs::Text,   ReadAs::DateTime, ReadAs::DateTime,
    ReadAs::Text,   ReadAs::Text,   ReadAs::Stored, ReadAs::Stored,   ReadAs::Stored,
    ReadAs::Stored, ReadAs::Stored, ReadAs::Stored, ReadAs::Text};

// How each column of an objective row is written and read; column 0, the score record's
// identifier, is written from the new RecordID.
constexpr std::array<SQLConstants, 7> kObjectiveKinds = {sqlNumber, sqlChar,   sqlNumber, sqlNumber,
                                                         sqlNumber, sqlNumber, sqlChar};
constexpr std::array<ReadAs, 7> kObjectiveReads = {ReadAs::Stored, ReadAs::Text,   ReadAs::Stored,
                                                   ReadAs::Stored, ReadAs::Stored, ReadAs::Stored,
                                                   ReadAs::Text};

// How each column of a learning-plan row is written and read; column 0, the score record's
// identifier, is written from the caller's argument.
constexpr std::array<SQLConstants, 12> kPlanKinds = {sqlNumber, sqlChar,   sqlChar,   sqlNumber,
                                                     sqlChar,   sqlNumber, sqlNumber, sqlChar,
                                                     sqlChar,   sqlChar,   sqlChar,   sqlChar};
constexpr std::array<ReadAs, 12> kPlanReads = {
    ReadAs::Stored, ReadAs::Stored, ReadAs::Text, ReadAs::Stored, ReadAs::Text, ReadAs::Stored,
    ReadAs::Stored, ReadAs::Text,   ReadAs::Text, ReadAs::Text,   ReadAs::Text, ReadAs::Text};

// Stored leaves the switch and shares the final return with any value outside the enum.
QVariant readColumn(const QVariant& column, ReadAs kind)
{
    switch (kind) {
    case ReadAs::Text:
        return SqlValue::text(column);
    case ReadAs::DateTime:
        return SqlValue::storedDateTime(column);
    case ReadAs::Stored:
        break;
    }
    return SqlValue::stored(column);
}

// Only a one-dimensional array is accepted. A TableArray or an empty QVariant raises TypeMismatch
// before any statement is prepared.
QVariantList listOf(const QVariant& array)
{
    if (array.typeId() != QMetaType::QVariantList)
        RuntimeError::raise(RuntimeError::TypeMismatch);
    return array.toList();
}

// Callers read fixed slots up to 13, so a short array fails at the first slot past its end; a
// 10-entry score array, for example, fails at slot 10.
const QVariant& slotOf(const QVariantList& array, int slot)
{
    if (slot >= array.size())
        RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
    return array.at(slot);
}

// A QVariantList is refused here, since only a TableArray inside the QVariant passes.
TableArray tableOf(const QVariant& array)
{
    if (array.typeId() != qMetaTypeId<TableArray>())
        RuntimeError::raise(RuntimeError::TypeMismatch);
    return array.value<TableArray>();
}

// The rows of a query as a table (columns 0 to n - 1, rows from 1); row counters are 16-bit.
template <size_t N> TableArray readRows(QSqlQuery& query, const std::array<ReadAs, N>& reads)
{
    // The table starts with no rows and grows by one for each fetched row. An empty result
    // therefore leaves upper row bound 0, which callers take as nothing found.
    TableArray rows{int(N) - 1, 0};
    int16_t row = 0;
    while (query.next()) {
        // The sum is formed in 64 bits and passed to checkedInt16, so the counter never wraps
        // inside int16_t arithmetic.
        row = Vb::checkedInt16(int64_t(row) + 1);
        rows.resizeRows(row);
        for (size_t column = 0; column < N; ++column)
            rows(int(column), row) = readColumn(query.value(int(column)), reads[column]);
    }
    return rows;
}

// Moves the query to the next account of that user name, letter case aside. An empty name names
// no account, as a NULL matches nothing.
bool nextAccountNamed(QSqlQuery& query, int nameColumn, const QString& name)
{
    // On true, the query is left on the matching row so that the caller can read its other
    // columns. On false, it has been run to the end, or not moved at all for an empty name.
    if (name.isEmpty())
        return false;
    while (query.next()) {
        if (QString::compare(SqlValue::text(query.value(nameColumn)), name, Qt::CaseInsensitive) ==
            0)
            return true;
    }
    return false;
}

// Whether a stored flag column holds that number; NULL, and a text that reads as no number, do not.
bool storedNumberIs(const QVariant& column, double number)
{
    return !column.isNull() && Vb::isNumeric(column) && Vb::toDouble(column) == number;
}

// The typed password of slot 8; a missing one is the empty text.
QString passwordOf(const QVariant& slot)
{
    return Vb::isNull(slot) ? QString() : Vb::textForm(slot);
}

} // namespace

// Holds the connection open for one operation and closes it when the operation ends either way.
class CDbAccess::OpenScope {
public:
    // A scope that finds the connection already open does not reopen it. If OpenDBConnection
    // throws, the constructor fails and the destructor never runs; OpenDBConnection resets the
    // members itself in that case.
    explicit OpenScope(CDbAccess& owner) : m_owner(owner)
    {
        if (!m_owner.mbConnected)
            m_owner.OpenDBConnection();
    }
    // This also closes a connection that was open before the scope began, so every operation ends
    // disconnected.
    ~OpenScope() { m_owner.CloseDBConnection(); }
    OpenScope(const OpenScope&) = delete;
    OpenScope& operator=(const OpenScope&) = delete;

    // Valid only while the scope lives, since it dereferences the connection that OpenDBConnection
    // created.
    HistoryConnection& connection() { return *m_owner.moDbConnection; }

private:
    CDbAccess& m_owner;
};

// The scope lives inside the lambda, so the connection is already closed by the time
// passApplicationErrors handles a thrown error.
template <class Body> auto CDbAccess::operation(const QString& procedure, Body&& body)
{
    return passApplicationErrors(moError, kClass, procedure, [&] {
        OpenScope scope(*this);
        return body(scope.connection());
    });
}

// No rollback is issued here. A throw from body skips commitTransaction, and the OpenScope then
// closes the connection with the transaction uncommitted.
template <class Body> auto CDbAccess::transaction(const QString& procedure, Body&& body)
{
    return wrapErrors(moError, kClass, procedure, [&] {
        OpenScope scope(*this);
        HistoryConnection& db = scope.connection();
        db.beginTransaction();
        // Splits bodies that return nothing (InsertLearningPlan) from those returning the
        // RecordID, so that the commit always follows body and precedes the return.
        if constexpr (std::is_void_v<std::invoke_result_t<Body, HistoryConnection&>>) {
            body(db);
            db.commitTransaction();
        } else {
            auto result = body(db);
            db.commitTransaction();
            return result;
        }
    });
}

CDbAccess::CDbAccess() = default;

// CloseDBConnection is noexcept, so nothing can escape the destructor.
CDbAccess::~CDbAccess()
{
    CloseDBConnection();
}

// The string is not checked here; an empty one fails later, when IsInitialized runs on the next
// open.
void CDbAccess::Initialize(const QString& psConnectStr)
{
    msConnectStr = psConnectStr;
}

int32_t CDbAccess::InsertScoreHistory(int32_t plUserID, const QVariant& pvarrScoreHistory,
                                      const QVariant& pvarrScoreObjHistory)
{
    return transaction(QStringLiteral("InsertScoreHistory"), [&](HistoryConnection& db) {
        return insertScoreRows(db, plUserID, pvarrScoreHistory, pvarrScoreObjHistory);
    });
}

int32_t CDbAccess::InsertScoreHistoryWithPlan(int32_t plUserID, const QVariant& pvarrScoreHistory,
                                              const QVariant& pvarrScoreObjHistory,
                                              const QVariant& pvarrLearningPlan)
{
    return transaction(QStringLiteral("InsertScoreHistoryWithPlan"), [&](HistoryConnection& db) {
        const int32_t recordID =
            insertScoreRows(db, plUserID, pvarrScoreHistory, pvarrScoreObjHistory);
        // Only an invalid (Empty) QVariant skips the plan. Any other value, an empty list
        // included, goes to tableOf and must be a TableArray.
        if (pvarrLearningPlan.isValid())
            insertPlanRows(db, recordID, pvarrLearningPlan);
        return recordID;
    });
}

int32_t CDbAccess::insertScoreRows(HistoryConnection& db, int32_t plUserID,
                                   const QVariant& pvarrScoreHistory,
                                   const QVariant& pvarrScoreObjHistory)
{
    const QVariantList record = listOf(pvarrScoreHistory);
    // plUserID stands where slot 1 would go, and slots 2 to 13 follow with their kinds; for
    // example, slot 2 (TestName) is written as sqlChar and slot 3 (DateStarted) as sqlDate.
    QVariantList values{SQLPrepVal(plUserID, sqlNumber)};
    for (int slot = 2; slot <= 13; ++slot)
        values << SQLPrepVal(slotOf(record, slot), kScoreKinds[size_t(slot)]);
    QSqlQuery insert = db.prepare(kInsertScoreHistory);
    db.run(insert, values);
    // The row just written, as the database numbered it inside this transaction.
    const int32_t recordID = Vb::toInt32(insert.lastInsertId());

    // Rows 1 to upperBound(2) are written with columns 1 to 6; the caller's column 0 is ignored,
    // and the new RecordID takes its place. A table with upper row bound 3 writes three rows.
    const TableArray objectives = tableOf(pvarrScoreObjHistory);
    // More than 32767 rows fails before any objective row is written; the score row already
    // written is then left uncommitted with the transaction.
    const int16_t rows = Vb::checkedInt16(objectives.upperBound(2));
    // Prepared once and rerun for each row with a fresh values list.
    QSqlQuery insertObjective = db.prepare(kInsertObjective);
    for (int16_t row = 1; row <= rows; ++row) {
        values = {SQLPrepVal(recordID, sqlNumber)};
        for (int column = 1; column <= 6; ++column)
            values << SQLPrepVal(objectives(column, row), kObjectiveKinds[size_t(column)]);
        db.run(insertObjective, values);
    }
    return recordID;
}

void CDbAccess::RetrieveScoreHistory(int32_t plUserID, const QVariant& pvDate,
                                     QVariant& pvarrScoreHistoryInfo)
{
    operation(QStringLiteral("RetrieveScoreHistory"), [&](HistoryConnection& db) {
        QSqlQuery query = db.prepare(kSelectScoreHistory);
        // pvDate is prepared as sqlDateTime, so both a date-time and a text reading as one are
        // bound the same way.
        db.run(query, {SQLPrepVal(plUserID, sqlNumber), SQLPrepVal(pvDate, sqlDateTime)});
        // Only the first matching row is copied. With no match, the output keeps the caller's
        // value.
        if (!query.next())
            return;
        QVariantList record(14);
        for (int slot = 0; slot <= 13; ++slot)
            record[slot] = readColumn(query.value(slot), kScoreReads[size_t(slot)]);
        pvarrScoreHistoryInfo = record;
    });
}

void CDbAccess::RetrieveScoreHistoryObjs(int32_t plScoreHistoryID,
                                         QVariant& pvarrScoreHistoryObjInfo)
{
    operation(QStringLiteral("RetrieveScoreHistoryObjs"), [&](HistoryConnection& db) {
        QSqlQuery query = db.prepare(kSelectObjectives);
        db.run(query, {SQLPrepVal(plScoreHistoryID, sqlNumber)});
        const TableArray rows = readRows(query, kObjectiveReads);
        if (rows.upperBound(2) > 0)
            pvarrScoreHistoryObjInfo = QVariant::fromValue(rows);
    });
}

void CDbAccess::RetrieveUser(const QString& psUsername, QVariant& pvUserArray)
{
    operation(QStringLiteral("RetrieveUser"), [&](HistoryConnection& db) {
        QSqlQuery query = db.prepare(kSelectUsers);
        db.run(query, {});
        // The first account in ID order whose name matches wins. A miss leaves pvUserArray as
        // given.
        if (!nextAccountNamed(query, 1, psUsername))
            return;
        // Slot 0 is never set and stays an empty QVariant.
        QVariantList user(11);
        user[1] = SqlValue::stored(query.value(0));
        for (int slot = 2; slot <= 8; ++slot)
            user[slot] = SqlValue::text(query.value(slot - 1));
        // The account reads as active unless its stored value is numerically 0, so NULL counts as
        // active. It reads as administrator only when the value is exactly 1, so NULL or 2 gives
        // false.
        user[9] = !storedNumberIs(query.value(8), 0);
        user[10] = storedNumberIs(query.value(9), 1);
        pvUserArray = user;
    });
}

void CDbAccess::InsertUser(const QVariant& pvUserArray)
{
    operation(QStringLiteral("InsertUser"), [&](HistoryConnection& db) {
        const QVariantList user = listOf(pvUserArray);
        QVariantList values;
        // Slots 2 to 7 are all written as text, the password from slot 8 is written hashed, and
        // IsAdmin is always written as 0.
        for (int slot = 2; slot <= 7; ++slot)
            values << SQLPrepVal(slotOf(user, slot), sqlChar);
        // Hashing takes a while on purpose; it is done before the write lock is taken.
        values << SQLPrepVal(PasswordHash::hash(passwordOf(slotOf(user, 8))), sqlChar)
               << SQLPrepVal(0, sqlNumber);
        // The name checked is slot 2 in the prepared form that will be stored.
        const QString userName = SqlValue::text(values.first());

        // The duplicate check and the insert share one transaction. A refusal throws before
        // commitTransaction, so nothing is written.
        db.beginTransaction();
        QSqlQuery existing = db.prepare(kSelectUsers);
        db.run(existing, {});
        if (nextAccountNamed(existing, 1, userName))
            moError.RaiseApplicationErr(kClass, QStringLiteral("InsertUser"), errInvalidField,
                                        moError.LoadString(errInvalidField));
        // Releases the select's result before the insert runs on the same connection.
        existing.finish();
        QSqlQuery insert = db.prepare(kInsertUser);
        db.run(insert, values);
        db.commitTransaction();
    });
}

void CDbAccess::UpdateUser(const QVariant& pvUserArray)
{
    operation(QStringLiteral("UpdateUser"), [&](HistoryConnection& db) {
        const QVariantList user = listOf(pvUserArray);
        // The prepared ID is bound to both the lookup and the final WHERE.
        const QVariant id = SQLPrepVal(slotOf(user, 1), sqlNumber);
        const QString userName = SqlValue::text(SQLPrepVal(slotOf(user, 2), sqlChar));
        QVariantList values;
        for (int slot = 3; slot <= 7; ++slot)
            values << SQLPrepVal(slotOf(user, slot), sqlChar);
        const QString typed = passwordOf(slotOf(user, 8));

        QSqlQuery account = db.prepare(kSelectUserByID);
        db.run(account, {id});
        // The account is located by ID and confirmed by name, letter case aside. If the name at
        // that ID differs, or the ID is absent, the method returns without error and changes
        // nothing.
        if (!nextAccountNamed(account, 1, userName))
            return;
        // The hash that RetrieveUser handed out comes back unchanged when the password was not
        // edited; anything else, an older clear password included, is stored hashed from now on.
        const QString current = SqlValue::text(account.value(2));
        account.finish();
        // Typing the stored hash back keeps it unchanged. If the stored value is "abc" in clear
        // and "abc" is typed, isHashed is false, so "abc" is stored hashed.
        const QString password = typed == current && PasswordHash::isHashed(current)
                                     ? current
                                     : PasswordHash::hash(typed);
        // The ID goes last to fill WHERE ID = ?.
        values << SQLPrepVal(password, sqlChar) << id;
        QSqlQuery update = db.prepare(kUpdateUser);
        db.run(update, values);
    });
}

void CDbAccess::DeleteUser(int32_t plUniqueID)
{
    operation(QStringLiteral("DeleteUser"), [&](HistoryConnection& db) {
        QSqlQuery remove = db.prepare(kDeleteUser);
        // The ID is not checked first; an ID with no account deletes nothing.
        db.run(remove, {SQLPrepVal(plUniqueID, sqlNumber)});
    });
}

bool CDbAccess::UserExists(const QString& psUsername)
{
    return operation(QStringLiteral("UserExists"), [&](HistoryConnection& db) {
        QSqlQuery query = db.prepare(kSelectUsers);
        db.run(query, {});
        // Uses the same case-blind name rule as RetrieveUser and InsertUser.
        return nextAccountNamed(query, 1, psUsername);
    });
}

void CDbAccess::InsertLearningPlan(int32_t plScoreHistoryID, const QVariant& pvarrLearningPlan)
{
    transaction(QStringLiteral("InsertLearningPlan"), [&](HistoryConnection& db) {
        insertPlanRows(db, plScoreHistoryID, pvarrLearningPlan);
    });
}

void CDbAccess::insertPlanRows(HistoryConnection& db, int32_t plScoreHistoryID,
                               const QVariant& pvarrLearningPlan)
{
    const TableArray plan = tableOf(pvarrLearningPlan);
    const int16_t rows = Vb::checkedInt16(plan.upperBound(2));
    QSqlQuery insert = db.prepare(kInsertPlanRow);
    QVariantList values;
    for (int16_t row = 1; row <= rows; ++row) {
        // The caller's column 0 is replaced by plScoreHistoryID, and the row number becomes
        // Position, so a two-row plan is stored with Positions 1 and 2.
        values = {SQLPrepVal(plScoreHistoryID, sqlNumber)};
        for (int column = 1; column <= 11; ++column)
            values << SQLPrepVal(plan(column, row), kPlanKinds[size_t(column)]);
        values << SQLPrepVal(row, sqlNumber);
        db.run(insert, values);
    }
}

void CDbAccess::RetrieveLearningPlan(int32_t plScoreHistoryID, QVariant& pvarrLearningPlan)
{
    operation(QStringLiteral("RetrieveLearningPlan"), [&](HistoryConnection& db) {
        QSqlQuery query = db.prepare(kSelectPlan);
        db.run(query, {SQLPrepVal(plScoreHistoryID, sqlNumber)});
        const TableArray rows = readRows(query, kPlanReads);
        // Only a non-empty result replaces the caller's value.
        if (rows.upperBound(2) > 0)
            pvarrLearningPlan = QVariant::fromValue(rows);
    });
}

// Static: a stored form can be checked without any connection.
bool CDbAccess::PasswordMatches(const QString& psPassword, const QString& psStoredPassword)
{
    return PasswordHash::matches(psPassword, psStoredPassword);
}

void CDbAccess::IsInitialized()
{
    // Only checks that a connection string was given; the file itself is not looked at.
    if (msConnectStr.isEmpty())
        raiseNotInitialized(moError, kClass);
}

void CDbAccess::OpenDBConnection()
{
    try {
        // Every failure, the not-initialised one included, leaves the members disconnected and is
        // replaced by errNoConnectToDB.
        IsInitialized();
        moDbConnection =
            std::make_unique<HistoryConnection>(HistoryDatabaseFile::databasePath(msConnectStr));
        // Set only after the connection object has been built.
        mbConnected = true;
    } catch (...) {
        // The text of the cause stays here, as it could name the file; what the failed call
        // answered goes on with the error, for the program to tell.
        const FailedCall failed = AppError::current().failedCall;
        moDbConnection.reset();
        mbConnected = false;
        throw AppError(errNoConnectToDB, kClass + QStringLiteral(".OpenDBConnection"),
                       moError.LoadString(errNoConnectToDB), failed);
    }
}

void CDbAccess::CloseDBConnection() noexcept
{
    mbConnected = false;
    // Calling this twice does no harm, since resetting an empty unique_ptr does nothing.
    moDbConnection.reset();
}

QVariant CDbAccess::SQLPrepVal(const QVariant& pvValue, SQLConstants piKind)
{
    // Errors from SqlValue::prepare are handled under the procedure name "SQLPrepVal", inside
    // whichever operation called it.
    return passApplicationErrors(moError, kClass, QStringLiteral("SQLPrepVal"),
                                 [&] { return SqlValue::prepare(pvValue, piKind); });
}
