/*
 * Runs the modal options dialog that changes the running test's answer, answer-change, timer and
 * calculator settings. CreateWidgets lays out every control in twips and connects the timer list
 * and the buttons to the handlers. Display loads the window, rebuilds the lists, copies the
 * current test's settings into the controls, hides the timer controls and tightens the layout in
 * study mode, then shows the dialog. On OK, CheckTimer tests the timer choice through
 * InTestOptionRules::Check, outside study mode only. ApplyChanges then asks
 * InTestOptionRules::Plan what to change and writes that to the test, the program, the main
 * window's menu and timer, and a loaded question form's progress bar.
 */
#include "frmOptions.h"

#include "DialogWindow.h"
#include "InTestOptionRules.h"
#include "RequiredObject.h"
#include "RunningProgram.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/ErrorCodes.h"
#include "engine/session/CTest.h"

#include "Clock.h"
#include "Controls.h"
#include "StoredTime.h"
#include "Trap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace app {
namespace {

// Passed with every handler and raised error, so reports name the class they came from.
const QString kClass = QStringLiteral("frmOptions");

// Creates a named label at a twips rectangle inside parent and sets its Latin-1 text. The label is
// returned so callers can set more, such as word wrap.
QLabel* makeLabel(QWidget& parent, const char* name, const Twips::Rect& place, const char* text)
{
    auto* label = makeControl<QLabel>(parent, QString::fromLatin1(name), place);
    label->setText(QString::fromLatin1(text));
    return label;
}

// Selects the entry whose item data equals data. When no entry carries it, findData gives -1 and
// the current selection stays as it is. For example, a timer mode with no entry of its own leaves
// "On", which FillOptions selected at index 0.
void selectItemData(QComboBox& list, int16_t data)
{
    const int index = list.findData(data);
    if (index >= 0)
        list.setCurrentIndex(index);
}

} // namespace

