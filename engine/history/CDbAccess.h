#pragma once

#include "CError.h"
#include "SqlValue.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class HistoryConnection;

// The engine's gateway to the local history database: score history with its objective rows, user
// accounts and stored learning plans. Each operation opens its own connection to the file that the
// connection string names and closes it before it returns, also when it fails; nothing stays open
// between calls, and the class never creates the file. Every value is bound to its statement as a
// parameter. Application errors (errNoConnectToDB among them) leave unchanged, any other failure
// wrapped as errUnanticipated with the source "CDbAccess.<member>"; the inserts that run a
// transaction wrap every failure.
//
// One-dimensional arrays travel as QVariantList, two-dimensional ones as TableArray (column, row),
// each inside the QVariant argument. An output argument stays as the caller gave it when nothing is
// found.
class CDbAccess {
public:
    CDbAccess();
    ~CDbAccess();
    CDbAccess(const CDbAccess&) = delete;
    CDbAccess& operator=(const CDbAccess&) = delete;

    // Keeps the connection string (see HistoryDatabaseFile); opens nothing.
    void Initialize(const QString& psConnectStr);
    // Writes the score record (slots 2 to 13; plUserID in place of slot 1) and its objective rows
    // (columns 1 to 6 of rows 1 to n) in one transaction and returns the new RecordID. On any
    // failure neither stays.
    int32_t InsertScoreHistory(int32_t plUserID, const QVariant& pvarrScoreHistory,
                               const QVariant& pvarrScoreObjHistory);
    // The user's score record (slots 0 to 13) that started at pvDate: a date-time, or a text that
    // reads as one.
    void RetrieveScoreHistory(int32_t plUserID, const QVariant& pvDate,
                              QVariant& pvarrScoreHistoryInfo);
    // The objective rows of a score record (columns 0 to 6), in Position order.
    void RetrieveScoreHistoryObjs(int32_t plScoreHistoryID, QVariant& pvarrScoreHistoryObjInfo);
    // The account of that user name, letter case aside (slots 0 to 10); slot 8 is the stored form
    // of the password, slots 9 and 10 the active and administrator flags.
    void RetrieveUser(const QString& psUsername, QVariant& pvUserArray);
    // Creates an account from slots 2 to 8; the password (slot 8) is stored hashed. A user name
    // that exists already, letter case aside, is refused with errInvalidField.
    void InsertUser(const QVariant& pvUserArray);
    // Changes slots 3 to 8 of the account that slots 1 and 2 name. A slot 8 equal to the stored
    // hash keeps it; any other value, an older clear password included, is stored hashed.
    void UpdateUser(const QVariant& pvUserArray);
    void DeleteUser(int32_t plUniqueID);
    bool UserExists(const QString& psUsername);
    // Stores rows 1 to n (columns 1 to 11) under plScoreHistoryID in one transaction; on any
    // failure no row of the plan stays.
    void InsertLearningPlan(int32_t plScoreHistoryID, const QVariant& pvarrLearningPlan);
    // One session's rows in one transaction: what InsertScoreHistory writes and, unless
    // pvarrLearningPlan is Empty, what InsertLearningPlan would write under the new RecordID,
    // which it returns. On any failure no row of the session stays, so that a session is never
    // kept without its plan.
    int32_t InsertScoreHistoryWithPlan(int32_t plUserID, const QVariant& pvarrScoreHistory,
                                       const QVariant& pvarrScoreObjHistory,
                                       const QVariant& pvarrLearningPlan);
    // The stored plan (columns 0 to 11), rows in their stored order.
    void RetrieveLearningPlan(int32_t plScoreHistoryID, QVariant& pvarrLearningPlan);

    // Whether a typed password matches the stored form that RetrieveUser gives in slot 8.
    static bool PasswordMatches(const QString& psPassword, const QString& psStoredPassword);

private:
    class OpenScope;

    void IsInitialized();
    void OpenDBConnection();
    void CloseDBConnection() noexcept;
    QVariant SQLPrepVal(const QVariant& pvValue, SQLConstants piKind);
    // The statements of the two inserts, inside the caller's transaction.
    int32_t insertScoreRows(HistoryConnection& db, int32_t plUserID,
                            const QVariant& pvarrScoreHistory,
                            const QVariant& pvarrScoreObjHistory);
    void insertPlanRows(HistoryConnection& db, int32_t plScoreHistoryID,
                        const QVariant& pvarrLearningPlan);

    // Runs body with the connection open and closes it afterwards; errors by the common rule.
    template <class Body> auto operation(const QString& procedure, Body&& body);
    // Runs body inside a transaction that commits at its end; every error wrapped, and a failure
    // rolls back whatever body wrote.
    template <class Body> auto transaction(const QString& procedure, Body&& body);

    std::unique_ptr<HistoryConnection> moDbConnection;
    QString msConnectStr;
    bool mbConnected = false;
    CError moError;
};
