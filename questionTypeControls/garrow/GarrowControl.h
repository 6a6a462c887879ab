#pragma once

#include "QuestionControl.h"

#include <QStringList>

class GarrowConsole;
class QLabel;
class QPushButton;

// The command-line question (kind 14): the question's picture on the left and a console beside it
// in which the candidate types commands after the prompt and enters them (the Enter key or the
// "Enter" button). A command that matches the current step prints its response and moves on to the
// step's prompt; anything else prints "Invalid command.". Every command entered is logged as a step
// of the answer XML.
//
// Init takes the six question values (the picture file, the initial prompt, the initial text, and
// the steps' commands, responses and prompts, each list joined with "|^") and then the folder of the
// test's pictures inside the Tests folder, from which alone the picture is read. ShowAnswer replays a
// recorded answer (its steps joined with "/s", each command, response and prompt joined with "|^"),
// counting its commands against the question's steps. Each filling starts from the question's own
// state: nothing of an earlier filling stays in the log.
class GarrowControl : public QuestionControl {
    Q_OBJECT
public:
    static const QString kInvalidCommand;
    static const QString kMessageTitle;

    explicit GarrowControl(QWidget* parent = nullptr);
    ~GarrowControl() override;

    void Init(const QStringList& pvValues) override;
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;

    // What was left out at the last filling, as told to the candidate.
    const QStringList& Problems() const { return m_problems; }

protected:
    void ApplyEnabled(bool pbEnabled) override;

private:
    enum class State { Fresh, Recorded };

    void fill(const QStringList& values, State state, const QString& recorded);
    void PopulateControls();
    void RecreateAnswer();
    void CheckCommand();
    void enterCommand();
    void loadExpectedStep();
    void logStep(const QString& command, const QString& response, const QString& prompt, int step);
    void showPicture();
    void placeChildren();
    QString value(int element) const;

    State m_state = State::Fresh;
    int m_currentStep = 0;
    QString m_expectedCommand;
    QString m_expectedResponse;
    QString m_expectedPrompt;
    QString m_currentPrompt;
    bool m_commandEntered = false;
    QStringList m_values;
    QStringList m_answerSteps;
    QStringList m_commands;
    QStringList m_responses;
    QStringList m_prompts;
    QString m_pictureFolder;
    QString m_loggedSteps;
    QStringList m_problems;

    QLabel* Picture1;
    GarrowConsole* Textbox1;
    QPushButton* Command1;
};
