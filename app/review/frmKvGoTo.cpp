/*
 * Runs the modal go-to dialog: a frame holding five options (a number, the first, the last, the
 * first unanswered question, or a question ID), two edit boxes and OK/Cancel, with names, twip
 * places and two rules taken from a Layout. Display loads the form, writes the question count into
 * the first option's caption, decides whether the ID row shows, widens the controls to their
 * captions and shows the dialog modal. OK moves the questions collection's current pointer for the
 * checked option, unloads the dialog and shows the new question; if the case-study section rule
 * fails, it reports this and jumps back to the question that was current. Click and key handlers
 * run through runHandler and the helpers through passApplicationErrors, both with m_err and the
 * form name.
 */
#include "frmKvGoTo.h"

#include "KeyPressRelay.h"

#include "shell/DialogWindow.h"
#include "shell/RequiredObject.h"
#include "shell/RunningProgram.h"

#include "engine/common/Trap.h"
#include "engine/questions/CQuestion.h"
#include "engine/questions/CQuestions.h"
#include "engine/session/CTest.h"

#include "Controls.h"
#include "MessageBox.h"
#include "ObjectRef.h"
#include "WindowPlacement.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace app {
namespace {

// Options are named optGoTo0 to optGoTo4: 0 is by number, 1 first, 2 last, 3 first unanswered, 4
// by ID. Creation and every lookup build the name here, so the two always agree.
QString option(int index)
{
    return QStringLiteral("optGoTo") + QString::number(index);
}

} // namespace

// The default layout: a 4410 by 3480 twip window, the ID row shown in debug mode only, and
// refusals of a bad number told with a message.
frmKvGoTo::frmKvGoTo(RunningProgram& program)
    : frmKvGoTo(program, {QStringLiteral("frmKvGoTo"),
                          QStringLiteral("Go To Question"),
                          QStringLiteral("Go to which question?"),
                          4410,
                          3480,
                          {120, 120, 4095, 2655},
                          {240, 2280, 1455, 255},
                          {1680, 2280, 2055, 285},
                          {1200, 1800, 1215, 375},
                          {2520, 1800, 1215, 375},
                          true,
                          true})
{
}

// The layout is kept as a const copy; a derived dialog supplies its own names, places and rules
// here.
frmKvGoTo::frmKvGoTo(RunningProgram& program, Layout layout)
    : m_program(program), m_layout(std::move(layout))
{
}

frmKvGoTo::~frmKvGoTo() = default;

