#pragma once

#include "CConsoleTabs.h"
#include "ConsoleXMLParser.h"
#include "QuestionControl.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

class ConsoleTabStrip;
class QLabel;
class QPushButton;

// The console question (kind 13): a simulated tabbed management-console dialog. Each tab shows its
// background picture with live text boxes, combo boxes, list boxes, check boxes, option buttons and
// Apply and OK buttons placed on it; a press of Apply or OK writes the whole dialog as it stands
// into the answer XML. Until one is pressed the answer is "".
//
// Init takes the question XML, the flag that lets the model's answer flags count, and the folder
// of the test's pictures inside the Tests folder, from which alone the pictures are read.
// ShowAnswer takes the same values and reads the answer XML in place of the question XML, and
// records it at once as the answer given, unchanged until Apply or OK. Content the dialog cannot
// show (a broken XML, a tab that does not exist, a control of an unknown kind or far outside its
// picture, a picture that does not load, a duplicate name) is left out, and the candidate is told
// once per filling what was left out.
class ConsoleControl : public QuestionControl {
    Q_OBJECT
public:
    static const QString kMessageTitle;

    explicit ConsoleControl(QWidget* parent = nullptr);
    ~ConsoleControl() override;

    void Init(const QStringList& pvValues) override;
    void ShowAnswer(const QStringList& pvValues, const QString& psAnswer) override;
    QString CompileAnswer() override;
    // False until Apply or OK writes the answer (or ShowAnswer records a given one).
    bool HoldsAnswer() const override { return m_answerWritten; }

    // Reads the question (or answer) XML into a new model. Problems are noted for the candidate.
    void LoadXMLQuestionData(const QString& pstrXml);
    // Builds the dialog from the model; blnIsAnswer lets the model's answer flags count as set.
    void BuildForm(bool blnIsAnswer);

    const Console::CConsoleTabs& Model() const { return *m_model; }
    // What was left out at the last filling, as told to the candidate.
    const QStringList& Problems() const { return m_problems; }

protected:
    void ApplyEnabled(bool pbEnabled) override;

private:
    void fill(const QStringList& values, const QString& xml);
    void readControl(const Console::ConsoleXMLParser::Element& control);
    void buildTab(int page, Console::CConsoleTab& tab, int band, bool blnIsAnswer);
    QWidget* makeLiveControl(QWidget& picture, const Console::CConsoleCtrl& ctrl, bool blnIsAnswer);
    void placeButton(int page, QWidget& picture, const Console::CConsoleCtrl& ctrl);
    // Puts a live control at its model control's place on the tab's picture, height in twips
    // (a combo box keeps its own), cut to the picture; one that lies outside it is hidden.
    void placeOnPicture(QWidget& live, const QWidget& picture, const Console::CConsoleCtrl& ctrl,
                        int32_t height);
    void WriteAnswerXml();
    void note(const QString& problem);
    void tellProblems();

    std::unique_ptr<Console::CConsoleTabs> m_model;
    QString m_picturesFolder;
    QString m_answer;
    bool m_answerWritten = false;
    ConsoleTabStrip* SSTab1;
    std::vector<QLabel*> pbxPicture;
    std::vector<QPushButton*> ApplyButton;
    std::vector<QPushButton*> OkButton;
    QHash<const Console::CConsoleCtrl*, QWidget*> m_live;
    QStringList m_problems;
    QSet<QString> m_problemSet;
};
