#include "frmMain.h"

#include "BrandedCaptions.h"
#include "HistoryDatabaseStart.h"
#include "HistoryFileTrouble.h"
#include "MainCaptionRelay.h"
#include "MainMenuTree.h"
#include "MenuStates.h"
#include "ProductUpdateRequest.h"
#include "RunningProgram.h"
#include "StartFindings.h"

#include "engine/common/ErrorCodes.h"
#include "engine/common/PathTrouble.h"
#include "engine/content/CFileAccess.h"
#include "engine/history/CDbAccess.h"
#include "engine/history/CTestRecord.h"
#include "engine/history/CTestRecords.h"
#include "engine/history/HistoryDatabaseFile.h"
#include "engine/history/RecordFileTrouble.h"
#include "engine/history/TestRecordFile.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "ButtonMnemonics.h"
#include "FocusFrameStyle.h"
#include "DesktopWindowManager.h"
#include "DialogDecorations.h"
#include "MessageBox.h"
#include "ObjectRef.h"
#include "ProgramFolder.h"
#include "Trap.h"
#include "Twips.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <functional>

namespace app {
namespace {

const QString kClass = QStringLiteral("frmMain");

Qt::WindowFlags childFrameFlags(ChildFrame poFrame)
{
    switch (poFrame) {
    case ChildFrame::Borderless:
        return Qt::SubWindow | Qt::FramelessWindowHint;
    case ChildFrame::CloseBox:
        // A sub-window draws its close box only beside its system menu.
        return DialogDecorations::Of(Qt::SubWindow) | Qt::WindowSystemMenuHint;
    case ChildFrame::TitleAlone:
        break;
    }
    return DialogDecorations::TitleAlone();
}
// The private-label code under which every run works: the program has no logon step.
const QString kBuiltInUser = QStringLiteral("Halvord");
const QString kCrLf = QStringLiteral("\r\n");
// The enabled property of a menu entry as the program set it, also while the entry is hidden.
const char* const kEnabledProperty = "kvEnabled";

// Design size and the resize limits, in twips.
constexpr double kDesignWidth = 9480;
constexpr double kDesignHeight = 5775;
constexpr double kMaximizedMinWidth = 8670;
constexpr double kMaximizedMinHeight = 7395;
constexpr double kNormalMinWidth = 10200;
constexpr double kNormalMinHeight = 8700;
// What a child window leaves of the main window's width and height.
constexpr double kChildWidthMargin = 185;
constexpr double kChildHeightMargin = 750;

// How long the start waits for a history database that another copy of the program holds.
constexpr int kHistoryLockWaitMs = 3000;

// The points of the start at which the candidate meets something, in the order the start reaches
// them: a warning about the display, the main window shown, the launcher shown.
enum StartPoint : int { kColourWarning, kWindowShown, kLauncherShown };

constexpr int16_t kYesNoQuestion = 36;
constexpr int16_t kYesNoCancelQuestion = 35;
constexpr int16_t kOkCancelQuestion = 33;

QString programFolder()
{
    return Service<ProgramFolder>::get().path();
}

// A control or entry that may be missing fails as an object that is not set.
template <class T> T& objectRef(T* object)
{
    if (!object)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *object;
}

template <class T> T& objectRef(const std::unique_ptr<T>& object)
{
    return objectRef(object.get());
}

// The window of another area of the program, while it is loaded.
QWidget* loadedWindow(const QString& name)
{
    Form* form = Form::LoadedForm(name);
    return form ? form->Window() : nullptr;
}

void hideWindow(const QString& name)
{
    if (QWidget* window = loadedWindow(name))
        window->hide();
}

void unloadWindow(const QString& name)
{
    if (Form* form = Form::LoadedForm(name))
        form->Unload();
}

// What keeps this account from reading the record file beside a test that is there (another
// account's file, or a folder in its place); empty otherwise, also when no session of the test was
// ever recorded. Every start of the test would fail on it deep in the engine, so the candidate is
// told which file stands in the way instead.
QString recordFileBlock(const QString& recordFile)
{
    return QFileInfo::exists(recordFile) ? PathTrouble::FileReadBlock(recordFile) : QString();
}

// After a failed load: the list that offered the test was read earlier, and the file may have gone
// since or become one this account may not read. Nothing in it was read then, so the failure is
// told as the file's, in place of the engine's failure on it, which would tell the candidate
// nothing.
void raiseTestFileBlock(CError& err, const QString& testFile)
{
    if (!PathTrouble::FileReadBlock(testFile).isEmpty())
        err.RaiseApplicationErr(kClass, QStringLiteral("RetrieveTest"), errNotInitialized,
                                PathTrouble::FileSentence(QStringLiteral("The test file"), testFile,
                                                          PathTrouble::Use::Read));
}

} // namespace

frmMain::frmMain(RunningProgram& program) : m_program(program) {}

frmMain::~frmMain()
{
    // The windows outlive this object's members: what they do on their way out leaves the
    // caption alone.
    delete m_captionRelay;
}

void frmMain::TestStartNewTest()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("TestStartNewTest"), [&] {
        if (m_testInProgress) {
            if (AskUser(QStringLiteral(
                            "Are you sure you want to cancel this test and start a new one?"),
                        kYesNoCancelQuestion, QStringLiteral("Cancel Test?")) != MessageBox::Yes)
                return;
        } else if (m_program.CurrentTest && m_program.CurrentTest->TestOver()) {
            // The test is over, so no count-down runs under this question.
            if (Service<MessageBox>::get().Show(
                    QStringLiteral("Are you sure you want to close this test?") + kCrLf +
                        QStringLiteral("You will no longer be able to review your answers."),
                    kYesNoCancelQuestion, QStringLiteral("Cancel Test?")) != MessageBox::Yes)
                return;
        }
        RemoveExistingTest();
        m_program.DisplayTestLauncher();
    });
}

