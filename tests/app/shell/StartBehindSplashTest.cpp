// The start as the program runs it: the main window, the history database, the built-in profile
// and the launcher's list are made ready behind the splash window once it is drawn, and the
// splash's end only shows them. The candidate meets the same windows and the same messages, at the
// same points, as in a start that does everything at the splash's end.
#include "MainWindowSupport.h"

#include "launcher/frmKvOpen.h"

#include "AppError.h"

#include <QMdiArea>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The program with a launcher that fails to fill when failLauncher is set.
class StartProgram : public app::Program {
public:
    using app::Program::Program;

    void PrepareTestLauncher() override
    {
        if (failLauncher)
            throw AppError(RuntimeError::PathNotFound, QStringLiteral("frmKvOpen.Display"),
                           QStringLiteral("The Tests folder is gone."));
        app::Program::PrepareTestLauncher();
    }

    bool failLauncher = false;
};

enum class StartMode { InOneGo, BehindTheSplash };

// What the candidate sees when each message comes.
class MessagesSeen : public MessageBox {
public:
    explicit MessagesSeen(std::function<QString()> seen) : m_seen(std::move(seen)) {}
    int16_t Show(const QString& prompt, int16_t, const QString& title) override
    {
        shown << title + " | " + m_seen() + " | " + prompt.left(40);
        return Ok;
    }
    QStringList shown;

private:
    std::function<QString()> m_seen;
    Service<MessageBox>::Scoped m_scope{*this};
};

class StartBehindSplash : public MainWindowFixtureFor<StartProgram> {
protected:
    StartBehindSplash()
    {
        for (const char* file : {"Images/splash.png", "Images/splashlogo.png"})
            copyShipped(folder, file);
    }

    // A new program object: a second call is the program's next run.
    void makeProgram(bool failLauncher = false)
    {
        program.reset();
        dropUnloadedWindows();
        program = std::make_unique<StartProgram>(edition(QStringLiteral("Profile-Secret-8812")),
                                                 QString());
        program->failLauncher = failLauncher;
    }

    // Starts the program in the mode; failLauncher makes its launcher fail to fill.
    void startIn(StartMode mode, bool failLauncher = false)
    {
        makeProgram(failLauncher);
        if (mode == StartMode::InOneGo) {
            program->ShowMain();
            return;
        }
        program->Start();
        drawSplash();
        ASSERT_TRUE(main().IsLoaded()) << "made ready once the splash was drawn";
        EXPECT_TRUE(seen.shown.isEmpty()) << seen.shown.join('\n').toStdString();
        program->Splash().Timer1_Timer();
    }

    // The splash reaches the screen, and the work it asked for when drawn runs.
    void drawSplash()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->Splash().Window()));
        QCoreApplication::sendPostedEvents();
    }

    static bool shown(const QWidget* window) { return window && window->isVisible(); }
    QString whatIsSeen()
    {
        return QStringLiteral("splash ") + (shown(program->Splash().Window()) ? "up" : "gone") +
               " | main " + (shown(main().Window()) ? "shown" : "hidden") + " | launcher " +
               (shown(program->KvOpen().Window()) ? "shown" : "hidden");
    }

    QTreeWidget* tree()
    {
        return program->KvOpen().Control<QTreeWidget>(QStringLiteral("treTestList"));
    }

    // The windows as the candidate finds them once the start is over.
    QStringList windowsSeen()
    {
        QCoreApplication::sendPostedEvents();
        QStringList seenNow{whatIsSeen(), window()->windowTitle()};
        const auto place = [&](const QString& name, const QWidget* widget) {
            seenNow << name + QStringLiteral(" %1,%2 %3x%4")
                                  .arg(widget->x())
                                  .arg(widget->y())
                                  .arg(widget->width())
                                  .arg(widget->height());
        };
        place("main", window());
        place("workspace", main().Workspace());
        app::frmKvOpen& launcher = program->KvOpen();
        place("launcher", launcher.Window());
        seenNow << QString("launcher maximised %1").arg(launcher.Window()->isMaximized());
        for (const char* name : {"imgPrivateLabel", "lblWelcomeText", "rtxtHeader", "treTestList",
                                 "btnOK", "btnTestHistory", "btnLogoff", "Line1"})
            place(name, launcher.Control<QWidget>(name));
        seenNow << launcher.Control<QTextEdit>("rtxtHeader")->toPlainText();
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            seenNow << (*it)->text(0) + ((*it)->isExpanded() ? " open" : "");
        for (const char* entry : {"mnuOpen", "mnuScore", "mnuTestOptions", "mnuAbout"})
            seenNow << QString("%1 %2").arg(entry).arg(main().MenuEnabled(entry));
        return seenNow;
    }

    MessagesSeen seen{[this] { return whatIsSeen(); }};
};

