#include "Program.h"

#include "BrandedCaptions.h"

#include "ProgramFolder.h"

#include <QMainWindow>
#include <QMdiArea>

namespace app {

Program::Program(EditionSettings edition, QString commandLine)
    : m_edition(std::move(edition)), m_commandLine(std::move(commandLine)), m_module(*this),
      m_splash(*this), m_busy(*this)
{
}

Program::~Program() = default;

void Program::Start()
{
    m_splash.Display(false);
}

// The main window as far as it stands without the test and history objects: branded from the
// private-label file and maximised, with an empty workspace.
void Program::ShowMain()
{
    try {
        PrivateLabel = std::make_unique<CPrivateLabel>();
        PrivateLabel->Retrieve(Service<ProgramFolder>::get().path() + QStringLiteral("/korsa.plf"),
                               LogosDisabled());
        m_mainWindow = std::make_unique<QMainWindow>();
        m_mainWindow->setObjectName(QStringLiteral("frmMain"));
        m_mainWindow->setCentralWidget(new QMdiArea);
        m_mainWindow->setWindowTitle(BrandedCaptions::MainCaption(PrivateLabel.get(), {}));
        m_mainWindow->showMaximized();
    } catch (...) {
        const AppError caught = AppError::current();
        if (m_err.IsApplicationError(caught))
            m_err.DisplayApplicationMessage(caught.number, 1, 0, caught.description);
        else
            m_err.DisplayErrMessage(caught, QStringLiteral("frmMain"),
                                    QStringLiteral("MDIForm_Load"), 64);
    }
}

QWidget* Program::MainWindow() const
{
    return m_mainWindow.get();
}

bool Program::LogosDisabled() const
{
    return m_commandLine.toUpper().contains(QStringLiteral("/NOLOGO"));
}

WebLinkSubject Program::LinkSubject() const
{
    WebLinkSubject subject;
    subject.demoTest = CurrentTestIsDemo;
    return subject;
}

} // namespace app