void frmMain::NavigatePrevious()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigatePrevious"),
                          [&] { m_program.QuestionAdvanceQuestion(QStringLiteral("Previous")); });
}

void frmMain::NavigateNext()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateNext"),
                          [&] { m_program.QuestionAdvanceQuestion(QStringLiteral("Next")); });
}

void frmMain::NavigateGoTo()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateGoTo"),
                          [&] { m_program.QuestionAdvanceQuestion(QString()); });
}

void frmMain::NavigateQuestionList()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateQuestionList"), [&] {
        m_program.QuestionProcessQuestion();
        hideWindow(QStringLiteral("frmQuestion"));
        PutAwayCaseStudy();
        const QString current =
            objectRef(objectRef(m_program.CurrentTest).Questions()).GetCurrentQuestionID();
        m_program.QuestionListDisplay(current);
    });
}

void frmMain::NavigateAnswer()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateAnswer"), [&] {
        m_program.QuestionProcessQuestion();
        if (objectRef(m_program.CurrentTest).TestingMode() != tstCert)
            RedisplayQuestion(true);
    });
}

void frmMain::TestScoreTest()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("TestScoreTest"), [&] {
        CTest& test = objectRef(m_program.CurrentTest);
        // A test that is over shows its results again without asking; so does an adaptive test
        // that ends. Until the candidate has said yes nothing is handed in: an answer that may
        // not be changed once handed in is still theirs to change after a no.
        if (!test.TestOver() && test.TestingMode() != tstAdaptive &&
            AskUser(QStringLiteral("Are you sure you want to end your test?"), kOkCancelQuestion,
                    QStringLiteral("End Test?")) != MessageBox::Ok)
            return;
        try {
            m_program.QuestionProcessQuestion();
        } catch (...) {
            // An answer the engine refuses must not keep the candidate in the test: they learn
            // that it was not recorded, and the test ends with the answers that were.
            showHandlerError(m_err, kClass, QStringLiteral("TestScoreTest"));
        }
        ShowTestResults();
    });
}

void frmMain::NavigateSortByQuestions()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateSortByQuestions"), [&] {
        CTest& test = objectRef(m_program.CurrentTest);
        HandInShownQuestion();
        CQuestions& questions = objectRef(test.Questions());
        UseDefaultOrder(questions, questions.GetCurrentQuestionID());
        MenuEntry(QStringLiteral("mnuSortObjectives"))->setChecked(false);
        MenuEntry(QStringLiteral("mnuSortQuestions"))->setChecked(true);
        RedisplayActiveChild(test);
        if (ActiveChildName() == u"frmQuestion" && questions.NavOrderTypeInUse() == enuDefault)
            Service<MessageBox>::get().Show(
                QStringLiteral("Navigation order has been changed to Default Order."), 0,
                QString());
    });
}

void frmMain::NavigateSortByObjectives()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateSortByObjectives"), [&] {
        CTest& test = objectRef(m_program.CurrentTest);
        HandInShownQuestion();
        test.CustomNavigate(enuObjective);
        MenuEntry(QStringLiteral("mnuSortObjectives"))->setChecked(true);
        MenuEntry(QStringLiteral("mnuSortQuestions"))->setChecked(false);
        RedisplayActiveChild(test);
    });
}

void frmMain::NavigateReviewMarked()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("NavigateReviewMarked"), [&] {
        CTest& test = objectRef(m_program.CurrentTest);
        HandInShownQuestion();
        CQuestions& questions = objectRef(test.Questions());
        // The marked order holds only marked questions: with none left it loses the question
        // the candidate is on.
        const QString shown = questions.GetCurrentQuestionID();
        test.CustomNavigate(enuMarked);
        if (questions.CustomNavLength() <= 0) {
            // Nothing is marked: back to the default order on the question shown, shown again as
            // it stands in that order, without a word.
            UseDefaultOrder(questions, shown);
            RedisplayActiveChild(test);
            return;
        }
        QVariant first = questions.GetIDForQuestionNumber(1);
        questions.JumpToQuestionID(first, kProgramCallerMarker);
        RedisplayQuestion(test.TestOver());
    });
}

