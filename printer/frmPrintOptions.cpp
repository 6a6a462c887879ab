/*
 * Builds and runs the window where the candidate chooses printer, orientation, questions and
 * reports for a CKvTestPrinter job. Load builds every control once at the design's places, and the
 * other methods reach them by object name, so those names tie the file together. Display picks the
 * history, test-engine or authoring layout and shows the window modeless. OK validates the
 * choices, readies a printer or PDF file, prints through ProcessPrintUI with the session's
 * navigation place kept, and unloads. Cancel, the close box, Esc and any failure in a job command
 * end with Unload, and a failed job is then told to end.
 */
#include "frmPrintOptions.h"

#include "CKvTestPrinter.h"
#include "NavigationPlace.h"
#include "PrintQueue.h"
#include "PrinterList.h"

#include "CQuestions.h"
#include "CTest.h"
#include "ErrorCodes.h"
#include "PathTrouble.h"
#include "Trap.h"

#include "Controls.h"
#include "DesktopShell.h"
#include "DialogDecorations.h"
#include "MessageBox.h"
#include "ObjectRef.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Names this class in each error report raised or passed here.
const QString kClass = QStringLiteral("frmPrintOptions");
constexpr int16_t kExclamation = 48;
constexpr int16_t kYesNo = 4;
// Style for the notice that nothing matched the selection.
constexpr int16_t kInformation = 64;

// The window's client area in twips: the design's outer height less its border and caption.
constexpr double kClientWidth = 7335;
constexpr double kFullHeight = 4785;
// Height of the history layout, which shows the printer frame and the buttons, moved up to 1560
// twips.
constexpr double kHistoryHeight = 2370;

// Whether a key typed into a number box is a digit, which chooses "Questions"; any other
// character is kept out of the box, while keys that type nothing (Tab, Enter, Esc, arrows,
// Backspace and shortcuts) do their usual work and leave the choice alone.
enum class NumberKey { Digit, Refused, Passed };

