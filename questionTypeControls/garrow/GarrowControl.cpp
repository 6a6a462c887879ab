#include "GarrowControl.h"

#include "AnswerXml.h"
#include "ControlPicture.h"
#include "Controls.h"
#include "GarrowConsole.h"
#include "MessageBox.h"
#include "VbConvert.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

const QString kListSeparator = QStringLiteral("|^");
const QString kStepSeparator = QStringLiteral("/s");

// The question's values, 0-based: the picture file, the initial prompt and text, the commands,
// responses and prompts of the steps, the correct steps and the recorded steps.
enum Element {
    PictureFile,
    InitialPrompt,
    InitialText,
    Commands,
    Responses,
    Prompts,
    CorrectSteps,
    RecordedSteps
};
// The values of the host's Init and ShowAnswer: the six question values, then the pictures folder.
constexpr int kQuestionValues = 6;

// The design places and sizes, in twips.
constexpr Twips::Rect kDesign{0, 0, 8400, 4305};
constexpr Twips::Rect kPicture{120, 120, 3495, 3495};
constexpr Twips::Rect kConsole{3960, 120, 4215, 3495};
constexpr Twips::Rect kEnter{4080, 3720, 1095, 375};

// Prompts, commands and responses may be written with "&gt;" and "&lt;".
QString UnescapeAngleBrackets(const QString& text)
{
    return QString(text)
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"));
}

// Every logged text is escaped whole, so that the engine reads back exactly what was typed or
// shown, "&" and quotes included.
QString escaped(const QString& text)
{
    return XmlEscape(text);
}

QString sameCommand(const QString& text)
{
    return Vb::trim(text).toLower();
}

// A tab pasted between a prompt and the command separates them as a space does.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Whether a command word may begin with c: a letter or digit, a variable ("$EDITOR") or a path
// ("./run", "~/bin/x", "\\host\share"); marks such as ">" or "#" cannot.
bool mayBeginWord(QChar c)
{
    return c.isLetterOrNumber() || QStringView(u"_$./\\~-").contains(c);
}

// Where the command may begin in a typed line (trimmed): at its start, and behind each prompt
// typed or pasted in front of it, the blanks after that prompt skipped. The prompt is the one in
// force without the blanks around it, as the question may store it with them. Only the front is
// looked at: a short prompt such as ">" or "#" may well stand inside a command ("echo a > f").
// A prompt that ends as a word may begin ("router") is taken off only where a blank or the end of
// the line follows it: "routershow run" is a command of its own, not "show run".
std::vector<qsizetype> commandStarts(QStringView line, QStringView promptInForce)
{
    const QStringView prompt = withoutBlanks(promptInForce);
    const bool needsBlank = !prompt.isEmpty() && mayBeginWord(prompt.back());
    std::vector<qsizetype> starts{0};
    qsizetype at = 0;
    while (!prompt.isEmpty() && line.sliced(at).startsWith(prompt)) {
        at += prompt.size();
        if (needsBlank && at < line.size() && !isBlank(line[at]))
            break;
        while (at < line.size() && isBlank(line[at]))
            ++at;
        starts.push_back(at);
    }
    return starts;
}

} // namespace

const QString GarrowControl::kInvalidCommand = QStringLiteral("Invalid command.");
const QString GarrowControl::kMessageTitle = QStringLiteral("Command Line");

GarrowControl::GarrowControl(QWidget* parent) : QuestionControl(parent)
{
    resize(Twips::toPixels(*this, kDesign.width), Twips::toPixels(*this, kDesign.height));
    Picture1 = makeControl<QLabel>(*this, QStringLiteral("Picture1"), kPicture);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Textbox1 = makeControl<GarrowConsole>(*this, QStringLiteral("Textbox1"), kConsole);
    Textbox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SetFocusChild(*Textbox1);
    Command1 = makeControl<QPushButton>(*this, QStringLiteral("Command1"), kEnter);
    Command1->setText(QStringLiteral("Enter"));
    // Return and Enter as well as Space press the focused button, as every control's buttons.
    Command1->setAutoDefault(true);
    connect(Textbox1, &GarrowConsole::enterPressed, this, &GarrowControl::enterCommand);
    connect(Command1, &QPushButton::clicked, this, &GarrowControl::enterCommand);
}

