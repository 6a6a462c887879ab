// Whether another program holds the history file, as the system's list of locks shows it: the
// program's own locks are none of another's, and asking leaves them standing.
#include "shell/HistoryFileAnswer.h"

#include "DatabaseHeldElsewhere.h"
#include "ShellTestSupport.h"

#include "engine/history/HistoryDatabaseFile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

class HistoryFileAnswer : public ::testing::Test {
protected:
    HistoryFileAnswer() { HistoryDatabaseFile::createIfMissing(connect); }
    ~HistoryFileAnswer() override { endOwnChange(); }

    // A change begun on the file by a connection of the program's own, and kept open.
    void beginOwnChange()
    {
        QSqlDatabase own = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "own");
        own.setDatabaseName(path);
        ASSERT_TRUE(own.open());
        QSqlQuery begin(own);
        ASSERT_TRUE(begin.exec("BEGIN IMMEDIATE")) << begin.lastError().text().toStdString();
    }

    void endOwnChange()
    {
        if (!QSqlDatabase::contains("own"))
            return;
        {
            QSqlDatabase own = QSqlDatabase::database("own", false);
            QSqlQuery(own).exec("ROLLBACK");
            own.close();
        }
        QSqlDatabase::removeDatabase("own");
    }

    TempProgramFolder folder;
    const QString connect = HistoryDatabaseFile::connectString(folder.path());
    const QString path = HistoryDatabaseFile::databasePath(connect);
};

TEST_F(HistoryFileAnswer, OnlyAnotherProgramsLockIsHeldElsewhere)
{
    std::optional<DatabaseHeldElsewhere> other;
    const struct {
        const char* name;
        std::function<void()> hold;
        bool heldElsewhere;
    } cases[] = {
        {"held by nobody", [] {}, false},
        {"read by another program",
         [&] { other.emplace(path, "BEGIN", "SELECT COUNT(*) FROM UserAccts"); }, true},
        {"written by another program", [&] { other.emplace(path, "BEGIN IMMEDIATE"); }, true},
        {"written by this program", [&] { beginOwnChange(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold();
        EXPECT_EQ(app::HistoryFileAnswer::HeldElsewhere(path), c.heldElsewhere);
        other.reset();
        endOwnChange();
    }
    EXPECT_FALSE(app::HistoryFileAnswer::HeldElsewhere(folder.file("missing.mdb")));
}

// Closing any descriptor of a file drops every lock that the process holds on it: a check that
// opened the file would let another program write under the program's own change.
TEST_F(HistoryFileAnswer, AskingLeavesTheProgramsOwnLocksStanding)
{
    beginOwnChange();
    ASSERT_TRUE(DatabaseHeldElsewhere::LockedForOthers(path));
    EXPECT_FALSE(app::HistoryFileAnswer::HeldElsewhere(path));
    EXPECT_TRUE(DatabaseHeldElsewhere::LockedForOthers(path));
    endOwnChange();
    EXPECT_FALSE(DatabaseHeldElsewhere::LockedForOthers(path));
}

} // namespace
