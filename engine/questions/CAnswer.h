#pragma once

#include "CError.h"

#include <QString>
#include <QVariant>
#include <cstdint>

// One answer of a question: its ID (also its key in the answer list), its text, its score value
// and whether the candidate chose it. The hit test of the two hot-spot kinds lives here because the
// stored answer text is the hot area.
class CAnswer {
public:
    QString Key() const { return m_answerID; }
    QString Answer() const { return m_answer; }
    void setAnswerSelected(bool pbSelected) { m_selected = pbSelected; }
    bool AnswerSelected() const { return m_selected; }
    void setScoreValue(int16_t piScoreValue) { m_scoreValue = piScoreValue; }
    int16_t ScoreValue() const { return m_scoreValue; }
    QString AnswerID() const { return m_answerID; }

    // Internal to the engine: the answer list fills these.
    void setAnswer(const QString& psAnswer) { m_answer = psAnswer; }
    void setAnswerID(const QString& psAnswerID) { m_answerID = psAnswerID; }

    // Hot spot (4): the click "XxY" lies in the stored rectangle "x1,y1xx2,y2", edges included.
    // Multiple hot spot (15): the points "XxY|^XxY..." can be paired one to one with the stored
    // hot areas. Any other kind: false. Failures are raised wrapped as "CAnswer".
    bool IsInAnswerCoordinates(const QVariant& pvUserAnswer, int32_t plQuestionType);

private:
    QString m_answerID;
    QString m_answer;
    int16_t m_scoreValue = 0;
    bool m_selected = false;
    CError m_err;
};