std::unique_ptr<QWidget> frmOptions::CreateWidgets()
{
    // Height is client area only: 3585 twips less kTitleBarTwips.
    auto window = std::make_unique<DialogWindow>(m_program.MainWindow());
    window->setObjectName(kClass);
    window->setWindowTitle(QStringLiteral("Options"));
    // The design's captions fit their places in a small sans-serif face.
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
    window->setFixedSize(Twips::toPixels(*window, 8010),
                         Twips::toPixels(*window, 3585 - kTitleBarTwips));

    // Every control sits in this frame; Display resizes it in study mode.
    auto* frame = makeControl<QFrame>(*window, QStringLiteral("framCustom"), {120, 0, 7770, 3375});
    makeLabel(*frame, "lblChangeAnswers", {240, 420, 5055, 480},
              "Do you want to be able to change your answers before scoring the test?")
        ->setWordWrap(true);
    // The two radio buttons share this parent, which makes them exclusive with each other.
    auto* choice = makeControl<QFrame>(*frame, QStringLiteral("Frame2"), {5400, 360, 1815, 495});
    makeControl<QRadioButton>(*choice, QStringLiteral("optChangeAnswers0"), {0, 120, 855, 255},
                              QStringLiteral("Yes"))
        ->setChecked(true);
    makeControl<QRadioButton>(*choice, QStringLiteral("optChangeAnswers1"), {960, 120, 855, 255},
                              QStringLiteral("No"));
    makeLabel(*frame, "lblAnswers", {240, 960, 6975, 255},
              "Select how you want to request answers and explanations during the test: ");
    // Left empty here; FillOptions fills it each time Display runs.
    makeControl<QComboBox>(*frame, QStringLiteral("cboAnswers"), {240, 1200, 4215, 315});
    makeLabel(*frame, "lblTimerHeader", {240, 1680, 6975, 255},
              "Set the timer settings for your test using the settings below:");
    auto* timer =
        makeControl<QComboBox>(*frame, QStringLiteral("cboTimerSettings"), {240, 1920, 855, 315});
    makeLabel(*frame, "lblDuration", {1440, 1995, 675, 255}, "Duration:");
    auto* length =
        makeControl<QLineEdit>(*frame, QStringLiteral("txtTimerLength"), {2160, 1920, 495, 315});
    // The key filter: digits only reach the box (backspace still edits it).
    length->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), length));
    makeLabel(*frame, "lblMinutes", {2760, 1995, 855, 255}, "minutes");
    // "Duration:" ends just before its box, however wide the face makes it.
    QLabel* duration = frame->findChild<QLabel*>(QStringLiteral("lblDuration"));
    // Sizes the label to its text in the 8-point face, so the width used below is the real one.
    duration->adjustSize();
    // Right-aligns the label 60 twips before the box. At 96 dpi the box is at 2160 twips, which is
    // 144 px, and 60 twips is 4 px. A 50 px label then lands at x = 144 - 50 - 4 = 90.
    duration->move(length->x() - duration->width() - Twips::toPixels(*frame, 60), duration->y());
    makeControl<QCheckBox>(*frame, QStringLiteral("chkDisplayCalculator"), {240, 2400, 4815, 255},
                           QStringLiteral("Display calculator button for each question"));
    auto* cancelTest =
        makeControl<QPushButton>(*frame, QStringLiteral("btnCancelTest"), {240, 2880, 2655, 375},
                                 QStringLiteral("Cancel &Test without Scoring"));
    // Created hidden, although the connection below still links it to btnCancelTest_Click.
    cancelTest->hide();
    auto* ok = makeControl<QPushButton>(*frame, QStringLiteral("btnChangeOptions"),
                                        {4080, 2880, 1455, 375}, QStringLiteral("&OK"));
    // Enter in the dialog presses OK.
    ok->setDefault(true);
    auto* cancel = makeControl<QPushButton>(*frame, QStringLiteral("btnCancel"),
                                            {5640, 2880, 1455, 375}, QStringLiteral("&Cancel"));

    // currentIndexChanged also fires when FillOptions clears and refills the list and when Display
    // selects an entry, so this handler runs during setup as well as on the user's choice.
    QObject::connect(timer, &QComboBox::currentIndexChanged, [this] { cboTimerSettings_Click(); });
    QObject::connect(ok, &QPushButton::clicked, [this] { btnChangeOptions_Click(); });
    QObject::connect(cancel, &QPushButton::clicked, [this] { btnCancel_Click(); });
    QObject::connect(cancelTest, &QPushButton::clicked, [this] { btnCancelTest_Click(); });
    return window;
}

void frmOptions::Form_Load()
{
    // Together with the digits-only validator, this keeps the duration between 0 and 999 minutes.
    runHandler(m_err, kClass, QStringLiteral("Form_Load"),
               [&] { Control<QLineEdit>(QStringLiteral("txtTimerLength"))->setMaxLength(3); });
}

// Rebuilds both lists from scratch on every Display. Each mode is stored as int16_t item data, so
// selecting and reading go by the mode value, not by the entry's position.
void frmOptions::FillOptions()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("FillOptions"), [&] {
        auto& answers = *Control<QComboBox>(QStringLiteral("cboAnswers"));
        auto& timer = *Control<QComboBox>(QStringLiteral("cboTimerSettings"));
        answers.clear();
        timer.clear();
        answers.addItem(QStringLiteral("Let me ask for each answer."), int16_t(ansrWhenPrompted));
        answers.addItem(QStringLiteral("Do not display any answers until the test is complete."),
                        int16_t(ansrWhenComplete));
        answers.addItem(QStringLiteral("Autodisplay answers to incorrect responses."),
                        int16_t(ansrWhenIncorrect));
        answers.addItem(QStringLiteral("Autodisplay answers to any response."), int16_t(ansrAll));
        // "On" carries timrGraphics.
        timer.addItem(QStringLiteral("On"), int16_t(timrGraphics));
        timer.addItem(QStringLiteral("Off"), int16_t(timrOff));
        answers.setCurrentIndex(0);
        timer.setCurrentIndex(0);
    });
}