GarrowControl::~GarrowControl() = default;

void GarrowControl::Init(const QStringList& pvValues)
{
    Init(pvValues.mid(0, kQuestionValues), 0, pvValues.value(kQuestionValues));
}

void GarrowControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    // The question's own steps are its correct answer.
    const QStringList commands = Vb::split(pvValues.value(Commands), kListSeparator);
    const QStringList responses = Vb::split(pvValues.value(Responses), kListSeparator);
    const QStringList prompts = Vb::split(pvValues.value(Prompts), kListSeparator);
    QStringList correct;
    for (qsizetype i = 0; i < commands.size(); ++i)
        correct << QStringList{commands[i], responses.value(i), prompts.value(i)}.join(
            kListSeparator);
    QStringList arrinfo = pvValues.mid(0, kQuestionValues);
    while (arrinfo.size() < kQuestionValues)
        arrinfo << QString();
    arrinfo << correct.join(kStepSeparator) << psAnswer;
    ShowAnswer(arrinfo, kReplayRecorded, pvValues.value(kQuestionValues));
}

void GarrowControl::Init(const QStringList& arrinfo, int16_t QS, const QString& strGraphics)
{
    fill(arrinfo, QS, strGraphics, false);
}

void GarrowControl::ShowAnswer(const QStringList& arrinfo, int16_t QS, const QString& strGraphics)
{
    fill(arrinfo, QS, strGraphics, true);
}

QString GarrowControl::CompileAnswer()
{
    return QStringLiteral("<answer>") + m_loggedSteps + QStringLiteral("</answer>");
}

QString GarrowControl::value(int element) const
{
    return m_values.value(element);
}

void GarrowControl::fill(const QStringList& arrinfo, int16_t QS, const QString& strGraphics,
                         bool showing)
{
    // Each filling starts from the question's own state: the log, the step and the prompt of an
    // earlier filling do not carry over.
    m_problems.clear();
    m_state = QS;
    m_values = arrinfo;
    m_pictureFolder = strGraphics;
    m_commands = Vb::split(value(Commands), kListSeparator);
    m_responses = Vb::split(value(Responses), kListSeparator);
    m_prompts = Vb::split(value(Prompts), kListSeparator);
    m_answerSteps.clear();
    m_correctCommands.clear();
    if (showing && QS == kReplayRecorded) {
        m_answerSteps = Vb::split(value(RecordedSteps), kStepSeparator);
        // Unescaped and folded once: a long answer is then counted in one pass.
        for (const QString& correct : Vb::split(value(CorrectSteps), kStepSeparator))
            m_correctCommands << sameCommand(
                UnescapeAngleBrackets(correct.section(kListSeparator, 0, 0)));
    }
    m_loggedSteps.clear();
    m_commandEntered = false;
    m_currentStep = 0;
    m_expectedCommand.clear();
    m_expectedResponse.clear();
    m_expectedPrompt.clear();
    SetChanged(false);
    if (m_commands.isEmpty())
        m_problems << QStringLiteral("This question has no steps: every command is invalid.");
    PopulateControls();
    // Replayed steps stand as entered: the control holds them as its answer, collected as they
    // were typed, and the next command goes on from them.
    if (!m_loggedSteps.isEmpty())
        m_commandEntered = true;
    if (!m_problems.isEmpty() && TellsProblems())
        Service<MessageBox>::get().Show(QStringLiteral("Part of this question cannot be shown:\n") +
                                            m_problems.join(u'\n'),
                                        48, kMessageTitle);
}

