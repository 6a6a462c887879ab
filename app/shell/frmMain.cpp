#include "frmMain.h"

#include "Program.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace app {

frmMain::frmMain(Program& program) : m_program(program) {}

frmMain::~frmMain() = default;

void frmMain::TestStartNewTest() {}
void frmMain::NavigatePrevious() {}
void frmMain::NavigateNext() {}
void frmMain::NavigateGoTo() {}
void frmMain::NavigateQuestionList() {}
void frmMain::NavigateAnswer() {}
void frmMain::TestScoreTest() {}
void frmMain::NavigateSortByQuestions() {}
void frmMain::NavigateSortByObjectives() {}
void frmMain::NavigateReviewMarked() {}
void frmMain::OptionsTestOptions() {}
void frmMain::OptionsUserProfile() {}
void frmMain::MenuPrint(bool, bool, bool, const QVariant&, const QVariant&, bool, const QVariant&)
{
}
void frmMain::MenuPrivateLabel(int16_t) {}
void frmMain::SizeChildForm(QWidget&) {}
void frmMain::RemoveExistingTest() {}
void frmMain::MenuEnable(const QString&) {}
void frmMain::SetCaption(const std::optional<QString>&) {}
void frmMain::TestLogoff() {}
void frmMain::HelpAbout() {}
void frmMain::HelpAboutCurrentTest() {}
void frmMain::MenuShowHelp(int16_t) {}
void frmMain::RetrieveTest(const QString&, bool) {}
int16_t frmMain::AskUser(const QString&, int16_t, const QString&)
{
    return 0;
}
std::shared_ptr<CTestRecord> frmMain::GetPrevSessionTestRecord(const QString&)
{
    return nullptr;
}
void frmMain::RetrieveTestScoreInfo(const QVariant&, const QString&) {}
QMdiArea* frmMain::Workspace() const
{
    return nullptr;
}
std::unique_ptr<QWidget> frmMain::CreateChildWindow(const QString&, std::unique_ptr<QWidget>)
{
    return nullptr;
}
QTimer* frmMain::Timer1() const
{
    return nullptr;
}
QAction* frmMain::MenuEntry(const QString&) const
{
    return nullptr;
}
void frmMain::Timer1_Timer() {}
std::unique_ptr<QWidget> frmMain::CreateWidgets()
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("frmMain"));
    window->setCentralWidget(new QMdiArea);
    return window;
}
void frmMain::Form_Load() {}
bool frmMain::Form_QueryUnload()
{
    return true;
}
void frmMain::Form_Unload() {}
void frmMain::Form_Event(QEvent&) {}
void frmMain::MDIForm_Resize() {}
bool frmMain::ProcessLoginInformation()
{
    return true;
}
void frmMain::LoadPrivateLabelMenus() {}
void frmMain::RunClick(const QString&, void (frmMain::*)(), bool) {}
void frmMain::ShowHandlerError(const QString&, bool) {}

} // namespace app