// Keys that type no text pass, as do any with Ctrl, Alt or Meta, so Ctrl+V reaches the box. Only
// ASCII digits count: an Arabic-Indic digit is refused, and text mixing digits with letters is
// refused whole. Backspace and Enter type control characters, which pass.
NumberKey classifyNumberKey(const QKeyEvent& key)
{
    const QString typed = key.text();
    if (typed.isEmpty() ||
        key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return NumberKey::Passed;
    if (std::all_of(typed.begin(), typed.end(),
                    [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return NumberKey::Digit;
    if (std::all_of(typed.begin(), typed.end(),
                    [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        return NumberKey::Passed;
    return NumberKey::Refused;
}

// The window: the close box ends the job as Cancel does, and the number boxes let only digits in.
class PrintOptionsWindow : public QDialog {
public:
    PrintOptionsWindow(QWidget* parent, std::function<void()> onClose)
        : QDialog(parent, DialogDecorations::Of(Qt::Tool)), m_onClose(std::move(onClose))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The filter watches both number boxes: a digit also checks "Questions" and still reaches
        // the box, while a refused key is swallowed by returning true.
        switch (classifyNumberKey(*static_cast<QKeyEvent*>(event))) {
        case NumberKey::Digit:
            if (auto* questions = findChild<QRadioButton*>(QStringLiteral("optPrint1")))
                questions->setChecked(true);
            return false;
        case NumberKey::Refused:
            return true;
        case NumberKey::Passed:
            return false;
        }
        return false;
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignored so that Qt does not close the window itself; the callback, Cancel's handler,
        // unloads it.
        event->ignore();
        m_onClose();
    }
    // Esc reaches reject, which here cancels the job rather than only hiding the window.
    void reject() override { m_onClose(); }

private:
    std::function<void()> m_onClose;
};

// The design's places were measured for a narrower system font than the desktop's: where a
// caption does not fit its place, the window and everything on it widen by one factor, so that
// every caption fits and no control moves onto its neighbour or past its frame.
void widenToFitCaptions(QWidget& window)
{
    // The factor is the largest ratio of wanted to given width: a caption needing 120 pixels in a
    // 100-pixel place makes it 1.2.
    double factor = 1;
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        int wanted = 0;
        // Only buttons, labels and titled frames have captions to fit; other controls want 0 and
        // leave the factor alone.
        if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLabel*>(control))
            wanted = control->sizeHint().width();
        else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            wanted = frame->title().isEmpty() ? 0 : frame->minimumSizeHint().width();
        // A zero-width control is skipped, so nothing divides by zero.
        if (control->width() > 0)
            factor = std::max(factor, double(wanted) / control->width());
    }
    if (factor <= 1)
        return;
    auto scaled = [factor](int pixels) { return int(std::lround(pixels * factor)); };
    for (QWidget* control : controls) {
        const QRect place = control->geometry();
        // Both edges are scaled rather than the width, so rounding cannot make neighbours overlap:
        // at 1.2 a control from 10 to 110 pixels moves to 12 to 132.
        const int left = scaled(place.left());
        control->setGeometry(left, place.top(), scaled(place.left() + place.width()) - left,
                             place.height());
    }
    // Heights stay; only widths are fitted to the captions.
    window.resize(scaled(window.width()), window.height());
}

} // namespace

frmPrintOptions::frmPrintOptions() = default;

frmPrintOptions::~frmPrintOptions()
{
    // Drops the window and the job's printers with it.
    Unload();
}

void frmPrintOptions::Load()
{
    // Builds once: while a window exists every later call reuses it, with whatever state the last
    // layout left.
    if (m_window)
        return;
    auto* window =
        new PrintOptionsWindow(QApplication::activeWindow(), [this] { btnCancel_Click(); });
    m_window = window;
    window->setObjectName(QStringLiteral("frmPrintOptions"));
    window->setWindowTitle(QStringLiteral("Select Print Options"));
    // Closing never deletes the window; Unload does, through deleteLater.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QFont font = window->font();
    font.setPointSize(8);
    window->setFont(font);

    // Places are given as Twips::Rect values, as in the design.
    auto* printerFrame =
        makeControl<QGroupBox>(*window, QStringLiteral("fraPrinter"), {120, 120, 7095, 1215},
                               QStringLiteral("Printer Properties:"));
    auto* printerLabel = makeControl<QLabel>(*printerFrame, QStringLiteral("Label2"),
                                             {120, 390, 585, 255}, QStringLiteral("Printer:"));
    printerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    makeControl<QComboBox>(*printerFrame, QStringLiteral("cboPrinters"), {840, 360, 3975, 315});
    auto* duplex = makeControl<QCheckBox>(*printerFrame, QStringLiteral("chkDuplex"),
                                          {165, 800, 885, 255}, QStringLiteral("Duplex:"));
    // Right-to-left puts the box after its caption, which ends in a colon.
    duplex->setLayoutDirection(Qt::RightToLeft);
    makeControl<QLabel>(*printerFrame, QStringLiteral("Label3"), {1200, 795, 2655, 255},
                        QStringLiteral("(If supported by your printer)"));
    auto* orientation =
        makeControl<QGroupBox>(*printerFrame, QStringLiteral("fraOrientation"),
                               {4920, 200, 2055, 855}, QStringLiteral("Orientation:"));
    makeControl<QRadioButton>(*orientation, QStringLiteral("optPortrait"), {240, 220, 1575, 255},
                              QStringLiteral("Portrait"))
        ->setChecked(true);
    makeControl<QRadioButton>(*orientation, QStringLiteral("optLandscape"), {240, 480, 1575, 255},
                              QStringLiteral("Landscape"));

    auto* questionFrame =
        makeControl<QGroupBox>(*window, QStringLiteral("fraQuestions"), {120, 1560, 3495, 3135},
                               QStringLiteral("Indicate the questions you want to print:"));
    auto* custom = makeControl<QGroupBox>(*questionFrame, QStringLiteral("framCustom"),
                                          {120, 1200, 3255, 1815}, QString());
    // The filter boxes of the "Other" choice; EnableCustom and ValidatePrintSelection find them by
    // these names.
    const struct {
        const char* name;
        Twips::Rect place;
        const char* caption;
    } filters[] = {{"chkUnanswered", {480, 360, 2295, 255}, "Unanswered questions"},
                   {"chkCorrect", {480, 720, 1695, 255}, "Correct questions"},
                   {"chkIncorrect", {480, 1080, 1815, 255}, "Incorrect questions"},
                   {"chkMarked", {480, 1440, 1815, 255}, "Marked questions"}};
    for (const auto& filter : filters)
        makeControl<QCheckBox>(*custom, QString::fromLatin1(filter.name), filter.place,
                               QString::fromLatin1(filter.caption));
    const struct {
        Twips::Rect place;
        const char* caption;
    } choices[] = {{{120, 360, 2535, 255}, "Current question"},
                   {{120, 720, 1095, 375}, "Questions"},
                   {{120, 1200, 735, 255}, "Other:"}};
    // optPrint0 to optPrint2 are Current question, Questions and Other; turning any one on enables
    // the filters only for Other, and clears them each time.
    for (int index = 0; index < 3; ++index) {
        auto* option = makeControl<QRadioButton>(
            *questionFrame, QStringLiteral("optPrint") + QString::number(index),
            choices[index].place, QString::fromLatin1(choices[index].caption));
        QObject::connect(option, &QRadioButton::toggled, option, [this, index](bool on) {
            if (on)
                EnableCustom(index == 2);
        });
    }
    // Both number boxes take at most five characters and send their keys through the window's
    // filter.
    for (const char* name : {"txtStartQuestion", "txtEndQuestion"}) {
        const bool start = QByteArray(name) == "txtStartQuestion";
        auto* box = makeControl<QLineEdit>(*questionFrame, QString::fromLatin1(name),
                                           start ? Twips::Rect{1215, 765, 495, 285}
                                                 : Twips::Rect{2460, 765, 495, 285});
        box->setMaxLength(5);
        box->installEventFilter(window);
    }
    makeControl<QLabel>(*questionFrame, QStringLiteral("Label1"), {1800, 825, 615, 375},
                        QStringLiteral("through"));

    auto* sortFrame =
        makeControl<QGroupBox>(*window, QStringLiteral("fraSort"), {3720, 1560, 3495, 1215},
                               QStringLiteral("Question sort order:"));
    makeControl<QRadioButton>(*sortFrame, QStringLiteral("optSort0"), {360, 360, 3015, 255},
                              QStringLiteral("Sort questions by question number"));
    makeControl<QRadioButton>(*sortFrame, QStringLiteral("optSort1"), {360, 720, 2895, 255},
                              QStringLiteral("Sort questions by test objective"));

    auto* include = makeControl<QGroupBox>(*window, QStringLiteral("fraInclude"),
                                           {3720, 2880, 3495, 1215}, QStringLiteral("Include:"));
    makeControl<QCheckBox>(*include, QStringLiteral("chkScoreReport"), {360, 240, 1935, 270},
                           QStringLiteral("Score Report"));
    makeControl<QCheckBox>(*include, QStringLiteral("chkLearningPlan"), {360, 540, 2535, 270},
                           QStringLiteral("Learning Plan"));
    makeControl<QCheckBox>(*include, QStringLiteral("chkRecommendations"), {360, 900, 2535, 270},
                           QStringLiteral("Recommendations"));

    auto* help = makeControl<QPushButton>(*window, QStringLiteral("btnHelp"),
                                          {3840, 4200, 990, 375}, QStringLiteral("&Help"));
    help->hide();
    QObject::connect(help, &QPushButton::clicked, help, [this] { btnHelp_Click(); });
    auto* ok = makeControl<QPushButton>(*window, QStringLiteral("btnPrint"), {4995, 4200, 990, 375},
                                        QStringLiteral("O&K"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, ok, [this] { btnPrint_Click(); });
    auto* cancel = makeControl<QPushButton>(*window, QStringLiteral("btnCancel"),
                                            {6180, 4200, 990, 375}, QStringLiteral("&Cancel"));
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this] { btnCancel_Click(); });
    // The design's timer, which nothing starts.
    auto* timer = new QTimer(window);
    timer->setObjectName(QStringLiteral("Timer1"));
    // The design's client size in pixels, then widened for the captions and fixed so the candidate
    // cannot resize it; the layouts later fix only the height.
    window->resize(Twips::toPixels(*window, kClientWidth), Twips::toPixels(*window, kFullHeight));
    widenToFitCaptions(*window);
    window->setFixedSize(window->size());
}

void frmPrintOptions::Unload()
{
    if (m_window) {
        QDialog* window = m_window;
        m_window = nullptr;
        window->hide();
        // deleteLater defers deletion to the event loop, so Unload can run from the window's own
        // button handlers without deleting the sender under them.
        window->deleteLater();
    }
    // Drops the job's printer and output, also when no window was loaded.
    m_testPrinter.reset();
    m_output.reset();
}

void frmPrintOptions::Display(std::shared_ptr<CKvTestPrinter> poTestPrinter, bool pbPrintCurrent,
                              bool pbTestHistoryRequest, bool pbHistoricalPrintScores,
                              bool pbHistoricalPrintLearningPlan)
{
    passApplicationErrors(m_err, kClass, QStringLiteral("Display"), [&] {
        m_testPrinter = std::move(poTestPrinter);
        CKvTestPrinter& printer = objectRef(m_testPrinter);
        m_historyRequest = pbTestHistoryRequest;
        m_historicalScores = pbHistoricalPrintScores;
        m_historicalPlan = pbHistoricalPrintLearningPlan;
        m_filledWhileRunning = false;
        // A history request gets the short layout; test type 1 is a session of the test engine,
        // and any other type gets the authoring layout.
        if (pbTestHistoryRequest) {
            ShowTestEngineOptions(0, pbHistoricalPrintScores, false, true,
                                  pbHistoricalPrintLearningPlan);
        } else if (printer.TestType() == 1) {
            CTest& test = objectRef(printer.Test());
            const bool over = test.TestOver();
            m_filledWhileRunning = !over;
            // The score report is offered only once the test is over, and the learning plan also
            // needs one to be available; the count is narrowed to int16_t.
            ShowTestEngineOptions(int16_t(objectRef(test.Questions()).Count()), over,
                                  pbPrintCurrent, false, over && printer.LearningPlanAvailable());
        } else {
            ShowAuthoringOptions(int16_t(objectRef(objectRef(printer.Test()).Questions()).Count()));
        }
    });
}

void frmPrintOptions::ShowTestEngineOptions(int16_t piQuestionCount, bool pbScoreEnabled,
                                            bool pbPrintCurrent, bool pbHistoryRequest,
                                            bool pbPlanEnabled)
{
    Load();
    QDialog& window = *m_window;
    LoadPrinterCombo();
    const QStringList questionParts = {QStringLiteral("fraSort"), QStringLiteral("fraQuestions")};
    for (const QString& name : questionParts)
        Control<QGroupBox>(name)->setVisible(!pbHistoryRequest);
    m_questionCount = piQuestionCount;
    if (pbHistoryRequest) {
        // The short window keeps the printer frame; the range boxes hold 0 and the buttons move up
        // under the frame.
        window.setFixedHeight(Twips::toPixels(window, kHistoryHeight));
        Control<QLineEdit>(QStringLiteral("txtStartQuestion"))->setText(QStringLiteral("0"));
        Control<QLineEdit>(QStringLiteral("txtEndQuestion"))->setText(QStringLiteral("0"));
        Control<QGroupBox>(QStringLiteral("fraInclude"))->hide();
        for (const char* name : {"btnHelp", "btnPrint", "btnCancel"}) {
            QPushButton* button = Control<QPushButton>(QString::fromLatin1(name));
            button->move(button->x(), Twips::toPixels(window, 1560));
        }
    } else {
        // Undoes what a history layout may have left on this window: height, frames, button
        // places, range and sort.
        ShowQuestionChoices(piQuestionCount);
        Control<QRadioButton>(pbPrintCurrent ? QStringLiteral("optPrint0")
                                             : QStringLiteral("optPrint1"))
            ->setChecked(true);
        // Called even after setChecked, since toggled fires only on a change: a choice that was
        // already on would leave the filters as they were.
        EnableCustom(false);
        auto* score = Control<QCheckBox>(QStringLiteral("chkScoreReport"));
        // Unchecked on each display; enabled only where the report can be printed.
        score->setChecked(false);
        score->setEnabled(pbScoreEnabled);
        auto* plan = Control<QCheckBox>(QStringLiteral("chkLearningPlan"));
        plan->setChecked(false);
        plan->setEnabled(pbPlanEnabled);
        // Recommendations belong to the authoring print alone; ShowAuthoringOptions shows the box
        // again.
        Control<QCheckBox>(QStringLiteral("chkRecommendations"))->hide();
    }
    ShowModeless();
}

void frmPrintOptions::ShowAuthoringOptions(int16_t piQuestionCount)
{
    Load();
    LoadPrinterCombo();
    m_questionCount = piQuestionCount;
    ShowQuestionChoices(piQuestionCount);
    Control<QRadioButton>(QStringLiteral("optPrint1"))->setChecked(true);
    EnableCustom(false);
    // An authoring print takes a range of questions and no session results: the other choices
    // and the session's reports are not offered.
    Control<QRadioButton>(QStringLiteral("optPrint0"))->setEnabled(false);
    Control<QRadioButton>(QStringLiteral("optPrint2"))->setEnabled(false);
    // Score and plan are session reports, so both are cleared and disabled.
    for (const char* name : {"chkScoreReport", "chkLearningPlan"}) {
        auto* box = Control<QCheckBox>(QString::fromLatin1(name));
        box->setChecked(false);
        box->setEnabled(false);
    }
    auto* recommendations = Control<QCheckBox>(QStringLiteral("chkRecommendations"));
    recommendations->setChecked(false);
    recommendations->show();
    ShowModeless();
}

void frmPrintOptions::ShowQuestionChoices(int16_t piQuestionCount)
{
    QDialog& window = *m_window;
    // The width stays what the captions needed when the window was built.
    window.setFixedHeight(Twips::toPixels(window, kFullHeight));
    for (const char* name : {"fraSort", "fraQuestions", "fraInclude"})
        Control<QGroupBox>(QString::fromLatin1(name))->show();
    for (const char* name : {"btnHelp", "btnPrint", "btnCancel"}) {
        QPushButton* button = Control<QPushButton>(QString::fromLatin1(name));
        button->move(button->x(), Twips::toPixels(window, 4200));
    }
    Control<QLineEdit>(QStringLiteral("txtStartQuestion"))->setText(QStringLiteral("1"));
    // The range starts as the whole test, 1 through the question count.
    Control<QLineEdit>(QStringLiteral("txtEndQuestion"))->setText(QString::number(piQuestionCount));
    Control<QRadioButton>(QStringLiteral("optSort0"))->setChecked(true);
    // Re-enables the choices that the authoring layout disabled.
    for (const char* name : {"optPrint0", "optPrint2"})
        Control<QRadioButton>(QString::fromLatin1(name))->setEnabled(true);
}

bool frmPrintOptions::ShownFor(const CTest& test) const
{
    // True only for a visible, non-history window whose printer's test is this very object,
    // compared by address.
    return m_window && m_window->isVisible() && m_testPrinter && !m_historyRequest &&
           m_testPrinter->Test().get() == &test;
}

void frmPrintOptions::BringForward()
{
    ShowModeless();
}

void frmPrintOptions::ShowModeless()
{
    m_window->show();
    // Raised and activated so that a window already shown comes to the front.
    m_window->raise();
    m_window->activateWindow();
}

void frmPrintOptions::LoadPrinterCombo()
{
    auto* printers = Control<QComboBox>(QStringLiteral("cboPrinters"));
    printers->clear();
    printers->addItems(PrinterList::Names());
    const auto current = objectRef(m_testPrinter).GetPrinter();
    const int index = current ? printers->findText(PrinterList::NameOf(*current)) : -1;
    // A current printer missing from the list, or none at all, selects the last entry, which
    // Names() makes the PDF entry.
    printers->setCurrentIndex(index >= 0 ? index : printers->count() - 1);
}

void frmPrintOptions::EnableCustom(bool pbEnable)
{
    // Each box is unchecked on enabling as well as disabling, so the filters always start empty.
    for (const char* name : {"chkUnanswered", "chkIncorrect", "chkCorrect", "chkMarked"}) {
        auto* box = Control<QCheckBox>(QString::fromLatin1(name));
        box->setEnabled(pbEnable);
        box->setChecked(false);
    }
    Control<QGroupBox>(QStringLiteral("framCustom"))->setEnabled(pbEnable);
}

std::shared_ptr<QPrinter> frmPrintOptions::GetSelectedPrinter() const
{
    auto* printers = Control<QComboBox>(QStringLiteral("cboPrinters"));
    // Make yields nullptr for a name the system no longer lists.
    return printers ? PrinterList::Make(printers->currentText()) : nullptr;
}

bool frmPrintOptions::ValidateNumber(const QString& box, const QString& which)
{
    auto* edit = Control<QLineEdit>(box);
    auto refuse = [&](const QString& text, const QString& title) {
        Service<MessageBox>::get().Show(text, kExclamation, title);
        // Focus returns to the box at fault after the message.
        edit->setFocus();
        return false;
    };
    if (edit->text().isEmpty())
        return refuse(which + QStringLiteral(" question number is required."),
                      QStringLiteral("Missing value"));
    // Pasted text that is no number, or none that fits, is out of bounds like any other.
    bool isNumber = false;
    // Spaces around the number are allowed; with 40 questions, "41", "0" or "7a" each bring the
    // message naming 1 and 40.
    const int value = edit->text().trimmed().toInt(&isNumber);
    if (!isNumber || value <= 0 || value > m_questionCount)
        return refuse(which + QStringLiteral(" question number must be between 1 and ") +
                          QString::number(m_questionCount) + u'.',
                      QStringLiteral("Invalid value"));
    return true;
}

bool frmPrintOptions::ValidatePrintSelection()
{
    if (Control<QRadioButton>(QStringLiteral("optPrint1"))->isChecked()) {
        auto* start = Control<QLineEdit>(QStringLiteral("txtStartQuestion"));
        auto* end = Control<QLineEdit>(QStringLiteral("txtEndQuestion"));
        // An empty box is reported alone, the starting box before the ending one.
        if (start->text().isEmpty())
            return ValidateNumber(QStringLiteral("txtStartQuestion"), QStringLiteral("Starting"));
        if (end->text().isEmpty())
            return ValidateNumber(QStringLiteral("txtEndQuestion"), QStringLiteral("Ending"));
        if (!ValidateNumber(QStringLiteral("txtStartQuestion"), QStringLiteral("Starting")) ||
            !ValidateNumber(QStringLiteral("txtEndQuestion"), QStringLiteral("Ending")))
            return false;
        // Equal numbers pass; only an end below the start is refused, and focus goes to the end
        // box.
        if (end->text().toInt() < start->text().toInt()) {
            Service<MessageBox>::get().Show(
                QStringLiteral("Ending question number must be greater than or equal to the "
                               "Starting question number."),
                kExclamation, QStringLiteral("Invalid value"));
            end->setFocus();
            return false;
        }
    }
    if (Control<QRadioButton>(QStringLiteral("optPrint2"))->isChecked()) {
        bool any = false;
        // Other needs at least one filter checked.
        for (const char* name : {"chkUnanswered", "chkCorrect", "chkIncorrect", "chkMarked"})
            any = any || Control<QCheckBox>(QString::fromLatin1(name))->isChecked();
        if (!any) {
            Service<MessageBox>::get().Show(
                QStringLiteral("Select which types of questions to print."), kExclamation,
                QStringLiteral("Incomplete print selection"));
            Control<QCheckBox>(QStringLiteral("chkUnanswered"))->setFocus();
            return false;
        }
    }
    return true;
}

bool frmPrintOptions::PrepareOutput()
{
    // Kept for ProcessPrintUI, which hands it to the job's printer.
    m_output = GetSelectedPrinter();
    // The list holds the printers of the moment the window was filled: one removed since, or
    // whose print service ended, is out of reach, and no other printer takes the job.
    if (!m_output) {
        const QString chosen = Control<QComboBox>(QStringLiteral("cboPrinters"))->currentText();
        // The message names the printer chosen in the list.
        m_err.RaiseApplicationErr(kClass, QStringLiteral("PrepareOutput"), errUnanticipated,
                                  PrintQueue::Unreachable(chosen));
    }
    // A printer prints with the choices made here; nothing asks again.
    if (!PrinterList::IsPdf(*m_output))
        return true;
    // For the PDF entry the file is asked now; false on cancel keeps the window open.
    return PrinterList::AskPdfFile(*m_output, m_window, objectRef(m_testPrinter).DocumentName());
}

void frmPrintOptions::ProcessPrintUI()
{
    passApplicationErrors(m_err, kClass, QStringLiteral("ProcessPrintUI"), [&] {
        CKvTestPrinter& printer = objectRef(m_testPrinter);
        const bool landscape = Control<QRadioButton>(QStringLiteral("optLandscape"))->isChecked();
        if (m_output)
            printer.SetPrinter(m_output);
        // The chosen orientation holds also for the printer handed over at the start.
        printer.InitPrinter(landscape);
        // Duplex is only turned on; an unchecked box leaves the printer as InitPrinter left it.
        if (Control<QCheckBox>(QStringLiteral("chkDuplex"))->isChecked())
            printer.SetDuplexPrintingOn();

        // Sorting and the walk by status move the session's order and current question: the
        // candidate's place is put back once the job is over, whatever its outcome.
        std::shared_ptr<CQuestions> questions;
        // Left empty for a history request, which has no session order to keep.
        std::optional<NavigationPlace> place;
        if (!m_historyRequest) {
            questions = objectRef(printer.Test()).Questions();
            // Taken before SortQuestions reorders the session.
            place = NavigationPlace::Take(objectRef(questions));
        }
        // Its destructor restores the place on every way out of the lambda: the authoring return,
        // the normal end, or an exception; Restore is noexcept, so running it during unwinding
        // cannot throw a second one.
        struct PutBack {
            std::shared_ptr<CQuestions>& questions;
            std::optional<NavigationPlace>& place;
            ~PutBack()
            {
                if (questions && place)
                    place->Restore(*questions);
            }
        } putBack{questions, place};
        if (!m_historyRequest)
            printer.SortQuestions(
                Control<QRadioButton>(QStringLiteral("optSort1"))->isChecked() ? 2 : 1);
        if (printer.TestType() != 1) {
            // Authored tests print the typed range, with recommendations when checked; the session
            // choices below do not apply.
            printer.PrintAuthoringTest(
                Control<QLineEdit>(QStringLiteral("txtStartQuestion"))->text(),
                Control<QLineEdit>(QStringLiteral("txtEndQuestion"))->text(),
                Control<QCheckBox>(QStringLiteral("chkRecommendations"))->isChecked());
            return;
        }

        // The historical flags force their reports on whatever the boxes say.
        const bool printScore =
            m_historicalScores || Control<QCheckBox>(QStringLiteral("chkScoreReport"))->isChecked();
        const bool printPlan =
            m_historicalPlan || Control<QCheckBox>(QStringLiteral("chkLearningPlan"))->isChecked();
        if (m_historicalScores || m_historicalPlan) {
            // With historical reports asked for, no question is chosen: the range is 0 to 0 with
            // no filters, and a history request passes -99 as the mode along with its flag.
            printer.PrintTestEngineTest(m_historyRequest ? -99 : 1, QStringLiteral("0"),
                                        QStringLiteral("0"), false, false, false, false, printScore,
                                        m_historyRequest, printPlan);
        } else {
            // Otherwise the mode is the index of the chosen option, 0 to 2, or -99 for a history
            // request.
            const int16_t mode =
                m_historyRequest                                                  ? -99
                : Control<QRadioButton>(QStringLiteral("optPrint0"))->isChecked() ? 0
                : Control<QRadioButton>(QStringLiteral("optPrint1"))->isChecked() ? 1
                                                                                  : 2;
            auto checked = [&](const char* name) {
                return Control<QCheckBox>(QString::fromLatin1(name))->isChecked();
            };
            printer.PrintTestEngineTest(
                mode, Control<QLineEdit>(QStringLiteral("txtStartQuestion"))->text(),
                Control<QLineEdit>(QStringLiteral("txtEndQuestion"))->text(),
                checked("chkUnanswered"), checked("chkCorrect"), checked("chkIncorrect"),
                checked("chkMarked"), printScore, false, printPlan);
        }
    });
}

void frmPrintOptions::btnPrint_Click()
{
    RunJobCommand(QStringLiteral("btnPrint_Click"), [&] {
        // A failed check or a cancelled PDF dialog returns here with the window still open for
        // another try.
        if (!ValidatePrintSelection() || !PrepareOutput())
            return;
        m_window->hide();
        // A local reference, since Unload clears m_testPrinter.
        const std::shared_ptr<CKvTestPrinter> printer = m_testPrinter;
        ProcessPrintUI();
        const int pages = printer->PagesPrinted();
        Unload();
        // No pages means nothing matched; the candidate is told once the window is gone.
        if (pages == 0)
            Service<MessageBox>::get().Show(
                QStringLiteral("Nothing was printed: no question, score report or learning plan "
                               "matches the selection."),
                kInformation, QStringLiteral("Select Print Options"));
    });
}

void frmPrintOptions::btnCancel_Click()
{
    RunJobCommand(QStringLiteral("btnCancel_Click"), [&] {
        // Taken before Unload clears m_testPrinter; CancelPrinting then runs with the window gone,
        // and is skipped when no job was handed over.
        const std::shared_ptr<CKvTestPrinter> printer = m_testPrinter;
        Unload();
        if (printer)
            printer->CancelPrinting();
    });
}

void frmPrintOptions::btnHelp_Click()
{
    // Help that cannot be opened leaves the job as it is.
    const HandlerFailure failure{.showAllAsErrors = true};
    runHandler(m_err, kClass, QStringLiteral("btnHelp_Click"), failure, [&] {
        // The help page ships in the program folder under the help file's base name.
        const QString page =
            Service<ProgramFolder>::get().path() + QStringLiteral("/Pellicot.html");
        const QString title = QStringLiteral("Help not opened");
        // The page is opened first, so that a missing or unreadable page gets a sentence naming
        // the file and what is wrong with it.
        if (!QFile(page).open(QIODevice::ReadOnly)) {
            Service<MessageBox>::get().Show(
                PathTrouble::FileSentence(QStringLiteral("The help page"), page,
                                          PathTrouble::Use::Read),
                48, title);
            return;
        }
        DesktopShell::OpenTelling(QUrl::fromLocalFile(page),
                                  QStringLiteral("The help page ") + PathTrouble::Quoted(page),
                                  title);
    });
}

void frmPrintOptions::RunJobCommand(const QString& psHandler, const std::function<void()>& body)
{
    std::shared_ptr<CKvTestPrinter> failedJob;
    // A failure in the body records the job, which Unload is about to drop, and unloads the
    // window.
    const HandlerFailure failure{.cleanUp = [&] {
        failedJob = m_testPrinter;
        Unload();
    }};
    runHandler(m_err, kClass, psHandler, failure, body);
    // The failed job is ended only after runHandler has returned and the window is gone; a
    // successful body leaves failedJob empty.
    if (failedJob)
        failedJob->EndFailedJob();
}