void GarrowControl::PopulateControls()
{
    // The first screen and a replay belong to the filling; once a command is entered, only the
    // expected texts of the step reached are loaded, so that the typed command stays.
    if (!m_commandEntered) {
        m_currentStep = 0;
        showPicture();
        const QString prompt = UnescapeAngleBrackets(value(InitialPrompt));
        QString text = prompt + u' ';
        if (!value(InitialText).isEmpty())
            text += value(InitialText) + u'\n' + prompt + u' ';
        Textbox1->setPlainText(QString());
        Textbox1->AppendOutput(text);
        m_currentPrompt = prompt;
        if (m_state == kReplaySteps)
            replaySteps();
        else if (m_state == kReplayRecorded)
            RecreateAnswer();
    } else {
        loadExpectedStep();
    }
    placeChildren();
}

void GarrowControl::loadExpectedStep()
{
    // After the last step the expected texts stay those of the last step.
    if (m_commands.isEmpty())
        return;
    const int step = std::min<int>(m_currentStep, int(m_commands.size()) - 1);
    m_expectedCommand = UnescapeAngleBrackets(m_commands[step]);
    // A step without its own response or prompt prints nothing and keeps the prompt in force.
    m_expectedResponse = UnescapeAngleBrackets(m_responses.value(step));
    m_expectedPrompt =
        step < m_prompts.size() ? UnescapeAngleBrackets(m_prompts[step]) : m_currentPrompt;
}

void GarrowControl::replaySteps()
{
    // The steps are logged as a candidate who typed them would log them, so that the engine
    // judges the replay right.
    QString text;
    for (qsizetype i = 0; i < m_commands.size(); ++i) {
        const QString command = UnescapeAngleBrackets(m_commands[i]);
        const QString response = UnescapeAngleBrackets(m_responses.value(i));
        if (i < m_prompts.size())
            m_currentPrompt = UnescapeAngleBrackets(m_prompts[i]);
        text += command;
        if (!response.isEmpty())
            text += u'\n' + m_currentPrompt + u' ' + response;
        text += u'\n' + m_currentPrompt + u' ';
        m_currentStep = int(i) + 1;
        logStep(command, response, m_currentPrompt, m_currentStep);
    }
    Textbox1->AppendOutput(text);
}

void GarrowControl::RecreateAnswer()
{
    // A recorded command is counted as it was when typed: it moves on only where it is the
    // command of the step reached, so that the replay logs the steps the typing logged and the
    // next command is checked against the step the candidate had reached.
    int counter = 0;
    QString text;
    for (const QString& recordedStep : m_answerSteps) {
        const QStringList parts = recordedStep.split(kListSeparator);
        const QString command = UnescapeAngleBrackets(parts.value(0));
        const QString response = UnescapeAngleBrackets(parts.value(1));
        const QString prompt = UnescapeAngleBrackets(parts.value(2));
        if (counter < m_correctCommands.size() &&
            m_correctCommands[counter] == sameCommand(command))
            ++counter;
        text += command;
        if (!response.isEmpty())
            text += u'\n' + prompt + u' ' + response;
        text += u'\n' + prompt + u' ';
        m_currentPrompt = prompt;
        logStep(command, response, prompt, counter);
    }
    Textbox1->AppendOutput(text);
    m_currentStep = std::min<int>(counter, int(m_commands.size()));
}

void GarrowControl::enterCommand()
{
    if (!InputEnabled())
        return;
    // An empty line is no command, unless the step reached is one of an empty command: the
    // console and the answer stay as they are, and the typing goes on in the console.
    loadExpectedStep();
    const bool emptyExpected = !m_commands.isEmpty() && sameCommand(m_expectedCommand).isEmpty();
    if (withoutBlanks(Textbox1->TypedText()).isEmpty() && !emptyExpected) {
        Textbox1->setFocus();
        return;
    }
    m_commandEntered = true;
    PopulateControls();
    CheckCommand();
}