void frmMain::OptionsTestOptions()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("OptionsTestOptions"),
                          [&] { m_program.InTestOptionsDisplay(); });
}

void frmMain::OptionsUserProfile()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("OptionsUserProfile"),
                          [&] { m_program.UserProfileDisplay(int16_t(2)); });
}

void frmMain::MenuPrint(bool pbPrintCurrentQuestion, bool pbTestHistoryRequest,
                        bool pbHistoricalPrintScoreRequest, const ScoreHistoryRecord& pScoreHistory,
                        const std::vector<ScoreHistoryObjective>& pScoreHistoryObjectives,
                        bool pbHistoricalPrintLearningPlanRequest, const QVariant& pvLearningPlan)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("MenuPrint"), [&] {
        m_program.Print(pbPrintCurrentQuestion, pbTestHistoryRequest, pbHistoricalPrintScoreRequest,
                        pScoreHistory, pScoreHistoryObjectives,
                        pbHistoricalPrintLearningPlanRequest, pvLearningPlan);
    });
}

void frmMain::MenuPrivateLabel(int16_t piIndex)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("MenuPrivateLabel"), [&] {
        QAction* element = MenuEntry(QStringLiteral("mnuPrivateLabel") + QString::number(piIndex));
        if (!element)
            RuntimeError::raise(RuntimeError::SubscriptOutOfRange);
        const QString caption = element->text();
        const PrivateLabelMenu& entry = objectRef(m_program.PrivateLabel).Menus().Item(caption);
        const QString extra = entry.extra.trimmed();
        if (!extra.isEmpty())
            m_program.PostProductUpdateRequest(caption, entry.target, extra);
        else
            m_program.Module().OpenWithShell(entry.target);
    });
}

void frmMain::SizeChildForm(QWidget& poForm)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("SizeChildForm"), [&] {
        const QWidget& main = MainWindowWidget();
        const double width = Twips::fromPixels(main, main.width()) - kChildWidthMargin;
        const double height = Twips::fromPixels(main, main.height()) - kChildHeightMargin;
        poForm.move(0, 0);
        poForm.resize(Twips::toPixels(main, width),
                      height > 0 ? Twips::toPixels(main, height) : poForm.height());
    });
}

void frmMain::RemoveExistingTest()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RemoveExistingTest"), [&] {
        if (QTimer* timer = Timer1())
            timer->stop();
        m_program.CurrentTest.reset();
        m_program.ReleasePrinter();
        UnloadOtherWindows();
        m_program.QuestionForgetCaseStudy();
        MenuEnable(QStringLiteral("STARTUP"));
        m_testInProgress = false;
    });
}

void frmMain::ShowTestResults()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ShowTestResults"), [&] {
        // The count-down ends here, so that no later tick scores the test again.
        if (QTimer* timer = Timer1())
            timer->stop();
        PutAwaySessionWindows();
        m_program.ScoreReportDisplay(false, ScoreHistoryRecord(),
                                     std::vector<ScoreHistoryObjective>());
        MenuEnable(QStringLiteral("ENDTEST"));
        m_testInProgress = false;
    });
}

void frmMain::PutAwaySessionWindows()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("PutAwaySessionWindows"), [&] {
        // The windows that stand beside the question close; the score report takes the front.
        for (const char* side :
             {"frmAbout", "frmOptions", "frmKvGoTo", "frmKvGraphic", "frmReferenceProduct"})
            unloadWindow(QString::fromLatin1(side));
        PutAwayCaseStudy();
        hideWindow(QStringLiteral("frmQuestion"));
        hideWindow(QStringLiteral("frmQuestionList"));
    });
}

void frmMain::MenuEnable(const QString& psMode)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("MenuEnable"), [&] {
        using namespace MenuStates;
        std::optional<Column> column = ColumnOf(psMode);
        if (IsStartTest(psMode))
            column = StartTestColumn(objectRef(m_program.CurrentTest).TestingMode());
        if (!column)
            return;
        if (*column != Column::EndTest && *column != Column::Marked)
            CloseWindowsOfLeftFlows();
        // Each cell reads what it needs when it is reached, so that a failure stops the state at
        // that entry with the earlier ones set.
        const auto debugMode = [&] { return objectRef(m_program.PrivateLabel).InDebugMode(); };
        for (const Cell& cell : Table()) {
            if (cell.column != *column)
                continue;
            const QString name = QString::fromLatin1(cell.entry);
            QAction& entry = objectRef(MenuEntry(name));
            switch (cell.enabled) {
            case Enabled::Keep:
                break;
            case Enabled::Off:
            case Enabled::On:
                SetMenuEnabled(name, cell.enabled == Enabled::On);
                break;
            case Enabled::InDebugMode:
                SetMenuEnabled(name, debugMode());
                break;
            case Enabled::UnlessAnswersWhenComplete:
                SetMenuEnabled(name, objectRef(m_program.CurrentTest).DisplayAnswerMode() !=
                                         ansrWhenComplete);
                break;
            case Enabled::WhenQuestionsMarked:
                SetMenuEnabled(
                    name,
                    objectRef(objectRef(m_program.CurrentTest).Questions()).MarkedQuestions() >= 1);
                break;
            }
            switch (cell.visible) {
            case Visible::Keep:
                break;
            case Visible::Hidden:
            case Visible::Shown:
                entry.setVisible(cell.visible == Visible::Shown);
                break;
            case Visible::InDebugMode:
                entry.setVisible(debugMode());
                break;
            }
            if (cell.caption) {
                const QString caption = QString::fromLatin1(cell.caption);
                entry.setText(caption.contains(u"%1")
                                  ? caption.arg(objectRef(m_program.CurrentTest).Name())
                                  : caption);
            }
        }
    });
}

