// The history database as the program may find it at start: missing and impossible to make,
// not a database at all, cut short, empty, without its tables, or held by another copy. History is
// never thrown away, the candidate is told once and plainly, and tests can still be taken.
#include "MainWindowSupport.h"

#include "launcher/frmKvOpen.h"
#include "launcher/frmKvTestOptions.h"
#include "shell/HistoryDatabaseStart.h"

#include "engine/history/HistoryDatabaseFile.h"

#include <QDir>
#include <QFile>
#include <QSqlError>

namespace {

using app::HistoryDatabaseStart;
using Outcome = HistoryDatabaseStart::Outcome;

// A history database made as the first start makes it, with one row, as bytes.
QByteArray soundDatabase(const TempProgramFolder& folder)
{
    const QString connect = HistoryDatabaseFile::connectString(folder.file("made"));
    QDir().mkpath(folder.file("made"));
    HistoryDatabaseFile::createIfMissing(connect);
    const QString path = HistoryDatabaseFile::databasePath(connect);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "made");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery insert(db);
        EXPECT_TRUE(insert.exec("INSERT INTO UserAccts (UserName) VALUES ('someone')"));
    }
    QSqlDatabase::removeDatabase("made");
    return readFile(path);
}

// A database file of another program: sound, but without the history's tables.
QByteArray otherDatabase(const TempProgramFolder& folder)
{
    const QString path = folder.file("other.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery create(db);
        EXPECT_TRUE(create.exec("CREATE TABLE Notes (Text TEXT)"));
    }
    QSqlDatabase::removeDatabase("other");
    return readFile(path);
}

class HistoryAtStart : public ::testing::Test {
protected:
    QString connect() const { return HistoryDatabaseFile::connectString(folder.path()); }
    QString database() const { return folder.file("KvLocal.mdb"); }
    QStringList tables()
    {
        QStringList names;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "tables");
            db.setDatabaseName(database());
            db.open();
            QSqlQuery rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                           "LIKE 'sqlite_%' ORDER BY name",
                           db);
            while (rows.next())
                names << rows.value(0).toString();
        }
        QSqlDatabase::removeDatabase("tables");
        return names;
    }

    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5))};
    Service<Clock>::Scoped clockScope{clock};
};

const QStringList kHistoryTables = {"LearningPlans", "ScoreHistory", "ScoreHistoryObjectives",
                                    "UserAccts"};

TEST_F(HistoryAtStart, AFileThatIsNoHistoryDatabaseIsSetAsideAndANewOneMade)
{
    const QByteArray sound = soundDatabase(folder);
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"garbage", QByteArray("This is not a database at all.\n").repeated(300)},
        {"cut short", sound.left(sound.size() / 2)},
        {"empty", QByteArray()},
        {"without the tables", otherDatabase(folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(database(), c.content);
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Replaced);
        EXPECT_EQ(QFileInfo(result.setAsideAs).dir(), QFileInfo(database()).dir());
        EXPECT_TRUE(QFileInfo(result.setAsideAs).fileName().startsWith("KvLocal-20260314-093005"))
            << result.setAsideAs.toStdString();
        EXPECT_EQ(readFile(result.setAsideAs), c.content);
        EXPECT_EQ(tables(), kHistoryTables);
        EXPECT_EQ(result.message,
                  "The test history file \"" + QDir::toNativeSeparators(database()) +
                      "\" could not be read, so a new, empty test history was started. The old "
                      "file was kept as \"" +
                      QDir::toNativeSeparators(result.setAsideAs) + "\".");
        ASSERT_TRUE(QFile::remove(database()));
    }
    // Four files set aside in the same second kept four names.
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*.mdb"}).size(), 4);
}

TEST_F(HistoryAtStart, ASoundDatabaseIsUsedAsItIs)
{
    const QByteArray sound = soundDatabase(folder);
    writeFile(database(), sound);
    const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
    EXPECT_EQ(result.outcome, Outcome::Ready);
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(readFile(database()), sound);
}