TEST_F(StartBehindSplash, TheWindowsAreMadeReadyHiddenOnceTheSplashIsDrawnAndShownAtItsEnd)
{
    makeProgram();
    program->Start();
    EXPECT_FALSE(main().IsLoaded()) << "nothing is made before the splash is drawn";
    drawSplash();

    EXPECT_TRUE(program->Splash().IsLoaded());
    ASSERT_TRUE(main().IsLoaded());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(program->MainWindow(), nullptr) << "no dialog is owned by a window not yet seen";
    EXPECT_TRUE(program->KvOpen().IsLoaded());
    EXPECT_FALSE(program->KvOpen().Window()->isVisible());
    EXPECT_EQ(program->TestListCache.upperBound(2), 1) << "the sample test is listed";
    EXPECT_GT(tree()->topLevelItemCount(), 0);
    EXPECT_TRUE(QFile::exists(path("KvLocal.mdb")));
    ASSERT_NE(program->UserProfile, nullptr);
    EXPECT_TRUE(program->UserProfile->UniqueID().isValid());

    program->Splash().Timer1_Timer();
    EXPECT_EQ(whatIsSeen(), "splash gone | main shown | launcher shown");
    EXPECT_EQ(program->MainWindow(), window());
    EXPECT_TRUE(window()->isMaximized());
    // The maximised launcher is named in the caption, as after a start in one go.
    EXPECT_EQ(window()->windowTitle(), "KV Practice Tests - [KV Practice Tests]");
    EXPECT_TRUE(seen.shown.isEmpty()) << seen.shown.join('\n').toStdString();
}

TEST_F(StartBehindSplash, TheCandidateFindsTheSameWindowsAsAfterAStartInOneGo)
{
    startIn(StartMode::InOneGo);
    const QStringList inOneGo = windowsSeen();
    startIn(StartMode::BehindTheSplash);
    EXPECT_EQ(windowsSeen(), inOneGo);
    EXPECT_TRUE(seen.shown.isEmpty()) << seen.shown.join('\n').toStdString();
}

// What the preparation finds is told after the splash, each message where a start in one go tells
// it: the set-aside history under the shown main window before the launcher, the unreadable test
// over the launcher, and a failure to fill the launcher in its place.
TEST_F(StartBehindSplash, WhatThePreparationFindsIsToldAfterTheSplashWhereAStartInOneGoTellsIt)
{
    struct Case {
        const char* name;
        bool failLauncher;
        QStringList told;
    };
    const Case cases[] = {
        {"history set aside, a test unreadable",
         false,
         {"Test History | splash gone | main shown | launcher hidden | The test history file",
          "Tests not listed | splash gone | main shown | launcher shown | This test file could "}},
        {"the launcher fails to fill",
         true,
         {"Test History | splash gone | main shown | launcher hidden | The test history file",
          "Application Message | splash gone | main shown | launcher hidden | An unanticipated "
          "error"}},
    };
    for (const Case& c : cases) {
        for (const StartMode mode : {StartMode::InOneGo, StartMode::BehindTheSplash}) {
            SCOPED_TRACE(std::string(c.name) +
                         (mode == StartMode::InOneGo ? " in one go" : " behind the splash"));
            QFile::remove(path("KvLocal.mdb"));
            writeFile(path("KvLocal.mdb"), "garbage");
            writeFile(path("Tests/Broken.zuv"), "");
            seen.shown.clear();
            startIn(mode, c.failLauncher);
            ASSERT_EQ(seen.shown.size(), c.told.size()) << seen.shown.join('\n').toStdString();
            for (int m = 0; m < c.told.size(); ++m)
                EXPECT_TRUE(seen.shown[m].startsWith(c.told[m])) << seen.shown[m].toStdString();
        }
    }
}

} // namespace