void frmMain::SetCaption(const std::optional<QString>& pvText)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("SetCaption"), [&] {
        m_caption = BrandedCaptions::MainCaption(m_program.PrivateLabel.get(), pvText);
        MainWindowWidget().setWindowTitle(m_caption);
    });
}

void frmMain::TestLogoff()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("TestLogoff"), [&] { Unload(); });
}

void frmMain::HelpAbout()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("HelpAbout"),
                          [&] { m_program.Splash().Display(true); });
}

void frmMain::HelpAboutCurrentTest()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("HelpAboutCurrentTest"),
                          [&] { m_program.AboutCurrentTestDisplay(); });
}

void frmMain::MenuShowHelp(int16_t piHelpFile)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("MenuShowHelp"), [&] {
        static const QString files[] = {QStringLiteral("TestHelp.hlp"), QStringLiteral("HowTo.hlp"),
                                        QStringLiteral("CaseStudyHelp.hlp"),
                                        QStringLiteral("PolicyBBS.hlp")};
        if (piHelpFile >= 1 && piHelpFile <= 4)
            m_program.Module().OpenHelpFile(files[piHelpFile - 1]);
    });
}

void frmMain::RetrieveTest(const QString& psTestFile, bool pbDemoTest)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RetrieveTest"), [&] {
        m_program.CurrentTest = std::make_shared<CTest>();
        CTest& test = *m_program.CurrentTest;
        try {
            // A failed Initialize is logged; Retrieve then raises "Object not initialized.".
            test.Initialize(psTestFile, QStringLiteral("LocalIface"), enuFile);
            // The candidate was told at start that no history can be kept: without a profile a
            // session is recorded nowhere, never under a user that does not exist.
            if (!objectRef(m_program.UserProfile).UniqueID().isValid())
                if (const std::shared_ptr<CTestRecord> record = test.TestRecord())
                    record->Initialize(psTestFile, enuFile, enuNoHistory);
            test.Retrieve(QStringLiteral("1"), false, kProgramCallerMarker);
            test.RetrieveReferenceProducts(kProgramCallerMarker);
        } catch (...) {
            raiseTestFileBlock(m_err, psTestFile);
            throw;
        }
        m_program.PrevSessionTestRecord = GetPrevSessionTestRecord(psTestFile);
        m_program.DisplayTestOptions(test.PermittedModes());
        m_program.CurrentTestIsDemo = pbDemoTest;
        m_program.CurrentTestFile = psTestFile;
        QString code = test.VendorTest();
        if ((m_program.TestCategory == 1 || m_program.TestCategory == 2) &&
            (code.startsWith(QStringLiteral("OR-")) || code.startsWith(QStringLiteral("OR_"))))
            code = code.mid(3);
        SetCaption(QStringLiteral("(") + code + QStringLiteral(") ") + test.Name());
    });
}

int16_t frmMain::AskUser(const QString& psMsg, int16_t piButtons, const QString& psTitle)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("AskUser"), [&] {
        QTimer* timer = Timer1();
        const bool wasRunning = timer && timer->isActive();
        if (timer)
            timer->stop();
        // The count-down goes on after the question whatever became of it.
        const auto restore = [&] {
            if (wasRunning && timer)
                timer->start();
        };
        const int16_t answer = onFailure(
            restore, [&] { return Service<MessageBox>::get().Show(psMsg, piButtons, psTitle); });
        restore();
        return answer;
    });
}

std::shared_ptr<CTestRecord> frmMain::GetPrevSessionTestRecord(const QString& psTestFile)
{
    return passApplicationErrors(m_err, kClass, QStringLiteral("GetPrevSessionTestRecord"), [&] {
        const QString recordFile = testRecordFileOf(psTestFile);
        if (const QString block = recordFileBlock(recordFile); !block.isEmpty())
            m_err.RaiseApplicationErr(
                kClass, QStringLiteral("GetPrevSessionTestRecord"), errNotInitialized,
                PathTrouble::Sentence(
                    QStringLiteral("The test cannot be started because the record file"),
                    recordFile, block));
        CTestRecords records;
        records.Initialize(psTestFile, QString(), kProgramCallerMarker);
        std::shared_ptr<CTestRecord> previous;
        try {
            // The sessions of the profile as the test history lists them.
            if (records.RetrieveProfile(objectRef(m_program.UserProfile).UniqueID(),
                                        kProgramCallerMarker) == enuSUCCESS)
                previous = records.PreviousSessionTestRecord(objectRef(m_program.CurrentTest).ID(),
                                                             kProgramCallerMarker);
        } catch (const RecordFileTrouble& trouble) {
            m_err.RaiseApplicationErr(kClass, QStringLiteral("GetPrevSessionTestRecord"),
                                      errNotInitialized,
                                      trouble.Sentence(QStringLiteral(
                                          "The test cannot be started because the record file")));
        }
        return previous;
    });
}