// Disables the duration box when "Off" is chosen. Otherwise it enables the box and reloads the
// test's stored TimerLength, which discards any number the user typed.
void frmOptions::cboTimerSettings_Click()
{
    runHandler(m_err, kClass, QStringLiteral("cboTimerSettings_Click"), [&] {
        auto& timer = *Control<QComboBox>(QStringLiteral("cboTimerSettings"));
        auto& length = *Control<QLineEdit>(QStringLiteral("txtTimerLength"));
        // With the list empty during clear(), currentData is invalid and toInt() gives 0.
        if (timer.currentData().toInt() == timrOff) {
            length.setEnabled(false);
            return;
        }
        length.setEnabled(true);
        length.setText(QString::number(requiredObject(m_program.CurrentTest.get()).TimerLength()));
    });
}

// The order matters. Load must create the widgets before any Control lookup, and FillOptions must
// add the entries before selectItemData can find them.
void frmOptions::Display()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        Load();
        FillOptions();
        Control<QRadioButton>(test.AllowAnswerChanges() ? QStringLiteral("optChangeAnswers0")
                                                        : QStringLiteral("optChangeAnswers1"))
            ->setChecked(true);
        selectItemData(*Control<QComboBox>(QStringLiteral("cboAnswers")), test.DisplayAnswerMode());
        // A count-down shown as text has no entry of its own: "On" stands for it.
        auto& timer = *Control<QComboBox>(QStringLiteral("cboTimerSettings"));
        selectItemData(timer, test.TimerMode());
        // Called directly because selecting the already-current index emits no signal, so the box
        // might otherwise not match the chosen entry.
        cboTimerSettings_Click();
        auto& calculator = *Control<QCheckBox>(QStringLiteral("chkDisplayCalculator"));
        calculator.setChecked(m_program.DisplayCalculator);

        // In study mode the timer controls are hidden, and btnChangeOptions_Click skips
        // CheckTimer.
        const bool study = test.TestingMode() == tstStudy;
        for (const char* name :
             {"lblTimerHeader", "lblDuration", "lblMinutes", "cboTimerSettings", "txtTimerLength"})
            Control<QWidget>(QString::fromLatin1(name))->setVisible(!study);
        // Closes the gap left by the hidden timer row. The calculator box moves up to the timer
        // header's row, and the buttons go 100 twips below its bottom. The frame ends 1000 twips
        // below that point, and the window is the frame height plus 700 twips, less the title bar.
        if (study) {
            QWidget& window = *Window();
            const auto twips = [&](double value) { return Twips::toPixels(window, value); };
            calculator.move(calculator.x(), Control<QLabel>(QStringLiteral("lblTimerHeader"))->y());
            // bottom() + 1 is y + height, the first pixel row under the check box.
            const int below = calculator.geometry().bottom() + 1;
            for (const char* name : {"btnCancel", "btnCancelTest", "btnChangeOptions"}) {
                QWidget& button = *Control<QWidget>(QString::fromLatin1(name));
                button.move(button.x(), below + twips(100));
            }
            auto& frame = *Control<QFrame>(QStringLiteral("framCustom"));
            frame.resize(frame.width(), below + twips(1000));
            window.setFixedHeight(frame.height() + twips(700) - twips(kTitleBarTwips));
        }
        // Shown only after every control reflects the test.
        ShowModal();
    });
}

void frmOptions::CheckTimer()
{
    // Check compares the test's current mode and length with the chosen entry and the typed text.
    // When it reports a failure, the duration box gets focus, and its text is selected when the
    // rule asks for that. A non-number raises a TypeMismatch runtime error. Any other failure
    // raises an application error with the rule's message. The error leaves this method, so
    // btnChangeOptions_Click never reaches ApplyChanges.
    passApplicationErrors(m_err, kClass, QStringLiteral("CheckTimer"), [&] {
        const CTest& test = requiredObject(m_program.CurrentTest.get());
        auto& length = *Control<QLineEdit>(QStringLiteral("txtTimerLength"));
        InTestOptionRules::Choices choices;
        choices.timerEntry =
            int16_t(Control<QComboBox>(QStringLiteral("cboTimerSettings"))->currentData().toInt());
        choices.timerLengthText = length.text();
        const std::optional<InTestOptionRules::Failure> failure = InTestOptionRules::Check(
            {test.TestingMode(), test.TimerMode(), test.TimerLength()}, choices);
        if (!failure)
            return;
        if (failure->selectText)
            length.selectAll();
        length.setFocus();
        if (failure->notANumber)
            RuntimeError::raise(RuntimeError::TypeMismatch);
        m_err.RaiseApplicationErr(kClass, QStringLiteral("CheckTimer"), errNotInitialized,
                                  failure->message);
    });
}

