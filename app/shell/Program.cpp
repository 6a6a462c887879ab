#include "Program.h"
#include "ShellWindows.h"

#include "engine/history/CDbAccess.h"
#include "engine/history/CTestRecord.h"
#include "engine/session/CTest.h"
#include "launcher/OlderLauncherWindows.h"
#include "launcher/frmKvOpen.h"
#include "launcher/frmKvOpenDecision.h"
#include "launcher/frmKvTestOptions.h"
#include "print/PrintRequests.h"
#include "question/QuestionWindow.h"
#include "review/ReviewWindows.h"
#include "score/ScoreWindows.h"

#include "ProgramFolder.h"

namespace app {

Program::Program(EditionSettings edition, QString commandLine)
    : m_edition(std::move(edition)), m_commandLine(std::move(commandLine)), m_module(*this),
      m_splash(*this), m_busy(*this), m_main(*this), m_kvOpen(std::make_unique<frmKvOpen>(*this)),
      m_kvOpenDecision(std::make_unique<frmKvOpenDecision>(*this)),
      m_kvTestOptions(std::make_unique<frmKvTestOptions>(*this)),
      m_dialogs(std::make_unique<ShellWindows>(*this)),
      m_olderLauncher(std::make_unique<OlderLauncherWindows>(*this))
{
    InstallShellWindows(*this, *m_dialogs);
    InstallScoreWindows(*this);
    InstallQuestionWindow(*this);
    InstallReviewWindows(*this);
    InstallPrintRequests(*this);
}

Program::~Program() = default;

void Program::Start()
{
    m_splash.Display(false);
    // The main window's load brands it with these logos the moment the splash gives way; decoded
    // now, while the splash stands, they do not hold up the launcher's first paint.
    if (!LogosDisabled())
        m_logos.Prefetch(CPrivateLabel::LogoFilePaths(Service<ProgramFolder>::get().path() +
                                                      QStringLiteral("/korsa.plf")));
}

void Program::ShowMain()
{
    m_main.Show();
}

QWidget* Program::MainWindow() const
{
    return m_main.Window();
}

bool Program::LogosDisabled() const
{
    return m_commandLine.toUpper().contains(QStringLiteral("/NOLOGO"));
}

WebLinkSubject Program::LinkSubject() const
{
    // The query names the candidate and the loaded test; what is missing leaves the link
    // unbuilt, and the candidate is told so.
    WebLinkSubject subject;
    subject.demoTest = CurrentTestIsDemo;
    if (CurrentTest)
        subject.testId = CurrentTest->ID();
    if (UserProfile)
        subject.candidate = WebLinkSubject::Candidate{UserProfile->FirstName(),
                                                      UserProfile->LastName(),
                                                      UserProfile->UserName()};
    return subject;
}

} // namespace app