void frmMain::RetrieveTestScoreInfo(const QVariant& pvTestStartDate, const QString& psTestName)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("RetrieveTestScoreInfo"), [&] {
        // A run without the history database has no report of a session to show, nor the profile
        // to look one up by: the candidate is told again what the start told of the file.
        if (!m_historyUnusable.isEmpty())
            m_err.RaiseApplicationErr(kClass, QStringLiteral("RetrieveTestScoreInfo"),
                                      errNoConnectToDB, m_historyUnusable);
        CDbAccess& history = objectRef(m_program.HistoryDb);
        const auto read = [&](const std::function<void()>& body) {
            HistoryFileTrouble::Run(m_err, kClass, QStringLiteral("RetrieveTestScoreInfo"),
                                    m_program.DbConnectString, PathTrouble::Use::Read, body);
        };
        const int32_t userID = objectRef(m_program.UserProfile).UniqueID().toInt();
        QVariant scoreHistory;
        read([&] { history.RetrieveScoreHistory(userID, pvTestStartDate, scoreHistory); });
        if (!scoreHistory.isValid()) {
            Service<MessageBox>::get().Show(QStringLiteral("Score information not found for ") +
                                                psTestName + kCrLf + QStringLiteral("taken ") +
                                                pvTestStartDate.toString() + QStringLiteral("."),
                                            0, QStringLiteral("User score lookup warning"));
            return;
        }
        const ScoreHistoryRecord record = ScoreHistoryRecord::fromRow(scoreHistory.toList());
        QVariant objectives;
        read([&] { history.RetrieveScoreHistoryObjs(record.recordID, objectives); });
        m_program.ScoreReportDisplay(
            true, record, ScoreHistoryObjective::fromRows(objectives.value<TableArray>()));
    });
}

QMdiArea* frmMain::Workspace() const
{
    return Window() ? qobject_cast<QMdiArea*>(MainWindowWidget().centralWidget()) : nullptr;
}

std::unique_ptr<QWidget> frmMain::CreateChildWindow(const QString& psName,
                                                    std::unique_ptr<QWidget> poContent,
                                                    ChildFrame poFrame)
{
    auto child = std::make_unique<QMdiSubWindow>();
    child->setObjectName(psName);
    child->setWindowFlags(childFrameFlags(poFrame));
    // The window object drops its widgets itself when it unloads.
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    child->setWidget(poContent.release());
    if (QMdiArea* workspace = Workspace())
        workspace->addSubWindow(child.get());
    return child;
}

QTimer* frmMain::Timer1() const
{
    return Control<QTimer>(QStringLiteral("Timer1"));
}

QAction* frmMain::MenuEntry(const QString& psName) const
{
    return Control<QAction>(psName);
}

void frmMain::SetMenuEnabled(const QString& psName, bool pbEnabled)
{
    QAction& entry = objectRef(MenuEntry(psName));
    entry.setProperty(kEnabledProperty, pbEnabled);
    entry.setEnabled(pbEnabled);
}

bool frmMain::MenuEnabled(const QString& psName) const
{
    const QVariant enabled = objectRef(MenuEntry(psName)).property(kEnabledProperty);
    return !enabled.isValid() || enabled.toBool();
}

void frmMain::Timer1_Timer()
{
    runHandler(m_err, kClass, QStringLiteral("Timer1_Timer"), [&] {
        m_program.QuestionUpdateTimer();
        QWidget* question = loadedWindow(QStringLiteral("frmQuestion"));
        if (!question)
            return;
        const QLabel* label = question->findChild<QLabel*>(QStringLiteral("lblTimer"));
        const QProgressBar* bar = question->findChild<QProgressBar*>(QStringLiteral("prbTimer"));
        for (QWidget* window : Form::LoadedWindows()) {
            if (window->objectName() != u"frmQuestionList")
                continue;
            objectRef(window->findChild<QLabel*>(QStringLiteral("lblTimer")))
                .setText(objectRef(label).text());
            QProgressBar& target =
                objectRef(window->findChild<QProgressBar*>(QStringLiteral("prbTimer")));
            target.setMinimum(objectRef(bar).minimum());
            target.setMaximum(bar->maximum());
            target.setValue(bar->value());
        }
    });
}

