// The main window's start-up and shut-down: branding from the private-label file, the history
// database and the built-in profile, the exit question, AskUser, the resize rules and the
// placing of child windows.
#include "MainWindowSupport.h"

#include "launcher/frmKvOpen.h"
#include "shell/CUserProfile.h"

#include "engine/history/HistoryDatabaseFile.h"

#include "Twips.h"

#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <stdexcept>

namespace {

using StartUp = MainWindowFixture;

// The Help menu's entries as shown, in order.
QStringList shownHelpEntries(QMainWindow& window)
{
    // Collects the visible Help menu actions, writing a separator as "-", so that a case can
    // compare the whole layout as one list.
    QStringList shown;
    const QAction* help = window.findChild<QAction*>(QStringLiteral("mnuHelp"));
    for (const QAction* action : help->menu()->actions())
        if (action->isVisible())
            shown << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return shown;
}

TEST_F(StartUp, LoadsMaximisedInTheStartupStateAndOpensTheLauncher)
{
    start();
    ASSERT_TRUE(main().IsLoaded());
    EXPECT_EQ(window()->objectName(), "frmMain");
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->isMaximized());
    ASSERT_NE(main().Workspace(), nullptr);
    // The one-second tick exists from the start with its 1000 ms interval set, but it stays
    // stopped until a test runs.
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 1000);
    // With no test loaded, the test commands start disabled or hidden.
    EXPECT_FALSE(entry("mnuOpen")->isEnabled());
    EXPECT_EQ(entry("mnuScore")->text(), "Sco&re Test");
    EXPECT_FALSE(entry("mnuAboutTest")->isVisible());
    EXPECT_EQ(program->TestCategory, 0);
    EXPECT_FALSE(main().TestInProgress());
    EXPECT_TRUE(program->KvOpen().IsLoaded());
    // The connect string must equal the one HistoryDatabaseFile builds for the program folder.
    EXPECT_EQ(program->DbConnectString, HistoryDatabaseFile::connectString(folder.path()));
    ASSERT_NE(program->HistoryDb, nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StartUp, BrandsTheCaptionTheAboutEntryAndTheHelpMenuFromThePrivateLabelFile)
{
    struct Case {
        const char* name;
        QByteArray file; // empty: no private-label file at all
        QString caption;
        QStringList help;
    };
    const QStringList fixed = {"&Contents...", "-"};
    // The shipped file gives its own caption and entries. An app name with one menu line makes the
    // About entry use the app name alone. With a repeated caption and a line without a '|' target,
    // only the first "&Site" and the "&Blog" line survive. With no file at all, the default
    // caption stays and the About entry is the only extra one.
    const Case cases[] = {
        {"shipped", readFile(shippedFile("korsa.plf")), "KV Practice Tests",
         fixed + QStringList{"&About Korsa Learning KV Practice Tests...",
                             "Korsa Learning &Home Page", "Korsa &Technical Support"}},
        {"no company, one entry",
         "[General]\r\nAppName=Tally Prep\r\n[Menus]\r\n1=&Site|https://tally.example/\r\n",
         "Tally Prep", fixed + QStringList{"&About Tally Prep...", "&Site"}},
        {"a repeated caption and a bad line",
         "[General]\r\nAppName=Tally Prep\r\n[Menus]\r\n1=&Site|https://a.example/\r\n"
         "2=&Site|https://b.example/\r\n3=no target\r\n4=&Blog|https://c.example/\r\n",
         "Tally Prep", fixed + QStringList{"&About Tally Prep...", "&Site", "&Blog"}},
        {"no file", {}, "KV Practice Tests", fixed + QStringList{"&About KV Practice Tests..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file first lets each case start from its own file or from none.
        QFile::remove(path("korsa.plf"));
        if (!c.file.isEmpty())
            writeFile(path("korsa.plf"), c.file);
        // start runs again for each case, so every case reads the file afresh.
        start();
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(shownHelpEntries(*window()), c.help);
        // The private-label entries stand where the template stands, numbered from 1.
        for (int index = 1; index <= program->PrivateLabel->Menus().Count(); ++index)
            EXPECT_EQ(entry(QStringLiteral("mnuPrivateLabel%1").arg(index))->text(),
                      program->PrivateLabel->Menus().Item(index).caption);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(StartUp, NoLogoInAnyCaseAnywhereInTheCommandLineTurnsTheLogosOff)
{
    // The large logo image is copied in, so a null logo in a case can only come from the switch.
    copyShipped(folder, "Images/korsa-large.png");
    // The logos go off whenever "/nologo" appears in any letter case anywhere in the command line,
    // even inside other text as in "abc/nologoxyz". They stay on when the switch is absent or
    // broken by a space.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"/NOLOGO", false},
        {"/nologo", false},
        {"-x /NoLoGo", false},
        {"abc/nologoxyz", false},
        {"/NO LOGO", true},
    };
    for (const auto& [commandLine, logos] : cases) {
        SCOPED_TRACE(commandLine);
        start(commandLine);
        EXPECT_EQ(!program->PrivateLabel->LargeLogo().isNull(), logos);
    }
}

TEST_F(StartUp, TheFirstStartMakesTheHistoryDatabaseAndTheBuiltInProfile)
{
    // The database file must be absent beforehand, so the test sees the start create it.
    ASSERT_FALSE(QFile::exists(path("KvLocal.mdb")));
    start();
    EXPECT_TRUE(QFile::exists(path("KvLocal.mdb")));
    // The tables are listed from sqlite_master, so the history file is an SQLite database holding
    // all four tables.
    EXPECT_EQ(
        query("SELECT name FROM sqlite_master WHERE type = 'table' AND name IN "
              "('ScoreHistory', 'ScoreHistoryObjectives', 'UserAccts', 'LearningPlans') "
              "ORDER BY name"),
        QStringList({"LearningPlans", "ScoreHistory", "ScoreHistoryObjectives", "UserAccts"}));
    // Every name field of the built-in profile holds the same fixed value and the e-mail is empty.
    // The ID comes from the database and must be positive.
    const app::CUserProfile& profile = *program->UserProfile;
    EXPECT_EQ(profile.UserName(), "Halvord");
    EXPECT_EQ(profile.FirstName(), "Halvord");
    EXPECT_EQ(profile.LastName(), "Halvord");
    EXPECT_EQ(profile.Company(), "Halvord");
    EXPECT_EQ(profile.JobTitle(), "Halvord");
    EXPECT_EQ(profile.Email(), "");
    EXPECT_GT(profile.UniqueID().toInt(), 0);
    // The check compares the edition's profile password against the stored hash, not against a
    // clear text.
    EXPECT_TRUE(profile.PasswordMatches("Profile-Secret-8812"));
}

TEST_F(StartUp, EveryStartKeepsOneBuiltInProfileAndHashesAPasswordKeptInClear)
{
    start();
    // The ID and hash from the first start are the baseline that every case is compared with.
    const QVariant id = program->UserProfile->UniqueID();
    const QString firstHash = program->UserProfile->Password();
    // stored: what the row holds before the start, null for the first start's hash; matching:
    // the one password that the row answers to after the start.
    struct Case {
        const char* name;
        const char* stored;
        const char* edition;
        const char* matching;
    };
    const Case cases[] = {
        // A hashed password stays as it is, also another edition's: nothing logs on to the
        // profile with a typed password, so nothing needs the slow check at start.
        {"hashed, same edition", nullptr, "Profile-Secret-8812", "Profile-Secret-8812"},
        {"hashed, another edition", nullptr, "Another-Secret-5090", "Profile-Secret-8812"},
        // A password an earlier installation kept in clear is hashed, the edition's from now on.
        {"clear, the edition's", "Profile-Secret-8812", "Profile-Secret-8812",
         "Profile-Secret-8812"},
        {"clear, another", "Old-Clear-Secret", "Another-Secret-5090", "Another-Secret-5090"},
        {"none", "", "Profile-Secret-8812", "Profile-Secret-8812"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting closes the running program before the row is edited, so the next start reads
        // the changed row.
        program.reset();
        // FirstName is set to 'Changed' so the test can tell whether a start rewrote the whole
        // row.
        query(QStringLiteral("UPDATE UserAccts SET Password = '%1', FirstName = 'Changed'")
                  .arg(c.stored ? QString::fromLatin1(c.stored) : firstHash));
        // The second argument gives the start the edition's profile password.
        start({}, QString::fromLatin1(c.edition));
        EXPECT_TRUE(boxes.shown.empty());
        // Exactly one row for the built-in user name must remain, with the first ID, so no start
        // adds a duplicate.
        EXPECT_EQ(query("SELECT ID FROM UserAccts WHERE UserName = 'Halvord'"),
                  QStringList{id.toString()});
        const app::CUserProfile& profile = *program->UserProfile;
        EXPECT_EQ(profile.UniqueID(), id);
        EXPECT_TRUE(profile.PasswordIsHashed());
        EXPECT_TRUE(profile.PasswordMatches(QString::fromLatin1(c.matching)));
        // The edition's password matches only where it is the one the row answers to. For a hashed
        // row kept from another edition it must fail.
        EXPECT_EQ(profile.PasswordMatches(QString::fromLatin1(c.edition)),
                  qstrcmp(c.edition, c.matching) == 0);
        // Only a rewritten profile takes the fixed fields again.
        EXPECT_EQ(profile.FirstName(), c.stored ? "Halvord" : "Changed");
        if (!c.stored) {
            EXPECT_EQ(profile.Password(), firstHash);
        }
        EXPECT_TRUE(program->KvOpen().IsLoaded());
    }
}

TEST_F(StartUp, ThePasswordsOfTheEditionAreWrittenNowhereInClear)
{
    // A broken database is set aside with a message, and a new one made.
    writeFile(path("KvLocal.mdb"), "not a database");
    start();
    // Exactly one box reports the broken file, yet the main window and the launcher still load.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(main().IsLoaded());
    ASSERT_TRUE(program->KvOpen().IsLoaded());

    // The texts searched are the connect strings, the stored hash, each prompt shown and the raw
    // bytes of every file in the folder read as Latin-1. Neither of the edition's two passwords
    // may appear in any of them.
    QStringList texts = {program->DbConnectString, program->UserProfile->ConnectStr(),
                         program->UserProfile->Password()};
    for (const auto& box : boxes.shown)
        texts << box.prompt;
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        texts << QString::fromLatin1(readFile(file.absoluteFilePath()));
    for (const QString& secret :
         {QStringLiteral("Db-Secret-4471"), QStringLiteral("Profile-Secret-8812")})
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(secret)) << secret.toStdString();
}

TEST_F(StartUp, AnExitAnsweredNoLeavesEverythingRunning)
{
    start();
    timer()->start();
    // One scripted answer is consumed per question; No must keep everything running.
    boxes.answers = {MessageBox::No};
    EXPECT_FALSE(main().Unload());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].prompt, "Are you sure you want to exit?");
    EXPECT_EQ(boxes.shown[0].title, "Confirm Exit?");
    EXPECT_EQ(boxes.shown[0].style, 36);
    EXPECT_TRUE(main().IsLoaded());
    EXPECT_TRUE(program->KvOpen().IsLoaded());
    // Refusing to exit leaves the running tick alone.
    EXPECT_TRUE(timer()->isActive());

    // The close box and the launcher's Exit take the same road.
    boxes.answers = {MessageBox::No};
    // close returns false because the close event is ignored after the No.
    EXPECT_FALSE(window()->close());
    boxes.answers = {MessageBox::No};
    main().TestLogoff();
    // Unload, the close box and TestLogoff asked one question each, three in all.
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(main().IsLoaded());

    boxes.answers = {MessageBox::Yes};
    // Yes unloads both the main window and the launcher.
    EXPECT_TRUE(main().Unload());
    EXPECT_FALSE(main().IsLoaded());
    EXPECT_FALSE(program->KvOpen().IsLoaded());
}

TEST_F(StartUp, AskUserPausesTheTimerAndRestartsItAfterAFailedQuestion)
{
    start();
    // Stands in for the message box. It records whether the timer was running when asked, then
    // either returns Yes or throws, as a box that cannot be shown would.
    struct WatchingBox : MessageBox {
        QTimer* timer = nullptr;
        bool fail = false;
        bool timerRanDuringQuestion = true;
        int16_t Show(const QString&, int16_t, const QString&) override
        {
            timerRanDuringQuestion = timer->isActive();
            if (fail)
                throw std::runtime_error("no display");
            return Yes;
        }
    } box;
    box.timer = timer();
    // While scope lives, AskUser's questions reach this box.
    Service<MessageBox>::Scoped scope(box);

    // All four combinations are covered: timer running or stopped, question answered or failing.
    for (const bool running : {true, false}) {
        for (const bool fail : {false, true}) {
            SCOPED_TRACE(testing::Message() << "running " << running << ", fail " << fail);
            running ? timer()->start() : timer()->stop();
            box.fail = fail;
            if (fail)
                EXPECT_EQ(raisedBy([&] { main().AskUser("Sure?", 36, "Title"); }).source,
                          "frmMain.AskUser");
            else
                EXPECT_EQ(main().AskUser("Sure?", 36, "Title"), MessageBox::Yes);
            // The timer was stopped during each question and is back in its earlier state
            // afterwards, running or not, even after a throw.
            EXPECT_FALSE(box.timerRanDuringQuestion);
            EXPECT_EQ(timer()->isActive(), running);
        }
    }
}

TEST_F(StartUp, TheWindowIsNeverSmallerThanItsLimits)
{
    start();
    QMainWindow& w = *window();
    // A maximised window is held by its minimum size.
    EXPECT_EQ(w.minimumSize(), QSize(Twips::toPixels(w, 8670), Twips::toPixels(w, 7395)));
    // Only a normal window can be resized to probe the limits.
    w.showNormal();
    const auto sizeInTwips = [&](double width, double height) {
        w.resize(Twips::toPixels(w, width), Twips::toPixels(w, height));
        // Sizes are read back in twips and rounded to whole twips, so pixel rounding cannot spoil
        // the comparison.
        return QSize(int(std::lround(Twips::fromPixels(w, w.width()))),
                     int(std::lround(Twips::fromPixels(w, w.height()))));
    };
    // A request for 9000 by 8000 comes back as 10200 by 8700, so a normal window is held to at
    // least 10200 twips wide and 8700 high. A request for 12000 by 9000 exceeds both limits and is
    // kept.
    EXPECT_EQ(sizeInTwips(9000, 8000), QSize(10200, 8700));
    EXPECT_EQ(sizeInTwips(12000, 9000), QSize(12000, 9000));
}

TEST_F(StartUp, AChildWindowFillsTheWorkspaceWidthAndHeightLessTheFrame)
{
    start();
    QMainWindow& w = *window();
    QWidget child(main().Workspace());
    // An arbitrary position and size come first, so that SizeChildForm visibly resets both.
    child.setGeometry(30, 40, 50, 60);
    main().SizeChildForm(child);
    EXPECT_EQ(child.pos(), QPoint(0, 0));
    // The child's width is the main window's width in twips less 185, and its height is the main
    // window's height less 750. A window 12000 twips wide, for example, gives a child 11815 wide.
    EXPECT_EQ(child.width(), Twips::toPixels(w, Twips::fromPixels(w, w.width()) - 185));
    EXPECT_EQ(child.height(), Twips::toPixels(w, Twips::fromPixels(w, w.height()) - 750));
}

} // namespace
