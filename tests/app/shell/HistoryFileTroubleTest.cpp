// A use of the history database that failed is told by what the failed statement answered (a
// lock of another program, a file that is no history database, a full disk), in one sentence that
// names the file; a failure that nothing outside the program explains keeps its error report, and
// its chain goes to the log.
#include "shell/HistoryFileTrouble.h"

#include "shell/CError.h"

#include "DatabaseHeldElsewhere.h"
#include "FailingFileCalls.h"
#include "ShellTestSupport.h"
#include "SmallDisk.h"

#include "engine/common/ErrorCodes.h"
#include "engine/history/CDbAccess.h"
#include "engine/history/HistoryDatabaseFile.h"

#include "TableArray.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {

class HistoryFileTrouble : public ::testing::Test {
protected:
    HistoryFileTrouble() : clock(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))), scope(clock)
    {
        useFolder(folder.path());
    }

    void useFolder(const QString& path)
    {
        connectString = HistoryDatabaseFile::connectString(path);
        databasePath = HistoryDatabaseFile::databasePath(connectString);
        HistoryDatabaseFile::createIfMissing(connectString);
        db.Initialize(connectString);
    }

    // The session's row saved as the score report saves it, through the trouble's sentence.
    AppError failedSave()
    {
        return raisedBy([&] {
            app::HistoryFileTrouble::Run(err, "frmScoreReport", "RecordSession", connectString,
                                         PathTrouble::Use::Update, [&] {
                                             QVariantList row(14);
                                             row[2] = QStringLiteral("T");
                                             db.InsertScoreHistory(
                                                 1, row, QVariant::fromValue(TableArray()));
                                         });
        });
    }

    QString sentence(const QString& cause) const
    {
        return "The test history file \"" + databasePath + "\" " + cause + ".";
    }

    // Runs a statement on the file past the program, as another program would.
    void execute(const QString& sql) const
    {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "trouble-test");
            other.setDatabaseName(databasePath);
            ASSERT_TRUE(other.open());
            EXPECT_TRUE(QSqlQuery(other).exec(sql));
        }
        QSqlDatabase::removeDatabase("trouble-test");
    }

    void overwrite(qint64 at, const QByteArray& bytes) const
    {
        QFile file(databasePath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(at));
        file.write(bytes);
    }

    TempProgramFolder folder;
    FixedClock clock;
    Service<Clock>::Scoped scope;
    app::CError err;
    QString connectString;
    QString databasePath;
    CDbAccess db;
};

TEST_F(HistoryFileTrouble, TheCauseIsWhatTheFailedStatementAnswered)
{
    std::optional<DatabaseHeldElsewhere> other;
    std::optional<FailingFileCalls> failing;
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* cause;
    } cases[] = {
        {"held by a program that only reads it",
         [&] { other.emplace(databasePath, "BEGIN", "SELECT count(*) FROM ScoreHistory"); },
         "is in use by another program"},
        {"held by a program that writes to it",
         [&] { other.emplace(databasePath, "BEGIN IMMEDIATE"); }, "is in use by another program"},
        // SQLite answers a lock that the share cannot grant as it answers a held file; no program
        // holds it, and no waiting for one helps.
        {"on a share without locks to be had",
         [&] { failing.emplace(FailingFileCalls::Call::Lock, ENOLCK); },
         "cannot be written: locking it on the disk failed"},
        {"filled with what is no database",
         [&] { overwrite(0, QByteArray("no database ").repeated(400)); },
         "is not a test history file"},
        {"damaged inside", [&] { overwrite(4096, QByteArray(4096, '\xff')); }, "is damaged"},
        {"emptied", [&] { QFile::resize(databasePath, 0); }, "is empty"},
        {"without the table of the scores", [&] { execute("DROP TABLE ScoreHistory"); },
         "is not a test history file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        const AppError error = failedSave();
        other.reset();
        failing.reset();
        EXPECT_EQ(error.number, errNoConnectToDB);
        EXPECT_EQ(error.description, sentence(c.cause));
        QFile::remove(databasePath);
        HistoryDatabaseFile::createIfMissing(connectString);
    }
}