std::unique_ptr<QWidget> frmMain::CreateWidgets()
{
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("MDIForm1"));
    window->resize(Twips::toPixels(*window, kDesignWidth), Twips::toPixels(*window, kDesignHeight));
    window->setMinimumSize(Twips::toPixels(*window, kMaximizedMinWidth),
                           Twips::toPixels(*window, kMaximizedMinHeight));
    // The workspace keeps the platform's application-workspace colour.
    auto* workspace = new QMdiArea;
    workspace->setObjectName(QStringLiteral("MDIClient"));
    window->setCentralWidget(workspace);
    MainMenuTree::Build(*window);
    ConnectMenuEntries(*window);
    // The menus' Alt letters give way to the buttons of the child window the candidate works in.
    new ButtonMnemonics(*window);
    // A focused button shows its focus, the default button too.
    FocusFrameStyle::Install();

    m_captionRelay = new MainCaptionRelay(*window, *workspace, [this] { KeepCaption(); });

    auto* timer = new QTimer(window.get());
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    QObject::connect(timer, &QTimer::timeout, [this] { Timer1_Timer(); });

    // Context help: the program's help file.
    auto* help = new QShortcut(QKeySequence::HelpContents, window.get());
    QObject::connect(help, &QShortcut::activated,
                     [this] { m_program.Module().OpenHelpFile(m_helpFile); });
    return window;
}

void frmMain::Form_Load()
{
    StartQuietly();
    if (!m_preparing)
        ShowStart();
}

void frmMain::Prepare()
{
    if (IsLoaded())
        return;
    m_preparing = true;
    const auto loaded = qScopeGuard([this] { m_preparing = false; });
    Load();
}

void frmMain::Display()
{
    if (m_startFindings)
        ShowStart();
    Show();
}

void frmMain::StartQuietly()
{
    m_startFindings = std::make_unique<StartFindings>(Service<MessageBox>::get());
    StartFindings& findings = *m_startFindings;
    const Service<MessageBox>::Scoped held(findings);
    try {
        findings.Reach(kColourWarning);
        m_helpFile = programFolder() + QStringLiteral("/testhelp.hlp");
        m_program.TestCategory = 0;
        m_program.DbConnectString = HistoryDatabaseFile::connectString(programFolder());
        m_program.HistoryDb = std::make_unique<CDbAccess>();
        m_program.HistoryDb->Initialize(m_program.DbConnectString);
        QWidget& window = MainWindowWidget();
        findings.Reach(kWindowShown);
        if (const QScreen* screen = window.screen()) {
            // Centred at its design size: where it stands when it is not maximised.
            QRect place = window.geometry();
            place.moveCenter(screen->availableGeometry().center());
            window.setGeometry(place);
        }
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        Timer1()->stop();
        MenuEnable(QStringLiteral("STARTUP"));
        m_program.PrivateLabel = std::make_unique<CPrivateLabel>(&m_program.Logos());
        m_program.PrivateLabel->Retrieve(programFolder() + QStringLiteral("/korsa.plf"),
                                         m_program.LogosDisabled());
        LoadPrivateLabelMenus();
        SetCaption();
        // Whatever is wrong with the database is told once, over the branded window in its
        // start-up state, and over a program that can take tests.
        findings.Reach(kLauncherShown);
        if (!PrepareHistoryDatabase() || !ProcessLoginInformation())
            UseProfileWithoutHistory();
        m_program.TestListCache = TableArray(3, 0);
        // A start has no test, printer or other window to clear away: the launcher opens as for
        // a new test without that.
        passApplicationErrors(m_err, kClass, QStringLiteral("TestStartNewTest"),
                              [&] { m_program.PrepareTestLauncher(); });
    } catch (...) {
        findings.KeepFailure();
    }
}

void frmMain::ShowStart()
{
    const std::unique_ptr<StartFindings> findings = std::move(m_startFindings);
    runHandler(m_err, kClass, QStringLiteral("MDIForm_Load"), [&] {
        findings->TellAt(kColourWarning);
        QWidget& window = MainWindowWidget();
        if (const QScreen* screen = window.screen())
            m_program.Module().WarnFor16ColorDisplays(screen->depth());
        findings->TellAt(kWindowShown);
        window.show();
        FillScreenWithoutWindowManager(window);
        findings->TellAt(kLauncherShown);
        passApplicationErrors(m_err, kClass, QStringLiteral("TestStartNewTest"),
                              [&] { m_program.DisplayTestLauncher(); });
    });
}

bool frmMain::Form_QueryUnload()
{
    try {
        return AskUser(QStringLiteral("Are you sure you want to exit?"), kYesNoQuestion,
                       QStringLiteral("Confirm Exit?")) == MessageBox::Yes;
    } catch (...) {
        // A question that could not be asked keeps the window and the running test.
        showHandlerError(m_err, kClass, QStringLiteral("MDIForm_QueryUnload"));
        return false;
    }
}

void frmMain::Form_Unload()
{
    m_caption.clear();
    m_startFindings.reset();
    runHandler(m_err, kClass, QStringLiteral("MDIForm_Unload"), [&] {
        UnloadOtherWindows();
        m_program.ReleasePrinter();
    });
}

void frmMain::Form_Event(QEvent& event)
{
    if (event.type() == QEvent::Resize)
        MDIForm_Resize();
}