std::unique_ptr<QWidget> frmKvGoTo::CreateWidgets()
{
    // Esc and the close box end the dialog as Cancel does: they close it, and it unloads.
    auto dialog = std::make_unique<DialogWindow>(m_program.MainWindow(),
                                                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setObjectName(m_layout.formName);
    dialog->setWindowTitle(m_layout.caption);

    auto* frame = makeControl<QGroupBox>(*dialog, QStringLiteral("Frame1"), m_layout.frame,
                                         m_layout.frameCaption);
    QWidget& f = *frame;
    makeControl<QRadioButton>(f, option(0), {240, 360, 3015, 255});
    auto* number =
        makeControl<QLineEdit>(f, QStringLiteral("txtQuestionNumber"), {3240, 320, 375, 285});
    makeControl<QRadioButton>(f, option(1), {240, 720, 2895, 255},
                              QStringLiteral("First Question"));
    makeControl<QRadioButton>(f, option(2), {240, 1080, 2895, 255},
                              QStringLiteral("Last Question"));
    makeControl<QRadioButton>(f, option(3), {240, 1440, 2895, 255},
                              QStringLiteral("First Unanswered Question"));
    auto* ok = makeControl<QPushButton>(f, QStringLiteral("btnGoTo"), m_layout.okButton,
                                        QStringLiteral("&OK"));
    // OK is the default button, so Enter in either edit box clicks it.
    ok->setDefault(true);
    auto* cancel = makeControl<QPushButton>(f, QStringLiteral("btnCancel"), m_layout.cancelButton,
                                            QStringLiteral("&Cancel"));
    // Cancel never becomes the default, even while it has focus, so Enter keeps going to OK.
    cancel->setAutoDefault(false);
    // With the debug-only rule the ID row starts hidden, and Display decides whether it shows.
    makeControl<QRadioButton>(f, option(4), m_layout.idOption, QStringLiteral("QuestionID"))
        ->setVisible(!m_layout.idRowInDebugModeOnly);
    auto* id = makeControl<QLineEdit>(f, QStringLiteral("txtQuestionID"), m_layout.idBox);
    id->setVisible(!m_layout.idRowInDebugModeOnly);

    QObject::connect(ok, &QPushButton::clicked, ok, [this] {
        runHandler(m_err, m_layout.formName, QStringLiteral("btnGoTo_Click"),
                   [&] { btnGoTo_Click(); });
    });
    QObject::connect(cancel, &QPushButton::clicked, cancel, [this] {
        runHandler(m_err, m_layout.formName, QStringLiteral("btnCancel_Click"),
                   [&] { btnCancel_Click(); });
    });
    // Typing in the number box checks the number option first, so OK acts on what was just typed.
    new KeyPressRelay(*number, [this](int16_t& key) {
        runHandler(m_err, m_layout.formName, QStringLiteral("txtQuestionNumber_KeyPress"), [&] {
            requiredObject(Control<QRadioButton>(option(0))).setChecked(true);
            // Enter and Esc belong to the dialog's buttons.
            if (key != 13 && key != 27)
                m_common.RestrictToNumeric(key);
        });
    });
    // Typing in the ID box checks the ID option; the key itself passes unchanged.
    new KeyPressRelay(*id, [this](int16_t&) {
        runHandler(m_err, m_layout.formName, QStringLiteral("txtQuestionID_KeyPress"),
                   [&] { requiredObject(Control<QRadioButton>(option(4))).setChecked(true); });
    });
    return dialog;
}

// The fixed size comes from the layout's twips; FitCaptions may widen it later and centre the
// window again.
void frmKvGoTo::Form_Load()
{
    runHandler(m_err, m_layout.formName, QStringLiteral("Form_Load"), [&] {
        QWidget& window = *Window();
        window.setFixedSize(Twips::toPixels(window, m_layout.width),
                            Twips::toPixels(window, m_layout.height));
        WindowPlacement::CentreOnOwner(window);
    });
}

// Load comes first so the controls exist. The caption is set before FitCaptions so the fit
// measures the final text: 60 questions give "Enter a number between 1 and 60".
void frmKvGoTo::Display()
{
    passApplicationErrors(m_err, m_layout.formName, QStringLiteral("Display"), [&] {
        Load();
        CQuestions& questions = objectRef(objectRef(m_program.CurrentTest).Questions());
        requiredObject(Control<QRadioButton>(option(0)))
            .setText(QStringLiteral("Enter a number between 1 and ") +
                     QString::number(questions.Count()));
        if (m_layout.idRowInDebugModeOnly) {
            // With no private label, debug mode counts as off and the ID row stays hidden.
            const bool debug = m_program.PrivateLabel && m_program.PrivateLabel->InDebugMode();
            requiredObject(Control<QRadioButton>(option(4))).setVisible(debug);
            requiredObject(Control<QLineEdit>(QStringLiteral("txtQuestionID"))).setVisible(debug);
        }
        FitCaptions();
        ShowModal();
    });
}

void frmKvGoTo::FitCaptions()
{
    // The options keep every letter in any desktop font: each widens to its caption, the number
    // box follows the first, and the frame and the window grow by what the widest row needs.
    QWidget& window = *Window();
    QWidget& frame = requiredObject(Control<QGroupBox>(QStringLiteral("Frame1")));
    int right = 0;
    for (int index = 0; index <= 4; ++index) {
        QRadioButton& choice = requiredObject(Control<QRadioButton>(option(index)));
        const QSize needed = choice.sizeHint();
        choice.resize(std::max(choice.width(), needed.width()),
                      std::max(choice.height(), needed.height()));
        // right() is the last pixel inside, so +1 gives the edge just past each option.
        right = std::max(right, choice.geometry().right() + 1);
    }
    QLineEdit& number = requiredObject(Control<QLineEdit>(QStringLiteral("txtQuestionNumber")));
    // The number box only moves right, and only when the widened first option would overlap it.
    number.move(std::max(number.x(), Control<QRadioButton>(option(0))->geometry().right() + 1),
                number.y());
    const QLineEdit& id = requiredObject(Control<QLineEdit>(QStringLiteral("txtQuestionID")));
    right = std::max({right, number.geometry().right() + 1, id.geometry().right() + 1});
    // The frame keeps a 480 twip margin past the widest row, and never shrinks.
    frame.resize(std::max(frame.width(), right + Twips::toPixels(frame, 480)), frame.height());
    const int width =
        std::max(window.width(), frame.geometry().right() + 1 + Twips::toPixels(window, 195));
    if (width == window.width())
        return;
    window.setFixedSize(width, window.height());
    WindowPlacement::CentreOnOwner(window);
}

// A missing option counts as unselected rather than failing, so btnGoTo_Click falls through to its
// final return.
bool frmKvGoTo::Selected(int piIndex) const
{
    const QRadioButton* button = Control<QRadioButton>(option(piIndex));
    return button && button->isChecked();
}

void frmKvGoTo::btnGoTo_Click()
{
    CTest& test = objectRef(m_program.CurrentTest);
    CQuestions& questions = objectRef(test.Questions());
    // The current question and its case study are recorded before any move so a refused move can
    // go back.
    const QString previousID = questions.GetCurrentQuestionID();
    const auto previous = questions.ReturnCurrentQuestion();
    const QString previousCaseStudy = previous ? previous->CaseStudyID() : QString();

    if (Selected(0)) {
        QLineEdit& box = requiredObject(Control<QLineEdit>(QStringLiteral("txtQuestionNumber")));
        // An empty box: the silent layout just returns, while the telling layout puts in "0" so it
        // reaches the out-of-range message below.
        if (box.text().isEmpty()) {
            if (!m_layout.numberRefusalTold)
                return;
            box.setText(QStringLiteral("0"));
        }
        const QString typed = box.text();
        bool number = false;
        const qlonglong x = typed.toLongLong(&number);
        // Typing lets only digits in: more of them than a number holds is a number too large.
        const bool tooLarge = !number && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) {
            return c >= u'0' && c <= u'9';
        });
        // Anything other than digits, such as pasted letters, raises a type mismatch.
        if (!number && !tooLarge)
            RuntimeError::raise(RuntimeError::TypeMismatch);
        // With 50 questions, "0" and "51" are both refused, and so is an overflowing number; "50"
        // moves to the last position.
        if (tooLarge || x <= 0 || x > questions.Count()) {
            if (!m_layout.numberRefusalTold)
                return;
            Service<MessageBox>::get().Show(
                QStringLiteral("Question number must be greater than zero and less than or equal "
                               "to ") +
                    QString::number(questions.Count()) + QStringLiteral("."),
                0, QStringLiteral("Invalid question number"));
            box.selectAll();
            box.setFocus();
            return;
        }
        AdvancePointerToQuestion(int16_t(x));
    } else if (Selected(1)) {
        AdvancePointerToQuestion(1);
    } else if (Selected(2)) {
        AdvancePointerToQuestion(int16_t(questions.Count()));
    } else if (Selected(3)) {
        // Zero means every question is answered, and the dialog stays open.
        const int16_t first = GetFirstUnanswered();
        if (first == 0)
            return;
        AdvancePointerToQuestion(first);
    } else if (Selected(4)) {
        QVariant id = requiredObject(Control<QLineEdit>(QStringLiteral("txtQuestionID"))).text();
        // An unknown ID leaves the dialog open without a message.
        if (!questions.ItemExists(id))
            return;
        questions.JumpToQuestionID(id);
    } else {
        // No option is checked: the dialog stays open.
        return;
    }

    // The move has already happened; the section check below tests the new current question
    // against the one recorded before it.
    Unload();
    if (PassesCaseStudyNavRestriction(previousCaseStudy)) {
        const bool over = test.TestOver();
        m_program.QuestionDisplayFull(over, over, QVariant(), false, false);
        return;
    }
    Service<MessageBox>::get().Show(QStringLiteral("Test has case studies. Cannot jump between "
                                                   "test sections until test has been scored."),
                                    48, QStringLiteral("Navigation Error"));
    // The dialog is already unloaded; only the current pointer goes back to the question that was
    // current.
    QVariant back = previousID;
    questions.JumpToQuestionID(back);
}

