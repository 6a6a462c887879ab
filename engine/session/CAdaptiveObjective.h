#pragma once

#include <QString>
#include <cstdint>

// The adaptive tally of one objective of an adaptive session, kept by the adaptive engine under
// the objective's ID. The point sums and the average are single-precision, as the scores that
// sessions stored were computed.
class CAdaptiveObjective {
public:
    QString Key() const { return m_objectiveID; }
    QString ObjectiveID() const { return m_objectiveID; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }
    float CorrectScore() const { return m_correctScore; }
    void setCorrectScore(float value) { m_correctScore = value; }
    float InCorrectScore() const { return m_inCorrectScore; }
    void setInCorrectScore(float value) { m_inCorrectScore = value; }
    // The point average of the answers so far; 0 before the first answer.
    float TotalScore() const;
    // Fails with an overflow past 16 bits.
    int16_t NumberAnswered() const;
    int16_t NumberCorrect() const { return m_numberCorrect; }
    void setNumberCorrect(int16_t value) { m_numberCorrect = value; }
    int16_t NumberInCorrect() const { return m_numberInCorrect; }
    void setNumberInCorrect(int16_t value) { m_numberInCorrect = value; }

private:
    QString m_objectiveID;
    float m_correctScore = 0;
    float m_inCorrectScore = 0;
    int16_t m_numberCorrect = 0;
    int16_t m_numberInCorrect = 0;
};