void frmMain::KeepCaption()
{
    QWidget* window = Window();
    if (!window || m_caption.isEmpty())
        return;
    const QString shown = BrandedCaptions::ShownMainCaption(m_caption, Workspace());
    if (shown != window->windowTitle())
        window->setWindowTitle(shown);
}

void frmMain::MDIForm_Resize()
{
    // A window that cannot be sized stays as it is, without a message. The maximised window's
    // limits are its minimum size: resizing it would take it out of the maximised state.
    try {
        QWidget& window = MainWindowWidget();
        if (window.isMinimized() || window.isMaximized())
            return;
        const double width = Twips::fromPixels(window, window.width());
        const double height = Twips::fromPixels(window, window.height());
        const QSize size(Twips::toPixels(window, std::max(width, kNormalMinWidth)),
                         Twips::toPixels(window, std::max(height, kNormalMinHeight)));
        if (size != window.size())
            window.resize(size);
    } catch (...) {
    }
}

void frmMain::FillScreenWithoutWindowManager(QWidget& poWindow)
{
    if (DesktopWindowManager::Present())
        return;
    if (const QScreen* screen = poWindow.screen())
        poWindow.setGeometry(screen->availableGeometry());
}

bool frmMain::PrepareHistoryDatabase()
{
    const HistoryDatabaseStart::Result prepared =
        HistoryDatabaseStart::Prepare(m_program.DbConnectString, kHistoryLockWaitMs);
    if (!prepared.message.isEmpty())
        Service<MessageBox>::get().Show(prepared.message, 48, HistoryDatabaseStart::MessageTitle());
    const bool used = prepared.outcome == HistoryDatabaseStart::Outcome::Ready ||
                      prepared.outcome == HistoryDatabaseStart::Outcome::Replaced;
    if (!used)
        m_historyUnusable = prepared.message;
    return used;
}

void frmMain::UseProfileWithoutHistory()
{
    // The built-in profile without its row, and so without an identifier: tests can be taken,
    // and their sessions are recorded nowhere, neither in the history database nor in the record
    // files beside the tests (RetrieveTest), as the start told the candidate.
    m_program.UserProfile = std::make_unique<CUserProfile>();
    m_program.UserProfile->Initialize(m_program.DbConnectString);
}

bool frmMain::ProcessLoginInformation()
{
    try {
        m_program.UserProfile = std::make_unique<CUserProfile>();
        CUserProfile& profile = *m_program.UserProfile;
        profile.Initialize(m_program.DbConnectString);
        profile.RetrieveSettings(kBuiltInUser);
        const QString& password = m_program.Edition().BuiltInProfilePassword.reveal();
        // Reading the profile found it or left it without an identifier.
        if (!profile.UniqueID().isValid()) {
            profile.SaveSettings(kBuiltInUser, kBuiltInUser, kBuiltInUser, kBuiltInUser, QString(),
                                 kBuiltInUser, password);
        } else if (!profile.PasswordIsHashed()) {
            // A password that an earlier installation kept in clear is stored hashed from now on,
            // with the fixed fields, in that row and never in a second row of the same name.
            profile.UpdateSettings(kBuiltInUser, kBuiltInUser, kBuiltInUser, kBuiltInUser,
                                   QString(), password);
        }
        // A hashed password is left as it is, also one that another edition wrote: nobody logs on
        // to this profile, so its password is never typed and never checked, and the hash check,
        // slow on purpose, would only hold up the test list at every start.
        return true;
    } catch (...) {
        // The file failed after the start's check found it ready (a lock or a read that the disk
        // refused meanwhile): told as the check tells it, and the run goes on without it.
        const AppError failure = AppError::current();
        if (failure.number != errNoConnectToDB)
            throw;
        m_historyUnusable =
            HistoryDatabaseStart::FailedAfterCheck(m_program.DbConnectString, failure);
        Service<MessageBox>::get().Show(m_historyUnusable, 48, HistoryDatabaseStart::MessageTitle());
        return false;
    }
}

void frmMain::LoadPrivateLabelMenus()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("LoadPrivateLabelMenus"), [&] {
        const CPrivateLabel& label = objectRef(m_program.PrivateLabel);
        MenuEntry(QStringLiteral("mnuAbout"))->setText(BrandedCaptions::AboutMenuCaption(label));
        QAction* before = MenuEntry(QStringLiteral("mnuSep4"));
        QMenu* help = MenuEntry(QStringLiteral("mnuHelp"))->menu();
        for (int16_t index = 1; index <= label.Menus().Count(); ++index) {
            const PrivateLabelMenu& menu = label.Menus().Item(index);
            auto* element = new QAction(menu.caption, help);
            element->setObjectName(QStringLiteral("mnuPrivateLabel") + QString::number(index));
            // An update entry that has no https page to send to is not offered.
            element->setVisible(ProductUpdateRequest::IsOffered(menu));
            help->insertAction(before, element);
            QObject::connect(element, &QAction::triggered, [this, index] {
                runHandler(m_err, kClass, QStringLiteral("mnuPrivateLabel_Click"),
                           [this, index] { MenuPrivateLabel(index); });
            });
        }
    });
}

