#pragma once

#include "CError.h"
#include "EngineTypes.h"
#include "ObjectCollection.h"
#include "TableArray.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CFileAccess;
class CTestRecord;

// The recorded sessions of one user (or of every user) in the test-record file of a test, in file
// order, keyed by their TestRecordID. Members taking psParent raise their failures when it is the
// program's caller marker and log them otherwise.
class CTestRecords {
public:
    CTestRecords();
    ~CTestRecords();
    CTestRecords(const CTestRecords&) = delete;
    CTestRecords& operator=(const CTestRecords&) = delete;

    // True once Retrieve finished without error.
    bool IsRetrieved() const { return m_retrieved; }
    // No guard; fails once Clear has released the collection.
    int32_t Count() const;
    // By 1-based position (a number) or by TestRecordID as text; nullptr after a logged failure.
    std::shared_ptr<CTestRecord> Item(const QVariant& vntIndexKey,
                                      const QString& psParent = QString());
    // The records in collection order.
    std::vector<std::shared_ptr<CTestRecord>> NewEnum() const;
    // Binds the collection to psTestFilePath + ".tst", creating that file with its TestRecords
    // header when it is missing.
    void Initialize(const QString& psTestFilePath, const QString& psErrorKey,
                    const QString& psParent = QString());
    // Releases the collection for good: every later member that uses it fails.
    void Clear(const QString& psParent = QString());
    // Adds the rows of user plUserID in file order (the collection is not emptied first).
    // enuSUCCESS, or enuFAILURE after a failure that it logged. A record file that cannot be read
    // (a folder in its place, not readable, a damaged row, no record file at all) is raised as its
    // RecordFileTrouble.
    ReturnType Retrieve(int32_t plUserID, const QString& psParent = QString());
    // Retrieve for the program's one profile, whose identifier pvProfileID is: while it has none,
    // the history database that gives it one being out of use, every session that the program
    // recorded is that profile's, and the rows of every user are added.
    ReturnType RetrieveProfile(const QVariant& pvProfileID, const QString& psParent = QString());
    void Remove(const QVariant& vntIndexKey, const QString& psParent = QString());
    // The held record of test plTestID that ended last (the earlier row on a tie); nullptr when
    // none of them ended.
    std::shared_ptr<CTestRecord> PreviousSessionTestRecord(int32_t plTestID,
                                                           const QString& psParent = QString());

private:
    void IsInitialized();
    // The rows of the user, or of every user when none is given.
    ReturnType retrieve(std::optional<int32_t> user, const QString& psParent);

    CError m_err;
    ObjectCollection<CTestRecord> m_col;
    std::unique_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    bool m_initialized = false;
    bool m_retrieved = false;
};