void frmOptions::ApplyChanges()
{
    // This method has no error wrapper of its own; its failures go to btnChangeOptions_Click's
    // handler.
    CTest& test = requiredObject(m_program.CurrentTest.get());
    InTestOptionRules::Choices choices;
    choices.displayCalculator =
        Control<QCheckBox>(QStringLiteral("chkDisplayCalculator"))->isChecked();
    choices.allowAnswerChanges =
        Control<QRadioButton>(QStringLiteral("optChangeAnswers0"))->isChecked();
    choices.displayAnswerMode =
        int16_t(Control<QComboBox>(QStringLiteral("cboAnswers"))->currentData().toInt());
    choices.timerEntry =
        int16_t(Control<QComboBox>(QStringLiteral("cboTimerSettings"))->currentData().toInt());
    auto& length = *Control<QLineEdit>(QStringLiteral("txtTimerLength"));
    choices.timerLengthText = length.text();
    // Plan returns every change at once. timerMode and timerLength are set only when they should
    // change.
    const InTestOptionRules::Changes changes = InTestOptionRules::Plan(
        {test.TestingMode(), test.TimerMode(), test.TimerLength()}, choices);

    m_program.DisplayCalculator = changes.displayCalculator;
    test.setAllowAnswerChanges(changes.allowAnswerChanges);
    test.setDisplayAnswerMode(changes.displayAnswerMode);
    m_program.Main().SetMenuEnabled(QStringLiteral("mnuAnswer"), changes.answerMenuEnabled);
    if (changes.timerMode) {
        test.setTimerMode(*changes.timerMode);
        QTimer* timer = m_program.Main().Timer1();
        // Turning a timer on restarts the count from now and starts Timer1, if the main window has
        // one. Turning it off stops Timer1.
        if (*changes.timerMode != timrOff) {
            test.setTimerStartTime(StoredTime::text(Service<Clock>::get().now()));
            if (timer)
                timer->start();
        } else if (timer) {
            timer->stop();
        }
    }
    if (changes.timerLength) {
        // The box is rewritten with the planned value. The question form's bar counts seconds, so
        // 30 minutes gives a maximum of 1800.
        length.setText(QString::number(*changes.timerLength));
        test.setTimerLength(*changes.timerLength);
        if (Form* question = Form::LoadedForm(QStringLiteral("frmQuestion")))
            if (auto* bar = question->Control<QProgressBar>(QStringLiteral("prbTimer")))
                bar->setMaximum(*changes.timerLength * 60);
    }
}

void frmOptions::btnChangeOptions_Click()
{
    const HandlerFailure failure{.applicationIcon = 48};
    // Any raised error skips the steps after it, so the dialog stays open.
    runHandler(m_err, kClass, QStringLiteral("btnChangeOptions_Click"), failure, [&] {
        // Every check comes first: a failed one leaves the session as it was.
        if (requiredObject(m_program.CurrentTest.get()).TestingMode() != tstStudy)
            CheckTimer();
        ApplyChanges();
        // The dialog is unloaded before the question is redrawn with the new settings.
        Unload();
        m_program.QuestionDisplayFull(false, false, QVariant(), false, false);
    });
}

// Unloads without reading any control, so nothing is applied.
void frmOptions::btnCancel_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnCancel_Click"), [&] { Unload(); });
}

// Hands over to the main window's new-test start; this dialog is not unloaded here.
void frmOptions::btnCancelTest_Click()
{
    runHandler(m_err, kClass, QStringLiteral("btnCancelTest_Click"),
               [&] { m_program.Main().TestStartNewTest(); });
}

} // namespace app