void frmMain::ConnectMenuEntries(QMainWindow& poWindow)
{
    struct Handler {
        const char* entry;
        std::function<void()> command;
        // These show application errors in the error box too.
        bool showAllAsErrors;
    };
    const Handler handlers[] = {
        {"mnuOpen", [this] { TestStartNewTest(); }, false},
        {"mnuScore", [this] { TestScoreTest(); }, false},
        {"mnuPrint", [this] { PrintRequest(); }, false},
        {"mnuLogoff", [this] { TestLogoff(); }, false},
        {"mnuExit", [this] { Unload(); }, true},
        {"mnuCopyCell", [this] { m_program.ScoreReportCopyGridCellContents(); }, true},
        {"mnuPrevious", [this] { NavigatePrevious(); }, false},
        {"mnuNext", [this] { NavigateNext(); }, false},
        {"mnuGoTo", [this] { NavigateGoTo(); }, false},
        {"mnuQuestionList", [this] { NavigateQuestionList(); }, false},
        {"mnuAnswer", [this] { NavigateAnswer(); }, false},
        {"mnuSortQuestions", [this] { NavigateSortByQuestions(); }, false},
        {"mnuSortObjectives", [this] { NavigateSortByObjectives(); }, false},
        {"mnuReviewMarked", [this] { NavigateReviewMarked(); }, false},
        {"mnuTestOptions", [this] { OptionsTestOptions(); }, false},
        {"mnuUserProfile", [this] { OptionsUserProfile(); }, false},
        {"mnuContents", [this] { MenuShowHelp(2); }, true},
        {"mnuAbout", [this] { HelpAbout(); }, false},
        {"mnuAboutTest", [this] { HelpAboutCurrentTest(); }, false},
        {"mnuMsgBoardPolicy", [this] { MenuShowHelp(4); }, false},
    };
    for (const Handler& handler : handlers) {
        const QString entry = QString::fromLatin1(handler.entry);
        QAction* action = poWindow.findChild<QAction*>(entry);
        QObject::connect(action, &QAction::triggered,
                         [this, entry, command = handler.command, all = handler.showAllAsErrors] {
                             runHandler(m_err, kClass, entry + QStringLiteral("_Click"),
                                        {.showAllAsErrors = all}, command);
                         });
    }
}

void frmMain::PrintRequest()
{
    QVariant learningPlan;
    CTest& test = objectRef(m_program.CurrentTest);
    // The engine logs a failure of the plan; the print then goes without it.
    if (test.TestOver())
        test.GetLearningPlan(learningPlan);
    MenuPrint(false, false, false, {}, {}, false, learningPlan);
}

void frmMain::PutAwayCaseStudy()
{
    unloadWindow(QStringLiteral("frmCaseStudy"));
    unloadWindow(QStringLiteral("frmExhibit"));
    m_program.QuestionForgetCaseStudy();
}

void frmMain::UnloadOtherWindows()
{
    for (Form* form : Form::LoadedForms())
        if (form != this)
            form->Unload();
}

void frmMain::CloseWindowsOfLeftFlows()
{
    unloadWindow(QStringLiteral("frmScoreReport"));
}

QString frmMain::ActiveChildName() const
{
    QMdiArea* workspace = Workspace();
    QMdiSubWindow* active = workspace ? workspace->currentSubWindow() : nullptr;
    return active ? active->objectName() : QString();
}

void frmMain::HandInShownQuestion()
{
    // Put away for the question list or the results, it shows nothing.
    const QWidget* question = loadedWindow(QStringLiteral("frmQuestion"));
    if (question && !question->isHidden())
        m_program.QuestionProcessQuestion();
}

void frmMain::UseDefaultOrder(CQuestions& poQuestions, const QString& psQuestionID)
{
    poQuestions.setUseOriginalNavOrder(true);
    poQuestions.setNavOrderTypeInUse(enuDefault);
    QVariant current = psQuestionID;
    poQuestions.JumpToQuestionID(current, kProgramCallerMarker);
}

void frmMain::RedisplayActiveChild(const CTest& poTest)
{
    // The question window stays on screen behind its case study, which may be the active child.
    const QWidget* question = loadedWindow(QStringLiteral("frmQuestion"));
    if (question && !question->isHidden())
        RedisplayQuestion(poTest.TestOver());
    else if (ActiveChildName() == u"frmQuestionList")
        m_program.QuestionListReDisplayAfterSort();
}

void frmMain::RedisplayQuestion(bool pbShowAnswers)
{
    m_program.QuestionDisplayFull(pbShowAnswers, pbShowAnswers, QVariant(), false, false);
}

QMainWindow& frmMain::MainWindowWidget() const
{
    auto* window = qobject_cast<QMainWindow*>(Window());
    if (!window)
        RuntimeError::raise(RuntimeError::ObjectNotSet);
    return *window;
}

} // namespace app