void frmKvGoTo::btnCancel_Click()
{
    Unload();
}

// Turns a position in the order in use into a question ID and makes that question current.
void frmKvGoTo::AdvancePointerToQuestion(int16_t piNumber)
{
    passApplicationErrors(
        m_err, m_layout.formName, QStringLiteral("AdvancePointerToQuestion"), [&] {
            CQuestions& questions = objectRef(objectRef(m_program.CurrentTest).Questions());
            // No question at that position gives an empty id, which the engine logs and ignores.
            QVariant id = questions.GetIDForQuestionNumber(piNumber);
            questions.JumpToQuestionID(id);
        });
}

// Walks from position 1 with GetNextQuestionID for at most Count steps, then jumps back to the
// remembered question, so the current question is unchanged afterwards. The result is the first
// unanswered question's position in whichever order is in use, or 0 when none is found.
int16_t frmKvGoTo::GetFirstUnanswered()
{
    return passApplicationErrors(
        m_err, m_layout.formName, QStringLiteral("GetFirstUnanswered"), [&] {
            CQuestions& questions = objectRef(objectRef(m_program.CurrentTest).Questions());
            QVariant remembered = questions.GetCurrentQuestionID();
            QVariant first = questions.GetIDForQuestionNumber(1);
            questions.JumpToQuestionID(first);
            int16_t result = 0;
            for (int32_t step = 0; step < questions.Count(); ++step) {
                const CQuestion& question = objectRef(questions.ReturnCurrentQuestion());
                if (!question.IsAnswered()) {
                    result = questions.UseOriginalNavOrder() ? question.OriginalNavPosition()
                                                             : question.CustomNavPosition();
                    break;
                }
                questions.GetNextQuestionID();
            }
            questions.JumpToQuestionID(remembered);
            return result;
        });
}

// True when the test has no case-study questions or is already scored; otherwise the now-current
// question must have the same case-study ID as the one passed in.
bool frmKvGoTo::PassesCaseStudyNavRestriction(const QString& psCaseStudyID)
{
    return passApplicationErrors(
        m_err, m_layout.formName, QStringLiteral("PassesCaseStudyNavRestriction"), [&] {
            CTest& test = objectRef(m_program.CurrentTest);
            CQuestions& questions = objectRef(test.Questions());
            if (!questions.IncludesCaseStudyQuestions() || test.TestOver())
                return true;
            return objectRef(questions.ReturnCurrentQuestion()).CaseStudyID() == psCaseStudyID;
        });
}

} // namespace app
