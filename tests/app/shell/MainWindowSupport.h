#pragma once

#include "ShellTestSupport.h"

#include "Program.h"

#include "engine/history/PasswordHashCost.h"

#include <QAction>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

inline const QString kSampleTest = QStringLiteral("Tests/Storage Administration Practice.zuv");

// The program started on a program folder of its own, without the splash window: the main window
// loads, prepares the history database and the built-in profile and opens the launcher on a
// Tests folder holding the shipped sample test. ProgramType is app::Program or a test's
// subclass of it that stands in for some of its windows.
template <class ProgramType> class MainWindowFixtureFor : public ::testing::Test {
protected:
    MainWindowFixtureFor()
    {
        copyShipped(folder, "korsa.plf");
        copyShipped(folder, kSampleTest);
    }

    static app::EditionSettings edition(const QString& profilePassword)
    {
        app::EditionSettings settings = testEdition();
        settings.HistoryDbPassword = app::EditionSecret(QStringLiteral("Db-Secret-4471"));
        settings.BuiltInProfilePassword = app::EditionSecret(profilePassword);
        return settings;
    }

    // A new program object each time: a second call is the program's next run.
    ProgramType& start(const QString& commandLine = {},
                       const QString& profilePassword = QStringLiteral("Profile-Secret-8812"))
    {
        program.reset();
        dropUnloadedWindows();
        program = std::make_unique<ProgramType>(edition(profilePassword), commandLine);
        program->ShowMain();
        return *program;
    }

    app::frmMain& main() { return program->Main(); }
    QMainWindow* window() { return qobject_cast<QMainWindow*>(main().Window()); }
    QAction* entry(const QString& name) { return main().MenuEntry(name); }
    QTimer* timer() { return main().Timer1(); }
    // The main window's own caption: while a child stands maximised Qt adds " - [child]".
    QString caption()
    {
        const QString title = window()->windowTitle();
        const qsizetype child = title.lastIndexOf(QStringLiteral(" - ["));
        return child < 0 ? title : title.left(child);
    }
    QString path(const QString& name) const { return folder.file(name); }

    // Runs the statement on the history database file and gives the first column of each row.
    QStringList query(const QString& statement)
    {
        QStringList values;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("main-window-test"));
            db.setDatabaseName(path(QStringLiteral("KvLocal.mdb")));
            EXPECT_TRUE(db.open());
            QSqlQuery rows(statement, db);
            while (rows.next())
                values << rows.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("main-window-test"));
        return values;
    }

    TempProgramFolder folder;
    ScriptedBoxes boxes;
    PasswordHashCost cheapest = PasswordHashCost::lowest();
    Service<PasswordHashCost>::Scoped hashCost{cheapest};
    std::unique_ptr<ProgramType> program;
};

using MainWindowFixture = MainWindowFixtureFor<app::Program>;