void GarrowControl::CheckCommand()
{
    m_commandEntered = true;
    // What follows the output is the command; the output itself cannot be edited. The candidate
    // may type the prompt in front of it, as the console shows it: the command is then the line
    // without it. The line as typed is tried first, so that a command that itself begins like
    // the prompt ("> f" at the prompt ">") still counts as typed.
    const QString line = Vb::trim(Textbox1->TypedText());
    const std::vector<qsizetype> starts = commandStarts(line, m_currentPrompt);
    const QString expected = sameCommand(m_expectedCommand);
    // Lowered once for all the forms; where lowering keeps every length, as it nearly always
    // does, a form of another length is told apart without lowering it again.
    const QString lowered = line.toLower();
    const auto matches = [&](qsizetype from) {
        return lowered.size() == line.size() ? QStringView(lowered).sliced(from) == expected
                                             : line.mid(from).toLower() == expected;
    };
    const auto found =
        m_commands.isEmpty() ? starts.end() : std::find_if(starts.begin(), starts.end(), matches);
    const bool right = found != starts.end();
    const QString typed = line.mid(right ? *found : starts.back());
    QString output;
    QString logged;
    if (right) {
        // The response is logged whole: it may well hold the prompt itself.
        output = m_expectedPrompt + u' ' + m_expectedResponse;
        logged = m_expectedResponse;
        m_currentPrompt = m_expectedPrompt;
        if (m_currentStep != m_commands.size())
            ++m_currentStep;
    } else {
        logged = kInvalidCommand;
        output = m_currentPrompt + u' ' + kInvalidCommand;
    }
    if (!logged.isEmpty())
        Textbox1->AppendOutput(u'\n' + output + u'\n' + m_currentPrompt + u' ');
    else
        Textbox1->AppendOutput(u'\n' + m_currentPrompt + u' ');
    logStep(typed, logged, m_currentPrompt, m_currentStep);
    SetChanged(true);
    Textbox1->setFocus();
}

void GarrowControl::logStep(const QString& command, const QString& response, const QString& prompt,
                            int step)
{
    m_loggedSteps += QStringLiteral("<step><command>") + escaped(command) +
                     QStringLiteral("</command><response>") + escaped(response) +
                     QStringLiteral("</response><prompt>") + escaped(prompt) +
                     QStringLiteral("</prompt><thisstep>") + QString::number(step) +
                     QStringLiteral("</thisstep></step>");
}

void GarrowControl::showPicture()
{
    bool loaded = false;
    const QPixmap image =
        ControlPicture::Load(ControlPicture::PathIn(m_pictureFolder, value(PictureFile)), &loaded);
    Picture1->setPixmap(image);
    if (!loaded) {
        Picture1->resize(Twips::toPixels(*this, kPicture.width),
                         Twips::toPixels(*this, kPicture.height));
        m_problems << QStringLiteral("The picture \"%1\" cannot be shown.").arg(value(PictureFile));
        return;
    }
    Picture1->resize(image.size());
}

void GarrowControl::placeChildren()
{
    // The console stands beside the picture, and the control grows with a tall picture.
    if (!m_commandEntered && Picture1->height() > height())
        resize(width(), Picture1->height() + height() - Twips::toPixels(*this, 2775));
    Textbox1->move(Picture1->x() + Picture1->width() + Twips::toPixels(*this, 400), Textbox1->y());
    Command1->move(Textbox1->x() + Twips::toPixels(*this, 120), Command1->y());
    resize(Textbox1->width() + Picture1->width() + Twips::toPixels(*this, 640), height());
}

void GarrowControl::ApplyEnabled(bool pbEnabled)
{
    Command1->setEnabled(pbEnabled);
    Textbox1->setReadOnly(!pbEnabled);
}

void GarrowControl::showEvent(QShowEvent* event)
{
    QuestionControl::showEvent(event);
    // The candidate types at once, without clicking into the console first; a locked copy
    // leaves the focus where it is.
    if (InputEnabled())
        setFocus();
}
