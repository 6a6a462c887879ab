#pragma once

#include "QuestionControl.h"

#include <QStringList>
#include <cstdint>

class GarrowConsole;
class QLabel;
class QPushButton;

// The command-line question (kind 14): the question's picture on the left and a console beside it
// in which the candidate types commands after the prompt and enters them (the Enter key or the
// "Enter" button). A command that matches the current step prints its response and moves on to the
// step's prompt; anything else prints "Invalid command.". Every command entered is logged as a step
// of the answer XML; an empty line enters nothing.
//
// The question's values (arrinfo, from element 1 at index 0) are the picture file, the initial
// prompt, the initial text, the steps' commands, responses and prompts (each list joined with
// "|^"), then, for a shown answer, the correct steps and the candidate's recorded steps (steps
// joined with "/s", each its command, response and prompt joined with "|^"). The picture is read
// from the test's pictures folder alone. The question state QS says what a fill shows: kReplaySteps
// replays the question's own steps (the correct answer), kReplayRecorded replays the recorded
// steps, counting their commands against the correct steps in order, and any other value a fresh
// question. Each filling starts from the question's own state: nothing of an earlier filling stays
// in the log.
class GarrowControl : public QuestionControl {
    Q_OBJECT
public:
    static const QString kInvalidCommand;
    static const QString kMessageTitle;
    static constexpr int16_t kReplayRecorded = 2;
    static constexpr int16_t kReplaySteps = 4;

    explicit GarrowControl(QWidget* parent = nullptr);
    ~GarrowControl() override;

    // The six question values and then the pictures folder: a fresh question.
    void Init(const QStringList& pvValues) override;
    // The six question values and the pictures folder, and psAnswer, the steps to replay, counted
    // against the question's own steps.
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;

    void Init(const QStringList& arrinfo, int16_t QS, const QString& strGraphics);
    // As Init, and the recorded steps of a replay are those of arrinfo.
    void ShowAnswer(const QStringList& arrinfo, int16_t QS, const QString& strGraphics);

    // What was left out at the last filling, as told to the candidate.
    const QStringList& Problems() const { return m_problems; }
    // An answer exists once a command was entered, or replayed from a recorded answer: a command
    // line only looked at records nothing.
    bool HoldsAnswer() const override { return m_commandEntered; }

protected:
    void ApplyEnabled(bool pbEnabled) override;
    void showEvent(QShowEvent* event) override;

private:
    void fill(const QStringList& arrinfo, int16_t QS, const QString& strGraphics, bool showing);
    void PopulateControls();
    void replaySteps();
    void RecreateAnswer();
    void CheckCommand();
    void enterCommand();
    void loadExpectedStep();
    void logStep(const QString& command, const QString& response, const QString& prompt, int step);
    void showPicture();
    void placeChildren();
    QString value(int element) const;

    int16_t m_state = 0;
    int m_currentStep = 0;
    QString m_expectedCommand;
    QString m_expectedResponse;
    QString m_expectedPrompt;
    QString m_currentPrompt;
    bool m_commandEntered = false;
    QStringList m_values;
    QStringList m_answerSteps;
    // The commands of the correct steps in their order, as compared: unescaped, trimmed and in
    // lower case.
    QStringList m_correctCommands;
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
