#pragma once

#include "CPrivateLabel.h"
#include "CUserProfile.h"
#include "EditionSettings.h"
#include "LogoPictures.h"
#include "Module1.h"
#include "WebLinkSubject.h"
#include "WindowHooks.h"
#include "frmBusy.h"
#include "frmKvSplash.h"
#include "frmMain.h"

#include "TableArray.h"

#include <QString>
#include <cstdint>
#include <memory>

class CDbAccess;
class CTest;
class CTestRecord;
class QWidget;

namespace app {

class frmKvOpen;
class frmKvOpenDecision;
class frmKvTestOptions;
struct ShellWindows;
struct OlderLauncherWindows;

// The running program: made once in main, it owns the program-wide values that every window
// shares, the shared procedures and every window, and hands itself to them by reference.
class Program {
public:
    Program(EditionSettings edition, QString commandLine);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The start routine: the splash window, which opens the main window when its time is up.
    void Start();
    // Shows the main window, which loads it.
    void ShowMain();
    // The main window while it is loaded, else nullptr: the owner of the program's dialogs.
    QWidget* MainWindow() const;

    const EditionSettings& Edition() const { return m_edition; }
    // "/NOLOGO" anywhere in the command line, in any letter case.
    bool LogosDisabled() const;
    WebLinkSubject LinkSubject() const;

    Module1& Module() { return m_module; }
    // The private-label logos, decoded while the splash window stands.
    LogoPictures& Logos() { return m_logos; }
    frmKvSplash& Splash() { return m_splash; }
    frmBusy& Busy() { return m_busy; }
    frmMain& Main() { return m_main; }
    // The test launcher, the paired-test chooser and the test-options window.
    frmKvOpen& KvOpen() { return *m_kvOpen; }
    frmKvOpenDecision& KvOpenDecision() { return *m_kvOpenDecision; }
    frmKvTestOptions& KvTestOptions() { return *m_kvTestOptions; }
    // The shell's small windows: about, help, profile, in-test options, logon and welcome.
    ShellWindows& Dialogs() { return *m_dialogs; }
    // The earlier launcher windows, which no command opens.
    OlderLauncherWindows& OlderLauncher() { return *m_olderLauncher; }

    // The members of the windows that other areas of the program build.
    WindowHooks Hooks;

    // The program-wide values.
    std::unique_ptr<CPrivateLabel> PrivateLabel;
    QString DbConnectString;
    std::unique_ptr<CDbAccess> HistoryDb;
    std::unique_ptr<CUserProfile> UserProfile;
    // The loaded test, or none.
    std::shared_ptr<CTest> CurrentTest;
    QString CurrentTestFile;
    bool CurrentTestIsDemo = false;
    // The candidate's last session of the loaded test, or none.
    std::shared_ptr<CTestRecord> PrevSessionTestRecord;
    // The tests the launcher lists, (column, row): column 2 is the vendor code.
    TableArray TestListCache;
    // 0 practice test, 1 objective review, 2 lesson review.
    int32_t TestCategory = 0;
    bool TestHistoryExists = false;
    bool DisplayCalculator = false;

private:
    EditionSettings m_edition;
    CError m_err;
    QString m_commandLine;
    Module1 m_module;
    LogoPictures m_logos;
    frmKvSplash m_splash;
    frmBusy m_busy;
    frmMain m_main;
    std::unique_ptr<frmKvOpen> m_kvOpen;
    std::unique_ptr<frmKvOpenDecision> m_kvOpenDecision;
    std::unique_ptr<frmKvTestOptions> m_kvTestOptions;
    std::unique_ptr<ShellWindows> m_dialogs;
    std::unique_ptr<OlderLauncherWindows> m_olderLauncher;
};

} // namespace app
