#pragma once

#include <QString>

// The adaptive tally of one objective of an adaptive session, kept by the adaptive engine under
// the objective's ID.
class CAdaptiveObjective {
public:
    QString Key() const { return m_objectiveID; }
    QString ObjectiveID() const { return m_objectiveID; }
    void setObjectiveID(const QString& value) { m_objectiveID = value; }

private:
    QString m_objectiveID;
};