// A disk error is told by the call that met it: a lock, its release, a question about the file or a
// move in it failed before anything was written, and only a failed write is told as one. The
// opening that SQLite names no call of only reads the file.
TEST_F(HistoryFileTrouble, ADiskErrorIsToldByTheCallThatFailed)
{
    using Use = PathTrouble::Use;
    const struct {
        const char* name;
        int code;
        Use use;
        const char* cause;
    } cases[] = {
        {"a lock, to read", SQLITE_IOERR_LOCK, Use::Read,
         "cannot be read: locking it on the disk failed"},
        {"a lock, to save", SQLITE_IOERR_LOCK, Use::Update,
         "cannot be written: locking it on the disk failed"},
        {"a lock to read, to save", SQLITE_IOERR_RDLOCK, Use::Update,
         "cannot be read: locking it on the disk failed"},
        {"another's lock asked about, to read", SQLITE_IOERR_CHECKRESERVEDLOCK, Use::Read,
         "cannot be read: locking it on the disk failed"},
        {"another's lock asked about, to save", SQLITE_IOERR_CHECKRESERVEDLOCK, Use::Update,
         "cannot be written: locking it on the disk failed"},
        {"a lock released, to read", SQLITE_IOERR_UNLOCK, Use::Read,
         "cannot be read: locking it on the disk failed"},
        {"a lock released, to save", SQLITE_IOERR_UNLOCK, Use::Update,
         "cannot be written: locking it on the disk failed"},
        {"its status", SQLITE_IOERR_FSTAT, Use::Update,
         "cannot be written: asking the disk about it failed"},
        {"the files beside it", SQLITE_IOERR_ACCESS, Use::Read,
         "cannot be read: asking the disk about the files beside it failed"},
        {"a move in it", SQLITE_IOERR_SEEK, Use::Update,
         "cannot be written: finding a place in it on the disk failed"},
        {"a read, to save", SQLITE_IOERR_READ, Use::Update,
         "cannot be read: reading from the disk failed"},
        {"a read that the disk failed, to save", SQLITE_IOERR_CORRUPTFS, Use::Update,
         "cannot be read: reading from the disk failed"},
        {"the opening, to save", SQLITE_IOERR, Use::Update,
         "cannot be read: reading from the disk failed"},
        {"a write, to read", SQLITE_IOERR_WRITE, Use::Read,
         "could not be written whole: writing to the disk failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(app::HistoryFileTrouble::Cause(databasePath, c.use,
                                                 {FailedCall::Step::Database, c.code}),
                  QString::fromUtf8(c.cause));
    }
}

// A disk that fills is told by what it lacks: room for the bytes, or for the journal that a
// change writes beside the file.
TEST_F(HistoryFileTrouble, AFullDiskIsToldByWhatItLacks)
{
    const QString small = folder.file("small");
    QDir().mkpath(small);
    const struct {
        const char* name;
        void (SmallDisk::*fill)();
        const char* cause;
    } cases[] = {
        {"no room for the bytes", &SmallDisk::fillBytes,
         "could not be written whole: the disk is full"},
        {"no room for a new file", &SmallDisk::fillFiles,
         "cannot be written: the disk has no room for a new file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(small, 256 * 1024, 16);
        if (!disk.mounted())
            GTEST_SKIP() << "no file system can be mounted here";
        useFolder(small);
        (disk.*c.fill)();
        EXPECT_EQ(failedSave().description, sentence(c.cause));
    }
}

// A fault of the program, with no answer of the file behind it, is no trouble of the file: the
// error passes as it was raised, for its own report, and its chain is in the daily log.
TEST_F(HistoryFileTrouble, AFaultOfTheProgramKeepsItsErrorReportAndItsChainIsLogged)
{
    const AppError error = raisedBy([&] {
        app::HistoryFileTrouble::Run(
            err, "frmScoreReport", "RecordSession", connectString, PathTrouble::Use::Update, [&] {
                QVariantList row(14);
                row[2] = QStringLiteral("T");
                row[8] = QStringLiteral("no number");
                db.InsertScoreHistory(1, row, QVariant::fromValue(TableArray()));
            });
    });
    EXPECT_EQ(error.number, errUnanticipated);
    EXPECT_EQ(error.source, "CDbAccess.InsertScoreHistory");
    EXPECT_FALSE(error.description.contains(databasePath));
    EXPECT_TRUE(
        QString::fromLatin1(readFile(folder.file("121326.log"))).contains("[13] Type mismatch"));
}

} // namespace