TEST_F(HistoryAtStart, AFileHeldByAnotherCopyIsLeftAloneAndNamed)
{
    writeFile(database(), soundDatabase(folder));
    const QByteArray before = readFile(database());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other-copy");
        other.setDatabaseName(database());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec("BEGIN EXCLUSIVE")) << hold.lastError().text().toStdString();
        const HistoryDatabaseStart::Result result = HistoryDatabaseStart::Prepare(connect(), 0);
        EXPECT_EQ(result.outcome, Outcome::Locked);
        EXPECT_TRUE(result.message.startsWith("The test history file \"" +
                                              QDir::toNativeSeparators(database()) +
                                              "\" is in use by another copy of the program."))
            << result.message.toStdString();
        EXPECT_TRUE(result.message.contains("You can take tests"));
        hold.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("other-copy");
    EXPECT_EQ(readFile(database()), before);
    EXPECT_EQ(QDir(folder.path()).entryList({"KvLocal-*"}), QStringList());
}

TEST_F(HistoryAtStart, ADatabaseThatCannotBeMadeIsNamed)
{
    const QString missing = folder.file("no/such/folder");
    const HistoryDatabaseStart::Result result =
        HistoryDatabaseStart::Prepare(HistoryDatabaseFile::connectString(missing), 0);
    EXPECT_EQ(result.outcome, Outcome::Unusable);
    EXPECT_EQ(result.message,
              "The test history file \"" +
                  QDir::toNativeSeparators(QDir(missing).filePath("KvLocal.mdb")) +
                  "\" cannot be created: its folder may be read-only or the disk full. You can "
                  "take tests, but their results cannot be saved in your test history.");
}

// What the candidate sees at the moment of the message, and after it.
class StateAtMessage : public MessageBox {
public:
    explicit StateAtMessage(std::function<QString()> state) : m_state(std::move(state)) {}
    int16_t Show(const QString& prompt, int16_t style, const QString& title) override
    {
        shown.push_back({prompt, style, title, m_state()});
        return Ok;
    }
    struct Shown {
        QString prompt;
        int16_t style;
        QString title;
        QString state;
    };
    std::vector<Shown> shown;

private:
    std::function<QString()> m_state;
    Service<MessageBox>::Scoped m_scope{*this};
};

class StartWithBadHistory : public MainWindowFixture {
protected:
    // The caption and whether the start-up state's entries are off.
    QString state()
    {
        return caption() + " | open " + (main().MenuEnabled("mnuOpen") ? "on" : "off") +
               " | navigation " + (main().MenuEnabled("mnuNavigation") ? "on" : "off");
    }
    StateAtMessage messages{[this] { return state(); }};
};

// The window is branded and in its start-up state when the candidate is told, once; the launcher
// opens, and a test can be loaded and its options shown.
TEST_F(StartWithBadHistory, TheCandidateIsToldOnceUnderABrandedWindowAndCanStillTakeTests)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        const char* says;
        bool profileStored;
    };
    const Case cases[] = {
        {"garbage", [](const QString& p) { writeFile(p, "garbage"); },
         "could not be read, so a new, empty test history was started", true},
        {"empty", [](const QString& p) { writeFile(p, ""); },
         "could not be read, so a new, empty test history was started", true},
        {"cannot be opened", [](const QString& p) { QDir().mkpath(p); }, "cannot be opened",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("KvLocal.mdb")).removeRecursively();
        QFile::remove(path("KvLocal.mdb"));
        c.make(path("KvLocal.mdb"));
        messages.shown.clear();
        start();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(messages.shown[0].prompt.contains(c.says))
            << messages.shown[0].prompt.toStdString();
        EXPECT_TRUE(messages.shown[0].prompt.contains(
            "\"" + QDir::toNativeSeparators(path("KvLocal.mdb")) + "\""));
        EXPECT_EQ(messages.shown[0].title, "Test History");
        EXPECT_EQ(messages.shown[0].state, "KV Practice Tests | open off | navigation off");

        EXPECT_TRUE(program->KvOpen().IsLoaded());
        ASSERT_NE(program->UserProfile, nullptr);
        EXPECT_EQ(program->UserProfile->UniqueID().isValid(), c.profileStored);
        main().RetrieveTest(path(kSampleTest), false);
        EXPECT_TRUE(program->KvTestOptions().IsLoaded());
        EXPECT_EQ(messages.shown.size(), 1u);
    }
}

} // namespace
